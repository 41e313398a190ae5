/*
 * Drives one run from level set-up to its result: the state machine, the score, the clocks and the
 * hand-over to the game flow. SetupGame rebuilds the field and enters Intro; from there SetState
 * switches the state and EnterState does the work of entering it. Update advances the clocks of
 * the current state, and the Trigger methods end the play, each accepted only during Gameplay.
 * Flags that choose the ending must be set before SetState, because EnterState reads them, while
 * the game-over timers are set after it and counted down by UpdateGameover.
 */
#include "run/flow/cGameModeManager.h"

#include "core/EnumNames.h"
#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/Trace.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "presentation/audio/cAudioManager.h"
#include "presentation/camera/cCameraManager.h"
#include "presentation/camera/cFTUECamera.h"
#include "presentation/replay/cReplayManager.h"
#include "progression/cExperienceRewards.h"
#include "progression/sponsors/cSponsorProgressScreen.h"
#include "progression/sponsors/cSponsorsManager.h"
#include "run/flow/cCountDown.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTRVK.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"
#include "run/flow/cRunData.h"
#include "ui/dialogue/cFtueDialogueScreen.h"
#include "ui/hud/cScoreGameplayPopup.h"
#include "ui/cUIManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using State = cGameModeManager::InGameState;
using Sound = cAudioManager::eSound;
using Page = cPage::ePage;
using GameState = cGameManager::eState;

// Looked up by the enum's integer value, so the order here must follow InGameState; the score
// names below depend on eScoreType in the same way.
constexpr const char* kStateNames[] = {"LevelCreation", "Intro",    "FTUE",     "Countdown",
                                       "Gameplay",      "Replay",   "Gameover", "results"};
constexpr const char* kScoreTypeNames[] = {
    "NOT_SET", "TOUCHDOWN", "JUKE", "SPIN", "TRUCK", "JUMP", "ZONE", "TIME_BONUS", "SHOWBOAT",
    "OBSTACLE_SUCCESS", "BONUS_OBSTACLE", "TRUCK_OBSTACLE", "JUMP_OBSTACLE", "TRUCK_IN_SURGEMODE", "COUNT"};

// The first stage announcement; the intro plays the one of the current level.
constexpr int kFirstStageSound = static_cast<int>(Sound::STAGE_001);
// The replay ignores touches this long, so the touch that ended the run does not skip it.
constexpr float kReplaySkipGuard = 0.5f;

// Without a game manager the request is dropped, and the run stays in its current state.
void AskGameFlow(GameState state) {
  if (cGameManager* flow = Main::GameManager.get()) flow->StartState(state);
}

bool GameCompletedBefore() {
  const cSaveDataComponent_Stats::cSaveDataStats* stats = Main::SaveDataStats();
  return stats && stats->GetHasCompletedTheGame();
}

// Returned as a shared pointer, so the level data stays alive while a caller works with it. Null
// without a level manager, which callers must test.
std::shared_ptr<const cLevelTRVK> CurrentLevel() {
  cLevelManager* levels = Main::LevelManager.get();
  return levels ? levels->m_currentLevel : nullptr;
}

// A fresh instance from a template, switched off until the run asks for it.
engine::Handle<engine::GameObject> Renew(engine::Handle<engine::GameObject>& instance,
                                         const std::function<engine::GameObject*()>& make) {
  if (instance) engine::Destroy(instance.get());
  instance.reset();
  // Without a template the handle stays empty, which is why the users of the fireworks and
  // cheerleaders test it first.
  if (!make) return instance;
  engine::GameObject* made = make();
  if (made && made->activeSelf()) made->SetActive(false);
  instance = made;
  return instance;
}

}  // namespace

std::string cGameModeManager::StateName(InGameState state) {
  return EnumNames::NameOf(kStateNames, static_cast<int>(state));
}

