/*
 * Turns a finished run into stored progress and fills the page that shows it. OnEnable compares
 * play counts and calls ComputeResults for a new run; that method writes high score, stars and
 * unlock into the player record, fills the labels and then saves the game. Update moves the score
 * tally forward, while LateUpdate holds the buttons as long as m_bButtonsActive is false. The
 * order inside ComputeResults matters, because some values must be read from the record before
 * this run's results overwrite them. Build makes the objects and stores the pointers the other
 * methods use.
 */
#include "ui/results/cResultScreen.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/animation/Animation.h"
#include "engine/render/Image.h"
#include "engine/render/RawImage.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "presentation/audio/cAudioManager.h"
#include "presentation/audio/cStarAudioListener.h"
#include "presentation/camera/cCameraManager.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelManager.h"
#include "services/cAnalyticsManager.h"
#include "ui/cButton.h"
#include "ui/cUIManager.h"
#include "ui/careermap/cLevelScrollMap.h"
#include "ui/results/ResultPageParts.h"
#include "ui/topbar/cTopBarScreen.h"

#include <algorithm>
#include <string>

namespace {
using Score = cGameModeManager::eScoreType;
// The stars' pop: 0.4 s each, 0.4 s apart, the fill (and its sound) halfway through.
constexpr float kStarPopInterval = 0.4f;
constexpr float kStarPopLength = 0.4f;
constexpr float kStarFillAt = 0.2f;
using P = cPage::ePage;
using Player = cSaveDataComponent_Player::cSaveDataPlayer;

void SetLabel(engine::Text* label, int value) {
  if (label) label->SetText(std::to_string(value));
}
}  // namespace

// ---------------------------------------------------------------- stars

void cResultScreen::cGoldStar::SetActive(bool active) {
  if (m_Anim) m_Anim->SetEnabled(active);
  if (m_Sprite1) m_Sprite1->SetEnabled(active);
  if (m_Sprite2) m_Sprite2->SetEnabled(active);
  // The sparkle goes with the star both ways: switched off once, it would never be seen
  // again on a later run's stars.
  if (m_VFX) m_VFX->SetActive(active);
}

// ---------------------------------------------------------------- life

void cResultScreen::OnAwake() { Main::Register(Main::m_ResultScreen, this, "m_ResultScreen"); }

void cResultScreen::OnEnable() {
  cGameManager* flow = Main::GameManager.get();
  // Done before the early return below, so a page shown again for the same run still holds its
  // buttons for the level-up.
  if (flow && flow->m_LevelUpPopupPending) ActivateButtons(false);
  cGameModeManager* run = Main::GameModeManager.get();
  // With 4 stored and a play count of 5 the results are computed; with 5 and 5 this returns.
  if (!run || m_nPlayCount >= run->GetPlayCount()) return;  // this run's results stand
  m_nPlayCount = run->GetPlayCount();
  ComputeResults();
}

void cResultScreen::OnDisable() { m_Background.Release(); }

void cResultScreen::Update() {
  ResultPageParts::HideRunPages();
  // Step is true in one frame per tally, so the trace is written once.
  if (m_Tally.Step(engine::Time::deltaTime()))
    engine::Trace::Write("results", {{"page", "RESULTS_SCREEN"}, {"event", "tally_ended"}, {"score", m_Tally.m_nScore}});
}

void cResultScreen::LateUpdate() {
  // The page makes every button live when it has come in; a waiting level-up holds them.
  if (!m_bButtonsActive) ActivateButtons(false);
}

// Remembers the choice as well as applying it: after false, LateUpdate applies it again each frame
// until a call with true.
void cResultScreen::ActivateButtons(bool bActive) {
  m_bButtonsActive = bActive;
  for (engine::Button* button : {m_RetryButton, m_ContinueButton})
    if (button) button->interactable = bActive;
}

void cResultScreen::SetupRenderTextureBackground() {
  cCameraManager* camera = Main::CameraManager.get();
  if (camera && camera->m_CameraComponent) m_Background.Render(*camera->m_CameraComponent);
}

// ---------------------------------------------------------------- the results

