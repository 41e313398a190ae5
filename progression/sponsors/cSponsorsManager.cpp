/*
 * Draws the sets of sponsor challenges, adds run counters to their progress and tracks completion,
 * collection, expiry and logos. In a slot's Point3, x is the index into m_SponsorChallenges, y the
 * progress and z the progress last seen. The slots and their collected and waiting flags live in
 * the player record and are edited there in place. Awake has to load the list before an index
 * means anything. GetRunChallengeData moves a run's counters into the slots and starts the in-run
 * bar that Update times; ResetTotalSponsorChallenges draws a new set and stores it through
 * InstallSet.
 */
#include "progression/sponsors/cSponsorsManager.h"

#include "core/Main.h"
#include "core/Saturate.h"
#include "gameflow/cGameManager.h"
#include "core/save/DateTimeTicks.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "platform/localisation/Localisation.h"
#include "progression/cTweakablesManager.h"
#include "progression/sponsors/cSponsorChallengeList.h"
#include "progression/sponsors/cSponsorProgressScreen.h"
#include "run/flow/cGameModeManager.h"
#include "services/cRemoteDataManager.h"
#include "services/remote/cRemoteData.h"
#include "ui/cUIManager.h"

#include <algorithm>
#include <cmath>

namespace {

using Kind = cSponsorsManager::eChallengeTypes;
using Player = cSaveDataComponent_Player::cSaveDataPlayer;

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
  return 0;
}

// The unlocked level index above which each kind may be drawn.
int LevelGate(Kind kind) {
  // CanSelectChallenge compares with a strict greater-than, so a gate of 3 opens at level index 4,
  // and the default of -1 already lets index 0 through.
  switch (kind) {
    case Kind::TRUCK_UNDER_BARS: return 31;
    case Kind::JUMP_OBSTACLES: return 21;
    case Kind::KNOCKOUT_DEFENDERS: return 3;
    case Kind::SPIN_DODGE_TACKLES: return 36;
    case Kind::JUKE_DODGE_TACKLES: return 3;
    case Kind::JUMP_DODGE_TACKLES: return 26;
    case Kind::ACTIVE_SURGEMODE: return 16;
    case Kind::SMASH_THROUGH_GATES: return 11;
    case Kind::BEAT_MOVING_DUMMIES: return 51;
    case Kind::BEAT_FALLING_DUMMIES: return 46;
    case Kind::RUN_THROUGH_TIME_GATES: return 56;
    default: return -1;  // always
  }
}

// Stars below the maximum less this keep the stars kind on offer.
constexpr int kStarsHeadroom = 21;

bool RunInGameplay() { return cGameModeManager::CurrentGameState() == cGameModeManager::InGameState::Gameplay; }

// The expiry is both written from this time and compared with it. A raw engine::Clock time on one
// side would skip the conversion and need not match.
std::chrono::sys_seconds LocalNow() { return DateTimeTicks::WallClock(engine::Clock::Now()); }

// A progress as a share of its quantity; a quantity of 0 or less is met by any progress.
float Share(int progress, int quantity) {
  // The share is not capped: progress 45 of 30 gives 1.5, so whoever sizes a bar with it has to
  // cap it.
  if (quantity <= 0) return 1.0f;
  return static_cast<float>(progress) / static_cast<float>(quantity);
}

// A kind missing from this table gets no entry in m_dDescriptions, and GetChallengeDescription
// then returns an empty text.
const std::pair<Kind, const char*> kDescriptionTerms[] = {
    {Kind::AVOID_TACKLES, "UI/SponsorChallenge/AvoidTackleTotal"},
    {Kind::TRUCK_UNDER_BARS, "UI/SponsorChallenge/TruckUnderBarsTotal"},
    {Kind::JUMP_OBSTACLES, "UI/SponsorChallenge/JumpObstacleTotal"},
    {Kind::TOTAL_POINT_SCORE, "UI/SponsorChallenge/TotalPointScore"},
    {Kind::RUSH_YARDS, "UI/SponsorChallenge/RushedYardTotal"},
    {Kind::KNOCKOUT_DEFENDERS, "UI/SponsorChallenge/DefendersKnockdOutTotal"},
    {Kind::EARN_STARS, "UI/SponsorChallenge/EarntStarsTotal"},
    {Kind::SPIN_DODGE_TACKLES, "UI/SponsorChallenge/SpinDodgeTotal"},
    {Kind::JUKE_DODGE_TACKLES, "UI/SponsorChallenge/JukeDodgeTotal"},
    {Kind::JUMP_DODGE_TACKLES, "UI/SponsorChallenge/JumpDodgeTotal"},
    {Kind::ACTIVE_SURGEMODE, "UI/SponsorChallenge/SurgemodeActivationTotal"},
    {Kind::SMASH_THROUGH_GATES, "UI/SponsorChallenge/SmashedGatesTotal"},
    {Kind::SCORE_TOUCHDOWNS, "UI/SponsorChallenge/TouchdownsScoredTotal"},
    {Kind::BEAT_MOVING_DUMMIES, "UI/SponsorChallenge/DodgedMovingDummiesTotal"},
    {Kind::BEAT_FALLING_DUMMIES, "UI/SponsorChallenge/FallingMovingDummiesTotal"},
    {Kind::RUN_THROUGH_TIME_GATES, "UI/SponsorChallenge/PassTimeGatesTotal"},
};

}  // namespace

