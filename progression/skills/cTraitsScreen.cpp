/*
 * Builds the skills page, shows each skill's tier and price, and sells the next tier for surge
 * points. A purchase takes two steps: TryUpgradeTrait remembers the skill and opens a popup, and
 * OnPurchaseConfirm checks everything again before it takes points, upgrades and saves. Tiers and
 * prices are read through TraitsData, which also hands the same data to the info popup. UpdateBars
 * redraws the page from that data, on enabling and after a purchase, whether it went through or
 * was refused.
 */
#include "progression/skills/cTraitsScreen.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "platform/localisation/Localisation.h"
#include "presentation/audio/cAudioManager.h"
#include "progression/cTraitsUpgradeData.h"
#include "progression/skills/TopBarHomeButton.h"
#include "ui/signup/cUniformSelector.h"
#include "progression/skills/cTraitFtueSubScreen.h"
#include "progression/skills/cTraitPupupWindow.h"
#include "run/runner/cPlayerManager.h"
#include "services/cAnalyticsManager.h"
#include "ui/PageBuilder.h"
#include "ui/cButton.h"
#include "ui/popup/cGenericPopupScreen.h"
#include "ui/topbar/cTopBarScreen.h"
#include "ui/widgets/CallToAction.h"

#include <algorithm>
#include <string>

