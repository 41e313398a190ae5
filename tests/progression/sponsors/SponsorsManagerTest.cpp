/*
 * Tests how the sponsors manager draws, times, describes and overrides its challenges, without any
 * page. A test usually puts in a small challenge list, sets up the player record, calls a draw or
 * a query, and reads the outcome from the record, the manager or the captured log. A drawn set has
 * three slots, one for each difficulty in the order easy, medium, hard, and each slot refers to
 * its challenge by its index in the list. The manager and the record therefore have to be read
 * together: an index in the record means something only with the list that was in place when it
 * was written.
 */
#include "progression/sponsors/cSponsorsManager.h"

#include "core/Main.h"
#include "core/save/DateTimeTicks.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/localisation/Localisation.h"
#include "progression/cTweakablesManager.h"
#include "progression/sponsors/cSponsorChallengeList.h"
#include "services/cRemoteDataManager.h"
#include "services/remote/cRemoteData.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Manager = cSponsorsManager;
using K = Manager::eChallengeTypes;
using D = Manager::eDifficulty;
using R = Manager::eRewardType;
using Player = cSaveDataComponent_Player::cSaveDataPlayer;
using namespace std::chrono;

// Whether any log line holds `part`; every line, for the failure message.
bool Logged(const LogCapture& log, std::string_view part) {
  // Matches any part of a line, so the callers do not depend on what else the log line says.
  return std::any_of(log.begin(), log.end(), [&](const auto& l) { return l.text.find(part) != std::string::npos; });
}
std::string All(const LogCapture& log) {
  std::string out;
  for (const auto& l : log) out += l.text + "\n";
  return out;
}

// The reward is fixed at 100 XP and the first-day flag is off; tests that care about either write
// the whole entry out.
Manager::sSponsorChallenge Entry(K kind, D difficulty, int quantity = 10, bool tutorial = false) {
  return {kind, quantity, difficulty, R::XP, 100, tutorial, false};
}

// A player record and the manager over a list of the test's own; the clock pinned.
class SponsorsManager : public ::testing::Test {
protected:
  void SetUp() override {
    // The content path comes first, because the language file below is given relative to it.
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    engine::Clock::SetFixed(kNow);
    platform::Localisation::LoadLanguage("localisation/English.json");  // the descriptions
    engine::Engine::BuildScope build;
    engine::GameObject::Create("SaveData")->AddComponent<cSaveDataComponent_Player>();
    manager = engine::GameObject::Create("SponsorManager")->AddComponent<Manager>();
    // A fixed seed makes the random draws the same on every run, so a failure can be repeated.
    manager->SeedRandom(7);
  }
  void TearDown() override { engine::Clock::UseReal(); }

  // Looked up again on each call and never stored, since a load can put a different record object
  // in place.
  Player& record() const { return *Main::SaveDataPlayer(); }
  // List and count must change together: the draw goes by the count, and entries past it are not
  // drawn.
  void UseList(std::vector<Manager::sSponsorChallenge> list) {
    manager->m_SponsorChallenges = std::move(list);
    manager->m_nSponsorChallengeCount = static_cast<int>(manager->m_SponsorChallenges.size());
  }
  // An empty slot has no entry behind it and reads as NONE, so tests can compare kinds without a
  // null check.
  K KindIn(int slot) const {
    const auto* challenge = manager->ChallengeAt(slot);
    return challenge ? challenge->m_ChallengeType : K::NONE;
  }
  // An easy and a hard challenge that are always drawable, and `medium` between them.
  void UseListWithMedium(K medium) {
    // Entry 0 goes to slot 0, the medium entry to slot 1 and the last to slot 2. With a single
    // candidate for each difficulty, the outcome of a draw is fixed.
    UseList({Entry(K::AVOID_TACKLES, D::EASY), Entry(medium, D::MEDIUM), Entry(K::SCORE_TOUCHDOWNS, D::HARD)});
  }
  // A negative number of seconds gives a set that has already expired.
  void SetExpiryIn(seconds fromNow) {
    record().SetSponsorChallengeExpireDate(DateTimeTicks::WallClock(engine::Clock::Now()) + fromNow);
  }