nlohmann::json cGameModeManager::ResultToJson() const {
  nlohmann::json breakdown = nlohmann::json::object();
  // Starts at 1 to leave out NOT_SET and lists only types that were scored. The points are raw:
  // zone points appear here without the multiplier, so the breakdown may add up to less than the
  // score.
  for (int type = 1; type < static_cast<int>(eScoreType::COUNT); ++type) {
    const auto t = static_cast<eScoreType>(type);
    const int count = m_ScoreCountTracker.GetScoreCount(t);
    if (count > 0) breakdown[ScoreTypeName(t)] = {{"count", count}, {"points", m_ScoreCountTracker.GetScore(t)}};
  }
  return {{"won", m_bWon},
          {"reason", m_bWon ? std::string("Touchdown") : m_DeathReason},
          {"score", GetResultsScore()},
          {"multiplier", m_nScoreMultiplier},
          {"breakdown", std::move(breakdown)},
          {"time", m_fGameTimer}};
}

// Only zone points are multiplied, and only here. With 200 zone points, 500 touchdown points and a
// multiplier of 3 the result is 600 + 500 = 1100, while m_nScore stays at the plain sum of 700.
int cGameModeManager::GetResultsScore() const {
  int total = 0;
  for (int type = 0; type <= static_cast<int>(eScoreType::TRUCK_IN_SURGEMODE); ++type) {
    const int points = m_ScoreCountTracker.GetScore(static_cast<eScoreType>(type));
    total += static_cast<eScoreType>(type) == eScoreType::ZONE ? points * m_nScoreMultiplier : points;
  }
  return total;
}

std::string cGameModeManager::ScoreTypeName(eScoreType type) {
  return EnumNames::NameOf(kScoreTypeNames, static_cast<int>(type));
}

// The type is used directly as an array index with no range test; AddScore filters out NOT_SET and
// COUNT before calling.
void cGameModeManager::sScoreTracker::AddToCounter(eScoreType type, int points) {
  m_Scores[static_cast<size_t>(type)] += points;
  m_ScoreCounters[static_cast<size_t>(type)] += 1;
}

void cGameModeManager::sScoreTracker::Reset() {
  m_Scores.fill(0);
  m_ScoreCounters.fill(0);
}

// Empty without a manager, so comparing the result with any state gives false and callers need no
// null test.
std::optional<cGameModeManager::InGameState> cGameModeManager::CurrentGameState() {
  const cGameModeManager* run = Main::GameModeManager.get();
  if (!run) return std::nullopt;
  return run->GetGameState();
}

// Falls back to a default set that lives as long as the program. Otherwise the reference points
// into the manager's own object, which Awake replaces, so it should not be kept across that call.
const cExperienceRewards& cGameModeManager::Rewards() {
  static const cExperienceRewards defaults;
  const cGameModeManager* run = Main::GameModeManager.get();
  return run && run->m_ExpRewards ? *run->m_ExpRewards : defaults;
}

// Starts with default rewards, so Rewards has values to return before Awake loads the file.
cGameModeManager::cGameModeManager() : m_ExpRewards(std::make_shared<cExperienceRewards>()) {}
cGameModeManager::~cGameModeManager() = default;

void cGameModeManager::Awake() {
  Main::Register(Main::GameModeManager, this, "GameModeManager");
  m_ExpRewards = cExperienceRewards::Load(kExpRewardsPath);
  m_ScoreCountTracker.Initialize();
}

// ---- scoring ----

void cGameModeManager::AddScore(eScoreType type, int points) {
  // Points of type NOT_SET count here and in the run data but are kept out of the tracker, so they
  // do not reach GetResultsScore.
  m_nScore += points;
  if (cRunData* counters = cGameManager::CurrentRunData()) counters->AddNewScore(points);
  if (cScoreGameplayPopup* popup = Main::m_ScoreGameplayPopup.get())
    popup->SetScoreType(type, points);
  else
    engine::Log::Error("There's no 'ScoreGameplayPopup' script on any screen!");
  if (type != eScoreType::NOT_SET && type != eScoreType::COUNT) m_ScoreCountTracker.AddToCounter(type, points);
  engine::Trace::Write("score", {{"type", ScoreTypeName(type)}, {"points", points}, {"score", m_nScore}});
}

