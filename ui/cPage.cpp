/*
 * Takes a page of the interface through being shown and hidden. Awake gathers the page's widgets,
 * sets up its animator and leaves the page object inactive. Show and Hide start a transition by
 * firing an animator trigger, and TransitionInComplete and TransitionOutComplete end it, telling
 * the game manager. The two transition flags tie these four together: they turn away repeated
 * calls and let a Show overtake a Hide or the reverse. Buttons and sliders respond only once the
 * way in has ended.
 */
#include "ui/cPage.h"

#include "core/EnumNames.h"
#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "engine/Log.h"
#include "engine/Trace.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "run/input/cInputManager.h"
#include "ui/IAwake.h"
#include "ui/cButton.h"
#include "ui/cPageStaticOff.h"
#include "ui/cPageStaticOn.h"
#include "ui/cUIManager.h"
#include "ui/widgets/cSlider.h"
#include "ui/widgets/cTextUpdater.h"

#include <array>

namespace {
// Indexed by the integer value of ePage, so the order must follow the enum: "NOT_SET" is 0,
// "CHARACTER_SELECT_SCREEN" is 1, "EFFECTS_SCREEN" is 53. A new page needs its name at its own
// index and a larger array size; a size raised without a name leaves a null pointer at the end.
constexpr std::array<const char*, 54> kPageNames = {
    "NOT_SET",
    "CHARACTER_SELECT_SCREEN",
    "CHARACTER_WON_SCREEN",
    "CONTINUE_SCREEN",
    "CREDITS_SCREEN",
    "DISABLE_ADS_SCREEN",
    "FRAMERATE_OVERLAY_SCREEN",
    "FREE_GIFT_SCREEN",
    "ZELMONT_MESSAGE_SCREEN",
    "GENERIC_CREDITS_SCREEN",
    "GENERIC_CURRENCY_SCREEN",
    "GENERIC_FULL_SCREEN_LAYOUT",
    "GENERIC_HUD_BOTTOM_LEFT_SCREEN",
    "GENERIC_HUD_BOTTOM_RIGHT_SCREEN",
    "GENERIC_ITEM_SCREEN",
    "GENERIC_LOCKER_SCREEN",
    "GENERIC_POPUP_SCREEN",
    "GENERIC_RESULTS_SCREEN",
    "GENERIC_SELECT_EQUIP_SCREEN",
    "GENERIC_SETTINGS_SCREEN",
    "GENERIC_TITLE_SCREEN",
    "GENERIC_TRANSITION_SCREEN",
    "LOCKER_SCREEN",
    "PURCHASE_IN_PROGRESS_SCREEN",
    "RATE_ME_SCREEN",
    "RESULTS_SCREEN",
    "SETTINGS_SCREEN",
    "TITLE_SCREEN",
    "TRANSITION_SCREEN",
    "VIDEO_LOADING_SCREEN",
    "ALLOW_NOTIFICATIONS_SCREEN",
    "GAMEPLAY_SCREEN",
    "INTRO_SCREEN",
    "LEVEL_SELECT_SCREEN",
    "TOP_BAR_SCREEN",
    "VIDEO_BACKGROUND_SCREEN",
    "TRAITS_SCREEN",
    "DAILY_REWARD_SCREEN",
    "SPONSORS_SCREEN",
    "ARCADE_SCREEN",
    "GAME_OVER_SCREEN",
    "LEADERBOARD_SCREEN",
    "OBJECTIVE_COMPLETE_SCREEN",
    "LEVEL_UP_SCREEN",
    "FADE_TO_BLACK_SCREEN",
    "OBJECTIVE_PROGRESS_SCREEN",
    "SPONSOR_CHALLENGE_SCREEN",
    "YOU_WON_THE_GAME_SCREEN",
    "NARRATIVE_SCREEN",
    "REPLAY_SCREEN",
    "TAP_TO_SKIP_SCREEN",
    "LOADING_SCREEN",
    "LEVEL_LOADING_SCREEN",
    "EFFECTS_SCREEN",
};

void SetInteractable(const std::vector<engine::Handle<engine::Button>>& buttons, bool interactable) {
  for (const auto& b : buttons)
    if (b) b->interactable = interactable;
}
}  // namespace

std::string cPage::PageName(ePage page) { return EnumNames::NameOf(kPageNames, static_cast<int>(page)); }

// A name that is not in the table gives nullopt, which keeps it apart from the real entry NOT_SET.
std::optional<cPage::ePage> cPage::PageFromName(std::string_view name) {
  if (auto v = EnumNames::ValueOf(kPageNames, name)) return static_cast<ePage>(*v);
  return std::nullopt;
}

