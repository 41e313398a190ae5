/*
 * Builds the pages from the draw-order list in Start, then shows and hides them through a registry
 * keyed by page id. RegisterPage fills that registry, and a page that has not registered cannot be
 * found by ShowPage or HidePage. Showing a page also tells the game manager and refreshes the top
 * bar. The same object turns the device's safe-area insets into canvas units and passes updates on
 * to registered texts and coin counters, testing every handle before use because its target may be
 * gone.
 */
#include "ui/cUIManager.h"

#include "core/Main.h"
#include "core/cUtils.h"
#include "core/app/ZelApp.h"
#include "gameflow/cGameManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "presentation/audio/cAudioManager.h"
#include "run/level/cLevelManager.h"
#include "ui/topbar/cCoinsDisplay.h"
#include "ui/topbar/cTopBarScreen.h"

std::vector<cUIManager::sPageResource> cUIManager::ReadPageDrawOrder(
    const nlohmann::json& list, const std::function<PageTemplate(const std::string&)>& findTemplate) {
  std::vector<sPageResource> out;
  if (!list.is_array()) return out;
  for (const auto& entry : list) {
    sPageResource r;
    // A malformed entry still takes a slot, as an empty resource, so the entries after it keep
    // their list positions. Start logs it and moves on.
    if (!entry.is_object()) {
      out.push_back(std::move(r));
      continue;
    }
    // An unknown page name reads as NOT_SET, which the start-up rejects with its error.
    if (auto page = cPage::PageFromName(entry.value("page", ""))) r.m_Type = *page;
    r.m_PrefabName = entry.value("template", "");
    // An empty name skips the lookup and leaves the template empty, which Start reports as a
    // missing prefab.
    if (!r.m_PrefabName.empty()) r.m_Prefab = findTemplate(r.m_PrefabName);
    out.push_back(std::move(r));
  }
  return out;
}

void cUIManager::Awake() { Main::Register(Main::UIManager, this, "UIManager"); }

engine::Transform* cUIManager::FindUIHolder() {
  for (engine::Scene* scene : engine::SceneManager::GetLoadedScenes())
    for (engine::GameObject* root : scene->GetRootGameObjects())
      for (engine::CanvasScaler* scaler : root->GetComponentsInChildren<engine::CanvasScaler>(true))
        if (scaler->name() == "UI") return &scaler->transform();
  engine::Log::Error(
      "Couldn't find UI holder object, make sure that it is present in the scene and has Canvas Scaler component "
      "assigned");
  return nullptr;
}

void cUIManager::Start() {
  if (!m_UICamera)
    if (engine::GameObject* camera = engine::GameObject::Find("UICamera")) m_UICamera = camera->GetComponent<engine::Camera>();
  // The holder must be known before the loop below, which parents the pages to it, and before the
  // borders are calculated at the end.
  m_UIHolder = FindUIHolder();
  if (m_UIHolder) {
    m_CanvasScaler = m_UIHolder->gameObject().GetComponent<engine::CanvasScaler>();
    m_OriginalReferenceRes = m_CanvasScaler->referenceResolution;
  }
  std::map<cPage::ePage, int> drawPosition;
  std::vector<engine::GameObject*> made;
  for (size_t i = 0; i < m_PageDrawOrder.size(); ++i) {
    const sPageResource& entry = m_PageDrawOrder[i];
    // The template is tested before the type, so an entry that lacks both logs just this error.
    if (!entry.m_Prefab) {
      engine::Log::Error("UI page prefab not found: {0}", cPage::PageName(entry.m_Type));
      continue;
    }
    if (entry.m_Type == cPage::ePage::NOT_SET) {
      engine::Log::Error("Page enum on the {0} was not set", entry.m_PrefabName);
      continue;
    }
    engine::GameObject* page = nullptr;
    {
      // The template is wired up completely before the page wakes.
      engine::Engine::BuildScope scope;
      page = entry.m_Prefab(entry.m_Type);
    }
    if (!page) continue;
    // Only the content child is switched off. The root stays as the template made it, so a page
    // starts out hidden without its root being deactivated.
    if (page->transform().childCount() > 0) page->transform().GetChild(0)->gameObject().SetActive(false);
    // Positions are kept by page type: if a type is listed twice, the later index counts for both
    // pages.
    drawPosition[entry.m_Type] = static_cast<int>(i);
    if (m_UIHolder) page->transform().SetParent(m_UIHolder, false);
    made.push_back(page);
  }
  // Sibling position = list position, so a skipped entry leaves its number unused.
  for (engine::GameObject* page : made)
    if (auto* p = page->GetComponent<cPage>()) page->transform().SetSiblingIndex(drawPosition[p->m_Page]);
  // Insets reported before this point were stored but could not be converted without the holder,
  // so they are converted now.
  RecalculateUIBorders();
}