void cGameModeManager::IncreaseScoreMultiplier() {
  // Takes effect when the result is computed, so a later increase also raises zone points already
  // earned.
  ++m_nScoreMultiplier;
  engine::Trace::Write("score_multiplier", {{"multiplier", m_nScoreMultiplier}});
  OnScoreChange();
}

void cGameModeManager::ResetScore() {
  m_nScore = 0;
  m_nScoreMultiplier = 1;
  m_ScoreCountTracker.Reset();
  OnScoreChange();
}

// ---- set-up and state machine ----

engine::Routine cGameModeManager::SetupGame() {
  // Cleared before anything is built, so no outcome of the previous run reaches the new one.
  // m_bStartFromRetry is deliberately not among them: the states entered later still need it.
  m_bWon = false;
  m_bPlayCounted = false;
  m_bNeedsReplay = false;
  ResetScore();

  cPlayerManager* players = Main::PlayerManager.get();
  if (players && players->m_CharacterHolder) engine::Destroy(players->m_CharacterHolder.get());
  for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("RemoveOnLevelStart"))
    engine::Destroy(object);
  Renew(m_Cheerleaders, m_CheerleadersTemplate);
  Renew(m_Fireworks, m_FireworksTemplate);

  // Comes after the old character holder is destroyed and before the camera block, which takes the
  // current runner as its tracking target.
  if (players) players->SpawnPlayer();
  if (cCountDown* countdown = Main::m_GameplayScreenCountDown.get())
    countdown->SetCountdownState(cCountDown::eState::OFF);

  if (cCameraManager* camera = Main::CameraManager.get()) {
    if (engine::Camera* view = camera->m_Camera.get()) view->SetFieldOfView(60.0f);
    camera->TeleportToGameplayStartAnchor();
    cPawn* runner = cPlayerManager::CurrentRunner();
    camera->SetTrackTarget(runner ? &runner->transform() : nullptr);
    camera->SetCameraMode(cCameraManager::eCameraMode::IntroCamera);
    for (engine::Transform* placed : {camera->m_CameraHolder ? &camera->m_CameraHolder->transform() : nullptr,
                                      &camera->transform()}) {
      if (!placed) continue;
      // Holder and camera both go back to the origin with an identity rotation, so no offset from
      // the last run's camera work is carried over.
      placed->SetPosition(glm::vec3(0.0f));
      placed->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    camera->m_fLastRotation = 0.0f;
    if (engine::Animator* animator = camera->m_Animator.get()) animator->SetEnabled(true);
    if (engine::Camera* view = camera->m_Camera.get()) view->SetEnabled(true);
  }

  cUIManager::Hide(Page::GAMEPLAY_SCREEN);
  if (cSponsorsManager* sponsors = Main::SponsorManager.get())
    if (cSponsorProgressScreen* bar = sponsors->m_SponsorProgressScreen())
      bar->SetProgressData(sponsors->GetChallengeClosestToComplete(), false);

  if (cLevelManager* levels = Main::LevelManager.get()) StartRoutine(levels->CreateLevelFeatures());
  m_EnemyList.clear();  // defenders register again as they start
  // A named wait: the predicate owns a handle (see engine/Routine.h).
  auto built = engine::WaitWhile([levels = Main::LevelManager] { return levels && levels->IsCreatingLevel(); });
  // Suspends set-up until the level is built; without a level manager the predicate is false and
  // there is nothing to wait for.
  co_await built;

  // Looked up again rather than reusing a pointer from before the wait, since frames may have
  // passed in between.
  if (cLevelManager* levels = Main::LevelManager.get()) {
    levels->CreateFTUECamera();
    levels->CreateEffects();
  }
  SetState(State::Intro);
  AskGameFlow(GameState::PLAYING);
  cUIManager::Show(Page::EFFECTS_SCREEN);
}

void cGameModeManager::RetryLevel() {
  // Survives SetupGame and silences the stage announcement and the tutorial on the way to the
  // countdown; the last line of StartGame clears it.
  m_bStartFromRetry = true;
  if (cGameManager* flow = Main::GameManager.get()) flow->m_bRetryLevel = true;
  StartRoutine(SetupGame());
}

