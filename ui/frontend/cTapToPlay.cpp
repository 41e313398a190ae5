#include "ui/frontend/cTapToPlay.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "presentation/quality/HapticTap.h"
#include "run/input/cInputManager.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTRVK.h"
#include "ui/cUIManager.h"

namespace {

const cLevelTRVK* CurrentLevel() {
  const cLevelManager* levels = Main::LevelManager.get();
  return levels ? levels->m_currentLevel.get() : nullptr;
}

// A run starts straight away only in a level whose stadium is loaded; the run's set-up
// needs it to put the runner in.
bool StadiumLoaded() {
  const cGameManager* gm = Main::GameManager.get();
  return gm && CurrentLevel() && engine::SceneManager::GetSceneByName(gm->CurrentLevelSceneName()) != nullptr;
}

}  // namespace

void cTapToPlay::OnEnable() {
  m_fDelayTimer = m_fInputDelayTime;
  m_nPageCount = static_cast<int>(m_Pages.size());
}

void cTapToPlay::Update() {
  const cUIManager* ui = Main::UIManager.get();
  if (!ui || ui->IsTransitioning() || !InputTriggered()) return;
  for (cPage::ePage page : m_Pages) {
    if (page != cPage::ePage::TITLE_SCREEN) continue;
    cGameManager* gm = Main::GameManager.get();
    if (!gm) continue;
    // The title comes back without the stadium (leaving a run unloads it), so a tap plays
    // the level last played again through its loading page, which loads the stadium and
    // starts the run. A player who has played no level yet starts from CAREER.
    if (StadiumLoaded()) {
      gm->StartState(cGameManager::eState::LEVEL_STARTING, false);
    } else if (CurrentLevel()) {
      gm->StartState(cGameManager::eState::LEVEL_LOADING, false);
    } else {
      engine::Log::Info("[cTapToPlay] (Update) No level played yet: the tap is ignored");
    }
  }
}

bool cTapToPlay::InputTriggered() {
  if (m_fDelayTimer > 0.0f) {
    m_fDelayTimer -= engine::Time::unscaledDeltaTime();
    return false;
  }
  const cInputManager* input = Main::InputManager.get();
  if (!input) return false;
  glm::vec2 position{0.0f};
  if (input->IsPressed(position, true)) m_InputStart = position;
  if (!input->IsPressed(position, false)) return false;
  return TappedToPlay(position.x, position.y);
}

bool cTapToPlay::TappedToPlay(float inputPos_x, float inputPos_y) {
  const cUIManager* ui = Main::UIManager.get();
  if (!ui || ui->GetActivePageCount() > m_nPageCount) return false;
  if (!m_bButtonsBuilt) {
    m_bButtonsBuilt = true;
    for (cPage::ePage page : m_Pages) {
      const cPage* registered = ui->TryGetPage(page);
      if (!registered) {
        engine::Log::Error("Page not found -> {0} ({1})", cPage::PageName(page), gameObject().name());
        continue;
      }
      std::vector<engine::RectTransform*> rects;
      registered->GetButtonsRectTransforms(rects);
      for (engine::RectTransform* rect : rects)
        if (rect) m_Buttons.emplace_back(rect);
    }
  }
  if (m_Buttons.empty()) return true;
  // Canvases lay out in the render target's pixels, which the quality may shrink.
  const glm::vec2 end = engine::StandaloneInputModule::ToScreenTarget({inputPos_x, inputPos_y});
  for (const auto& rect : m_Buttons)
    if (rect && rect->gameObject().activeInHierarchy() && rect->ContainsScreenPoint(end)) return false;
  // Taps that begin at the very top or bottom are the system's edge swipes.
  const int height = engine::Input::screenSize().y;
  const int band = height / 16;
  if (m_InputStart.y < static_cast<float>(band) || static_cast<float>(band) >= static_cast<float>(height) - m_InputStart.y)
    return false;
  if (HapticTap* haptics = HapticTap::Instance()) haptics->Trigger(HapticTap::iOSFeedbackType::SelectionChange);
  return true;
}
