/*
 * Turns events of a run into sounds, score points and counters for the sponsor challenges. An
 * event first does its sound and points, where it has any, then raises its counter and calls
 * HandOver, which passes the counters on to be added and cleared. Points go through the run
 * manager, with amounts from its reward values. StartNewRun must open a run: it flushes what is
 * left, zeroes the counters and lets RunComplete commit the statistics again.
 */
#include "run/flow/cRunData.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "engine/Random.h"
#include "presentation/audio/cAudioManager.h"
#include "progression/cExperienceRewards.h"
#include "progression/sponsors/cSponsorsManager.h"
#include "run/flow/cGameModeManager.h"

#include <cmath>

namespace {

using Score = cGameModeManager::eScoreType;
using Sound = cAudioManager::eSound;

const cExperienceRewards& Rewards() { return cGameModeManager::Rewards(); }

void AddScore(Score type, int points) {
  if (cGameModeManager* run = Main::GameModeManager.get()) run->AddScore(type, points);
}

// Praise comes every other time on average, so it stays special.
void MaybePraise() {
  if (engine::Random::Range(0, 2) != 1) return;
  if (cAudioManager* audio = Main::AudioManager.get()) audio->GetCharacterSuccessDodgeSound();
}

void CrowdCheer() {
  if (cAudioManager* audio = Main::AudioManager.get()) audio->GetCrowdCheerSound();
}

}  // namespace

// With no sponsor manager nothing is passed on or cleared, so the counters pile up until
// StartNewRun zeroes them.
void cRunData::HandOver(bool bResetTotal) {
  if (cSponsorsManager* sponsors = Main::SponsorManager.get()) sponsors->GetRunChallengeData(bResetTotal);
}

void cRunData::StartNewRun() {
  m_bHighscore = false;
  const cSaveDataComponent_Player::cSaveDataPlayer* player = Main::SaveDataPlayer();
  m_nLastHighscore = player ? player->GetHighScore() : 0;
  m_bRunCompleted = false;
  // What the last run scored after its last hand-over (its time bonus) still goes to the
  // challenges; then this run counts from zero, also when there are no challenges yet
  // and nothing has cleared the counters.
  HandOver();
  ResetTotalChallengeData();
  // The reset above keeps the fraction of the distance, so a new run needs this line to start from
  // exactly zero.
  m_nTotalRushedDistance = 0.0f;
  m_CheckRushDistanceFreq = 0.0f;
}

// The score type travels as an int because the class declaration does not know the run manager's
// enum. It must hold a valid eScoreType value, since the cast checks nothing.
void cRunData::CorrectDodge(int scoreType, int points) {
  cAudioManager::Play(Sound::CORRECTDODGE_STING);
  CrowdCheer();
  MaybePraise();
  AddScore(static_cast<Score>(scoreType), points);
}

void cRunData::ObstacleSuccess(int points) { AddScore(Score::OBSTACLE_SUCCESS, points); }

void cRunData::AddJumpDodgeTackle() {
  // Points are the move's base times the dodge multiplier: a base of 50 and a multiplier of 3
  // would give 150.
  CorrectDodge(static_cast<int>(Score::JUMP), Rewards().m_nJump * Rewards().m_nSuccessfulDodgeMultiplier);
  ++m_nTotalJumpDodgeTackleCount;
  HandOver();
}

void cRunData::AddSpinDodgeTackle() {
  CorrectDodge(static_cast<int>(Score::SPIN), Rewards().m_nSpin * Rewards().m_nSuccessfulDodgeMultiplier);
  ++m_nTotalSpinDodgeTackleCount;
  HandOver();
}

void cRunData::AddJukeDodgeTackle() {
  CorrectDodge(static_cast<int>(Score::JUKE), Rewards().m_nJuke * Rewards().m_nSuccessfulDodgeMultiplier);
  ++m_nTotalJukeDodgeTackleCount;
  HandOver();
}

// Even a wrong dodge pays the plain obstacle points, without the dodge multiplier. It raises no
// challenge counter here and does not hand over.
void cRunData::IncorrectlyDodgedTackle() {
  cAudioManager::Play(Sound::INCORRECTDODGE_STING);
  if (cAudioManager* audio = Main::AudioManager.get()) audio->GetCharacterIncorrectDodgeSound();
  ObstacleSuccess(Rewards().m_nGenericObstacle);
}

void cRunData::OnAvoidedTackle() {
  ++m_nTotalAvoidTackleCount;
  HandOver();
}

// In surge mode a knockout earns the plain amount under its own score type and no praise.
// Otherwise the multiplier applies, so a base of 100 and a multiplier of 3 would give 100 or 300.
// Both kinds raise the same counter.
void cRunData::AddKnockoutDefender(bool inSurgemode) {
  if (!inSurgemode) MaybePraise();
  cAudioManager::Play(Sound::CORRECTDODGE_STING);
  CrowdCheer();
  if (inSurgemode)
    AddScore(Score::TRUCK_IN_SURGEMODE, Rewards().m_nGenericObstacle);
  else
    AddScore(Score::TRUCK, Rewards().m_nGenericObstacle * Rewards().m_nSuccessfulDodgeMultiplier);
  ++m_nTotalKnockedOutDefenderCount;
  HandOver();
}

void cRunData::AddActivatedSurgemode() {
  cAudioManager::Play(Sound::SURGEMODE);
  ObstacleSuccess(Rewards().m_nGenericObstacle);
  ++m_nTotalActivatedSurgemodeCount;
  HandOver();
}

