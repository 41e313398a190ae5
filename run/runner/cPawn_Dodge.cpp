// cPawn: the dodge judgement. A jump, spin or juke queues the defenders in reach; once
// the delay of the move has passed, each is judged by what the defender was doing.
#include "run/runner/cPawn.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "progression/cExperienceRewards.h"
#include "run/defenders/cEnemyAI.h"
#include "run/defenders/cEnemyAttackData.h"
#include "run/flow/cGameModeManager.h"
#include "run/flow/cRunData.h"

#include <algorithm>

// The null test matters because the handle of a defender destroyed since resolves to null, and a
// null argument would otherwise match it.
bool cPawn::CheckEnemyAlreadyDodged(const cEnemyAI* enemy) const {
  return enemy && std::any_of(m_EnemiesDodged.begin(), m_EnemiesDodged.end(),
                              [enemy](const engine::Handle<cEnemyAI>& h) { return h.get() == enemy; });
}

void cPawn::AddEnemyDodged(cEnemyAI* enemy) { m_EnemiesDodged.emplace_back(enemy); }

// Reads m_State to choose the centre, the delay and the points, so the state must already be the
// new move's when this runs. Any state other than the three moves is logged and queues nobody.
void cPawn::CheckForEvasionPoints() {
  cGameModeManager* run = Main::GameModeManager.get();
  const cExperienceRewards& rewards = cGameModeManager::Rewards();
  glm::vec3 centre = transform().position();
  float delay = kDodgeEvasionDelay;
  int points = 0;
  switch (m_State) {
    case eState::JUMPING:
      // A jump is measured from a point ahead of the runner, spins and jukes from the runner
      // itself. With a check distance of 4, the centre lies 6 units forward.
      centre += transform().forward() * m_PlayerPawnData->m_fJumpEvasionCheckDistance * 1.5f;
      delay = kJumpEvasionDelay;
      points = rewards.m_nJump;
      break;
    case eState::SPINNING: points = rewards.m_nSpin; break;
    case eState::JUKING: points = rewards.m_nJuke; break;
    default: engine::Log::Error("[cPawn] (CheckForEvationPoints) Invalid state!"); return;
  }
  if (!run) return;
  const float due = engine::Time::time() + delay;
  for (cEnemyAI* enemy : run->GetEnemyList()) {
    // The list is filled at judgement whatever the result, so a defender already judged once is
    // not queued again by a later move.
    if (!enemy || CheckEnemyAlreadyDodged(enemy)) continue;
    float reach = m_MinimumDodgeDistance;
    // The defender's own attack range can widen the circle but never shrink it below the minimum.
    // With the default minimum of 7, an attack distance of 9 gives 9 and one of 5 still gives 7.
    if (const cEnemyAttackData* attack = enemy->m_AttackData.get()) {
      reach = std::max(reach, attack->m_AttackTypes == cEnemyAttackData::AttackType::Truck
                                  ? attack->m_fTruckAnimStartDistance
                                  : attack->m_fAttackDistance);
    }
    // The state stored here stands in if the defender is destroyed before JudgeEvasions first
    // refreshes it.
    if (glm::distance(centre, enemy->transform().position()) <= reach)
      m_EvasionQueue.push_back({points, due, m_State, enemy, static_cast<int>(enemy->GetState())});
  }
}

void cPawn::TraceJudgement(const sEvasionData& entry, const char* result) const {
  cEnemyAI* enemy = entry.m_Enemy.get();
  nlohmann::json defender = enemy ? enemy->TraceIdentity() : nlohmann::json();
  engine::Trace::Write("dodge", {{"move", StateName(entry.m_State)},
                                 {"runner", StateName(m_State)},
                                 {"defender", std::move(defender)},
                                 {"defender_state", cEnemyAI::StateName(static_cast<cEnemyAI::eState>(entry.m_nLastEnemyState))},
                                 {"result", result}});
}

// The refresh covers the whole queue, including entries not yet due, since any of those defenders
// may be gone by the time its turn comes.
void cPawn::JudgeEvasions() {
  // A defender destroyed while queued is judged by the state it had when last seen.
  for (sEvasionData& entry : m_EvasionQueue)
    if (const cEnemyAI* enemy = entry.m_Enemy.get()) entry.m_nLastEnemyState = static_cast<int>(enemy->GetState());
  cRunData* runData = cGameManager::CurrentRunData();
  const float now = engine::Time::time();
  while (!m_EvasionQueue.empty() && now >= m_EvasionQueue.front().m_fTimer) {
    // Copied because pop_front destroys the element, while the rest of the loop still needs it.
    const sEvasionData entry = m_EvasionQueue.front();
    m_EvasionQueue.pop_front();
    const auto enemyState = static_cast<cEnemyAI::eState>(entry.m_nLastEnemyState);
    // Compares the runner's state now, not the one stored with the entry, so the move must still
    // be running when its delay ends. A juke against a trucking defender counts as dodged if the
    // runner is still JUKING 0.65 s later.
    const bool dodged = (m_State == eState::JUMPING && enemyState == cEnemyAI::eState::TACKLING_LOW) ||
                        (m_State == eState::SPINNING && enemyState == cEnemyAI::eState::TRUCKING) ||
                        (m_State == eState::JUKING && enemyState == cEnemyAI::eState::TRUCKING);
    // A runner already back in RUNNING is neither rewarded nor faulted, and the trace says
    // "avoided". Any other state without a matching attack, such as FALLING, is a miss.
    const bool missed = !dodged && m_State != eState::RUNNING;
    TraceJudgement(entry, dodged ? "dodged" : missed ? "missed" : "avoided");
    if (runData) {
      if (dodged && m_State == eState::JUMPING)
        runData->AddJumpDodgeTackle();
      else if (dodged && m_State == eState::SPINNING)
        runData->AddSpinDodgeTackle();
      else if (dodged)
        runData->AddJukeDodgeTackle();
      else if (missed)
        runData->IncorrectlyDodgedTackle();
      // Counted for every judged entry, misses included.
      runData->OnAvoidedTackle();
    }
    m_EnemiesDodged.push_back(entry.m_Enemy);
  }
}
