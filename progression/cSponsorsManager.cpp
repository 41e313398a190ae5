/*
 * Carries the player's progress on the current sponsor challenges and times the in-run progress
 * bar. Awake copies the saved set into m_CurrentSponsorChallenges; GetRunChallengeData adds the
 * run counters to it and copies it back to the player record. Completion is worked out from
 * progress and required quantity whenever it is asked for, and CheckWaitingToBeCollected turns it
 * into waiting flags. Update drives the bar's show and hide phases from a single timer, which
 * GetRunChallengeData and the StartProgressBar calls set.
 */
#include "progression/cSponsorsManager.h"

#include "core/Main.h"
#include "core/cGameManager.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "progression/cSponsorProgressScreen.h"
#include "run/flow/cGameModeManager.h"
#include "ui/cUIManager.h"

#include <algorithm>
#include <cmath>

namespace {

using Kind = cSponsorsManager::eChallengeTypes;

// The run counter each kind of challenge progresses by; nothing for kinds without one.
int CounterFor(Kind kind, const cRunData& run) {
  switch (kind) {
    case Kind::AVOID_TACKLES: return run.m_nTotalAvoidTackleCount;
    case Kind::TRUCK_UNDER_BARS: return run.m_nTotalTruckedUnderBarCount;
    case Kind::JUMP_OBSTACLES: return run.m_nTotalObstaclesJumpedCount;
    case Kind::TOTAL_POINT_SCORE: return run.m_nTotalScore;
    case Kind::RUSH_YARDS: return static_cast<int>(run.m_nTotalRushedDistance);  // whole yards only
    case Kind::KNOCKOUT_DEFENDERS: return run.m_nTotalKnockedOutDefenderCount;
    case Kind::EARN_STARS: return run.m_nTotalStarCount;
    case Kind::SPIN_DODGE_TACKLES: return run.m_nTotalSpinDodgeTackleCount;
    case Kind::JUKE_DODGE_TACKLES: return run.m_nTotalJukeDodgeTackleCount;
    case Kind::JUMP_DODGE_TACKLES: return run.m_nTotalJumpDodgeTackleCount;
    case Kind::ACTIVE_SURGEMODE: return run.m_nTotalActivatedSurgemodeCount;
    case Kind::SMASH_THROUGH_GATES: return run.m_nTotalGateSmashCount;
    case Kind::SCORE_TOUCHDOWNS: return run.m_nTotalTouchdownCount;
    case Kind::BEAT_MOVING_DUMMIES: return run.m_nTotalMovingDummiesDodgedCount;
    case Kind::BEAT_FALLING_DUMMIES: return run.m_nTotalFallingDummiesDodgedCount;
    case Kind::RUN_THROUGH_TIME_GATES: return run.m_nTotalTimeGatesPassedCount;
    case Kind::SHOWBOAT_FOR_SECONDS:
    case Kind::NONE: return 0;
  }
  // Reached only by a value outside the enum, such as a bad number cast to it.
  return 0;
}

bool RunInGameplay() { return cGameModeManager::CurrentGameState() == cGameModeManager::InGameState::Gameplay; }

}  // namespace

void cSponsorsManager::Awake() {
  Main::Register(Main::SponsorManager, this, "SponsorManager");
  m_nSponsorChallengeCount = static_cast<int>(m_SponsorChallenges.size());
  if (cSaveDataComponent_Player::cSaveDataPlayer* player = Main::SaveDataPlayer()) {
    const std::vector<Point3>& saved = player->GetSponsorChallenges();
    // Copies only as many slots as both sides have; with a shorter record the remaining slots keep
    // their default values.
    for (size_t i = 0; i < m_CurrentSponsorChallenges.size() && i < saved.size(); ++i)
      m_CurrentSponsorChallenges[i] = saved[i];
  }
}