// The new state is stored before EnterState runs, so code called from there, such as the
// countdown's test for Countdown, already sees it. EnterState may call back into SetState: a
// skipped tutorial goes on to Countdown with FTUE as the previous state. Setting the current state
// again is not filtered and repeats its entry work.
void cGameModeManager::SetState(InGameState newState) {
  if (cAudioManager* audio = Main::AudioManager.get(); audio && audio->IsSoundPlaying(Sound::UI_XP_LOOP))
    audio->StopSound(Sound::UI_XP_LOOP);
  m_fTimeInState = 0.0f;
  m_ePreviousGameState = m_eGameState;
  m_eGameState = newState;
  engine::Trace::Write("run_state", {{"state", StateName(newState)}, {"previous", StateName(m_ePreviousGameState)}});
  EnterState(newState);
}

void cGameModeManager::EnterState(InGameState state) {
  const auto level = CurrentLevel();
  cCameraManager* camera = Main::CameraManager.get();
  switch (state) {
    case State::Intro: {
      cLevelManager* levels = Main::LevelManager.get();
      if (!m_bStartFromRetry && levels)
        cAudioManager::Play(static_cast<Sound>(kFirstStageSound + levels->m_iCurrentLevelIndex));
      // Loaded here and not on entering Gameplay; only Update's Gameplay case runs it down, so
      // intro, tutorial and countdown cost no time.
      m_fCountdownTimer = level ? level->m_fTimeLimit : 0.0f;
      m_fGameTimer = 0.0f;
      break;
    }
    case State::FTUE: {
      cLevelManager* levels = Main::LevelManager.get();
      const int levelIndex = levels ? levels->m_iCurrentLevelIndex : 0;
      const cSaveDataComponent_Player::cSaveDataPlayer* player = Main::SaveDataPlayer();
      // With unlocked index 3, level 2 is an older one and skips the tutorial, while level 3 may
      // show it. Without save data no level counts as older.
      const bool notNewest = player && levelIndex < player->GetLevelUnlockedIndex();
      if (!level || !level->m_bHasFTUEData || notNewest || m_bStartFromRetry) {
        if (notNewest)
          engine::Log::Info("Level FTUE: Skipping the FTUE because it's not the 'newest' level.");
        else if (m_bStartFromRetry)
          engine::Log::Info("Level FTUE: Skipping the FTUE because it's a retry of this level.");
        else
          engine::Log::Error(
              "Level FTUE: Tried to start the FTUE state, but there was no data found! Skipping to the Countdown "
              "state instead...");
        // The nested call completes the whole entry into Countdown, so the return is needed to
        // keep the tutorial camera and dialogue from starting on top of it.
        SetState(State::Countdown);
        return;
      }
      if (levels && levels->m_FtueCamera) levels->m_FtueCamera->StartFtueState();
      if (cFtueDialogueScreen* dialogue = Main::m_FtueDialogueScreen.get()) dialogue->Setup(level->m_FtueDialogue);
      if (cGameManager* game = Main::GameManager.get()) game->m_NarrativePopupPending = true;
      break;
    }
    case State::Countdown:
      cUIManager::HideIfActive(Page::TAP_TO_SKIP_SCREEN);
      if (cScoreGameplayPopup* popup = Main::m_ScoreGameplayPopup.get()) popup->Reset();
      StartGame();
      break;
    case State::Gameplay:
      cUIManager::HideIfActive(Page::TAP_TO_SKIP_SCREEN);
      if (cPawn* runner = cPlayerManager::CurrentRunner()) runner->SetState(cPawn::eState::RUNNINGSTART);
      if (cPlayerManager* players = Main::PlayerManager.get()) players->EnablePlayerControls(true);
      if (camera) {
        camera->EnableCameraShake(true);
        camera->SetCameraMode(cCameraManager::eCameraMode::InGameCamera);
      }
      // Measures time in play only; the time bonus is computed from it.
      m_fGameTimer = 0.0f;
      break;
    case State::Replay:
      if (camera) camera->SetCameraMode(cCameraManager::eCameraMode::ReplayCamera);
      break;
    case State::Gameover: {
      if (cSponsorsManager* sponsors = Main::SponsorManager.get()) sponsors->GetRunChallengeData(false);
      if (camera) camera->EnableCameraShake(false);
      if (cPlayerManager* players = Main::PlayerManager.get()) players->EnablePlayerControls(false);
      if (camera) {
        const cPawn* runner = cPlayerManager::CurrentRunner();
        // The runner's state picks the camera framing, so the runner must already be falling or
        // dead when the run enters Gameover. Without a runner the end-zone framing is used.
        const bool tackled =
            runner && (runner->GetState() == cPawn::eState::FALLING || runner->GetState() == cPawn::eState::DEAD);
        if (tackled)
          camera->SetCameraToTackleMode();
        else
          camera->SetCameraToEndZone();
        // A win and a tackle get the replay camera, any other loss the end-zone camera. Both flags
        // are read at this moment, so the triggers must set them before calling SetState.
        if (m_bNeedsReplay || m_bWon) {
          camera->UpdateHolder(!m_bWon);
          camera->SetCameraMode(cCameraManager::eCameraMode::GamesReplay);
        } else {
          camera->SetCameraMode(cCameraManager::eCameraMode::EndZoneCamera);
        }
      }
      cUIManager::Hide(Page::GAMEPLAY_SCREEN);
      break;
    }
    case State::results:
      AskGameFlow(GameState::LEVEL_COMPLETE);
      m_bNeedsReplay = false;
      break;
    case State::LevelCreation: break;
  }
}