void cPage::Trace(const char* event) const {
  engine::Trace::Write("page", {{"page", PageName(m_Page)}, {"event", event}});
}

void cPage::Awake() {
  m_GameManager = Main::GameManager;
  m_UIManager = Main::UIManager;
  if (m_UIManager) m_UIManager->RegisterPage(m_Page, this);

  auto& t = transform();
  // The first child holds everything visible and is what gets switched on and off, while this
  // object keeps the component and the animator. Without a child the pointer stays null, and Show
  // and Hide return without doing anything.
  m_PageObject = t.childCount() > 0 ? &t.GetChild(0)->gameObject() : nullptr;

  engine::StateMachineBehaviour::RegisterType<cPageStaticOn>("cPageStaticOn");
  engine::StateMachineBehaviour::RegisterType<cPageStaticOff>("cPageStaticOff");
  m_Animator = GetComponent<engine::Animator>();
  if (!m_Animator) m_Animator = gameObject().AddComponent<engine::Animator>();
  if (m_AnimatorController) m_Animator->SetController(m_AnimatorController);
  else engine::Log::Error("Page {0} Animator not assigned!", PageName(m_Page));
  if (!m_Animator->runtimeAnimatorController()) engine::Log::Error("Page {0} Animator not assigned!", PageName(m_Page));
  // Unscaled time lets the transitions play while the game's time scale is 0.
  m_Animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  // The animator runs only for transitions: Show and Hide turn it on, and the two completion
  // methods turn it off again.
  m_Animator->SetEnabled(false);
  m_TransitionInTrigger = engine::Animator::StringToHash("TransitionIn");
  m_TransitionOutTrigger = engine::Animator::StringToHash("TransitionOut");

  for (engine::Button* b : gameObject().GetComponentsInChildren<engine::Button>(true)) {
    m_ButtonComponents.emplace_back(b);
    auto* button = b->GetComponent<cButton>();
    // try_emplace keeps the first button found for an id; a later one with the same id is still in
    // m_ButtonComponents but cannot be looked up.
    if (button && button->m_bAccessButtonGlobally)
      m_ButtonReferences.try_emplace(static_cast<int>(button->m_Button), button);
  }
  SetButtonsInteractable(false);

  for (cSlider* slider : gameObject().GetComponentsInChildren<cSlider>(true)) {
    m_Sliders.emplace_back(slider);
    if (slider->m_bAccessSliderGlobally)
      m_SliderReferences.try_emplace(static_cast<int>(slider->m_Slider), slider);
  }
  SetSlidersInteractable(false);

  for (engine::Animation* clips : gameObject().GetComponentsInChildren<engine::Animation>(true)) {
    // Tagged clips stay out of m_Animations as well, so the culling changes in Show and
    // TransitionOutComplete pass them by.
    if (clips->gameObject().CompareTag("KeepAnimationCullingType")) continue;
    clips->cullingType = engine::AnimationCullingType::BasedOnRenderers;
    m_Animations.emplace_back(clips);
  }
  for (cTextUpdater* text : gameObject().GetComponentsInChildren<cTextUpdater>(true))
    if (text->m_bRefreshOnPageTransition) m_TextToUpdate.emplace_back(text);

  // Runs while the page object has not yet been switched off here, and after the walks above, so
  // widgets that an OnAwake creates are not picked up by them.
  AwakeScripts();
  if (m_PageObject) m_PageObject->SetActive(false);
}

// The canvas order follows the place among the siblings: a page at index 2 gets sorting order 2
// and draws over those at 0 and 1.
void cPage::Start() {
  if (m_PageObject)
    if (auto* canvas = m_PageObject->GetComponent<engine::Canvas>()) canvas->sortingOrder = transform().GetSiblingIndex();
  // Nothing to do per frame: the animator and its hooks drive the page.
  SetEnabled(false);
}

void cPage::AwakeScripts() {
  // The cast picks out the components that also implement IAwake, whatever their class.
  for (engine::Component* c : gameObject().GetComponentsInChildren<engine::Component>(true))
    if (auto* a = dynamic_cast<IAwake*>(c)) a->OnAwake();
}

bool cPage::IsPageActive() const { return m_PageObject && m_PageObject->activeInHierarchy(); }

// An id that is not in the map gives nullptr, so callers must check the result.
cButton* cPage::TryGetButton(int type) const {
  auto it = m_ButtonReferences.find(type);
  return it == m_ButtonReferences.end() ? nullptr : it->second.get();
}