// ---------------------------------------------------------------- life

void cSponsorsManager::Awake() {
  Main::Register(Main::SponsorManager, this, "SponsorManager");
  // Seeded from the wall clock, which headless runs pin, so a scripted run draws alike.
  m_Random.seed(static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(engine::Clock::Now().time_since_epoch()).count()));
  // The list has to be filled before the count and the kinds mask are taken from it, and before
  // the remote handler is registered, because an override that is already there is applied to this
  // list during registration.
  if (auto content = engine::Resources::LoadJson(kContentFile)) cSponsorChallengeList::Read(*content, *this);
  // The drawing methods use the smaller of this count and the list's current size, so their
  // indices stay valid if an override changes the list's length later.
  m_nSponsorChallengeCount = static_cast<int>(m_SponsorChallenges.size());
  m_CurrentSponsorChallengesFlags = KindsMaskOf(m_CurrentSponsorChallenges());
  for (const auto& [kind, term] : kDescriptionTerms) m_dDescriptions[kind] = platform::Localisation::GetTranslation(term);
  // The challenge list override rides on the tunables' set; a set already reported in
  // this run is applied at once.
  m_RemoteHandler = cRemoteDataManager::RegisterComponent(
      [this](const cRemoteData& set, const std::string& name) { onRemoteDataProcessed(set, name); },
      cTweakablesManager::kRemoteCRCName);
}

void cSponsorsManager::Start() {
  // Logos are not saved: every start shows newly drawn ones.
  for (int slot = 0; slot < kSlots; ++slot)
    if (m_currentImgSponsors[static_cast<size_t>(slot)] == kNoLogo) GetRandomSponsorIcon(slot);
}

// The registered handler captures this object, so it must be gone before the object is.
void cSponsorsManager::OnDestroy() { cRemoteDataManager::UnregisterComponent(m_RemoteHandler); }

void cSponsorsManager::OnApplicationPause(bool paused) {
  // The reminder is set when the application goes to the background; coming back does nothing
  // here.
  if (paused) ScheduleNotifications();
}

