/*
 * Builds the HUD's widget tree in code and stores pointers to its parts in the components that
 * drive them. Build adds the input listener and the screen component first, because the helpers
 * bind the buttons to the one and fill the fields of the other. Input then runs from a widget's
 * event through a listener handle to a listener method, while the pressed look runs the other way,
 * read back from the listener's flags.
 */
#include "ui/hud/cGameplayScreenBuilder.h"

#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/render/UIParticleRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "run/flow/cCountDown.h"
#include "ui/PageBuilder.h"
#include "ui/cButton.h"
#include "ui/hud/cGameplayControlButtonsListener.h"
#include "ui/hud/cGameplayScreen.h"
#include "ui/hud/cScoreDisplay.h"
#include "ui/hud/cScoreGameplayPopup.h"

namespace {

using Listener = cGameplayControlButtonsListener;
using ListenerHandle = engine::Handle<Listener>;

using PageBuilder::AddImage;
using PageBuilder::AddText;
using PageBuilder::AddWidget;
using PageBuilder::eTouch;

// A highlight over a control: an image that pulses while a tutorial bubble points
// at it.
engine::Animation* AddHighlight(engine::GameObject& control) {
  // The Animation sits on the image's own object, and its transform is where AddHighlightCopy
  // later hangs the copy.
  auto* pulse = AddImage(control.transform(), "Highlight")->gameObject().AddComponent<engine::Animation>();
  pulse->AddClip("Pulse", 0.6f);
  return pulse;
}

// The copy of a button drawn in the highlight, over the tutorial's dimming.
engine::GameObject* AddHighlightCopy(engine::Animation& highlight) {
  // As a child of the highlight, the copy goes off with it. Its clip has the same name and length
  // as the highlight's, so one clip name serves both.
  auto* copy = AddWidget(highlight.transform(), "Copy");
  copy->AddComponent<engine::Animation>()->AddClip("Pulse", 0.6f);
  return copy;
}

// The member pointer lets one helper wire any listener method without arguments. The lambda looks
// the listener up at each tap, so a tap does nothing once the handle gives null.
engine::GameObject* AddTapButton(engine::Transform& parent, const char* name, ListenerHandle listener,
                                 void (Listener::*tap)()) {
  auto* object = AddWidget(parent, name);
  object->AddComponent<engine::Button>()->AddListener([listener, tap] {
    if (Listener* l = listener.get()) (l->*tap)();
  });
  return object;
}

// A held move's button looks pressed (darker and a little smaller) while the move is
// held, by a finger on it or by the script's move, and as it was once let go.
class cHeldMoveLook : public engine::Component {
public:
  // Only the colour channels are darkened, not alpha: a red of 0.5 shows as 0.3 while held.
  static constexpr float kPressedShade = 0.6f;
  static constexpr float kPressedScale = 0.94f;

  // Keeps the plain colour so that a release can write it back. A colour that other code sets
  // after Start is replaced by this one at the next release.
  void Start() override {
    if (auto* image = GetComponent<engine::Image>()) m_Normal = image->color();
  }
  // Runs after the frame's Update calls, so a move started or ended there shows in the same frame.
  void LateUpdate() override {
    const Listener* listener = m_Listener.get();
    // A lost listener or an unset member pointer counts as not held, which brings the button back
    // to its plain look.
    const bool held = listener && m_bHeld && listener->*m_bHeld;
    // Colour and scale are written only when the state flips, not on every frame of a hold.
    if (held == m_bShownHeld) return;
    m_bShownHeld = held;
    if (auto* image = GetComponent<engine::Image>())
      image->SetColor(held ? engine::Color(m_Normal.r * kPressedShade, m_Normal.g * kPressedShade,
                                           m_Normal.b * kPressedShade, m_Normal.a)
                           : m_Normal);
    transform().SetLocalScale(glm::vec3(held ? kPressedScale : 1.0f));
  }
  // LateUpdate doesn't run while the component is off, so a button hidden in mid-hold would keep
  // its pressed look. Clearing m_bShownHeld also lets the next LateUpdate press it again if the
  // move is still held.
  void OnDisable() override {
    // Off with the HUD: shown plainly when it comes back.
    if (!m_bShownHeld) return;
    m_bShownHeld = false;
    if (auto* image = GetComponent<engine::Image>()) image->SetColor(m_Normal);
    transform().SetLocalScale(glm::vec3(1.0f));
  }