namespace {
// The device's safe area, reported through the app shell, frames every page.
[[maybe_unused]] const int g_SafeAreaHook = ZelApp::OnSafeAreaChanged.Add(&cUIManager::SetSafeAreas);
}  // namespace

// The insets are static, so a report that arrives before a manager is registered is kept until
// Start reads it.
void cUIManager::SetSafeAreas(float fTop, float fBottom, float fLeft, float fRight) {
  m_SafeBorderTop = fTop;
  m_SafeBorderBottom = fBottom;
  m_SafeBorderLeft = fLeft;
  m_SafeBorderRight = fRight;
  if (Main::UIManager) Main::UIManager->RecalculateUIBorders();
}

float cUIManager::SafeBorderFactor(float screenHeightPixels, float holderHeightUnits) {
  // The holder is the screen in canvas units, so this is units per pixel. A 1440-pixel
  // phone drawn at 1080 units: 0.75, and a 100-pixel notch keeps 75 units clear.
  // Scaling by (reference / screen) as well would take 0.75 twice (0.5625) and leave
  // the frame under the notch.
  return screenHeightPixels > 0.0f ? holderHeightUnits / screenHeightPixels : 0.0f;
}

void cUIManager::RecalculateUIBorders() {
  const float screenHeight = static_cast<float>(engine::Input::screenSize().y);
  const auto* canvas = m_UIHolder ? m_UIHolder->gameObject().GetComponent<engine::Canvas>() : nullptr;
  // Without a holder or canvas the height is 0, which makes the factor and all four borders 0.
  const float holderHeight = canvas ? canvas->size().y : 0.0f;
  // The factor comes from the heights alone and is used for left and right too, which relies on
  // the canvas scaling both axes alike.
  const float factor = SafeBorderFactor(screenHeight, holderHeight);
  m_UIBorderTop = factor * m_SafeBorderTop;
  m_UIBorderBottom = factor * m_SafeBorderBottom;
  m_UIBorderLeft = factor * m_SafeBorderLeft;
  m_UIBorderRight = factor * m_SafeBorderRight;
}

// Registering an id again replaces the page that lookups find, while the list keeps both entries
// in order.
void cUIManager::RegisterPage(cPage::ePage page, cPage* pageObject) {
  m_Pages[page] = pageObject;
  m_PageList.emplace_back(pageObject);
}

cPage* cUIManager::TryGetPage(cPage::ePage page) const {
  auto it = m_Pages.find(page);
  return it == m_Pages.end() ? nullptr : it->second.get();
}

engine::Animator* cUIManager::TryGetPageAnimator(cPage::ePage page) const {
  cPage* p = TryGetPage(page);
  return p ? p->GetAnimator() : nullptr;
}

void cUIManager::ShowPage(cPage::ePage page) {
  // The XP loop is stopped whichever page is asked for, even one that turns out not to exist.
  if (Main::AudioManager && Main::AudioManager->IsSoundPlaying(cAudioManager::eSound::UI_XP_LOOP))
    Main::AudioManager->StopSound(cAudioManager::eSound::UI_XP_LOOP);
  cPage* p = TryGetPage(page);
  if (p) {
    // The game manager hears of the transition before the page starts it; HidePage keeps the same
    // order.
    if (Main::GameManager) Main::GameManager->PageTransitionInStarted(page);
    p->Show();
  } else {
    engine::Log::Error("[ShowPage] Page {0} doesn't exist in the scene!", cPage::PageName(page));
  }
  // Runs for a missing page too: the title then stays as it was, but the home button still follows
  // the game state.
  UpdateTopBar(p);
}