void cSponsorsManager::Update() {
  const float dt = engine::Time::deltaTime();
  cUIManager* ui = Main::UIManager.get();
  // The bar runs in two phases on one shared countdown: first the delay until the page shows, then
  // the time it stays. When the first phase ends, the second block runs in the same frame, so the
  // shown time already loses this frame's dt.
  if (m_bProgressBarIn) {
    m_fTimeUntilSponsorProgressHides -= dt;
    if (m_fTimeUntilSponsorProgressHides <= 0.0f) {
      // Before the first set is drawn the bar would show a challenge the player never had.
      if (ui && HasChallenges()) ui->ShowPage(cPage::ePage::OBJECTIVE_PROGRESS_SCREEN);
      m_bProgressBarIn = false;
      m_bProgressBarOut = true;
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

// ---------------------------------------------------------------- the record's set

std::vector<Point3>& cSponsorsManager::m_CurrentSponsorChallenges() const {
  // Without a player record callers get a static set that is refilled on each call. The reference
  // stays usable, but what is written through it is gone at the next call. The two flag accessors
  // below work the same way.
  if (Player* player = Main::SaveDataPlayer()) return player->GetSponsorChallenges();
  static std::vector<Point3> none;
  none.assign(kSlots, Point3());
  return none;
}

std::vector<bool>& cSponsorsManager::m_vHasCollectedChallenge() const {
  if (Player* player = Main::SaveDataPlayer()) return player->GetChallengeCompleted();
  static std::vector<bool> none;
  none.assign(kSlots, false);
  return none;
}

std::vector<bool>& cSponsorsManager::m_vWaitingToBeCollected() const {
  if (Player* player = Main::SaveDataPlayer()) return player->GetChallengeWaitingToBeCollected();
  static std::vector<bool> none;
  none.assign(kSlots, false);
  return none;
}

std::chrono::sys_seconds cSponsorsManager::m_SponsorChallengeExpireTime() const {
  if (const Player* player = Main::SaveDataPlayer()) return player->GetCurrentSponsorChallengeExpireDate();
  // Year 1 is the zero of the tick count, which DisplaySponsorChallengeScreen reads as no set
  // installed yet.
  return std::chrono::sys_days{std::chrono::year(1) / 1 / 1};
}

int64_t cSponsorsManager::m_SponsorChallengeExpireTicks() const {
  const int64_t ticks = DateTimeTicks::FromWallClock(m_SponsorChallengeExpireTime());
  // Negative ticks become 0 and so also count as no set.
  return ticks > 0 ? ticks : 0;
}

Point3* cSponsorsManager::SlotAt(int index) const {
  std::vector<Point3>& set = m_CurrentSponsorChallenges();
  // The index is checked against the stored set as well as kSlots, since the record's vector may
  // be shorter. The pointer goes into the record itself: writing through it changes the record,
  // and it should not be held across InstallSet, which replaces the set.
  if (index < 0 || index >= static_cast<int>(set.size()) || index >= kSlots) return nullptr;
  return &set[static_cast<size_t>(index)];
}

const cSponsorsManager::sSponsorChallenge* cSponsorsManager::ChallengeAt(int index) const {
  const Point3* slot = SlotAt(index);
  // An empty slot, or an index beyond a list that has become shorter, gives null. A non-null
  // result also proves that SlotAt(index) is valid, which the callers rely on when they
  // dereference it unchecked.
  if (!slot || slot->x < 0 || slot->x >= static_cast<int>(m_SponsorChallenges.size())) return nullptr;
  return &m_SponsorChallenges[static_cast<size_t>(slot->x)];
}

uint32_t cSponsorsManager::KindsMaskOf(const std::vector<Point3>& set) const {
  // Each kind adds one bit, so two slots of the same kind leave the same mask as one.
  uint32_t mask = 0;
  for (const Point3& slot : set)
    if (slot.x >= 0 && slot.x < static_cast<int>(m_SponsorChallenges.size()))
      mask |= KindBit(m_SponsorChallenges[static_cast<size_t>(slot.x)].m_ChallengeType);
  return mask;
}

bool cSponsorsManager::HasChallenges() const {
  // a fresh record names entry 0 in every slot: no set has been drawn
  const Point3* first = SlotAt(0);
  const Point3* second = SlotAt(1);
  return first && second && first->x != second->x;
}

bool cSponsorsManager::IsChallengeComplete(int currentChallengeIndex) {
  const sSponsorChallenge* challenge = ChallengeAt(currentChallengeIndex);
  // The comparison includes equality, because GetRunChallengeData caps progress at exactly the
  // quantity. A slot without an entry is not complete.
  const bool complete = challenge && SlotAt(currentChallengeIndex)->y >= challenge->m_Quantity;
  // The answer is also cached in m_vCompletedChallenge, which is why this method and those that
  // call it are not const.
  if (currentChallengeIndex >= 0 && currentChallengeIndex < kSlots)
    m_vCompletedChallenge[static_cast<size_t>(currentChallengeIndex)] = complete;
  return complete;
}

void cSponsorsManager::StoreSetInPlayerRecord() const {
  // Progress is edited in place, past the record's setter. Handing the same set back makes the
  // setter do its work for those edits too.
  if (Player* player = Main::SaveDataPlayer()) player->SetSponsorChallenges(player->GetSponsorChallenges());
}

void cSponsorsManager::StoreLastSeenValues() {
  // With z equal to y the last seen share matches the current one, until new progress raises y
  // again.
  for (int slot = 0; slot < kSlots; ++slot)
    if (Point3* p = SlotAt(slot)) p->z = p->y;
  StoreSetInPlayerRecord();
}

cSponsorsManager::eChallengeTypes cSponsorsManager::GetChallengeType(int challengeNumber) const {
  // Challenge numbers count from 1 in this and the next four getters, while slots count from 0:
  // number 1 is slot 0. Number 0 becomes index -1, which finds no entry and returns the neutral
  // value.
  const sSponsorChallenge* challenge = ChallengeAt(challengeNumber - 1);
  return challenge ? challenge->m_ChallengeType : Kind::NONE;
}

int cSponsorsManager::GetChallengeQuantity(int challengeNumber) const {
  const sSponsorChallenge* challenge = ChallengeAt(challengeNumber - 1);
  return challenge ? challenge->m_Quantity : 0;
}

float cSponsorsManager::GetChallengeProgressNormalised(int challengeNumber) const {
  const sSponsorChallenge* challenge = ChallengeAt(challengeNumber - 1);
  return challenge ? Share(SlotAt(challengeNumber - 1)->y, challenge->m_Quantity) : 0.0f;
}

float cSponsorsManager::GetChallengeLastSeenProgressNormalised(int challengeNumber) const {
  const sSponsorChallenge* challenge = ChallengeAt(challengeNumber - 1);
  return challenge ? Share(SlotAt(challengeNumber - 1)->z, challenge->m_Quantity) : 0.0f;
}

float cSponsorsManager::GetChallengeProgressQuantityRemaining(int challengeNumber) const {
  const sSponsorChallenge* challenge = ChallengeAt(challengeNumber - 1);
  return challenge ? static_cast<float>(challenge->m_Quantity - SlotAt(challengeNumber - 1)->y) : 0.0f;
}

int cSponsorsManager::GetChallengeClosestToComplete() const {
  int best = 0;
  // This starts below the -1 given to finished and empty slots, so slot 0 is taken first whatever
  // its state, and it is also the answer when nothing is left to finish.
  int bestValue = -2;
  for (int slot = 0; slot < kSlots; ++slot) {
    const sSponsorChallenge* challenge = ChallengeAt(slot);
    int value = -1;
    // Values are whole percents. With 5 of 20, 30 of 40 and 7 of 7 the slots score 25, 75 and -1,
    // and slot 1 wins.
    if (challenge && SlotAt(slot)->y < challenge->m_Quantity)
      value = static_cast<int>(std::floor(static_cast<double>(SlotAt(slot)->y) / challenge->m_Quantity * 100.0));
    // The strict comparison leaves a tie with the lower slot.
    if (value > bestValue) {
      bestValue = value;
      best = slot;
    }
  }
  return best;
}

std::string cSponsorsManager::GetChallengeDescription(int index) const {
  const sSponsorChallenge* challenge = ChallengeAt(index);
  if (!challenge) return {};
  const auto it = m_dDescriptions.find(challenge->m_ChallengeType);
  if (it == m_dDescriptions.end()) return {};
  std::string text = it->second;
  const std::string quantity = std::to_string(challenge->m_Quantity);
  // Replaces every marker, so with a quantity of 12 "Jump [num]" becomes "Jump 12". The 5 below is
  // the length of the marker, and the search goes on behind the inserted digits.
  for (size_t at = text.find("[num]"); at != std::string::npos; at = text.find("[num]", at + quantity.size()))
    text.replace(at, 5, quantity);
  return text;
}

// ---------------------------------------------------------------- drawing

bool cSponsorsManager::CanSelectChallenge(eChallengeTypes challengeType) const {
  const Player* player = Main::SaveDataPlayer();
  // Without a record there is no level to test, so all kinds are on offer.
  if (!player) return true;
  // Stars are gated by how many are still to be had, not by level. With a maximum of 150 the kind
  // is offered at 128 stars and no longer at 129.
  if (challengeType == Kind::EARN_STARS)
    return player->GetStarsCollected() < player->GetMaxStarCount() - kStarsHeadroom;
  return player->GetLevelUnlockedIndex() > LevelGate(challengeType);
}

int cSponsorsManager::RandomIndex(int count) {
  // A count of 0 also returns 0, which is no valid index into an empty list, so callers have to
  // rule out emptiness first. A single choice uses up no random number, and changing that would
  // shift the draws that follow from the same seed.
  if (count <= 1) return 0;
  return std::uniform_int_distribution<int>(0, count - 1)(m_Random);
}

void cSponsorsManager::SetExpiryFromNow() const {
  Player* player = Main::SaveDataPlayer();
  if (!player) return;
  const int minutes = cTweakablesManager::Current().m_nSponsorChallengeRefreshTimeMinutes;
  // The new expiry counts from now and not from the old expiry, so time the player was away is not
  // taken off the new set.
  player->SetSponsorChallengeExpireDate(LocalNow() + std::chrono::minutes(minutes));
}

void cSponsorsManager::ResetTotalSponsorChallenges() {
  // Counts gathered under the old set are dropped first, otherwise the next GetRunChallengeData
  // would credit them to the new one.
  if (cRunData* run = cGameManager::CurrentRunData()) run->ResetTotalChallengeData();
  for (int slot = 0; slot < kSlots; ++slot) GetRandomSponsorIcon(slot);
  Player* player = Main::SaveDataPlayer();
  // This is a copy, so the kinds added to the record further down cannot affect this draw.
  const std::vector<int32_t> recent = player ? player->GetRecentSponsorChallengesArray() : std::vector<int32_t>{};
  auto isRecent = [&recent](Kind kind) {
    return std::find(recent.begin(), recent.end(), static_cast<int32_t>(kind)) != recent.end();
  };
  // The kinds of the set being replaced, as the record holds it now.
  m_CurrentSponsorChallengesFlags = KindsMaskOf(m_CurrentSponsorChallenges());

  std::vector<Point3> drawn(kSlots, Point3(kNoChallenge, 0, 0));
  uint32_t drawMask = 0;
  const int count = std::min(m_nSponsorChallengeCount, static_cast<int>(m_SponsorChallenges.size()));
  // Slot d only takes entries of difficulty d, so slots run in order of difficulty. Say entries 4,
  // 7 and 9 fit, 4 has a kind of the old set and 7 a recent one: any holds 4, 7, 9, fresh holds 7,
  // 9, unseen holds 9, and 9 is picked.
  for (int d = 0; d < kSlots; ++d) {
    std::vector<int> fresh, any;  // kinds outside the last set; every candidate
    for (int i = 0; i < count; ++i) {
      const sSponsorChallenge& entry = m_SponsorChallenges[static_cast<size_t>(i)];
      if (entry.m_TutorialChallenge || entry.m_ChallengeType == Kind::NONE) continue;
      // The mask of kinds already drawn keeps the slots of one set from sharing a kind.
      if (!CanSelectChallenge(entry.m_ChallengeType) || (drawMask & KindBit(entry.m_ChallengeType))) continue;
      if (static_cast<int>(entry.m_Difficulty) != d) continue;
      any.push_back(i);
      if (!(m_CurrentSponsorChallengesFlags & KindBit(entry.m_ChallengeType))) fresh.push_back(i);
    }
    int picked = kNoChallenge;
    if (!fresh.empty()) {
      std::vector<int> unseen;
      for (int i : fresh)
        if (!isRecent(m_SponsorChallenges[static_cast<size_t>(i)].m_ChallengeType)) unseen.push_back(i);
      // Recent kinds are only avoided while there is another choice; if all fresh ones are recent,
      // they are used after all.
      const std::vector<int>& from = unseen.empty() ? fresh : unseen;
      picked = from[static_cast<size_t>(RandomIndex(static_cast<int>(from.size())))];
    } else if (!any.empty()) {
      picked = any[static_cast<size_t>(RandomIndex(static_cast<int>(any.size())))];
    } else {
      engine::Log::Warning("[cSponsorsManager] (ResetTotalSponsorChallenges) No challenge can be drawn for difficulty {0}", d);
      // The slot keeps kNoChallenge, which InstallSet turns into a slot that counts as collected.
      continue;
    }
    drawn[static_cast<size_t>(d)] = Point3(picked, 0, 0);
    drawMask |= KindBit(m_SponsorChallenges[static_cast<size_t>(picked)].m_ChallengeType);
  }
  m_CurrentSponsorChallengesFlags = drawMask;
  engine::Log::Info("[cSponsorsManager] (ResetTotalSponsorChallenges) New challenges: {0}, {1}, {2}", drawn[0].x, drawn[1].x,
                    drawn[2].x);
  // Without a record nothing is stored, though the logos and the kinds mask have changed by now.
  if (!player) return;
  // The kinds are noted before InstallSet, so they are in the record when the set is handed to its
  // setter.
  for (int slot = 0; slot < kSlots; ++slot) {
    const int index = drawn[static_cast<size_t>(slot)].x;
    if (index != kNoChallenge)
      player->AddRecentSponsorChallenge(static_cast<int>(m_SponsorChallenges[static_cast<size_t>(index)].m_ChallengeType));
  }
  InstallSet(drawn);
}

void cSponsorsManager::InstallSet(const std::vector<Point3>& set) {
  Player* player = Main::SaveDataPlayer();
  if (!player) return;
  // The set passed in must hold at least kSlots points, since it is indexed by slot below.
  SetExpiryFromNow();
  // The flags go with the set in the same save: a set saved beside the last set's
  // collected flags would read as collected after a restart.
  std::vector<bool>& collected = player->GetChallengeCompleted();
  std::vector<bool>& waiting = player->GetChallengeWaitingToBeCollected();
  collected.assign(kSlots, false);
  waiting.assign(kSlots, false);
  // An empty slot can never be finished. Marking it collected lets HasCompletedAllChallenges
  // become true once the real ones are paid.
  for (int slot = 0; slot < kSlots; ++slot)
    if (set[static_cast<size_t>(slot)].x == kNoChallenge) collected[static_cast<size_t>(slot)] = true;
  player->m_SponsorChallengesRewardCollected = false;
  player->SetSponsorChallenges(set);
}

void cSponsorsManager::SetTutorialChallenges() {
  std::vector<Point3> set(kSlots, Point3());
  int found = 0;
  const int count = std::min(m_nSponsorChallengeCount, static_cast<int>(m_SponsorChallenges.size()));
  // Tutorial entries fill the slots in list order, and the search stops once the slots are full.
  for (int i = 0; i < count && found < kSlots; ++i)
    if (m_SponsorChallenges[static_cast<size_t>(i)].m_TutorialChallenge) set[static_cast<size_t>(found++)] = Point3(i, 0, 0);
  if (found < kSlots) engine::Log::Error("{0} Tutorials Challenges Not Found!", found);
  InstallSet(set);
}

void cSponsorsManager::SetDay1Challenges() {
  if (cRunData* run = cGameManager::CurrentRunData()) run->ResetTotalChallengeData();
  std::vector<Point3> set(kSlots, Point3());
  const int placed = std::min({kSlots, m_nSponsorChallengeCount, static_cast<int>(m_SponsorChallenges.size())});
  // Slot i simply gets entry i, so the order of the content list decides this set. Tutorial marks,
  // level gates and difficulty are not looked at.
  for (int i = 0; i < placed; ++i) set[static_cast<size_t>(i)] = Point3(i, 0, 0);
  if (placed < kSlots) engine::Log::Error("{0} Day 1 Challenges Not Found!", placed);
  InstallSet(set);
}

bool cSponsorsManager::DisplaySponsorChallengeScreen() {
  // Once a set has an expiry, this only reports whether the page has news: the set has run out or
  // a challenge was finished. The flag is read here and not cleared.
  if (m_SponsorChallengeExpireTicks() != 0) return SponsorChallengeRefreshRequired() || m_bDisplayAtNextRequest;
  SetTutorialChallenges();
  return true;
}

// ---------------------------------------------------------------- progress

bool cSponsorsManager::GetRunChallengeData(bool bResetTotal) {
  cRunData* counters = cGameManager::CurrentRunData();
  if (!counters) return false;
  cRunData& run = *counters;
  const bool hasChallenges = HasChallenges();
  // The trace is written before the counters are used, because they may be cleared at the end of
  // this call.
  engine::Trace::Write("run_counters", {{"counters", run.CountersToJson()},
                                        {"challenges", hasChallenges},
                                        {"cleared", hasChallenges && !bResetTotal}});
  // Leaving here keeps the counters as they are, since there is no set to credit them to.
  if (!hasChallenges) return false;

  for (int slot = 0; slot < kSlots; ++slot) {
    // Skipping slots that were complete beforehand means the second check, after the addition,
    // only passes for a slot finished by this very call.
    if (IsChallengeComplete(slot)) continue;
    const sSponsorChallenge* challenge = ChallengeAt(slot);
    if (!challenge) continue;
    Point3& progress = *SlotAt(slot);
    // With progress 18 of 20 and a counter of 5 the sum of 23 is capped to 20. The saturating
    // addition keeps a huge counter from overflowing before the cap applies.
    progress.y = std::min(Saturate::Add(progress.y, CounterFor(challenge->m_ChallengeType, run)), challenge->m_Quantity);
    if (!IsChallengeComplete(slot)) continue;
    m_bDisplayAtNextRequest = true;
    // During play the set is stored at once and the bar is started; Update then shows the page
    // after kCompletedBarDelay. If two slots finish in one call, the bar holds the later one.
    if (RunInGameplay()) {
      StoreSetInPlayerRecord();
      if (cSponsorProgressScreen* bar = m_SponsorProgressScreen()) bar->SetProgressData(slot, true);
      m_bProgressBarIn = true;
      m_fTimeUntilSponsorProgressHides = kCompletedBarDelay;
    }
  }
  // Passing false clears the counters once they are credited. With true they stay, and a further
  // call would add the same counts again.
  if (!bResetTotal) run.ResetTotalChallengeData();
  return true;
}

void cSponsorsManager::AutoCompleteSponsorChallenge(int index) {
  const sSponsorChallenge* challenge = ChallengeAt(index);
  if (!challenge) return;
  SlotAt(index)->y = challenge->m_Quantity;
  // This call also credits the pending counters to the other slots and then clears them.
  GetRunChallengeData(false);
}

void cSponsorsManager::ResetChallenge(int challenge) {
  // Takes a challenge number from 1, unlike AutoCompleteSponsorChallenge, which takes a slot from
  // 0.
  Point3* slot = SlotAt(challenge - 1);
  if (!slot) return;
  slot->y = 0;
  StoreSetInPlayerRecord();
}

void cSponsorsManager::CheckObjectCollisionType(eChallengeTypes type) {
  cRunData* counters = cGameManager::CurrentRunData();
  if (!counters) return;
  // Only the run's counters change here, whether or not a slot has this kind; the progress follows
  // at the next GetRunChallengeData. Other kinds are ignored.
  switch (type) {
    case eChallengeTypes::TRUCK_UNDER_BARS: counters->AddTruckedUnderBar(); break;
    case eChallengeTypes::JUMP_OBSTACLES: counters->AddJumpedObstacle(); break;
    case eChallengeTypes::BEAT_MOVING_DUMMIES: counters->AddMovingDummySuccess(); break;
    case eChallengeTypes::BEAT_FALLING_DUMMIES: counters->AddFallingDummySuccess(); break;
    case eChallengeTypes::RUN_THROUGH_TIME_GATES: counters->AddTimeGateSuccess(); break;
    default: break;
  }
}

// ---------------------------------------------------------------- collection

bool cSponsorsManager::CheckWaitingToBeCollected() {
  if (!HasChallenges()) return false;
  std::vector<bool>& collected = m_vHasCollectedChallenge();
  std::vector<bool>& waiting = m_vWaitingToBeCollected();
  bool any = false;
  // The loop also stops at the end of the collected flags, as a stored record may hold fewer than
  // kSlots.
  for (int slot = 0; slot < kSlots && slot < static_cast<int>(collected.size()); ++slot) {
    if (IsChallengeComplete(slot) && !collected[static_cast<size_t>(slot)]) {
      // Flags are only raised here, not lowered; InstallSet clears them all with a new set.
      waiting[static_cast<size_t>(slot)] = true;
      any = true;
    }
  }
  return any;
}

// A finished but unpaid challenge blocks the replacement, because InstallSet would wipe its
// progress and flags and the reward would be lost. Asking also updates the waiting flags.
bool cSponsorsManager::CanReplaceSet() { return !CheckWaitingToBeCollected(); }

int cSponsorsManager::CheckChallengeWaitingCount() const {
  // Counts the flags as stored, so CheckWaitingToBeCollected has to run first for newly finished
  // challenges to be included.
  const std::vector<bool>& waiting = m_vWaitingToBeCollected();
  return static_cast<int>(std::count(waiting.begin(), waiting.end(), true));
}

bool cSponsorsManager::HasCompletedAllChallenges() const {
  const std::vector<bool>& collected = m_vHasCollectedChallenge();
  // An empty list of flags gives true as well.
  return std::all_of(collected.begin(), collected.end(), [](bool c) { return c; });
}

// ---------------------------------------------------------------- time

bool cSponsorsManager::SponsorChallengeRefreshRequired() const {
  // The exact moment of expiry counts as expired, and so does an expiry of 0 ticks.
  return DateTimeTicks::FromWallClock(LocalNow()) >= m_SponsorChallengeExpireTicks();
}

double cSponsorsManager::GetSponsorChallengeTimeRemaining() const {
  // In seconds, and negative once the expiry has passed.
  return static_cast<double>((m_SponsorChallengeExpireTime() - LocalNow()).count());
}

std::string_view cSponsorsManager::GetChallengeTimeRemainingString() {
  // The returned view points into this member, so it is only good until the next call, which
  // clears the text.
  m_TimeRemainingString.Clear();
  const auto span = m_SponsorChallengeExpireTime() - LocalNow();
  if (span.count() < 0) {
    m_TimeRemainingString.Append("0h : 0m");
    return m_TimeRemainingString.ToString();
  }
  // 3900 seconds make 1 whole hour and 65 whole minutes, of which the remainder by 60 leaves 5,
  // shown as "01h 05m".
  const auto hours = static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(span).count() % 24);
  const auto minutes = static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(span).count() % 60);
  auto twoDigits = [this](int value) {
    if (value < 10) m_TimeRemainingString.Append("0");
    m_TimeRemainingString.Append(value);
  };
  twoDigits(hours);
  m_TimeRemainingString.Append("h ");
  twoDigits(minutes);
  m_TimeRemainingString.Append("m");
  return m_TimeRemainingString.ToString();
}

void cSponsorsManager::ScheduleNotifications() {
  if (m_Notifications.empty()) return;
  // A reminder for an expiry already past would only fire at once.
  const double remaining = GetSponsorChallengeTimeRemaining();
  if (remaining < 1.0) return;
  // The check for an empty list at the top is what makes this index valid, as RandomIndex returns
  // 0 even for no entries.
  const cLocalNotificationContents& contents = m_Notifications[static_cast<size_t>(RandomIndex(static_cast<int>(m_Notifications.size())))];
  const int seconds = static_cast<int>(remaining);
  engine::Log::Info("[cSponsorsManager] (ScheduleNotifications) Reminder in {0} s: {1}", seconds, contents.m_NotificationTitle);
  if (cUserNotificationManager* notifications = Main::UserNotificationManager.get())
    notifications->ScheduleNotification(platform::Localisation::GetTranslation(contents.m_NotificationTitle),
                                        platform::Localisation::GetTranslation(contents.m_NotificationBody), seconds);
}

// ---------------------------------------------------------------- the in-run bar

void cSponsorsManager::StartProgressBarIn(float time) {
  // Here the time is the delay before the page shows, in StartProgressBarOut the time until it
  // hides. Both write the same countdown, so a later call replaces the one running.
  m_bProgressBarIn = true;
  m_fTimeUntilSponsorProgressHides = time;
}

void cSponsorsManager::StartProgressBarOut(float time) {
  m_bProgressBarOut = true;
  m_fTimeUntilSponsorProgressHides = time;
}

void cSponsorsManager::SponsorProgressTimer(bool active) {
  // Acts on the page at once and leaves the countdown alone. With everything collected there is
  // nothing to show, so even an active request hides the page.
  if (!active || HasCompletedAllChallenges()) cUIManager::Hide(cPage::ePage::OBJECTIVE_PROGRESS_SCREEN);
  else cUIManager::Show(cPage::ePage::OBJECTIVE_PROGRESS_SCREEN);
}

cSponsorProgressScreen* cSponsorsManager::m_SponsorProgressScreen() const { return Main::m_SponsorProgressScreen.get(); }
cSponsorChallengeScreen* cSponsorsManager::m_SponsorChallengeScreen() const { return Main::m_SponsorChallengeScreen.get(); }
cSponsorCompleteScreen* cSponsorsManager::m_SponsorCompleteScreen() const { return Main::m_SponsorCompleteScreen.get(); }

// ---------------------------------------------------------------- logos

void cSponsorsManager::GetRandomSponsorIcon(int slot) {
  if (slot < 0 || slot >= kSlots) return;
  const int count = static_cast<int>(m_SponsorIcons.size());
  // The first pass rejects logos shown by any slot, this one included; the second ignores this
  // slot's own. With three logos all on show, slot 0 finds none in the first pass and only its own
  // in the second, so it keeps it.
  auto unusedBy = [this](int logo, bool countThisSlot, int slotIndex) {
    for (int s = 0; s < kSlots; ++s)
      if ((countThisSlot || s != slotIndex) && m_currentImgSponsors[static_cast<size_t>(s)] == logo) return false;
    return true;
  };
  // A logo none of the three shows; with too few logos, one the other two do not show.
  std::vector<int> candidates;
  for (int logo = 0; logo < count; ++logo)
    if (unusedBy(logo, true, slot)) candidates.push_back(logo);
  if (candidates.empty())
    for (int logo = 0; logo < count; ++logo)
      if (unusedBy(logo, false, slot)) candidates.push_back(logo);
  if (candidates.empty()) {
    // With so few logos that the other slots show them all, a repeat is accepted; with none at all
    // the slot stays without one.
    m_currentImgSponsors[static_cast<size_t>(slot)] = count > 0 ? RandomIndex(count) : kNoLogo;
    return;
  }
  m_currentImgSponsors[static_cast<size_t>(slot)] = candidates[static_cast<size_t>(RandomIndex(static_cast<int>(candidates.size())))];
}

const cSponsorsManager::sSponsorLogo* cSponsorsManager::LogoOf(int slot) const {
  if (slot < 0 || slot >= kSlots) return nullptr;
  const int logo = m_currentImgSponsors[static_cast<size_t>(slot)];
  // kNoLogo and an index beyond the list both end as null, which callers have to check.
  if (logo < 0 || logo >= static_cast<int>(m_SponsorIcons.size())) return nullptr;
  return &m_SponsorIcons[static_cast<size_t>(logo)];
}

// ---------------------------------------------------------------- the remote list

void cSponsorsManager::onRemoteDataProcessed(const cRemoteData& remoteData, const std::string& crcName) {
  if (crcName != cTweakablesManager::kRemoteCRCName) return;
  const pugi::xml_node node = remoteData.GetNodeFromXML("tweakables");
  if (!node) return;
  const std::string text = remoteData.GetStringFromXml("SponsorChallenges", node, "");
  // An absent or empty value leaves the current list in force.
  if (text.empty()) return;
  // Slots store indices and look entries up on each use, so a change to an entry also applies to
  // the set in play. Pointers from ChallengeAt should not be held across this call.
  cSponsorChallengeList::ApplyOverride(text, m_SponsorChallenges);
}