  static inline const system_clock::time_point kNow = sys_days{2026y / December / 29} + 8h + 30min;
  engine::Engine engine;
  Manager* manager = nullptr;
  LogCapture log;
};

TEST_F(SponsorsManager, TheAuthoredListHasADrawableChallengeForEveryDifficultyAndFourLogos) {
  // No list is put in here, so these checks run on the content the manager loaded for itself. Six
  // entries would be two for each difficulty.
  ASSERT_GE(manager->m_SponsorIcons.size(), 4u);
  EXPECT_FALSE(manager->m_Notifications.empty());
  ASSERT_GE(manager->m_SponsorChallenges.size(), 6u);
  manager->ResetTotalSponsorChallenges();  // a fresh player: level index 0, no stars
  for (int slot = 0; slot < 3; ++slot) EXPECT_NE(KindIn(slot), K::NONE) << "slot " << slot;
}

// One point next to a gate: the kind, the player's level index and stars, and whether the kind may
// be drawn there.
struct GateCase {
  const char* name;
  K kind;
  int levelIndex;
  int stars;
  bool offered;
};

// Lets gtest print the name of a case in place of its raw bytes. It must stay in the namespace of
// GateCase, because gtest finds it by argument lookup.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class DrawGate : public SponsorsManager, public ::testing::WithParamInterface<GateCase> {};

TEST_P(DrawGate, TheDrawOffersAGatedKindOnlyPastItsGate) {
  const GateCase& c = GetParam();
  record().m_nLevelUnlockedIndex = c.levelIndex;
  record().m_nStarsCollected = c.stars;
  UseListWithMedium(c.kind);
  // The direct question and the real draw are both checked, since they have to agree.
  EXPECT_EQ(manager->CanSelectChallenge(c.kind), c.offered);
  manager->ResetTotalSponsorChallenges();
  // The gated kind is the only medium candidate, so a refusal leaves slot 1 empty and nothing
  // takes its place.
  EXPECT_EQ(KindIn(1), c.offered ? c.kind : K::NONE);
}