void cSponsorsManager::Update() {
  const float dt = engine::Time::deltaTime();
  cUIManager* ui = Main::UIManager.get();
  if (m_bProgressBarIn) {
    // In this phase the timer counts down to showing the page, not to hiding it.
    m_fTimeUntilSponsorProgressHides -= dt;
    if (m_fTimeUntilSponsorProgressHides <= 0.0f) {
      if (ui) ui->ShowPage(cPage::ePage::OBJECTIVE_PROGRESS_SCREEN);
      m_bProgressBarIn = false;
      m_bProgressBarOut = true;
      // The timer is reused for the hide phase. The block below runs in this same frame, so the
      // first dt is taken off at once.
      m_fTimeUntilSponsorProgressHides = kProgressBarShownTime;
    }
  }
  if (m_bProgressBarOut) {
    m_fTimeUntilSponsorProgressHides -= dt;
    if (m_fTimeUntilSponsorProgressHides <= 0.0f) {
      if (ui) ui->HidePage(cPage::ePage::OBJECTIVE_PROGRESS_SCREEN);
      m_bProgressBarOut = false;
      m_fTimeUntilSponsorProgressHides = 0.0f;
    }
  }
}

// The slot is not checked and must be 0 to kSlots - 1. The list index inside it is checked, since
// it can come from a save that names an entry the list does not have; callers must handle the
// null.
const cSponsorsManager::sSponsorChallenge* cSponsorsManager::ChallengeAt(int slot) const {
  const int index = m_CurrentSponsorChallenges[static_cast<size_t>(slot)].x;
  if (index < 0 || index >= static_cast<int>(m_SponsorChallenges.size())) return nullptr;
  return &m_SponsorChallenges[static_cast<size_t>(index)];
}

// Only slots 0 and 1 are compared, so a drawn set must give these two different list indexes to be
// recognised.
bool cSponsorsManager::HasChallenges() const {
  // a fresh record names entry 0 in every slot: no set has been drawn
  return m_CurrentSponsorChallenges[0].x != m_CurrentSponsorChallenges[1].x;
}

// Also refreshes m_vCompletedChallenge for the slot, which is why it is not const. A slot without
// a valid list entry counts as not complete, and a quantity of 0 is complete at once.
bool cSponsorsManager::IsChallengeComplete(int currentChallengeIndex) {
  const sSponsorChallenge* challenge = ChallengeAt(currentChallengeIndex);
  const bool complete =
      challenge && m_CurrentSponsorChallenges[static_cast<size_t>(currentChallengeIndex)].y >= challenge->m_Quantity;
  m_vCompletedChallenge[static_cast<size_t>(currentChallengeIndex)] = complete;
  return complete;
}

bool cSponsorsManager::CheckWaitingToBeCollected() {
  if (!HasChallenges()) return false;
  bool any = false;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (IsChallengeComplete(slot) && !m_vHasCollectedChallenge[static_cast<size_t>(slot)]) {
      // Flags are only raised here, never lowered, so a later call does not undo an earlier one.
      m_vWaitingToBeCollected[static_cast<size_t>(slot)] = true;
      any = true;
    }
  }
  return any;
}

// Counts the flags as CheckWaitingToBeCollected last left them; call that first for an up-to-date
// number.
int cSponsorsManager::CheckChallengeWaitingCount() const {
  return static_cast<int>(std::count(m_vWaitingToBeCollected.begin(), m_vWaitingToBeCollected.end(), true));
}

// Adds what the run has counted since the last reset to each unfinished challenge. The counters
// are cleared when bResetTotal is false; when it is true they stay, and the next call adds the
// same counts again.
bool cSponsorsManager::GetRunChallengeData(bool bResetTotal) {
  cRunData* counters = cGameManager::CurrentRunData();
  if (!counters) return false;
  cRunData& run = *counters;
  const bool hasChallenges = HasChallenges();
  // Written before the early return, so calls without a drawn set are traced too, with cleared as
  // false.
  engine::Trace::Write("run_counters", {{"counters", run.CountersToJson()},
                                        {"challenges", hasChallenges},
                                        {"cleared", hasChallenges && !bResetTotal}});
  if (!hasChallenges) return false;

  for (int slot = 0; slot < kSlots; ++slot) {
    // Skipping finished slots means the bar is started only by the call that completes a
    // challenge, not by each call after it.
    if (IsChallengeComplete(slot)) continue;
    const sSponsorChallenge* challenge = ChallengeAt(slot);
    if (!challenge) continue;
    Point3& progress = m_CurrentSponsorChallenges[static_cast<size_t>(slot)];
    // Capped at the goal: progress 8 of 10 with a counter of 5 becomes 10, not 13.
    progress.y = std::min(progress.y + CounterFor(challenge->m_ChallengeType, run), challenge->m_Quantity);
    if (!IsChallengeComplete(slot)) continue;
    m_bDisplayAtNextRequest = true;
    if (RunInGameplay()) {
      // Slots after this one still hold their old progress here; the assign below the loop brings
      // the record up to date.
      StoreSetInPlayerRecord();
      if (cSponsorProgressScreen* bar = m_SponsorProgressScreen()) bar->SetProgressData(slot, true);
      m_bProgressBarIn = true;
      // Two challenges completed in one call set the same delay, so they share one showing of the
      // bar.
      m_fTimeUntilSponsorProgressHides = kCompletedBarDelay;
    }
  }
  // The record holds the same set: progress reaches the file with its next save.
  if (cSaveDataComponent_Player::cSaveDataPlayer* player = Main::SaveDataPlayer())
    player->GetSponsorChallenges().assign(m_CurrentSponsorChallenges.begin(), m_CurrentSponsorChallenges.end());
  if (!bResetTotal) run.ResetTotalChallengeData();
  return true;
}

