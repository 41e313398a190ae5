/*
 * Keeps a button's look and its pressability in step with whether a house message can be shown.
 * OnEnable settles both at once, Update asks again on a timer, and SetTrigger recolours the image
 * and the label when the look changes.
 */
#include "services/cZMMessageButton.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "services/ZMMessageManager.h"
#include "ui/cButton.h"

namespace {
// A darkened button keeps its colours at this share of their brightness.
constexpr float kDarkenShare = 0.45f;

// Alpha is kept, so only the brightness drops: a channel of 1.0 becomes 0.45.
engine::Color Darker(const engine::Color& c) { return {c.r * kDarkenShare, c.g * kDarkenShare, c.b * kDarkenShare, c.a}; }
}  // namespace

cZMMessageButton* cZMMessageButton::Create(engine::Transform& parent, const char* name) {
  cButton* button = cButton::Create(parent, name, cButton::eButton::ZM_MESSAGE_SHOW);
  return button->gameObject().AddComponent<cZMMessageButton>();
}

void cZMMessageButton::Awake() { m_Button = GetComponent<engine::Button>(); }

bool cZMMessageButton::CanShow() { return Main::ZMMessageManager && Main::ZMMessageManager->CanShowInterstitial(true); }

void cZMMessageButton::OnEnable() {
  m_bIsDarkened = !CanShow();
  SetTrigger(m_bIsDarkened ? m_DarkenTrigger : m_NormalTrigger);
  if (m_Button) m_Button->interactable = !m_bIsDarkened;
  m_CheckTimer = kFirstCheckDelay;
}

void cZMMessageButton::Update() {
  m_CheckTimer -= engine::Time::unscaledDeltaTime();
  if (m_CheckTimer < 0.0f) {
    m_CheckTimer = kCheckInterval;
    const bool lit = CanShow();
    // Equal values mean the recorded state is out of date: lit and still marked darkened, or unlit
    // and not marked.
    if (lit == m_bIsDarkened) {
      m_bIsDarkened = !lit;
      SetTrigger(m_bIsDarkened ? m_DarkenTrigger : m_NormalTrigger);
    }
  }
  // Written every frame, so a change made to the flag elsewhere does not last.
  if (m_Button) m_Button->interactable = !m_bIsDarkened;
}

// The toolkit's buttons have no animated transitions here: the two looks are the
// button's own colours and the same colours darkened.
void cZMMessageButton::SetTrigger(const std::string& trigger) {
  if (trigger == m_CurrentTrigger) return;
  const bool darken = trigger == m_DarkenTrigger;
  const bool wasDark = m_CurrentTrigger == m_DarkenTrigger;
  m_CurrentTrigger = trigger;
  // The first trigger finds m_CurrentTrigger empty, which counts as not dark. A first "Normal"
  // therefore stops here; going on would paint the graphics with m_NormalColours before any colour
  // had been saved in it.
  if (darken == wasDark) return;
  auto tint = [darken](engine::Graphic* g, engine::Color& normal) {
    if (!g) return;
    if (darken) {
      normal = g->color();
      g->SetColor(Darker(normal));
    } else {
      g->SetColor(normal);
    }
  };
  tint(GetComponent<engine::Image>(), m_NormalColours[0]);
  tint(GetComponentInChildren<engine::Text>(true), m_NormalColours[1]);
}