// The cases sit on both sides of each limit: the truck kind opens at level index 32 and not at 31,
// and the star kind is offered up to 218 stars and not at 219. The names become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(SponsorsManager, DrawGate,
                         ::testing::Values(GateCase{"TruckFromIndex32", K::TRUCK_UNDER_BARS, 32, 0, true},
                                           GateCase{"NoTruckAtIndex31", K::TRUCK_UNDER_BARS, 31, 0, false},
                                           GateCase{"StarsAt218", K::EARN_STARS, 0, 218, true},
                                           GateCase{"NoStarsAt219", K::EARN_STARS, 0, 219, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SponsorsManager, ADrawHoldsThreeDistinctKindsAndNeverATutorialOrNoneEntry) {
  // Every difficulty offers the same three kinds, so only the draw keeps them apart.
  std::vector<Manager::sSponsorChallenge> list;
  // Each difficulty gets five entries: three that may be drawn, one tutorial entry and one of kind
  // NONE.
  for (D d : {D::EASY, D::MEDIUM, D::HARD}) {
    for (K k : {K::AVOID_TACKLES, K::TOTAL_POINT_SCORE, K::SCORE_TOUCHDOWNS}) list.push_back(Entry(k, d));
    list.push_back(Entry(K::RUSH_YARDS, d, 10, true));
    list.push_back(Entry(K::NONE, d));
  }
  UseList(list);
  // One draw could come out distinct by luck: three independent picks from three kinds differ in 6
  // of 27 cases. Forty draws in a row make that practically impossible.
  for (int draw = 0; draw < 40; ++draw) {
    manager->ResetTotalSponsorChallenges();
    std::set<K> kinds;
    for (int slot = 0; slot < 3; ++slot) {
      const auto* challenge = manager->ChallengeAt(slot);
      ASSERT_NE(challenge, nullptr);
      // The numeric value of the difficulty is also the slot number, 0 for easy up to 2 for hard.
      EXPECT_EQ(static_cast<int>(challenge->m_Difficulty), slot);
      EXPECT_FALSE(challenge->m_TutorialChallenge);
      kinds.insert(challenge->m_ChallengeType);
    }
    // The set drops duplicates, so a size of 3 means that all three kinds differ.
    EXPECT_EQ(kinds.size(), 3u) << "draw " << draw;
    EXPECT_FALSE(kinds.contains(K::NONE));
  }
}

TEST_F(SponsorsManager, TheDrawPutsItsKindsFirstOnTheRecentListSlotTwoNewest) {
  record().m_nRecentSponsorChallengeTypes = {6, 9, -1, -1, -1};
  UseListWithMedium(K::RUSH_YARDS);
  manager->ResetTotalSponsorChallenges();
  // The list keeps five places. The three new kinds go in front, from slot 2 (13) over slot 1 (4)
  // to slot 0 (0), then 6 and 9 move back and the old -1 places fall off the end.
  EXPECT_EQ(record().m_nRecentSponsorChallengeTypes, (std::vector<int32_t>{13, 4, 0, 6, 9}));
  EXPECT_EQ(manager->m_CurrentSponsorChallengesFlags,
            Manager::KindBit(K::AVOID_TACKLES) | Manager::KindBit(K::RUSH_YARDS) | Manager::KindBit(K::SCORE_TOUCHDOWNS));
}

TEST_F(SponsorsManager, TheDrawPrefersKindsOutsideTheLastSetAndTheRecentOnes) {
  // Easy: avoid tackles (in the last set), score (recent), rush yards (neither).
  UseList({Entry(K::AVOID_TACKLES, D::EASY), Entry(K::TOTAL_POINT_SCORE, D::EASY), Entry(K::RUSH_YARDS, D::EASY),
           Entry(K::AVOID_TACKLES, D::MEDIUM), Entry(K::SCORE_TOUCHDOWNS, D::HARD)});
  for (int draw = 0; draw < 20; ++draw) {
    // Both lists are written again in every round, because the draw itself replaces them. The last
    // set names entries 0, 3 and 4, which are the avoid tackles and touchdown kinds.
    record().GetSponsorChallenges() = {Point3(0, 0, 0), Point3(3, 0, 0), Point3(4, 0, 0)};
    record().m_nRecentSponsorChallengeTypes = {static_cast<int>(K::TOTAL_POINT_SCORE), -1, -1, -1, -1};
    manager->ResetTotalSponsorChallenges();
    // Of the three easy candidates, only rush yards is neither in the last set nor on the recent
    // list, so the result is the same whatever the random numbers are.
    EXPECT_EQ(KindIn(0), K::RUSH_YARDS);
    // Medium's only candidate was in the last set: it is drawn all the same.
    EXPECT_EQ(KindIn(1), K::AVOID_TACKLES);
  }
}

TEST_F(SponsorsManager, ADrawExpires1440MinutesOnAndStartsEverySlotAfresh) {
  UseListWithMedium(K::RUSH_YARDS);
  // Flags left over from an earlier set, which the draw must clear along with the progress.
  record().GetChallengeCompleted() = {true, true, false};
  record().GetChallengeWaitingToBeCollected() = {false, false, true};
  ASSERT_TRUE(manager->SponsorChallengeRefreshRequired()) << "no expiry stored: a fresh player draws";
  manager->ResetTotalSponsorChallenges();
  // The expiry is stored as wall-clock time, so the pinned time is converted in the same way
  // before the comparison.
  const auto local = DateTimeTicks::WallClock(kNow);
  EXPECT_EQ(record().GetCurrentSponsorChallengeExpireDate(), local + minutes(1440));
  // 1440 minutes are 86400 seconds, and all of them are left because the clock has not moved.
  EXPECT_EQ(manager->GetSponsorChallengeTimeRemaining(), 1440.0 * 60.0);
  EXPECT_EQ(record().GetChallengeCompleted(), std::vector<bool>(3, false));
  EXPECT_EQ(record().GetChallengeWaitingToBeCollected(), std::vector<bool>(3, false));
  EXPECT_TRUE(manager->HasChallenges());
  engine::Clock::SetFixed(kNow + minutes(1439));
  EXPECT_FALSE(manager->SponsorChallengeRefreshRequired());
  // The exact moment of expiry already counts as expired; one minute earlier the set was still
  // good.
  engine::Clock::SetFixed(kNow + minutes(1440));
  EXPECT_TRUE(manager->SponsorChallengeRefreshRequired());
}

TEST_F(SponsorsManager, TheTimeLeftShowsHoursWithinTheDayAndMinutes) {
  struct Case {
    seconds left;
    const char* text;
  } cases[] = {{24h + 2h + 5min, "02h 05m"}, {5h + 7min + 30s, "05h 07m"}, {59s, "00h 00m"}, {-1min, "0h : 0m"}};
  // Whole days are dropped, so 26 h 5 min shows as 02h 05m, and seconds are cut off, so 59 s shows
  // as 00h 00m. A time already past gets a text with a different layout.
  for (const Case& c : cases) {
    SetExpiryIn(c.left);
    EXPECT_EQ(manager->GetChallengeTimeRemainingString(), c.text) << c.left.count() << " s";
  }
}

TEST_F(SponsorsManager, TheReminderIsScheduledForTheExpiryOnlyWhileTimeRemains) {
  SetExpiryIn(3h);
  manager->OnApplicationPause(true);
  // Three hours are 3 * 3600 = 10800 seconds.
  EXPECT_TRUE(Logged(log, "Reminder in 10800 s")) << All(log);
  // Without this the line from the first pause would still be found by the last check.
  log.clear();
  SetExpiryIn(-10min);
  manager->OnApplicationPause(true);
  // Coming back from the pause must not schedule a reminder either.
  manager->OnApplicationPause(false);
  EXPECT_FALSE(Logged(log, "Reminder in")) << All(log);
}

TEST_F(SponsorsManager, TheRemoteOverrideReplacesCheckedEntriesAndPassesOverBadOnes) {
  UseList({Entry(K::AVOID_TACKLES, D::EASY), Entry(K::AVOID_TACKLES, D::MEDIUM),
           {K::SCORE_TOUCHDOWNS, 5, D::HARD, R::SurgePoints, 4, false, false}});
  cRemoteData set(cTweakablesManager::kRemoteCRCName, cRemoteData::eFileType::XML);
  // Bad entries: an index past the end, an unknown kind, no quantity, not a number, too few fields.
  set.SetData(
      "<tweakables><SponsorChallenges>"
      "9,1,5,false,false|1,42,5,false,false|1,3,0,false,false|x,3,5,false,false|1,3,5|"
      "2,7,3,true,false|3,13,2,True,true"
      "</SponsorChallenges></tweakables>");
  // The data goes in through the remote data manager and not straight to the sponsors manager, so
  // this also shows that the manager is listening for it.
  cRemoteDataManager::NotifyRemoteDataProcessed(set, cTweakablesManager::kRemoteCRCName);

  // An override entry at index 3, just past the three in the list, is appended, while index 9
  // would leave a gap and is passed over.
  ASSERT_EQ(manager->m_SponsorChallenges.size(), 4u);
  // The override fields are index, kind, quantity, tutorial flag and first-day flag, so
  // 2,7,3,true,false turns entry 2 into kind 7 with quantity 3.
  const auto& changed = manager->m_SponsorChallenges[2];
  EXPECT_EQ(changed.m_ChallengeType, K::EARN_STARS);
  EXPECT_EQ(changed.m_Quantity, 3);
  EXPECT_TRUE(changed.m_TutorialChallenge);
  EXPECT_FALSE(changed.m_Day1Challenge);
  // Difficulty and reward are not part of the override and keep the values that entry 2 had
  // before.
  EXPECT_EQ(changed.m_Difficulty, D::HARD);
  EXPECT_EQ(changed.m_RewardType, R::SurgePoints);
  EXPECT_EQ(changed.m_RewardAmount, 4);
  const auto& appended = manager->m_SponsorChallenges[3];
  EXPECT_EQ(appended.m_ChallengeType, K::SCORE_TOUCHDOWNS);
  EXPECT_FALSE(appended.m_TutorialChallenge) << "the flags compare case and all";
  EXPECT_TRUE(appended.m_Day1Challenge);
  EXPECT_EQ(manager->m_nSponsorChallengeCount, 3) << "an appended entry is never drawn";
  // Apart from the one with index 9 and the one whose index is not a number, the bad entries all
  // aim at entry 1, so an unchanged entry 1 shows that they were refused whole.
  EXPECT_EQ(manager->m_SponsorChallenges[1].m_ChallengeType, K::AVOID_TACKLES) << "bad entries change nothing";
  EXPECT_EQ(manager->m_SponsorChallenges[1].m_Quantity, 10);
}

TEST_F(SponsorsManager, AnotherSetOrAnEmptyOverrideChangesNothing) {
  UseListWithMedium(K::RUSH_YARDS);
  const auto before = manager->m_SponsorChallenges[1].m_ChallengeType;
  cRemoteData other("config", cRemoteData::eFileType::XML);
  other.SetData("<tweakables><SponsorChallenges>1,7,3,false,false</SponsorChallenges></tweakables>");
  // The entry itself is valid, so the name of the set is the only thing that can turn it away.
  manager->onRemoteDataProcessed(other, "config");
  cRemoteData empty(cTweakablesManager::kRemoteCRCName, cRemoteData::eFileType::XML);
  empty.SetData("<tweakables><SponsorChallenges></SponsorChallenges></tweakables>");
  manager->onRemoteDataProcessed(empty, cTweakablesManager::kRemoteCRCName);
  EXPECT_EQ(manager->m_SponsorChallenges[1].m_ChallengeType, before);
}

TEST_F(SponsorsManager, TheKindsMaskHasOneBitPerKindHoweverManySlotsNameIt) {
  UseListWithMedium(K::RUSH_YARDS);
  // A fresh record names entry 0 three times.
  EXPECT_EQ(manager->KindsMaskOf(record().GetSponsorChallenges()), Manager::KindBit(K::AVOID_TACKLES));
  // Entry 1 is named twice but sets its bit once; adding the bits up in place of combining them
  // would give a different mask.
  EXPECT_EQ(manager->KindsMaskOf({Point3(0, 0, 0), Point3(1, 0, 0), Point3(1, 0, 0)}),
            Manager::KindBit(K::AVOID_TACKLES) | Manager::KindBit(K::RUSH_YARDS));
}

TEST_F(SponsorsManager, ADifficultyWithNoCandidateIsLeftEmptyAndCountsAsCollected) {
  UseList({Entry(K::AVOID_TACKLES, D::EASY), Entry(K::SCORE_TOUCHDOWNS, D::HARD)});
  manager->ResetTotalSponsorChallenges();
  // Difficulty 1 is medium, which this list leaves out.
  EXPECT_TRUE(Logged(log, "No challenge can be drawn for difficulty 1")) << All(log);
  // The slot holds a marker in place of an index, and the queries by slot below must cope with it.
  EXPECT_EQ(record().GetSponsorChallenges()[1].x, Manager::kNoChallenge);
  EXPECT_EQ(manager->GetChallengeDescription(1), "");
  EXPECT_FALSE(manager->IsChallengeComplete(1));
  // An empty slot is marked as collected from the start, so that it can never hold up the check
  // for a finished set. The other two slots are still open, hence the false below.
  EXPECT_TRUE(record().GetChallengeCompleted()[1]);
  EXPECT_FALSE(manager->HasCompletedAllChallenges());
  // Only the two drawn kinds go on the recent list; the empty slot adds nothing.
  EXPECT_EQ(record().m_nRecentSponsorChallengeTypes, (std::vector<int32_t>{13, 0, -1, -1, -1}));
  UseList({});
  manager->ResetTotalSponsorChallenges();  // nothing at all to draw
  EXPECT_FALSE(manager->HasChallenges());
}

TEST_F(SponsorsManager, AQuantityOfZeroReadsAsMetWithoutADivision) {
  UseList({Entry(K::AVOID_TACKLES, D::EASY, 0), Entry(K::RUSH_YARDS, D::MEDIUM, 10),
           Entry(K::SCORE_TOUCHDOWNS, D::HARD, 4)});
  record().GetSponsorChallenges() = {Point3(0, 0, 0), Point3(1, 2, 0), Point3(2, 1, 0)};
  EXPECT_FLOAT_EQ(manager->GetChallengeProgressNormalised(1), 1.0f);
  EXPECT_FLOAT_EQ(manager->GetChallengeLastSeenProgressNormalised(1), 1.0f);
  // A progress of 0 already meets a quantity of 0, so slot 0 is complete and drops out of the
  // search for the closest one.
  EXPECT_TRUE(manager->IsChallengeComplete(0));
  EXPECT_EQ(manager->GetChallengeClosestToComplete(), 2) << "25 % beats 20 %; the met one is out";
}

TEST_F(SponsorsManager, TheLogoSearchEndsWithFewerThanFourLogos) {
  // There are three slots, so even five logos can give no more than three different ones.
  struct Case {
    size_t logos;
    size_t distinct;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 3}};
  for (const Case& c : cases) {
    // All the logos share one name, so they can be told apart only by index, which is what the set
    // below collects.
    manager->m_SponsorIcons.assign(c.logos, {"S", {}, {}});
    manager->m_currentImgSponsors = {Manager::kNoLogo, Manager::kNoLogo, Manager::kNoLogo};
    std::set<int> shown;
    // From the second round on the slots already hold logos, so a short list leaves a pick little
    // or nothing new. A search that insisted on a new logo would never return.
    for (int round = 0; round < 3; ++round)
      for (int slot = 0; slot < 3; ++slot) manager->GetRandomSponsorIcon(slot);
    // Slots without a logo do not count, which is how zero logos give zero distinct ones.
    for (int logo : manager->m_currentImgSponsors)
      if (logo != Manager::kNoLogo) shown.insert(logo);
    EXPECT_EQ(shown.size(), c.distinct) << c.logos << " logos";
  }
}