namespace {
constexpr const char* kCallToAction = "call_to_action";

void Click(float pitch = 1.0f) {
  if (Main::AudioManager)
    Main::AudioManager->TryPlaySound(cAudioManager::eSound::BUTTON_PRESS, std::nullopt, true, true, pitch);
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
void SetShown(engine::Component* component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}

// For sale, and the player record still holds the cached tier: the price read from the
// cache is then the price of the record's next tier (a load replaces the record whole).
bool CanBuyNextTier(const cTraitsUpgradeData& data, eTrait trait) {
  const auto* record = Main::SaveDataPlayer();
  if (!record) return false;
  // This stays at -1 for a trait outside the four cases.
  int recordTier = -1;
  switch (trait) {
    case eTrait::JUMP: recordTier = record->GetJumpTier(); break;
    case eTrait::SURGE_MODE: recordTier = record->GetSurgeModeTier(); break;
    case eTrait::TRUCK: recordTier = record->GetTruckTier(); break;
    case eTrait::SPIN: recordTier = record->GetSpinTier(); break;
  }
  // If the cache says tier 2 but a loaded record says 1, the sale is refused, because the cached
  // price belongs to another tier.
  return recordTier == data.GetTraitTier(trait) && data.IsForSale(trait);
}

// Makes no checks and takes no points; OnPurchaseConfirm does both before calling it.
void Upgrade(cTraitsUpgradeData& data, eTrait trait) {
  switch (trait) {
    case eTrait::JUMP: data.UpgradeJumpTrait(); break;
    case eTrait::SURGE_MODE: data.UpgradeSurgeModeTrait(); break;
    case eTrait::TRUCK: data.UpgradeTruckTrait(); break;
    case eTrait::SPIN: data.UpgradeSpinTrait(); break;
  }
}
}  // namespace

void cTraitsScreen::OnAwake() { Main::Register(Main::m_TraitsScreen, this, "m_TraitsScreen"); }

void cTraitsScreen::OnEnable() {
  // The record may have changed while the page was off, so the bars are redrawn each time it comes
  // on.
  UpdateBars();
  if (m_UniformSelector) {
    const auto* player = Main::SaveDataPlayer();
    // Without a player record, or before the player is created, the uniform selector stays hidden.
    m_UniformSelector->gameObject().SetActive(player && player->GetIsPlayerCreated());
  }
  if (Main::GameManager && Main::GameManager->m_bTraitUpgradeFTUEActive) {
    if (m_FtueButtonAnim) m_FtueButtonAnim->SetBool(kCallToAction, true);
    TopBarHomeButton::Hide();
  }
}

void cTraitsScreen::OnDisable() {
  // During destruction the popup and the animator are not touched.
  if (gameObject().IsDestroying()) return;
  // The hide has to be instant: a timed one needs the popup's Update to finish it, and the page is
  // going off.
  if (m_TraitInfoPopup && m_TraitInfoPopup->IsShown()) m_TraitInfoPopup->Hide(true);
  if (m_FtueButtonAnim) m_FtueButtonAnim->SetBool(kCallToAction, false);
}

// The player manager's data wins on every call, even over data loaded earlier, so the page and the
// player manager share one object. The loaded copy serves only while the manager has none. Callers
// should fetch the reference afresh through this method, since a later call may replace the object
// behind it.
cTraitsUpgradeData& cTraitsScreen::TraitsData() {
  if (cPlayerManager* players = Main::PlayerManager.get(); players && players->m_TraitUpgradeData)
    m_TraitsUpgradeData = players->m_TraitUpgradeData;
  if (!m_TraitsUpgradeData) m_TraitsUpgradeData = cTraitsUpgradeData::Load();
  if (m_TraitInfoPopup) m_TraitInfoPopup->m_TraitsUnlockData = m_TraitsUpgradeData;
  return *m_TraitsUpgradeData;
}

cTraitsScreen::sTraitWidgets& cTraitsScreen::Widgets(eTrait trait) {
  switch (trait) {
    case eTrait::JUMP: return m_Jump;
    case eTrait::TRUCK: return m_Truck;
    case eTrait::SPIN: return m_Spin;
    // Surge mode leaves the switch and shares the final return, so every path returns a set of
    // widgets.
    case eTrait::SURGE_MODE: break;
  }
  return m_SurgeMode;
}

std::string cTraitsScreen::LevelText(int tier) {
  // A locked skill (below 0) and an unlocked one without a tier (0) both get an empty label.
  if (tier <= 0) return "";
  std::string text = platform::Localisation::GetTranslation("UI/Traits/LevelText");
  const std::string num = std::to_string(tier);
  // Every "[num]" is replaced, and each search resumes just after the inserted number. For tier 3,
  // "[num]/[num]" would become "3/3".
  for (size_t at = text.find("[num]"); at != std::string::npos; at = text.find("[num]", at + num.size()))
    text.replace(at, 5, num);
  return text;
}

void cTraitsScreen::UpdateBars() {
  cTraitsUpgradeData& data = TraitsData();
  // Initialize comes before any read, so that the tiers and prices below are current.
  data.Initialize();
  for (eTrait trait : kPageOrder) {
    sTraitWidgets& w = Widgets(trait);
    const int tier = data.GetTraitTier(trait);
    // Tier -1 is locked, 0 is unlocked with no bar filled, and TRAIT_TIER_MAX or above is maxed.
    const bool unlocked = tier >= 0;
    const bool maxed = tier >= cTraitsUpgradeData::TRAIT_TIER_MAX;
    SetShown(w.m_UnlockedHolder, unlocked);
    SetShown(w.m_LockedHolder, !unlocked);
    if (w.m_LevelText) w.m_LevelText->SetText(LevelText(tier));
    SetShown(w.m_TitleText, !maxed);
    SetShown(w.m_GoldTitleText, maxed);
    // A locked skill's bars and button are left as they were, since their holder is off.
    if (unlocked) {
      // Bars count from 0, so tier 2 lights bars 0 and 1.
      for (size_t k = 0; k < w.m_RedBars.size(); ++k) SetShown(w.m_RedBars[k], static_cast<int>(k) < tier);
      for (engine::GameObject* bar : w.m_GoldBars) SetShown(bar, maxed);
      SetShown(w.m_UpgradeButton, !maxed);
    }
    if (w.m_CostText) w.m_CostText->SetText(std::to_string(data.GetTraitCost(trait)));
  }
  // The tutorial has its own copy of the truck's price, which has to be kept in step with the
  // card's.
  if (m_FTUETruckCostText) m_FTUETruckCostText->SetText(std::to_string(data.GetTraitCost(eTrait::TRUCK)));
}

// Only opens a popup or plays the denied sound; nothing is spent here.
void cTraitsScreen::TryUpgradeTrait(eTrait trait) {
  // OnPurchaseConfirm takes no argument, so the chosen skill has to be kept until the answer
  // comes.
  m_PurchaseTrait = trait;
  cTraitsUpgradeData& data = TraitsData();
  const auto* player = Main::SaveDataPlayer();
  const int points = player ? player->GetSurgePoints() : 0;
  const int cost = data.GetTraitCost(trait);
  const std::string name = cTraitPupupWindow::TraitDisplayName(trait);
  // A locked or maxed skill reads a price of 0; it has no tier to sell.
  if (!data.IsForSale(trait)) {
    Click(kDeniedPitch);
    return;
  }
  cGenericPopupScreen* popup = Main::m_GenericPopupScreen.get();
  // Having exactly the price is enough: 3 points buy a tier that costs 3.
  if (points < cost) {
    Click(kDeniedPitch);
    if (popup) popup->SetupInsufficientSurgePoints(name);
  } else {
    Click();
    if (popup) popup->SetupTraitPurchaseConfirmation(cost, name);
  }
}

// Finishes the purchase offered by TryUpgradeTrait. The record, the cache and the points may all
// have changed while the popup was up, so none of the earlier results are reused. The points go
// first, then the tier is raised, and the stats are committed last so that the save covers both.
void cTraitsScreen::OnPurchaseConfirm() {
  auto* player = Main::SaveDataPlayer();
  if (!player) return;
  cTraitsUpgradeData& data = TraitsData();
  const eTrait trait = m_PurchaseTrait;
  // Read before the upgrade, because afterwards the data would give the price of the following
  // tier, and both the deduction and the analytics need the price of this one.
  const int cost = data.GetTraitCost(trait);
  const int points = player->GetSurgePoints();
  // Every check that can refuse comes before the points are taken: the tier must still
  // be for sale, at the price offered, when the answer comes.
  if (!CanBuyNextTier(data, trait) || points < cost) {
    engine::Log::Warning("[cTraitsScreen] (OnPurchaseConfirm) {0} is not for sale at {1} with {2} points",
                         cTraitPupupWindow::TraitDisplayName(trait), cost, points);
    // The page shows the record's tiers and prices again.
    UpdateBars();
    return;
  }
  player->SetSurgePoints(std::max(0, points - cost));
  cTopBarScreen::RefreshSurgePoints();
  if (Main::AnalyticsManager) Main::AnalyticsManager->LogTraitPurchase(trait, cost);
  Upgrade(data, trait);
  if (sTraitWidgets& w = Widgets(trait); w.m_LevelText) w.m_LevelText->SetText(LevelText(data.GetTraitTier(trait)));
  // This tests the truck's tier and not the skill just bought, so it must come after Upgrade. Once
  // the truck is at tier 2, buying any other skill passes here too.
  if (player->GetTruckTier() > 1) {
    // The truck tutorial has done its job.
    if (Main::GameManager) Main::GameManager->m_bTraitUpgradeFTUEActive = false;
    // Switches the overlay's objects off and the back button on again while the page stays open,
    // without waiting for the next OnEnable.
    if (m_TraitFTUESubScreen) m_TraitFTUESubScreen->SetFtueActive(false);
    player->SetHasShownTruckTraitUpgrade(true);
    if (m_FtueButtonAnim) m_FtueButtonAnim->SetBool(kCallToAction, false);
    TopBarHomeButton::Show();
  }
  // Saved, but not counted as a completed run: only a run that ends is one.
  if (Main::SaveDataComponentStats) Main::SaveDataComponentStats->CommitStatsToSaveData();
  // Gives the sounds and redraws all four skills, as one purchase can change what the whole page
  // shows.
  OnUpgradeButtonPressed();
}

void cTraitsScreen::OnUpgradeButtonPressed() {
  Click();
  TraitsData().Initialize();
  if (Main::AudioManager) Main::AudioManager->TryPlaySound(cAudioManager::eSound::UI_SPEND_SP);
  UpdateBars();
}

void cTraitsScreen::ShowTraitInfoPopup(eTrait trait) {
  // Fetched before the popup is used, because TraitsData also gives the popup the data it reads
  // its levels and prices from.
  cTraitsUpgradeData& data = TraitsData();
  if (!m_TraitInfoPopup) return;
  if (data.GetTraitTier(trait) < 0) m_TraitInfoPopup->ShowLocked(trait);
  else m_TraitInfoPopup->ShowUnlocked(trait);
}

// ---------------------------------------------------------------- the page's objects
// The builder makes the objects and wires them; the page art (content/ui/page_art.json)
// places, colours and labels them.

namespace {

using B = cButton::eButton;
using PageBuilder::AddWidget;

// The skills page's labels and pictures take the taps that land on them.
engine::Text* Label(engine::Transform& parent, const std::string& name) {
  return PageBuilder::AddText(parent, name, PageBuilder::eTouch::Takes);
}
engine::Image* Picture(engine::Transform& parent, const std::string& name) {
  return PageBuilder::AddImage(parent, name, PageBuilder::eTouch::Takes);
}
engine::GameObject* MenuButton(engine::Transform& parent, const std::string& name, B id,
                               cGameManager::eState toState = cGameManager::eState::NONE) {
  return &cButton::Create(parent, name.c_str(), id, toState)->gameObject();
}
// A bare engine button whose tap is handled by a listener the caller adds, unlike MenuButton,
// which works through a cButton id.
engine::Button* ActionButton(engine::Transform& parent, const std::string& name) {
  return AddWidget(parent, name)->AddComponent<engine::Button>();
}

// One skill's entry in the table that drives both the cards and the popup's icons.
struct sSkillSpec {
  eTrait trait;
  const char* object;
  B info;
  engine::Color32 colour;  // the skill's icon colour
};
// Cards are added to the row in this order. It differs from the order of the enum's cases in the
// switches above, so nothing should use a position here as a trait value.
constexpr std::array<sSkillSpec, 4> kSkills = {{
    {eTrait::SURGE_MODE, "SurgeMode", B::TRAITS_SHOW_SURGE_MODE_INFO, {63, 193, 240, 255}},
    {eTrait::TRUCK, "Truck", B::TRAITS_SHOW_TRUCK_INFO, {226, 76, 60, 255}},
    {eTrait::JUMP, "Jump", B::TRAITS_SHOW_JUMP_INFO, {124, 214, 124, 255}},
    {eTrait::SPIN, "Spin", B::TRAITS_SHOW_SPIN_INFO, {242, 165, 26, 255}},
}};

// Makes a plain 8 by 8 sprite of one colour, used as the skill's picture in the info popup.
std::shared_ptr<engine::Sprite> Swatch(engine::Color32 colour) {
  auto texture = std::make_shared<engine::Texture2D>(8, 8, colour);
  texture->Apply();
  return engine::Sprite::Create(texture);
}

// Creates one skill's card and stores its parts in the screen's widgets for that trait, which
// UpdateBars later switches and fills. It appends to the bar lists, so it must run once per skill.
void BuildSkill(cTraitsScreen& screen, engine::Transform& row, const sSkillSpec& spec) {
  cTraitsScreen::sTraitWidgets& w = screen.Widgets(spec.trait);
  auto& card = AddWidget(row, spec.object)->transform();
  card.gameObject().AddComponent<engine::Image>();
  const std::string name = cTraitPupupWindow::TraitDisplayName(spec.trait);
  w.m_TitleText = Label(card, "Title");
  w.m_TitleText->SetText(name);
  w.m_GoldTitleText = Label(card, "GoldTitle");
  w.m_GoldTitleText->SetText(name);
  MenuButton(card, "InfoButton", spec.info);
  w.m_LockedHolder = AddWidget(card, "Locked");
  Label(w.m_LockedHolder->transform(), "Label");
  // The level, bars, price and upgrade button all hang under this holder, so switching it off
  // hides them together.
  w.m_UnlockedHolder = AddWidget(card, "Unlocked");
  auto& unlocked = w.m_UnlockedHolder->transform();
  w.m_LevelText = Label(unlocked, "Level");
  auto& bars = AddWidget(unlocked, "Bars")->transform();
  auto& gold = AddWidget(unlocked, "GoldBars")->transform();
  // Names count from 1 while the lists count from 0: "Bar1" is m_RedBars[0]. The slots are not
  // stored, so UpdateBars never switches them and they remain behind the bars.
  for (int k = 1; k <= cTraitsUpgradeData::TRAIT_TIER_MAX; ++k) {
    Picture(bars, "Slot" + std::to_string(k));
    w.m_RedBars.push_back(&Picture(bars, "Bar" + std::to_string(k))->gameObject());
    w.m_GoldBars.push_back(&Picture(gold, "Bar" + std::to_string(k))->gameObject());
  }
  auto& cost = AddWidget(unlocked, "Cost")->transform();
  Picture(cost, "Icon");
  w.m_CostText = Label(cost, "Value");
  engine::Button* upgrade = ActionButton(unlocked, "UpgradeButton");
  const eTrait trait = spec.trait;
  // The trait is captured by value and the screen by reference, so the screen must outlive this
  // listener.
  upgrade->AddListener([&screen, trait] { screen.TryUpgradeTrait(trait); });
  w.m_UpgradeButton = &upgrade->gameObject();
}

cTraitPupupWindow* BuildInfoPopup(engine::Transform& content) {
  auto* object = AddWidget(content, "TraitInfoPopup");
  object->AddComponent<engine::Image>();
  auto* animation = object->AddComponent<engine::Animation>();
  auto* popup = object->AddComponent<cTraitPupupWindow>();
  popup->m_Animation = animation;
  // The clips are added under the popup's own clip names, the same strings that Show and Hide
  // play.
  animation->AddClip(popup->m_TransIn, cTraitPupupWindow::kClipLength);
  animation->AddClip(popup->m_TransOut, cTraitPupupWindow::kClipLength);
  auto& t = object->transform();
  popup->m_TitleText = Label(t, "Title");
  popup->m_TraitIcon = Picture(t, "Icon");
  popup->m_LockedHolder = AddWidget(t, "Locked");
  popup->m_LockedText = Label(popup->m_LockedHolder->transform(), "Text");
  popup->m_UnlockedHolder = AddWidget(t, "Unlocked");
  popup->m_UnLockedText = Label(popup->m_UnlockedHolder->transform(), "Description");
  popup->m_SurgePointsToLevelUpText = Label(popup->m_UnlockedHolder->transform(), "NextTier");
  // Stored by trait value and not by table position, because Show looks the icon up by trait.
  for (const sSkillSpec& spec : kSkills) popup->m_TraitIcons[static_cast<size_t>(spec.trait)] = Swatch(spec.colour);
  cButton::CreateWayBack(t, "CloseButton", B::TRAITS_DISMISS_INFO);
  // Switched off only after the parts are wired; Show switches it on.
  object->SetActive(false);
  return popup;
}

}  // namespace

// Adds the screen to the content first, since the cards and the tutorial button need it for their
// listeners. The back button is made before the tutorial, which has to hide it. The info popup is
// added last, after the cards and the overlay.
cTraitsScreen* cTraitsScreen::Build(engine::GameObject& content) {
  auto& root = content.transform();
  auto* screen = content.AddComponent<cTraitsScreen>();
  // Gives the page data from the start; TraitsData replaces it as soon as the player manager has
  // its own.
  screen->m_TraitsUpgradeData = cTraitsUpgradeData::Load();
  Label(root, "Heading");
  auto& row = AddWidget(root, "Skills")->transform();
  for (const sSkillSpec& spec : kSkills) BuildSkill(*screen, row, spec);
  engine::GameObject* back =
      &cButton::CreateWayBack(root, "BackButton", B::SET_GAME_STATE, cGameManager::eState::TITLE_SCREEN)->gameObject();

  // The truck tutorial: a dimmer over the page, a pointer and a pulsing copy of the
  // truck's upgrade button with its price; leaving the page waits until it is done.
  auto* ftueObject = AddWidget(root, "TraitFtue");
  ftueObject->GetComponent<engine::RectTransform>()->Fill();
  // The component sits on the parent, and only the children go into the shown list. The parent
  // therefore stays active when the tutorial is off, and its OnEnable can still start the overlay
  // later.
  auto* ftue = ftueObject->AddComponent<cTraitFtueSubScreen>();
  auto& f = ftueObject->transform();
  ftue->m_FtueShownObjects.push_back(&Picture(f, "Dimmer")->gameObject());
  ftue->m_FtueShownObjects.push_back(&Label(f, "Pointer")->gameObject());
  engine::Button* ftueButton = ActionButton(f, "UpgradeButton");
  ftueButton->AddListener([screen] { screen->UpgradeTruck(); });
  // This animator is the one that OnEnable sets pulsing and that OnDisable or the end of the
  // tutorial stops.
  screen->m_FtueButtonAnim = CallToAction::Add(ftueButton->gameObject());
  ftue->m_FtueShownObjects.push_back(&ftueButton->gameObject());
  auto& ftueCost = AddWidget(f, "Cost")->transform();
  Picture(ftueCost, "Icon");
  screen->m_FTUETruckCostText = Label(ftueCost, "Value");
  ftue->m_FtueShownObjects.push_back(&ftueCost.gameObject());
  // With the back button in the hidden list, the page offers no way back through it while the
  // tutorial runs.
  ftue->m_FtueHiddenObjects.push_back(back);
  screen->m_TraitFTUESubScreen = ftue;

  screen->m_TraitInfoPopup = BuildInfoPopup(root);
  return screen;
}