  ListenerHandle m_Listener;
  // The listener flag to watch, such as m_bSprinting; AddHoldButton sets it right after adding the
  // component.
  bool Listener::*m_bHeld = nullptr;

private:
  engine::Color m_Normal = engine::Color::white();
  bool m_bShownHeld = false;
};

// Held while the finger is down on it (and the button responds).
engine::GameObject* AddHoldButton(engine::Transform& parent, const char* name, ListenerHandle listener,
                                  void (Listener::*down)(), void (Listener::*up)(), bool Listener::*held) {
  auto* object = AddWidget(parent, name);
  auto* look = object->AddComponent<cHeldMoveLook>();
  look->m_Listener = listener;
  look->m_bHeld = held;
  // The Button is here for its interactable state. The move needs both ends of the press, so the
  // EventTrigger supplies them instead of a click.
  auto* button = object->AddComponent<engine::Button>();
  auto* trigger = object->AddComponent<engine::EventTrigger>();
  trigger->onPointerDown.Add([listener, down, button = engine::Handle<engine::Button>(button)](const engine::PointerEventData&) {
    Listener* l = listener.get();
    if (l && button.get() && button.get()->IsInteractable()) (l->*down)();
  });
  // Unlike the press, the release doesn't ask whether the button is interactable: if it stops
  // responding under a finger, the move still ends.
  trigger->onPointerUp.Add([listener, up](const engine::PointerEventData&) {
    if (Listener* l = listener.get()) (l->*up)();
  });
  return object;
}

void AddCountDown(engine::Transform& root) {
  auto* widget = AddWidget(root, "CountDown");
  auto* countdown = widget->AddComponent<cCountDown>();
  // The circle is created with eTouch::Takes, where the other images here go with AddImage's
  // default.
  countdown->m_CircleImage = AddImage(widget->transform(), "Circle", eTouch::Takes);
  countdown->m_CountDownText = AddText(widget->transform(), "Number");
}

void AddScoreDisplay(engine::Transform& root, cGameplayScreen& hud) {
  auto* panel = &AddImage(root, "ScoreDisplay")->gameObject();
  auto* display = panel->AddComponent<cScoreDisplay>();
  display->m_ScoreValueText = AddText(panel->transform(), "Score");
  display->m_ScoreMultiplierText = AddText(panel->transform(), "Multiplier");
  auto* time = &AddImage(root, "Time")->gameObject();
  hud.m_FTUETimerAnim = AddHighlight(*time);
  // Must stay a direct child of the Time panel: cScoreDisplay::Update finds the panel as this
  // text's parent and switches it off, highlight included, on a level without a limit.
  display->m_TimeValueText = AddText(time->transform(), "Value");
  display->m_TimeTextAnimation = display->m_TimeValueText->gameObject().AddComponent<engine::Animation>();
  display->m_TimeTextAnimation->AddClip("TimePulse", 0.5f);
  // Sits under the root and not in the Time panel, so it can show while that panel is off.
  auto* noLimit = AddText(root, "InfiniteTime");
  display->m_InfiniteTimeValueObject = &noLimit->gameObject();
}

engine::ParticleSystem* AddBarParticles(engine::Transform& parent, const char* name) {
  auto* object = AddWidget(parent, name);
  auto* particles = object->AddComponent<engine::ParticleSystem>();
  particles->shapeType = engine::ParticleSystem::ShapeType::Box;
  particles->startLifetime = 0.6f;
  // Particles start at rest and get their drift from the velocity over lifetime. At 24 a second,
  // each living 0.6 seconds, about 14 are alive at once.
  particles->startSpeed = 0.0f;
  particles->startSize = 10.0f;
  particles->rateOverTime = 24.0f;
  particles->useUnscaledTime = false;
  particles->velocityOverLifetimeEnabled = true;
  object->AddComponent<engine::UIParticleRenderer>();
  return particles;
}

void AddSurgeModeBar(engine::Transform& root, cGameplayScreen& hud) {
  auto* bar = AddWidget(root, "SurgeModeBar");
  hud.m_SurgeModeBarObject = bar;
  hud.m_SurgeModeAnimation = bar->AddComponent<engine::Animation>();
  // The clips are added under the names held in the HUD's fields, so a different name has to be in
  // those fields before this runs.
  hud.m_SurgeModeAnimation->AddClip(hud.m_SurgeModeTransIn, 0.3f);
  hud.m_SurgeModeAnimation->AddClip(hud.m_SurgeModeTransOut, 0.4f);
  AddImage(bar->transform(), "Back");
  hud.m_SurgeModeBar = AddImage(bar->transform(), "Fill")->GetComponent<engine::RectTransform>();
  hud.m_SurgeModeBarOrbs = AddBarParticles(bar->transform(), "Orbs");
  hud.m_SurgeModeBarGlints = AddBarParticles(bar->transform(), "Glints");
  hud.m_SurgeModeBarGlintsTx = hud.m_SurgeModeBarGlints->GetComponent<engine::RectTransform>();
  // The glints run from the full bar's right end (600 units) to its 50-unit stub,
  // drifting right faster while the bar is full.
  hud.m_SurgeModeBarGlintTxPosLerp = {600.0f, 50.0f};
  // Both pairs replace the header's defaults. The first number belongs to the full bar, the second
  // to the stub, so the drift falls from 120 to 20.
  hud.m_SurgeModeBarGlintLifetimeVelA = {120.0f, 20.0f};
  AddText(bar->transform(), "Label");
  bar->SetActive(false);
}

void AddScorePopups(engine::Transform& root) {
  // The hook types are registered by name before the controller is loaded, so the names are known
  // by the time it is read.
  cScoreGameplayPopup::RegisterHooks();
  const auto controller = engine::AnimatorController::Load(cScoreGameplayPopup::kAnimatorController);
  auto* holder = AddWidget(root, "ScorePopups");
  auto* popups = holder->AddComponent<cScoreGameplayPopup>();
  for (const char* name : {"Gold", "Red"}) {
    auto* popup = AddWidget(holder->transform(), name);
    auto* animator = popup->AddComponent<engine::Animator>();
    // If the controller didn't load, the popups are still built, but their animators have no
    // states to play.
    if (controller) animator->SetController(controller);
    auto* label = AddText(popup->transform(), "Label");
    // The first letter chooses the fields to fill: "Gold" goes to the gold pair, and a name with
    // another first letter would go to the red pair.
    const bool gold = name[0] == 'G';
    (gold ? popups->m_GoldScore : popups->m_RedScore) = animator;
    (gold ? popups->m_GoldScoreText : popups->m_RedScoreText) = label;
    popup->SetActive(false);
  }
}

// Makes three sibling groups that fill the page, so the tilt and touch layouts can be switched
// without affecting the held moves.
void AddControls(engine::Transform& root, cGameplayScreen& hud, ListenerHandle listener) {
  auto* tilt = AddWidget(root, "TiltLayout");
  tilt->GetComponent<engine::RectTransform>()->Fill();
  hud.m_TiltLayout = tilt;
  auto& t = tilt->transform();
  hud.m_JukeLButton = AddTapButton(t, "JukeLButton", listener, &Listener::JukeLeft);
  hud.m_JukeRButton = AddTapButton(t, "JukeRButton", listener, &Listener::JukeRight);
  hud.m_SpinLButton = AddTapButton(t, "SpinLButton", listener, &Listener::SpinLeft);
  hud.m_SpinRButton = AddTapButton(t, "SpinRButton", listener, &Listener::SpinRight);
  hud.m_JumpButton = AddTapButton(t, "JumpButton", listener, &Listener::Jump);
  // Tilting has no button, so its highlight hangs on the hint text.
  auto* tiltHint = AddText(t, "TiltHint");
  hud.m_FTUETiltAnim = AddHighlight(tiltHint->gameObject());

  // With tilt steering off, swipes make the tap moves.
  auto* touch = AddWidget(root, "TouchLayout");
  touch->GetComponent<engine::RectTransform>()->Fill();
  hud.m_TouchLayout = touch;
  AddText(touch->transform(), "SwipeHint");

  // The held moves and Surge mode are in both layouts.
  auto* held = AddWidget(root, "HeldMoves");
  held->GetComponent<engine::RectTransform>()->Fill();
  auto& h = held->transform();
  hud.m_SprintButton =
      AddHoldButton(h, "SprintButton", listener, &Listener::SprintStart, &Listener::SprintEnd, &Listener::m_bSprinting);
  hud.m_TruckButton =
      AddHoldButton(h, "TruckButton", listener, &Listener::TruckStart, &Listener::TruckEnd, &Listener::m_bTrucking);
  hud.m_ShowboatButton = AddHoldButton(h, "ShowboatButton", listener, &Listener::ShowboatStart, &Listener::ShowboatEnd,
                                       &Listener::m_bShowboating);
  // Surge mode starts with one tap and has no release handler, so it is a tap button among the
  // held ones.
  hud.m_SurgeButton = AddTapButton(h, "SurgeButton", listener, &Listener::SurgemodeStart);

  // Order matters from here: the highlights dereference the button pointers set above, and the
  // copies dereference the highlights. The jump highlight gets no copy.
  hud.m_FTUEJumpAnim = AddHighlight(*hud.m_JumpButton);
  hud.m_FTUETruckAnim = AddHighlight(*hud.m_TruckButton);
  hud.m_FTUESprintAnim = AddHighlight(*hud.m_SprintButton);
  hud.m_FTUESpinLAnim = AddHighlight(*hud.m_SpinLButton);
  hud.m_FTUESpinRAnim = AddHighlight(*hud.m_SpinRButton);
  hud.m_FTUEJukeLAnim = AddHighlight(*hud.m_JukeLButton);
  hud.m_FTUEJukeRAnim = AddHighlight(*hud.m_JukeRButton);
  hud.m_FakeTruckButton = AddHighlightCopy(*hud.m_FTUETruckAnim);
  hud.m_FakeSprintButton = AddHighlightCopy(*hud.m_FTUESprintAnim);
  hud.m_FakeSpinLButton = AddHighlightCopy(*hud.m_FTUESpinLAnim);
  hud.m_FakeSpinRButton = AddHighlightCopy(*hud.m_FTUESpinRAnim);
  hud.m_FakeJukeLButton = AddHighlightCopy(*hud.m_FTUEJukeLAnim);
  hud.m_FakeJukeRButton = AddHighlightCopy(*hud.m_FTUEJukeRAnim);
}

}  // namespace

// Both components live on the content object, so the returned pointer lasts no longer than that
// object. Nothing checks for an earlier build: a second call on the same content would add
// everything again.
cGameplayScreen* cGameplayScreenBuilder::Build(engine::GameObject& content) {
  // The move buttons' handlers: taps go to the runner, holds are pushed every frame.
  auto* listener = content.AddComponent<cGameplayControlButtonsListener>();
  auto* hud = content.AddComponent<cGameplayScreen>();
  auto& root = content.transform();
  AddControls(root, *hud, ListenerHandle(listener));
  AddScoreDisplay(root, *hud);
  AddSurgeModeBar(root, *hud);
  AddScorePopups(root);
  AddCountDown(root);
  // The back key pauses a run, as the pause page's RESUME resumes it.
  cButton::CreateWayBack(root, "PauseButton", cButton::eButton::GAMEPLAY_PAUSE);
  return hud;
}