// Without a runner nothing below happens: no attempt is counted and no countdown starts.
void cGameModeManager::StartGame() {
  cPawn* runner = cPlayerManager::CurrentRunner();
  if (!runner) return;
  cUIManager::HideIfActive(Page::TAP_TO_SKIP_SCREEN);
  HasCollectedx2Bonus = false;
  // Counts one attempt per SetupGame, even if the Countdown state is entered more than once.
  if (!m_bPlayCounted) {
    m_bPlayCounted = true;
    ++m_nPlayCount;
    if (cSaveDataComponent_Player::cSaveDataPlayer* player = Main::SaveDataPlayer())
      if (const cLevelManager* levels = Main::LevelManager.get())
        player->IncreaseAttemptCount(levels->m_iCurrentLevelIndex);
  }
  if (cAudioManager* audio = Main::AudioManager.get()) audio->GetCrowdCheerSound();
  if (cCameraManager* camera = Main::CameraManager.get()) camera->SetTrackTarget(&runner->transform());
  cUIManager::Hide(Page::OBJECTIVE_PROGRESS_SCREEN);
  runner->SetState(cPawn::eState::INTRO);
  if (cCountDown* countdown = Main::m_GameplayScreenCountDown.get()) {
    // Both values must be in place before StartCountDown, which chooses its first step and its
    // timer from the delay.
    countdown->m_fStartDelay = m_fCountdownStartDelay;
    countdown->m_fTimeScale = m_fCountdownTimeScale;
    countdown->StartCountDown();
  }
  if (cSponsorsManager* sponsors = Main::SponsorManager.get(); sponsors && !sponsors->HasCompletedAllChallenges())
    sponsors->StartProgressBarIn(1.0f);
  m_bStartFromRetry = false;
}

// ---- per frame ----