bool cResultScreen::ComputeResults() {
  const cGameModeManager* run = Main::GameModeManager.get();
  cLevelManager* levels = Main::LevelManager.get();
  Player* player = Main::SaveDataPlayer();
  if (!run || !levels || !player) return false;
  const int i = levels->m_iCurrentLevelIndex;
  const bool won = run->GetWon();

  if (Main::AudioManager) Main::AudioManager->PlayMusic(cAudioManager::eMusic::MAIN_MENU);
  if (Main::CameraManager) Main::CameraManager->RenderResultTextureLate();

  if (won)
    for (engine::Text* label : m_BanerStageNumberText)
      if (label) label->SetText(std::to_string(i + 1));

  const int score = run->GetResultsScore();
  const bool newBest = player->TrySetHighscoreForLevel(i, score);
  if (m_NewHighscoreObject) m_NewHighscoreObject->SetActive(newBest);
  // The line is the new best's own: a run that did not beat it is not told it did.
  if (newBest) cAudioManager::Play(cAudioManager::eSound::NEW_HIGH_SCORE);
  Main::GameModeManager->m_bRateMeNewPersonalBest |= newBest;
  for (engine::Component* c : m_HighscoreComponents)
    if (dynamic_cast<engine::Text*>(c) || dynamic_cast<engine::Animation*>(c) || dynamic_cast<engine::Image*>(c))
      c->SetEnabled(newBest);

  // Begin sets m_Tally.m_nScore, which UpdateScoreBreakdown reads for the total row, so it has to
  // come first.
  m_Tally.Begin(score);
  ResultPageParts::SubmitRunScore(score);

  // Asked before StoreStarsAndUnlock moves the frontier: for level index 4 with the frontier at 4
  // the answer is false, but once the frontier is 5 it would be true.
  m_bAlreadyPassed = WasLevelPassedBefore(*player, i);

  // Read before the new stars are stored, since the gain and the first-completion flag are worked
  // out from the old count.
  const int starsBefore = player->GetLevelStars(i);
  m_nStarsWon = 0;
  if (won && levels->m_currentLevel) {
    m_nStarsWon = levels->m_currentLevel->GetStarsForScore(score);
    if (m_nStarsWon > 0 && starsBefore == 0 && Main::AnalyticsManager) Main::AnalyticsManager->LogProgression(i);
  }
  // Two stars won light entries 0 and 1 (2 >= 1, 2 >= 2) and switch off entry 2; a lost run has 0
  // and switches off all of them.
  for (size_t j = 0; j < m_GoldStars.size(); ++j) m_GoldStars[j].SetActive(m_nStarsWon >= static_cast<int>(j) + 1);

  if (won) StoreStarsAndUnlock(i, starsBefore);
  UpdateScoreBreakdown();
  if (m_BonusScoreZoneText) m_BonusScoreZoneText->gameObject().SetActive(run->HasCollectedx2Bonus);

  // The run's own statistics commit counts it as a completed run: the page only saves.
  if (Main::SaveDataManager) Main::SaveDataManager->SaveGame();

  engine::Trace::Write("results", {{"page", "RESULTS_SCREEN"},
                                   {"event", "computed"},
                                   {"score", score},
                                   {"new_best", newBest},
                                   {"stars", m_nStarsWon},
                                   {"stars_before", starsBefore},
                                   {"unlocked_index", player->GetLevelUnlockedIndex()},
                                   {"experience", score > 0 ? score : 0}});
  return true;
}

// i is the level's index and s the stars it had before this run. The managers and the player
// record are dereferenced without a test, so the caller must have found them present, as
// ComputeResults does.
void cResultScreen::StoreStarsAndUnlock(int i, int s) {
  Player& player = *Main::SaveDataPlayer();
  cGameModeManager& run = *Main::GameModeManager;
  const cLevelManager& levels = *Main::LevelManager;
  // Only an improvement is stored and only the difference is paid out: going from 1 star to 3
  // stores 3 and gives 2, while 3 followed by 2 leaves the record alone.
  if (s < m_nStarsWon) {
    player.SetLevelStars(i, m_nStarsWon);
    cTopBarScreen::GiveStarPoints(m_nStarsWon - s);
    if (Main::m_LevelScrollMap) Main::m_LevelScrollMap->UpdateLevelStars(i, m_nStarsWon);
    if (cRunData* counters = cGameManager::CurrentRunData()) counters->AddStarCount(m_nStarsWon - s);
  }
  m_bLevelCompletedFirstTime = s == 0;

  const int u = player.GetLevelUnlockedIndex();
  // A replay of a level below the frontier u leaves the frontier where it is.
  if (i >= u) {
    const cLevelTRVK* gate = nullptr;
    if (levels.m_LevelList && u >= 0 && u < static_cast<int>(levels.m_LevelList->m_Levels.size()))
      gate = levels.m_LevelList->m_Levels[static_cast<size_t>(u)].get();
    // The gate is the level at the frontier, not the one played; 0 means no star requirement, also
    // when u lies outside the list.
    const int r = gate ? gate->m_nStarRequiredToProgress : 0;
    const int c = player.GetStarsCollected();
    // Needing 20 stars with 18 collected keeps the frontier and logs 2 missing; with 20 or more it
    // moves to i + 1 and logs 0.
    if (r <= 0 || c >= r) player.SetLevelUnlockedIndex(i + 1);
    // Stars still missing: none once the gate is met.
    if (r > 0 && Main::AnalyticsManager) Main::AnalyticsManager->LogReachedBlockerLevel(i + 1, std::max(0, r - c));
  }
  // The last level has no next one to reach, so it does not set the flag.
  if (i < levels.m_iLevelCount - 1) run.m_bRateMeReachedNewLevel = true;
  if (i > 7) run.m_bRateMeReachedLevel10 = true;
}

