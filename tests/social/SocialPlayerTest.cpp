/*
 * Exercises the score, identity and ordering rules of a social player against a registry with two
 * tables: "Main" with one cell and "Weekly" with three. Friends are plain local values, while Me
 * comes from the registry, so the tests can show where the two are treated differently. Score
 * updates go into a table's cell and its highscore separately, and the returned result tells which
 * of them moved. The last test covers the update rules of the stored game data and needs no
 * registry.
 */
#include "social/cSocialPlayerManager.h"

#include "core/Main.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

namespace {

using R = eSetScoreResult;

// A registry over the given definitions, woken as the scene wakes it.
class SocialPlayers : public ::testing::Test {
protected:
  void Wake(std::vector<cLeaderboardModes> modes) {
    engine::Engine::BuildScope build;
    registry = engine::GameObject::Create("SocialPlayerManager")->AddComponent<cSocialPlayerManager>();
    // The tables are assigned while the build scope is still open, so they are in place by the
    // time it closes at the end of this function.
    registry->m_LeaderboardModes = std::move(modes);
  }
  void SetUp() override { Wake({cLeaderboardModes("Main", false, 1), cLeaderboardModes("Weekly", true, 3)}); }

  cSocialPlayer Friend(const std::string& id = "f1") { return cSocialPlayer(SOCIAL_FACEBOOK, id, "Ann", "Lee", nullptr); }