TEST_F(SponsorsManager, DescriptionsShowTheQuantityAndKindsWithoutATermShowNothing) {
  // The middle entry is of a kind that has no text to show, and its description must come out
  // empty while its neighbours keep theirs.
  UseList({Entry(K::AVOID_TACKLES, D::EASY, 12), Entry(K::SHOWBOAT_FOR_SECONDS, D::MEDIUM, 5),
           Entry(K::SCORE_TOUCHDOWNS, D::HARD, 3)});
  record().GetSponsorChallenges() = {Point3(0, 0, 0), Point3(1, 0, 0), Point3(2, 0, 0)};
  EXPECT_EQ(manager->GetChallengeDescription(0), "Avoid 12 tackles");
  EXPECT_EQ(manager->GetChallengeDescription(1), "");
  EXPECT_EQ(manager->GetChallengeDescription(2), "Score 3 touchdowns");
}

TEST_F(SponsorsManager, TheSetAndItsFlagsAreReadFromTheRecordThatIsThereNow) {
  UseListWithMedium(K::RUSH_YARDS);
  manager->ResetTotalSponsorChallenges();
  // A load puts a new record in place of the old one, whole.
  auto loaded = std::make_unique<Player>();
  // The loaded set is complete and collected in all three slots, which differs from the freshly
  // drawn one in every flag.
  loaded->GetSponsorChallenges() = {Point3(0, 10, 10), Point3(1, 10, 10), Point3(2, 10, 10)};
  loaded->GetChallengeCompleted() = {true, true, true};
  // The move hands the new record over. A manager that still held on to the old record or its
  // lists would fail the checks that follow.
  ASSERT_TRUE(Main::SaveDataComponentPlayer->ObjectToSaveData(std::move(loaded)));
  EXPECT_TRUE(manager->HasCompletedAllChallenges());
  EXPECT_FALSE(manager->CheckWaitingToBeCollected()) << "collected challenges never wait again";
  EXPECT_EQ(manager->CheckChallengeWaitingCount(), 0);
}