void cGameModeManager::Update() {
  const float dt = engine::Time::deltaTime();
  m_fTimeInState += dt;
  switch (m_eGameState) {
    case State::Gameplay:
      m_fGameTimer += dt;
      // A limit of 0 (or the unset -1) never counts down: such a level has no time limit.
      if (m_fCountdownTimer > 0.0f) {
        m_fCountdownTimer -= dt;
        // Reached once per run: the timer is now zero or below, so the outer test fails from the
        // next frame on. The run state is not changed here; only the runner is put out of bounds.
        if (m_fCountdownTimer <= 0.0f) {
          cAudioManager::Play(Sound::GAME_OVER);
          cAudioManager::Play(Sound::REDZONE);
          cAudioManager::Play(Sound::INCORRECTDODGE_STING);
          if (cAudioManager* audio = Main::AudioManager.get()) audio->GetCharacterIncorrectDodgeSound();
          if (cPawn* runner = cPlayerManager::CurrentRunner()) runner->SetState(cPawn::eState::OUT_OF_BOUNDS);
          m_DeathReason = "Time";
        }
      }
      break;
    case State::Replay: {
      const cReplayManager* replay = Main::ReplayManager.get();
      // A finished replay and a touch are treated alike, so even a replay that is already complete
      // waits for the guard time.
      const bool done = (replay && replay->IsComplete()) || engine::Input::touchCount() > 0;
      if (m_fTimeInState > kReplaySkipGuard && done) {
        cUIManager::HideIfActive(Page::TAP_TO_SKIP_SCREEN);
        SetState(State::results);
      }
      break;
    }
    case State::Gameover:
      // A timer at zero or below means the ending has been handed on, which keeps the request from
      // repeating each frame. The triggers set the timer right after entering Gameover.
      if (m_fGameOverTimer > 0.0f) UpdateGameover(dt);
      break;
    default: break;
  }
}

// A win runs two waits in a row: first the camera cut, then the game-over timer. With 4 and 2
// seconds the level completes about 6 seconds after the touchdown, or sooner if the celebration
// ends early. The fireworks timer runs alongside both. A loss uses only the game-over timer.
void cGameModeManager::UpdateGameover(float dt) {
  const cPawn* runner = cPlayerManager::CurrentRunner();
  if (m_bWon) {
    if (m_fFireworksTimer > 0.0f) {
      m_fFireworksTimer -= dt;
      if (m_fFireworksTimer <= 0.0f && m_Fireworks) {
        // off and on again restarts every effect under it
        if (m_Fireworks->activeSelf()) m_Fireworks->SetActive(false);
        m_Fireworks->SetActive(true);
      }
    }
    if (m_fCameraCutTimer > 0.0f) {
      m_fCameraCutTimer -= dt;
      const bool celebrationOver = runner && (runner->m_bFinsihedTouchDown || runner->m_bDeadAndStationary);
      if (m_fCameraCutTimer <= 0.0f || celebrationOver) {
        cUIManager::Show(Page::FADE_TO_BLACK_SCREEN);
        m_fCameraCutTimer = 0.0f;
      }
      // Holds the game-over timer until the cut is done; it begins to run on the next frame.
      return;
    }
    m_fGameOverTimer -= dt;
    if (m_fGameOverTimer <= 0.0f) AskGameFlow(GameState::LEVEL_COMPLETE);
    return;
  }
  m_fGameOverTimer -= dt;
  // A runner lying still ends the wait early. A tackle goes on through the replay and the results
  // state; other losses ask for the completed level directly.
  if (m_fGameOverTimer <= 0.0f || (runner && runner->m_bDeadAndStationary)) {
    if (m_bNeedsReplay) {
      SetState(State::Replay);
      if (cAudioManager* audio = Main::AudioManager.get()) audio->PlayMusic(cAudioManager::eMusic::MAIN_MENU);
    } else {
      AskGameFlow(GameState::LEVEL_COMPLETE);
    }
    // Needed for the early end, where time is still left on the timer: without it the test in
    // Update would stay true and a loss without replay would ask the game flow again next frame.
    m_fGameOverTimer = 0.0f;
  }
}

// ---- end triggers ----

void cGameModeManager::TriggerTouchdown() {
  // The first end trigger leaves Gameplay, so later ones in the same run are ignored and cannot
  // overturn the outcome.
  if (m_eGameState != State::Gameplay) return;
  cAudioManager::Play(Sound::STAGE_COMPLETE);
  // Must precede SetState, whose Gameover entry picks the camera from it.
  m_bWon = true;
  SetState(State::Gameover);
  m_fGameOverTimer = m_fGameWonDelay;
  m_fCameraCutTimer = m_fCameraCutDelay;
  m_fFireworksTimer = m_fFireworksDelay;
  if (cRunData* counters = cGameManager::CurrentRunData()) counters->AddTouchdown();
  const auto level = CurrentLevel();
  // The game timer no longer advances outside Gameplay, so the bonus uses the final time. Without
  // a level it is 0 points, yet still counted as one time bonus.
  AddScore(eScoreType::TIME_BONUS, level ? level->GetTimeBonus(m_fGameTimer) : 0);
}