void cSponsorsManager::StoreSetInPlayerRecord() const {
  cSaveDataComponent_Player::cSaveDataPlayer* player = Main::SaveDataPlayer();
  if (!player) return;
  player->SetSponsorChallenges({m_CurrentSponsorChallenges.begin(), m_CurrentSponsorChallenges.end()});
}

// Compares whole percentages: 7 of 10 gives 70 and 3 of 4 gives 75, so the second wins. On a tie
// the lower slot stays.
int cSponsorsManager::GetChallengeClosestToComplete() const {
  int best = 0;
  // Below the -1 given to finished, missing or zero-quantity challenges, so slot 0 is chosen when
  // no slot has a percentage.
  int bestValue = -2;
  for (int slot = 0; slot < kSlots; ++slot) {
    const sSponsorChallenge* challenge = ChallengeAt(slot);
    const int progress = m_CurrentSponsorChallenges[static_cast<size_t>(slot)].y;
    int value = -1;
    if (challenge && challenge->m_Quantity > 0 && progress < challenge->m_Quantity)
      value = static_cast<int>(std::floor(static_cast<double>(progress) / challenge->m_Quantity * 100.0));
    if (value > bestValue) {
      bestValue = value;
      best = slot;
    }
  }
  return best;
}

// Looks at the collected flags, not at progress: a challenge that is complete but not yet
// collected makes this false.
bool cSponsorsManager::HasCompletedAllChallenges() const {
  return std::all_of(m_vHasCollectedChallenge.begin(), m_vHasCollectedChallenge.end(), [](bool c) { return c; });
}

// The time is the delay before the page appears. Both Start calls write the same timer, so the
// later call decides its value.
void cSponsorsManager::StartProgressBarIn(float time) {
  m_bProgressBarIn = true;
  m_fTimeUntilSponsorProgressHides = time;
}

void cSponsorsManager::StartProgressBarOut(float time) {
  m_bProgressBarOut = true;
  m_fTimeUntilSponsorProgressHides = time;
}

cSponsorProgressScreen* cSponsorsManager::m_SponsorProgressScreen() const { return Main::m_SponsorProgressScreen.get(); }

// Counts the event whether or not a current challenge asks for it; progress moves only when
// GetRunChallengeData next reads the counters. Kinds not listed are ignored.
void cSponsorsManager::CheckObjectCollisionType(eChallengeTypes type) {
  cRunData* counters = cGameManager::CurrentRunData();
  if (!counters) return;
  switch (type) {
    case eChallengeTypes::TRUCK_UNDER_BARS: counters->AddTruckedUnderBar(); break;
    case eChallengeTypes::JUMP_OBSTACLES: counters->AddJumpedObstacle(); break;
    case eChallengeTypes::BEAT_MOVING_DUMMIES: counters->AddMovingDummySuccess(); break;
    case eChallengeTypes::BEAT_FALLING_DUMMIES: counters->AddFallingDummySuccess(); break;
    case eChallengeTypes::RUN_THROUGH_TIME_GATES: counters->AddTimeGateSuccess(); break;
    default: break;
  }
}