TEST_F(SponsorsManager, TheTutorialAndFirstDaySetsTakeTheirEntriesInListOrder) {
  // The tutorial entries are at index 1 and 3, with ordinary entries around them.
  UseList({Entry(K::AVOID_TACKLES, D::EASY), Entry(K::RUSH_YARDS, D::MEDIUM, 10, true),
           Entry(K::SCORE_TOUCHDOWNS, D::HARD), Entry(K::TOTAL_POINT_SCORE, D::EASY, 10, true)});
  EXPECT_TRUE(manager->DisplaySponsorChallengeScreen()) << "no expiry: the tutorial set goes in";
  // The tutorial entries fill the slots in list order and not by difficulty, so the easy entry 3
  // lands in slot 1. Entry 0, which is not a tutorial one, takes the last slot.
  EXPECT_EQ(record().GetSponsorChallenges(), (std::vector<Point3>{Point3(1, 0, 0), Point3(3, 0, 0), Point3(0, 0, 0)}));
  EXPECT_TRUE(Logged(log, "2 Tutorials Challenges Not Found!")) << All(log);
  EXPECT_NE(manager->m_SponsorChallengeExpireTicks(), 0);
  // With the flag cleared and an expiry now stored, nothing is left that asks for the screen.
  manager->m_bDisplayAtNextRequest = false;
  EXPECT_FALSE(manager->DisplaySponsorChallengeScreen());
  manager->SetDay1Challenges();
  EXPECT_EQ(record().GetSponsorChallenges(), (std::vector<Point3>{Point3(0, 0, 0), Point3(1, 0, 0), Point3(2, 0, 0)}));
}