  engine::Engine engine;
  cSocialPlayerManager* registry = nullptr;
};

TEST_F(SocialPlayers, AHistoryMergeTakesBetterValuesAndReportsTheHighscore) {
  auto p = Friend();
  EXPECT_EQ(p.SetScore(500, "Main", 0, 3, 7, true, false), R::HIGHSCORE_UPDATED);
  EXPECT_EQ(*p.GetScoreCell("Main", 0), (cSocialPlayerScores{500, 3, 7}));
  // The highscore never takes a rank while its own is unset.
  EXPECT_EQ(*p.GetHighscoreCell("Main"), (cSocialPlayerScores{500, 3, -1}));
  EXPECT_EQ(p.SetScore(500, "Main", 0, 3, 7, true, false), R::NO_CHANGE);
  // The score ties at 500, but rank 5 beats the stored 7, since a smaller rank is better. Only the
  // cell changes, so the result is SCORE_UPDATED and the highscore keeps its rank of -1.
  EXPECT_EQ(p.SetScore(500, "Main", 0, 3, 5, true, false), R::SCORE_UPDATED);
  EXPECT_EQ(p.GetRank("Main", 0), 5);
  EXPECT_EQ(*p.GetHighscoreCell("Main"), (cSocialPlayerScores{500, 3, -1}));
}

TEST_F(SocialPlayers, AdditionalDataReplacesUnsetOrSmallerButTheHighscoreOnlyTakesPositives) {
  auto p = Friend();
  // A score of 0 equals the empty cell's, so the change reported comes from the additional data: 0
  // replaces the unset -1 in the cell, but is not positive and so stays out of the highscore.
  EXPECT_EQ(p.SetScore(0, "Main", 0, 0, -1, true, false), R::SCORE_UPDATED);
  EXPECT_EQ(p.GetScoreCell("Main", 0)->m_AdditionalData, 0);
  EXPECT_EQ(p.GetHighscoreCell("Main")->m_AdditionalData, -1);

  auto q = Friend("f2");
  struct Case { int data; int stored; };
  // The cases build on each other in one cell: -5 goes in because -1 means unset, -3 is larger
  // than -5 and replaces it, and -7 is smaller than -3 and is dropped.
  for (const Case c : {Case{-5, -5}, Case{-3, -3}, Case{-7, -3}}) {
    q.SetScore(0, "Main", 0, c.data, -1, false, false);
    EXPECT_EQ(q.GetScoreCell("Main", 0)->m_AdditionalData, c.stored) << c.data;
  }
}

TEST_F(SocialPlayers, AWeeklyHoldComparesWithoutWritingAndSaysNoChangeWhenNothingMoved) {
  auto& me = *registry->GetMe();
  // The last argument is the hold. 900 reaches the highscore, while weekly cell 0 stays at 0.
  EXPECT_EQ(me.SetScore(900, "Weekly", 0, -1, -1, true, true), R::HIGHSCORE_UPDATED);
  EXPECT_EQ(me.GetScore("Weekly", 0), 0);
  EXPECT_EQ(me.GetHighscore("Weekly"), 900);
  // A lower score is "better" than the held empty cell, yet nothing at all changes.
  EXPECT_EQ(me.SetScore(400, "Weekly", 0, -1, -1, true, true), R::NO_CHANGE);
  EXPECT_EQ(me.GetScore("Weekly", 0), 0);
  // A friend's score from the service is written whatever the hold says.
  auto p = Friend();
  EXPECT_EQ(p.SetScoreFromExternalSource(400, "Weekly", 0, -1, -1, true, true), R::HIGHSCORE_UPDATED);
  EXPECT_EQ(p.GetScore("Weekly", 0), 400);
}

TEST_F(SocialPlayers, MissingTablesAndSlotsReadZeroAndMergeNothing) {
  auto p = Friend();
  EXPECT_EQ(p.GetRank("None", 0), 0);
  EXPECT_EQ(p.GetScore("Main", -1), 0);
  // "Main" has a single cell, so index 1 is the first one past its end.
  EXPECT_EQ(p.GetScore("Main", 1), 0);
  EXPECT_EQ(p.SetScore(10, "main", 0, -1, -1, true, false), R::NO_CHANGE);  // tables match case exactly
  EXPECT_EQ(p.SetHighscore(10, "None", -1, -1), R::NO_CHANGE);
  // The registry does find a mode for "main", so a mode that is not null does not prove that a
  // player's tables accept the same spelling.
  EXPECT_NE(registry->GetLeaderboardMode("main"), nullptr);
}

TEST_F(SocialPlayers, TheWeeklyShiftMovesWholeCellsBackAWeekAtATime) {
  auto p = Friend();
  p.ForceScoreUpdate(30, "Weekly", 0, 3, 1);
  p.ForceScoreUpdate(20, "Weekly", 1, 2, 2);
  p.ForceScoreUpdate(10, "Weekly", 2, 1, 3);
  // The last processed week is 0, so going to week 2 shifts by two: cell 0 lands in cell 2, the
  // old cells 1 and 2 drop off the end, and cells 0 and 1 become empty.
  p.MoveAlongWeeklyScores("Weekly", 2);
  EXPECT_EQ(*p.GetScoreCell("Weekly", 0), cSocialPlayerScores{});
  EXPECT_EQ(*p.GetScoreCell("Weekly", 1), cSocialPlayerScores{});
  EXPECT_EQ(*p.GetScoreCell("Weekly", 2), (cSocialPlayerScores{30, 3, 1}));
  EXPECT_EQ(p.GetLastProcessedWeek(), 0);  // the caller records the week
  p.SetLastProcessedWeek(5);
  p.ForceScoreUpdate(7, "Weekly", 0, -1, -1);
  // The recorded week is already 5, so the distance is zero and the 7 stays in cell 0.
  p.MoveAlongWeeklyScores("Weekly", 5);
  EXPECT_EQ(p.GetScore("Weekly", 0), 7);
}

TEST_F(SocialPlayers, IdentitiesListEachOthersIdsAndKeepTheFirstReport) {
  auto p = Friend("A");
  p.AddSocialAccount(SOCIAL_NATIVE, "B", "bee", "bee", nullptr);
  // A second report for a connected service is ignored: the id remains "B", and "C" enters no
  // list.
  p.AddSocialAccount(SOCIAL_NATIVE, "C", "sea", "sea", nullptr);
  EXPECT_EQ(p.GetId(SOCIAL_NATIVE), "B");
  EXPECT_EQ(p.GetFullName(SOCIAL_NATIVE), "bee");
  EXPECT_EQ(*p.GetAdditionalIDsForService(SOCIAL_FACEBOOK), std::vector<std::string>{"B"});
  EXPECT_EQ(*p.GetAdditionalIDsForService(SOCIAL_NATIVE), std::vector<std::string>{"A"});
  p.RemoveSocialAccount(SOCIAL_NATIVE);
  EXPECT_TRUE(p.CheckForAdditionalID("B"));
  EXPECT_EQ(p.GetFullName(SOCIAL_NATIVE), "");
  struct Case { const char* first; const char* last; const char* full; };
  for (const Case c : {Case{"Ann", "Ann", "Ann"}, Case{"Ann", "Lee", "Ann Lee"}})
    EXPECT_EQ(cSocialPlayerData("x", c.first, c.last, nullptr, false).FullName(), c.full);
  auto& me = *registry->GetMe();
  me.RemoveSocialAccount(SOCIAL_SELF);
  EXPECT_TRUE(me.IsConnectedToSocialService(SOCIAL_SELF));
}

TEST_F(SocialPlayers, TiesPutMeFirstOrLastWhicheverSideMeIsOn) {
  auto me = registry->GetMe().get();
  auto p = Friend();
  const auto first = cSocialPlayer::SortByAllTimeHighscore("Main", eEqualResult::ME_FIRST, true);
  const auto last = cSocialPlayer::SortByAllTimeHighscore("Main", eEqualResult::ME_LAST, true);
  // -1 means the first argument sorts ahead. Swapping the arguments has to flip the sign, and a
  // player compared with itself has to give 0, or a sort could not rely on the order.
  EXPECT_EQ(first.Compare(me, &p), -1);
  EXPECT_EQ(first.Compare(&p, me), 1);
  EXPECT_EQ(last.Compare(me, &p), 1);
  EXPECT_EQ(last.Compare(&p, me), -1);
  EXPECT_EQ(last.Compare(me, me), 0);
  p.SetHighscore(5, "Main", -1, -1);
  EXPECT_EQ(last.Compare(me, &p), 1);
  EXPECT_EQ(cSocialPlayer::SortByAllTimeHighscore("Main", eEqualResult::ME_FIRST, false).Compare(me, &p), -1);
}

TEST(SocialPlayerGameData, UpdateRulesWriteOnlyWhenTheyHold) {
  struct Case { int value; int rule; int kept; };
  // Every case starts from a stored 3. Rule 0 writes regardless, rule 1 only a larger value, rule
  // 2 only a smaller one. The rule is kept as an int so that 7, which matches none of them, can be
  // tried: it writes nothing.
  for (const Case c : {Case{5, 0, 5}, Case{5, 1, 5}, Case{1, 1, 3}, Case{5, 2, 3}, Case{1, 2, 1}, Case{5, 7, 3}}) {
    cSocialPlayerGameData data;
    data.UpdateHighestLevel(3, cSocialPlayerGameData::eUpdateDataRules::ALWAYS);
    data.UpdateHighestLevel(c.value, static_cast<cSocialPlayerGameData::eUpdateDataRules>(c.rule));
    EXPECT_EQ(data.GetHighestLevel(), c.kept) << c.value << " rule " << c.rule;
  }
}

}  // namespace
