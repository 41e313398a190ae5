/*
 * Fills the level panel from the player record and the level list, and slides it in and out. Show
 * stores the node index that Play later uses to start the level, and Hide resets it to -1. A
 * slide-out ends through m_fTimer, which Update counts down before switching the object off, so
 * the panel must stay active until then.
 */
#include "ui/careermap/cLevelSelectSidePanel.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelManager.h"
#include "ui/careermap/CareerMapText.h"

#include <fmt/format.h>

#include <algorithm>

void cLevelSelectSidePanel::OnAwake() {
  Main::Register(Main::m_LevelSelectSidePanel, this, "m_LevelSelectSidePanel");
  m_nCurrenNodeIndex = -1;
  m_RectTransform = GetComponent<engine::RectTransform>();
  // Recorded before the object is switched off; the panel then stays off until Show.
  if (m_RectTransform) m_ShownPosition = m_RectTransform->anchoredPosition;
  gameObject().SetActive(false);
}

void cLevelSelectSidePanel::OnEnable() {
  m_fTimer = 0.0f;
  if (m_VFXHolder)
    for (auto* clips : m_VFXHolder->GetComponentsInChildren<engine::Animation>(true))
      clips->cullingType = engine::AnimationCullingType::AlwaysAnimate;
}

void cLevelSelectSidePanel::OnDisable() { m_fTimer = 0.0f; }

void cLevelSelectSidePanel::Update() {
  // Zero means no hide is pending; only Hide sets a positive time.
  if (m_fTimer <= 0.0f) return;
  m_fTimer -= engine::Time::deltaTime();
  if (m_fTimer <= 0.0f) {
    m_fTimer = 0.0f;
    gameObject().SetActive(false);
  }
}

void cLevelSelectSidePanel::PlayClip(const char* clip) {
  if (!m_Animation) return;
  // Restarted from its beginning even when the same clip was already running.
  m_Animation->SetEnabled(false);
  m_Animation->SetEnabled(true);
  m_Animation->Play(clip);
}

void cLevelSelectSidePanel::Show(int iNodeIndex) {
  // The slide-in plays only when the panel was off. Choosing another node while it is open just
  // replaces the contents.
  if (!gameObject().activeSelf()) {
    gameObject().SetActive(true);
    PlayClip(kTransInClip);
  }
  // Drops a pending hide, or Update would switch the panel off under the new node.
  m_fTimer = 0.0f;
  m_nCurrenNodeIndex = iNodeIndex;
  const auto* player = Main::SaveDataPlayer();
  const int stars = player ? std::clamp(player->GetLevelStars(iNodeIndex), 0, 3) : 0;
  const std::string header = fmt::format(fmt::runtime(careermap::Text("UI/LevelSelect/Stage", "STAGE {0}")), iNodeIndex + 1);
  if (m_HeaderText) {
    m_HeaderText->gameObject().SetActive(stars < 3);
    m_HeaderText->SetText(header);
  }
  if (m_HeaderGoldText) {
    m_HeaderGoldText->gameObject().SetActive(stars >= 3);
    m_HeaderGoldText->SetText(header);
  }
  if (m_ScoreText) m_ScoreText->SetText(std::to_string(player ? std::max(0, player->GetHighscoreForLevel(iNodeIndex)) : 0));
  for (size_t j = 0; j < m_StarObjects.size(); ++j)
    if (m_StarObjects[j]) m_StarObjects[j]->SetActive(static_cast<int>(j) < stars);

  // 0 doubles as "no line to show": it stays for an unknown level and for three stars. With 1 star
  // the second star's score is taken.
  int next = 0;
  const cLevelManager* levels = Main::LevelManager.get();
  if (levels && levels->m_LevelList && iNodeIndex >= 0 && iNodeIndex < static_cast<int>(levels->m_LevelList->m_Levels.size()))
    if (const auto& level = levels->m_LevelList->m_Levels[static_cast<size_t>(iNodeIndex)])
      next = stars == 0 ? level->m_nFirstStarScore : stars == 1 ? level->m_nSecondStarScore
                                                 : stars == 2 ? level->m_nThirdStarScore
                                                              : 0;
  if (m_NextStarText) {
    const bool shown = stars < 3 && next != 0;
    m_NextStarText->gameObject().SetActive(shown);
    if (shown) m_NextStarText->SetText(fmt::format(fmt::runtime(careermap::Text("UI/LevelSelect/NextStar", "Next Star: {0}")), next));
  }
}

void cLevelSelectSidePanel::Hide(bool instantly) {
  m_nCurrenNodeIndex = -1;
  if (instantly) {
    if (m_Animation)
      if (auto* out = m_Animation->GetState(kTransOutClip)) {
        // Samples the slide-out at its end, so the panel is already in its final pose when it goes
        // off.
        out->time = out->length;
        out->enabled = true;
        m_Animation->Sample();
      }
    gameObject().SetActive(false);
    return;
  }
  if (!gameObject().activeSelf()) return;
  PlayClip(kTransOutClip);
  const auto* out = m_Animation ? m_Animation->GetState(kTransOutClip) : nullptr;
  // The panel stays on for the length of the clip, for example 0.4 s. Without a clip the time is 0
  // and it goes off at once.
  m_fTimer = out ? out->length : 0.0f;
  if (m_fTimer <= 0.0f) gameObject().SetActive(false);
}

bool cLevelSelectSidePanel::IsAnimPlaying() const { return m_Animation && m_Animation->isPlaying(); }

void cLevelSelectSidePanel::Play() {
  engine::Log::Info("Level select panel play button pressd: {0} (index {1})", m_nCurrenNodeIndex + 1, m_nCurrenNodeIndex);
  cGameManager* gm = Main::GameManager.get();
  if (gm) gm->m_bLevelCompletedAndRetried = false;
  // A level that cannot be set ends the call before loading starts. With index -1 no level is set
  // and no state is started.
  if (Main::LevelManager && m_nCurrenNodeIndex >= 0 && !Main::LevelManager->SetLevel(m_nCurrenNodeIndex)) return;
  if (gm && m_nCurrenNodeIndex >= 0) gm->StartState(cGameManager::eState::LEVEL_LOADING, false);
}