TEST_F(SponsorsManager, TheContentReaderLeavesOutEntriesItCannotUse) {
  // The second entry has an unknown kind and the third a quantity of 0, so only the first and the
  // last can be used.
  const nlohmann::json content = {
      {"challenges",
       {{{"kind", "AVOID_TACKLES"}, {"quantity", 5}, {"difficulty", "EASY"}, {"reward", "XP"}, {"amount", 100}},
        {{"kind", "FLY"}, {"quantity", 5}, {"difficulty", "EASY"}, {"reward", "XP"}},
        {{"kind", "RUSH_YARDS"}, {"quantity", 0}, {"difficulty", "HARD"}, {"reward", "XP"}},
        {{"kind", "EARN_STARS"}, {"quantity", 2}, {"difficulty", "HARD"}, {"reward", "SurgePoints"}, {"amount", 3},
         {"tutorial", true}}}},
      {"logos", {{{"name", "A"}, {"colour", "#FF0000"}}}}};
  ASSERT_TRUE(cSponsorChallengeList::Read(content, *manager));
  ASSERT_EQ(manager->m_SponsorChallenges.size(), 2u);
  // Entries that are left out leave no gap: the fourth one in the content becomes entry 1 of the
  // list.
  EXPECT_EQ(manager->m_SponsorChallenges[1].m_ChallengeType, K::EARN_STARS);
  EXPECT_EQ(manager->m_SponsorChallenges[1].m_RewardType, R::SurgePoints);
  EXPECT_TRUE(manager->m_SponsorChallenges[1].m_TutorialChallenge);
  ASSERT_EQ(manager->m_SponsorIcons.size(), 1u);
  // The colour is given as two hex digits for each channel, and FF becomes 1.0.
  EXPECT_FLOAT_EQ(manager->m_SponsorIcons[0].m_Colour.r, 1.0f);
  // Content whose top level is an array and not an object is refused as a whole.
  EXPECT_FALSE(cSponsorChallengeList::Read(nlohmann::json::array(), *manager));
}

}  // namespace