cSlider* cPage::TryGetSlider(int type) const {
  auto it = m_SliderReferences.find(type);
  return it == m_SliderReferences.end() ? nullptr : it->second.get();
}

void cPage::SetButtonsInteractable(bool bInteractable) { SetInteractable(m_ButtonComponents, bInteractable); }

void cPage::SetSlidersInteractable(bool bInteractable) {
  for (const auto& slider : m_Sliders)
    if (slider) slider->SetInteractable(bInteractable);
}

void cPage::SetInteractive(bool interactable) {
  SetButtonsInteractable(interactable);
  SetSlidersInteractable(interactable);
}

void cPage::SetAnimationsCulling(engine::AnimationCullingType culling) {
  for (const auto& clips : m_Animations)
    if (clips) clips->cullingType = culling;
}

// False when there is no animator or it has no controller; Show and Hide then finish their
// transition within the same call.
bool cPage::CanAnimate() const { return m_Animator && m_Animator->runtimeAnimatorController(); }

// Appends without clearing, so one list can collect the rectangles of several pages. A button
// without a RectTransform adds a null entry.
void cPage::GetButtonsRectTransforms(std::vector<engine::RectTransform*>& rects) const {
  for (const auto& b : m_ButtonComponents)
    if (b) rects.push_back(b->GetComponent<engine::RectTransform>());
}

void cPage::Show() {
  if (!m_PageObject) return;
  // A page that is already in, or on its way in, ignores the call. One on its way out goes on and
  // is turned back.
  if (IsPageActive() && !m_bIsTransitioningOUT) return;
  m_PageObject->SetActive(true);
  // Presses are held off until TransitionInComplete turns the widgets on again.
  SetInteractive(false);
  SetAnimationsCulling(engine::AnimationCullingType::AlwaysAnimate);
  for (const auto& text : m_TextToUpdate)
    if (text) text->RefreshText();
  // Must be set before the fallback at the end of this method, because TransitionInComplete
  // returns at once when this flag is false.
  m_bIsTransitioningIN = true;
  m_bIsTransitioningOUT = false;
  if (CanAnimate()) {
    m_Animator->SetEnabled(true);
    m_Animator->SetTrigger(m_TransitionInTrigger);
  }
  ++m_nShownCount;
  if (auto* input = engine::Input::Instance()) input->SetMultiTouchEnabled(true);
  // The interface's events stay off while the transition page is up.
  if (Main::InputManager)
    Main::InputManager->SetInputBlockerActive(cInputManager::GameEventSystem, m_Page == ePage::TRANSITION_SCREEN);
  Trace("transition_in_started");
  // Nothing would ever end the transition: the page is in at once rather than
  // holding the whole interface in a transition.
  if (!CanAnimate()) TransitionInComplete();
}

void cPage::Hide() {
  // A page that is not active, or is already leaving, ignores the call, so the trigger fires once
  // per way out.
  if (!IsPageActive() || m_bIsTransitioningOUT) return;
  m_bIsTransitioningOUT = true;
  if (CanAnimate()) {
    m_Animator->SetEnabled(true);
    m_Animator->SetTrigger(m_TransitionOutTrigger);
  }
  SetInteractive(false);
  // Cancels a way in that was still running: a TransitionInComplete arriving after this does
  // nothing.
  m_bIsTransitioningIN = false;
  Trace("transition_out_started");
  if (!CanAnimate()) TransitionOutComplete();
}

void cPage::TransitionInComplete() {
  // Without this check, a late call after Hide would make the widgets of a leaving page respond
  // again.
  if (!m_bIsTransitioningIN) return;
  SetInteractive(true);
  Trace("transition_in_ended");
  if (m_GameManager) m_GameManager->PageTransitionInEnded(m_Page);
  m_bIsTransitioningIN = false;
  if (m_Animator) m_Animator->SetEnabled(false);
}

void cPage::TransitionOutComplete() {
  if (m_Animator) m_Animator->SetEnabled(false);
  Trace("transition_out_ended");
  // The page object is switched off only after this call, so IsPageActive() is still true while
  // the manager handles it.
  if (m_GameManager) m_GameManager->PageTransitionOutEnded(m_Page);
  m_bIsTransitioningOUT = false;
  if (m_PageObject) m_PageObject->SetActive(false);
  // Undoes the AlwaysAnimate set by Show, so clips are again culled by their renderers.
  SetAnimationsCulling(engine::AnimationCullingType::BasedOnRenderers);
}