void cResultScreen::UpdateScoreBreakdown() {
  const cGameModeManager* run = Main::GameModeManager.get();
  if (!run) return;
  const auto& t = run->m_ScoreCountTracker;
  SetLabel(m_TimeBonusScoreText, t.GetScore(Score::TIME_BONUS));
  SetLabel(m_JukeScoreText, t.GetScore(Score::JUKE));
  SetLabel(m_SpinScoreText, t.GetScore(Score::SPIN));
  SetLabel(m_TruckScoreText, t.GetScore(Score::TRUCK) + t.GetScore(Score::TRUCK_IN_SURGEMODE));
  SetLabel(m_JumpScoreText, t.GetScore(Score::JUMP));
  // The zone score is multiplied here; the other rows show the tracker's numbers without a
  // multiplier.
  SetLabel(m_ZoneScoreText, t.GetScore(Score::ZONE) * run->GetScoreMultiplier());
  SetLabel(m_ObstacleScoreText, t.GetScore(Score::OBSTACLE_SUCCESS));
  // The full total, not the number the tally label is climbing through.
  SetLabel(m_TotalScoreText, m_Tally.m_nScore);
}

// ---------------------------------------------------------------- the page's objects

bool cResultScreen::WasLevelPassedBefore(const Player& player, int levelIndex) {
  const int u = player.GetLevelUnlockedIndex();
  const int last = Player::NUM_LEVELS - 1;
  // The last level is not below the frontier while u is its own index, so its stars decide
  // instead. That test needs no levelIndex, since the other levels are then below u.
  return (u + 1 == Player::NUM_LEVELS && player.GetLevelStars(last) > 0) || levelIndex < u;
}

cResultScreen* cResultScreen::Build(engine::GameObject& content) {
  using namespace ResultPageParts;
  auto& root = content.transform();
  auto* screen = content.AddComponent<cResultScreen>();
  screen->m_Background.m_Image = AddBackground(root);

  auto& banner = AddWidget(root, "Banner")->transform();
  screen->m_BanerStageNumberText = {AddText(banner, "StageNumberShadow"), AddText(banner, "StageNumber")};

  auto& stars = AddWidget(root, "Stars")->transform();
  for (int j = 1; j <= 3; ++j) {
    auto* star = AddWidget(stars, ("Star" + std::to_string(j)).c_str());
    AddImage(star->transform(), "Slot");
    cGoldStar gold;
    gold.m_VFX = &AddImage(star->transform(), "Sparkle")->gameObject();
    gold.m_Sprite1 = AddImage(star->transform(), "Sprite1");
    gold.m_Sprite2 = AddImage(star->transform(), "Sprite2");
    gold.m_Anim = star->AddComponent<engine::Animation>();
    // Each star pops in after the one before; its sound plays as it fills.
    const float popAt = kStarPopInterval * static_cast<float>(j - 1);
    // The wait is part of the clip, so the three clips can start together: star 3 has popAt 0.8,
    // fills at 1.0 and ends at 1.2 seconds.
    gold.m_Anim->AddClip("StarPop", popAt + kStarPopLength).events = {{popAt + kStarFillAt, "OnStarFill", ""}};
    gold.m_Anim->playAutomatically = true;
    // Enabled by a won star only: a page coming in must not pop stars nobody won.
    gold.m_Anim->SetEnabled(false);
    star->AddComponent<cStarAudioListener>()->m_eStarID = static_cast<cStarAudioListener::eStarID>(j - 1);
    screen->m_GoldStars.push_back(gold);
  }

  screen->m_HighscoreComponents.push_back(AddImage(root, "HighscoreGlow"));
  screen->m_Tally.m_ScoreDisplayText = AddText(root, "Score");
  screen->m_NewHighscoreObject = AddWidget(root, "NewHighscore");
  AddText(screen->m_NewHighscoreObject->transform(), "Label");

  auto& breakdown = AddWidget(root, "Breakdown")->transform();
  // Builds a caption and a value label and returns the value label, the one UpdateScoreBreakdown
  // writes.
  auto row = [&breakdown](const char* name) {
    auto& r = AddWidget(breakdown, name)->transform();
    AddText(r, "Caption");
    return AddText(r, "Value");
  };
  screen->m_TimeBonusScoreText = row("TimeBonus");
  screen->m_JukeScoreText = row("Juke");
  screen->m_SpinScoreText = row("Spin");
  screen->m_TruckScoreText = row("Truck");
  screen->m_JumpScoreText = row("Jump");
  screen->m_ZoneScoreText = row("Zone");
  screen->m_ObstacleScoreText = row("Obstacle");
  screen->m_TotalScoreText = row("Total");
  screen->m_BonusScoreZoneText = AddText(breakdown, "BonusZone");

  screen->m_RetryButton = AddMenuButton(root, "RetryButton", cButton::eButton::RESULT_RETRY);
  // No pointer is kept to this button, so ActivateButtons does not reach it.
  AddMenuButton(root, "ShareButton", cButton::eButton::GAME_RESULT_SHARE);
  screen->m_ContinueButton = AddContinueButton(root);
  return screen;
}