void cRunData::AddGateSmash() {
  ObstacleSuccess(Rewards().m_nGenericObstacle);
  ++m_nTotalGateSmashCount;
  HandOver();
}

void cRunData::AddTruckedUnderBar() {
  ObstacleSuccess(Rewards().m_nTruck);
  ++m_nTotalTruckedUnderBarCount;
  HandOver();
}

void cRunData::AddJumpedObstacle() {
  ObstacleSuccess(Rewards().m_nGenericObstacle);
  ++m_nTotalObstaclesJumpedCount;
  HandOver();
}

void cRunData::AddMovingDummySuccess() {
  ObstacleSuccess(Rewards().m_nGenericObstacle);
  ++m_nTotalMovingDummiesDodgedCount;
  HandOver();
}

void cRunData::AddFallingDummySuccess() {
  ObstacleSuccess(Rewards().m_nGenericObstacle);
  ++m_nTotalFallingDummiesDodgedCount;
  HandOver();
}

void cRunData::AddTimeGateSuccess() {
  cAudioManager::Play(Sound::TIMEGATE);
  ObstacleSuccess(Rewards().m_nGenericObstacle);
  ++m_nTotalTimeGatesPassedCount;
  HandOver();
}

void cRunData::AddTouchdown() {
  ++m_nTotalTouchdownCount;
  HandOver();
}

void cRunData::AddStarCount(int stars) {
  m_nTotalStarCount += stars;
  HandOver();
}

void cRunData::AddDashDistance() {
  m_nTotalRushedDistance += kDashStep;
  // The check looks at the steps before this one: 646 of them bring it to about 100.13, so the
  // 647th call hands over, with about 100.29 units if no other event handed over meanwhile.
  if (m_CheckRushDistanceFreq > kDashHandOverDistance) {
    // Clears the counters like every other hand-over, so each unit is counted once.
    HandOver();
    m_CheckRushDistanceFreq = 0.0f;
  } else {
    m_CheckRushDistanceFreq += kDashStep;
  }
}

// Hands nothing over itself: the points leave with the next event's hand-over or with the one in
// StartNewRun.
void cRunData::AddNewScore(int points) { m_nTotalScore += points; }

// The flag makes later calls in the same run do nothing, so the statistics are committed at most
// once. It is set even when there are no statistics to commit.
void cRunData::RunComplete() {
  if (m_bRunCompleted) return;
  if (cSaveDataComponent_Stats::cSaveDataStats* stats = Main::SaveDataStats())
    stats->CommitStatsToSaveDataWithAchievements();
  m_bRunCompleted = true;
}

// m_CheckRushDistanceFreq is left alone, so clearing the counters does not delay the next dash
// hand-over. A distance of 12.7 becomes 0.7.
void cRunData::ResetTotalChallengeData() {
  m_nTotalScore = 0;
  m_nTotalStarCount = 0;
  m_nTotalGateSmashCount = 0;
  m_nTotalTouchdownCount = 0;
  m_nTotalAvoidTackleCount = 0;
  // The challenges count whole units: the fraction waits for the next hand-over.
  m_nTotalRushedDistance -= std::floor(m_nTotalRushedDistance);
  m_nTotalTruckedUnderBarCount = 0;
  m_nTotalObstaclesJumpedCount = 0;
  m_nTotalSpinDodgeTackleCount = 0;
  m_nTotalJukeDodgeTackleCount = 0;
  m_nTotalJumpDodgeTackleCount = 0;
  m_nTotalTimeGatesPassedCount = 0;
  m_nTotalKnockedOutDefenderCount = 0;
  m_nTotalActivatedSurgemodeCount = 0;
  m_nTotalMovingDummiesDodgedCount = 0;
  m_nTotalFallingDummiesDodgedCount = 0;
}

// The distance is written with its waiting fraction, so it can be above zero right after a
// hand-over.
nlohmann::json cRunData::CountersToJson() const {
  return {{"m_nTotalScore", m_nTotalScore},
          {"m_nTotalStarCount", m_nTotalStarCount},
          {"m_nTotalGateSmashCount", m_nTotalGateSmashCount},
          {"m_nTotalTouchdownCount", m_nTotalTouchdownCount},
          {"m_nTotalAvoidTackleCount", m_nTotalAvoidTackleCount},
          {"m_nTotalRushedDistance", m_nTotalRushedDistance},
          {"m_nTotalTruckedUnderBarCount", m_nTotalTruckedUnderBarCount},
          {"m_nTotalObstaclesJumpedCount", m_nTotalObstaclesJumpedCount},
          {"m_nTotalSpinDodgeTackleCount", m_nTotalSpinDodgeTackleCount},
          {"m_nTotalJukeDodgeTackleCount", m_nTotalJukeDodgeTackleCount},
          {"m_nTotalJumpDodgeTackleCount", m_nTotalJumpDodgeTackleCount},
          {"m_nTotalTimeGatesPassedCount", m_nTotalTimeGatesPassedCount},
          {"m_nTotalKnockedOutDefenderCount", m_nTotalKnockedOutDefenderCount},
          {"m_nTotalActivatedSurgemodeCount", m_nTotalActivatedSurgemodeCount},
          {"m_nTotalMovingDummiesDodgedCount", m_nTotalMovingDummiesDodgedCount},
          {"m_nTotalFallingDummiesDodgedCount", m_nTotalFallingDummiesDodgedCount}};
}
