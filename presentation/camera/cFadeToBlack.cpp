/*
 * Fades a full-screen image by moving the alpha of one stored colour towards its goal. Start takes
 * that colour from the image, a message or SetFadeState picks the direction, and Step does the
 * work, then reads the camera's fade speed for the next frame.
 */
#include "presentation/camera/cFadeToBlack.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/render/Image.h"
#include "presentation/camera/TimelineManager.h"
#include "presentation/camera/cCameraManager.h"

namespace {
constexpr float kNearlyBlack = 0.975f;
constexpr float kNearlyClear = 0.025f;
// The camera's intro speed once the fade has covered the screen.
constexpr float kCoveredIntroSpeed = 300.0f;
}  // namespace

void cFadeToBlack::Awake() { Main::Register(Main::m_FadeBlackScreen, this, "m_FadeBlackScreen"); }

void cFadeToBlack::Start() {
  if (const engine::Image* image = m_Blackscreen.get()) m_OriginalColor = image->color();
}

void cFadeToBlack::Update() { Step(engine::Time::deltaTime()); }

bool cFadeToBlack::OnMessage(const std::string& method, const std::string& argument) {
  if (method != "SetFadeState") return false;
  if (argument == "FADE_IN" || argument == "0") SetFadeState(eFadeState::FADE_IN);
  else if (argument == "FADE_OUT" || argument == "1") SetFadeState(eFadeState::FADE_OUT);
  else if (argument == "NORMAL" || argument == "2") SetFadeState(eFadeState::NORMAL);
  else engine::Log::Warning("[cFadeToBlack] (SetFadeState) unknown fade state \"{0}\"", argument);
  // The method name was recognised, so the message counts as handled even if its argument was not.
  return true;
}

void cFadeToBlack::Step(float deltaTime) {
  cCameraManager* camera = Main::CameraManager.get();
  // A reference, so a new fade carries on from the alpha the last one reached.
  float& alpha = m_OriginalColor.a;
  switch (m_currentState) {
    case eFadeState::FADE_IN:
      if (alpha < kNearlyBlack) {
        // Covers a share of the remaining gap, so it slows down: at speed 3 and 0.02 s, alpha 0.5
        // becomes 0.53.
        alpha = engine::Mathf::Lerp(alpha, 1.0f, m_fFadeSpeed * deltaTime);
      } else {
        if (camera) camera->SetIntroSpeed(kCoveredIntroSpeed);
        if (TimelineManager* timeline = Main::TimelineManager.get()) timeline->EndedIntro(true);
      }
      if (engine::Image* image = m_Blackscreen.get()) image->SetColor(m_OriginalColor);
      break;
    case eFadeState::FADE_OUT:
      // Once per fade: each request starts a new unload that the game flow then waits on.
      if (!m_bCleanupRequested)
        if (cGameManager* flow = Main::GameManager.get()) {
          flow->Cleanup();
          // Set after the call, so without a game manager the request is tried again next frame.
          m_bCleanupRequested = true;
        }
      if (alpha > kNearlyClear) alpha = engine::Mathf::Lerp(alpha, 0.0f, m_fFadeSpeed * deltaTime);
      if (engine::Image* image = m_Blackscreen.get()) image->SetColor(m_OriginalColor);
      break;
    case eFadeState::NORMAL: break;
  }
  // Leaving the fade-out arms the clean-up for the next one.
  if (m_currentState != eFadeState::FADE_OUT) m_bCleanupRequested = false;
  if (camera) m_fFadeSpeed = camera->GetFadeSpeed();
}
