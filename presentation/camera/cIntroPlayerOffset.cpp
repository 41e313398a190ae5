/*
 * Hides the skip prompt and places the camera holder 0.1 above the current level's spawn position.
 */
#include "presentation/camera/cIntroPlayerOffset.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "presentation/camera/cCameraManager.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTRVK.h"
#include "ui/cUIManager.h"

void cIntroPlayerOffset::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) {
  cUIManager::HideIfActive(cPage::ePage::TAP_TO_SKIP_SCREEN);
  // cFadeToBlackListener reads this flag when its state exits, to decide whether to trigger the
  // player intro.
  if (cGameManager* flow = Main::GameManager.get()) flow->m_bTappedToSkip = true;
  const cLevelManager* levels = Main::LevelManager.get();
  engine::GameObject* holder = cCameraManager::CurrentHolder();
  if (holder && levels && levels->m_currentLevel)
    holder->transform().SetPosition(levels->m_currentLevel->m_vSpawnPosition + glm::vec3(0.0f, 0.1f, 0.0f));
}