void cGameModeManager::TriggerPlayerDied() {
  // Only a tackle in play earns the replay: a run already lost by the clock or the
  // sideline must not replay the knock-down that follows it.
  if (m_eGameState != State::Gameplay) return;
  // Set before SetState so that the Gameover entry chooses the replay camera; UpdateGameover reads
  // it again later, and the results state clears it.
  m_bNeedsReplay = true;
  SetState(State::Gameover);
  m_bWon = false;
  m_fGameOverTimer = m_fGameLostDelay;
}

// Leaves m_bNeedsReplay alone, so with the false from SetupGame the run ends without a replay.
void cGameModeManager::TriggerOutOfBounds() {
  if (m_eGameState != State::Gameplay) return;
  SetState(State::Gameover);
  m_bWon = false;
  m_fGameOverTimer = m_fGameLostDelay;
}

// Stops the replay and the countdown before the character holder is destroyed. Each part is
// optional, so it can be called at any stage of a run.
void cGameModeManager::EndRun() {
  if (cReplayManager* replay = Main::ReplayManager.get()) replay->StopReplay();
  if (cCountDown* countdown = Main::m_GameplayScreenCountDown.get())
    countdown->SetCountdownState(cCountDown::eState::OFF);
  if (cPlayerManager* players = Main::PlayerManager.get(); players && players->m_CharacterHolder)
    engine::Destroy(players->m_CharacterHolder.get());
}

void cGameModeManager::EndGameToLevelSelect() {
  EndRun();
  cGameManager* flow = Main::GameManager.get();
  if (flow) flow->m_bRetryLevel = false;
  if (cLevelManager* levels = Main::LevelManager.get()) levels->CleanupLevelFeatures();
  if (cAudioManager* audio = Main::AudioManager.get()) audio->ChangeAmbient(cAudioManager::eAmbient::NOT_SET, 0.0f);

  if (flow) {
    // Called before the completion flags are read for the choice below.
    flow->CheckIfGameHasBeenCompleted();
    const auto level = CurrentLevel();
    const bool showsMore = level && (level->m_bShowLeaderboard || !level->m_ResultDialogue.empty());
    // The leaderboard needs a win, now or before a retry, a level with something to show, and a
    // game not yet completed. Otherwise a beaten game shows its ending, and all remaining cases
    // return to level select.
    if ((m_bWon || flow->m_bLevelCompletedAndRetried) && showsMore && !GameCompletedBefore()) {
      flow->StartState(GameState::LEADERBOARD);
    } else if (flow->m_GameBeaten) {
      flow->StartState(GameState::YOU_WON_THE_GAME);
    } else {
      cUIManager::Hide(Page::GAMEPLAY_SCREEN);
      flow->TransitionToState(GameState::LEVEL_SELECT);
    }
  }
  cUIManager::Hide(Page::EFFECTS_SCREEN);
}

// ---- defenders and stadium ----

void cGameModeManager::RegisterEnemy(cEnemyAI* enemy) {
  // A defender that registers twice is kept once.
  if (std::find(m_EnemyList.begin(), m_EnemyList.end(), enemy) == m_EnemyList.end()) m_EnemyList.push_back(enemy);
}

// Removing a defender that is not in the list changes nothing.
void cGameModeManager::RemoveAIFromToDodgeList(cEnemyAI* enemy) { std::erase(m_EnemyList, enemy); }

// The instance made by SetupGame stays switched off until this call.
void cGameModeManager::TriggerCheerleaders() {
  if (m_Cheerleaders) m_Cheerleaders->SetActive(true);
}