void cUIManager::UpdateTopBar(const cPage* shown) const {
  cTopBarScreen* topBar = Main::m_TopBarScreen.get();
  if (!topBar) return;
  // A page with no top bar text leaves the previous title standing. To blank it, the page's text
  // has to contain "[clear]".
  if (shown && !shown->m_TopBarText().empty()) {
    std::string title = shown->m_TopBarText();
    // "[clear]" anywhere empties the whole title. Otherwise "[stage]" becomes the level counted
    // from one: index 4 gives "5".
    if (title.find("[clear]") != std::string::npos) title.clear();
    else if (Main::LevelManager) cUtils::ReplaceAll(title, "[stage]", std::to_string(Main::LevelManager->m_iCurrentLevelIndex + 1));
    topBar->SetGameStateText(title);
  }
  using S = cGameManager::eState;
  const cGameManager* gm = Main::GameManager.get();
  // With no game manager the state is NONE, which falls to the default case and shows the home
  // button.
  const S state = gm ? gm->m_State : S::NONE;
  switch (state) {
    case S::LEVEL_COMPLETE:
    case S::LEVEL_LOADING:
    case S::DAILY_REWARDS:
    case S::CHARACTER_SELECT:
    case S::SPONSOR_COLLECTION:
    case S::PAUSE_AFTER_LOAD:
      topBar->HideHomeButton();
      break;
    case S::TITLE_SCREEN: topBar->SetGameStateTitleText(); break;
    default: topBar->ShowHomeButton(); break;
  }
  // Comes after the switch so that it overrides whatever the state chose: while this flag is set
  // the home button stays hidden.
  if (gm && gm->m_bTraitUpgradeFTUEActive) topBar->HideHomeButton();
}

// Unlike ShowPage, a page that is not registered is passed over without an error, and the top bar
// is left alone.
void cUIManager::HidePage(cPage::ePage page) {
  cPage* p = TryGetPage(page);
  if (!p) return;
  if (Main::GameManager) Main::GameManager->PageTransitionOutStarted(page);
  p->Hide();
}

void cUIManager::Show(cPage::ePage page) {
  if (cUIManager* ui = Main::UIManager.get()) ui->ShowPage(page);
}

void cUIManager::Hide(cPage::ePage page) {
  if (cUIManager* ui = Main::UIManager.get()) ui->HidePage(page);
}

void cUIManager::HideIfActive(cPage::ePage page) {
  // The check goes through IsPageActive, so an unregistered page still logs an error here.
  if (cUIManager* ui = Main::UIManager.get(); ui && ui->IsPageActive(page)) ui->HidePage(page);
}

bool cUIManager::IsPageActive(cPage::ePage page) const {
  if (cPage* p = TryGetPage(page)) return p->IsPageActive();
  engine::Log::Error("[IsPageActive] Page {0} doesn't exist in the scene!", cPage::PageName(page));
  return false;
}

int cUIManager::GetActivePageCount() const {
  int count = 0;
  // Counts over the map, so an id registered twice counts once, by its latest page.
  for (const auto& [id, page] : m_Pages)
    if (page && page->IsPageActive()) ++count;
  return count;
}

int cUIManager::GetPageShownCount(cPage::ePage page) const {
  cPage* p = TryGetPage(page);
  return p ? p->GetShownCount() : 0;
}

bool cUIManager::IsTransitioning() const {
  for (const auto& page : m_PageList)
    if (page && page->IsInTransition()) return true;
  return false;
}

void cUIManager::RegisterCoinsDisplay(cCoinsDisplay* item) { m_CoinsList.emplace_back(item); }

void cUIManager::RefreshCoinsDisplayAfterPurchase() {
  for (const auto& display : m_CoinsList)
    if (display) display->RefreshAfterPurchase();
}

void cUIManager::RegisterText(cTextUpdater::eText text, cTextUpdater* textUpdater) {
  // try_emplace leaves an existing entry untouched, so a second updater of the same type is logged
  // and not stored.
  if (!m_TextToUpdate.try_emplace(text, textUpdater).second)
    engine::Log::Error("cTextUpdater {0} already registered!", cTextUpdater::TextName(text));
}

void cUIManager::UpdateText(cTextUpdater::eText text, int value) {
  auto it = m_TextToUpdate.find(text);
  if (it != m_TextToUpdate.end() && it->second) it->second->SetFormattedNumber(value);
}

void cUIManager::UpdateText(cTextUpdater::eText text, const char* value) {
  auto it = m_TextToUpdate.find(text);
  if (it == m_TextToUpdate.end() || !it->second) return;
  if (value) it->second->SetText(value);
  else it->second->RefreshText();
}
