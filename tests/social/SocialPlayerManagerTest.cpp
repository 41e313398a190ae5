/*
 * Checks the registry of social players: a friends list that starts with Me, and a separate global
 * list for the native service. Reports arrive through AddSocialPlayer as dictionaries, are checked
 * for their keys, and then join Me, a player who already lists the ID, or a new player. The tests
 * read the result back by index, ID or service and follow it through removals, merges, sorts and
 * scores. Positions in the friends list matter, since sorting reorders the list that the index
 * lookups read.
 */
#include "social/cSocialPlayerManager.h"

#include "core/Base64.h"
#include "core/Main.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

namespace {

using Dict = std::map<std::string, std::string>;

std::string PngBase64(int width, int height) {
  const std::vector<engine::Color32> pixels(static_cast<size_t>(width * height), engine::Color32(10, 20, 30, 255));
  return Base64::Encode(engine::PngFile::Encode(width, height, pixels));
}

class SocialRegistry : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Engine::BuildScope build;
    registry = engine::GameObject::Create("SocialPlayerManager")->AddComponent<cSocialPlayerManager>();
    registry->m_DefaultPlayerTexture = defaultPicture;
  }
  // The final true marks the report as being about Me. The avatar key is sent even when empty,
  // because a report without it throws.
  void SignInNatively(const std::string& avatar = "") {
    registry->AddSocialPlayer(SOCIAL_NATIVE, {{"id", "g-me"}, {"username", "Sam"}, {"avatar", avatar}}, true);
  }
  void AddFriend(const std::string& id, const std::string& installed = "true") {
    registry->AddSocialPlayer(SOCIAL_FACEBOOK,
                              {{"id", id}, {"first_name", "F" + id}, {"last_name", "L"}, {"installed", installed}},
                              false);
  }

  // Declared first so that it is destroyed last. The registry pointer below refers to a component
  // on one of its objects and owns nothing.
  engine::Engine engine;
  std::shared_ptr<engine::Texture2D> defaultPicture = std::make_shared<engine::Texture2D>(4, 4);
  cSocialPlayerManager* registry = nullptr;
};

TEST_F(SocialRegistry, WakesWithMeAloneInTheFriendsList) {
  EXPECT_EQ(Main::SocialPlayerManager.get(), registry);
  ASSERT_EQ(registry->GetNumberOfSocialPlayers(), 1);
  const auto& me = registry->GetMe();
  EXPECT_EQ(registry->GetPlayerAtIndex(0), me);
  EXPECT_EQ(me->GetId(SOCIAL_SELF), "Me");
  EXPECT_EQ(me->GetFirstName(SOCIAL_SELF), "Me");
  EXPECT_EQ(registry->GetNumberOfSocialPlayersForSocialService(SOCIAL_FACEBOOK), 0);
  EXPECT_EQ(registry->GetPlayerAtIndex(1), nullptr);
}

TEST_F(SocialRegistry, ANativePictureOfTheErrorPictureSizeGivesWayToTheDefault) {
  struct Case { std::string avatar; int width; };
  // 8 by 8 counts as the error picture while 9 by 8 is kept, so one matching side is not enough.
  // The last row is valid Base64 but no PNG, and leads to the default as well; text that is not
  // Base64 throws instead.
  for (const auto& c : {Case{"", 4}, Case{PngBase64(8, 8), 4}, Case{PngBase64(9, 8), 9},
                        Case{Base64::Encode(std::vector<uint8_t>{1, 2, 3}), 4}}) {
    // Makes a new registry with a fresh Me, so no row sees the picture of the row before.
    SetUp();
    SignInNatively(c.avatar);
    const auto& me = registry->GetMe();
    ASSERT_TRUE(me->IsConnectedToSocialService(SOCIAL_NATIVE));
    EXPECT_EQ(me->GetFullName(SOCIAL_NATIVE), "Sam");
    SocialTexture picture;
    ASSERT_TRUE(me->GetAvatar(SOCIAL_NATIVE, picture));
    EXPECT_EQ(picture->width(), c.width) << c.avatar.size();
  }
}

TEST_F(SocialRegistry, AReportWithoutAKeyOrWithBadBase64ChangesNothing) {
  // The first report lacks avatar, and the second carries text outside the Base64 alphabet. The
  // throw has to leave the registry untouched: the last two checks find no native account on Me
  // and no new player.
  for (const Dict& dict : {Dict{{"id", "x"}, {"username", "Sam"}}, Dict{{"id", "x"}, {"username", "S"}, {"avatar", "@@@"}}})
    EXPECT_THROW(registry->AddSocialPlayer(SOCIAL_NATIVE, dict, true), std::invalid_argument);
  EXPECT_THROW(registry->AddSocialPlayer(SOCIAL_FACEBOOK, {{"id", "x"}, {"first_name", "A"}}, false),
               std::invalid_argument);
  EXPECT_FALSE(registry->GetMe()->IsConnectedToSocialService(SOCIAL_NATIVE));
  EXPECT_EQ(registry->GetNumberOfSocialPlayers(), 1);
}

TEST_F(SocialRegistry, AFacebookFriendIsTakenOnlyWhenInstalledReadsTrue) {
  struct Case { const char* installed; bool taken; };
  int expected = 1;
  int n = 0;
  // The value is trimmed and compared without regard to case, but must be the whole word true, so
  // 1 and truer are refused. Each row uses a new ID, so a taken friend adds exactly one: from 1
  // for Me the count ends at 3.
  for (const Case c : {Case{"false", false}, Case{"1", false}, Case{"", false}, Case{"True", true},
                       Case{" TRUE\t", true}, Case{"truer", false}}) {
    AddFriend("id" + std::to_string(n++), c.installed);
    expected += c.taken;
    EXPECT_EQ(registry->GetNumberOfSocialPlayers(), expected) << c.installed;
  }
  // A missing installed key refuses the friend quietly, unlike a missing name, which throws.
  registry->AddSocialPlayer(SOCIAL_FACEBOOK, {{"id", "nokey"}, {"first_name", "A"}, {"last_name", "B"}}, false);
  EXPECT_EQ(registry->GetNumberOfSocialPlayers(), expected);
}

TEST_F(SocialRegistry, AReportedIdThatSomeoneListsJoinsThatPlayer) {
  AddFriend("A");
  auto a = registry->GetSocialPlayerWithID("A", false, nullptr);
  a->AddSocialAccount(SOCIAL_NATIVE, "B", "bee", "bee", nullptr);
  a->RemoveSocialAccount(SOCIAL_NATIVE);  // A still lists B
  // B is no longer an account of A, only an ID on its list. That is enough for the report to give
  // A its native account back, and the count stays at 2: Me and A.
  registry->AddSocialPlayer(SOCIAL_NATIVE, {{"id", "B"}, {"username", "bee"}, {"avatar", ""}}, false);
  EXPECT_EQ(registry->GetNumberOfSocialPlayers(), 2);
  EXPECT_EQ(a->GetId(SOCIAL_NATIVE), "B");
  // The service narrows which players can match, not which kind of ID: B is a native ID, found
  // here because A is on Facebook.
  EXPECT_EQ(registry->GetSocialPlayerWithID("B", SOCIAL_FACEBOOK), a);
  EXPECT_EQ(registry->GetSocialPlayerWithID("B", SOCIAL_SELF), nullptr);
}

TEST_F(SocialRegistry, LookupsByServiceWalkTheListInOrder) {
  SignInNatively();
  AddFriend("f1");
  AddFriend("f2");
  EXPECT_EQ(registry->GetNumberOfSocialPlayersForSocialService({SOCIAL_FACEBOOK, SOCIAL_NATIVE}), 3);
  // The index counts only players on the service. Me is skipped, so index 1 is f2 although it
  // stands third in the list.
  EXPECT_EQ(registry->GetPlayerAtIndexForSocialService(1, SOCIAL_FACEBOOK)->GetId(SOCIAL_FACEBOOK), "f2");
  EXPECT_EQ(registry->GetPlayerAtIndexForSocialService(2, SOCIAL_FACEBOOK), nullptr);
  EXPECT_EQ(registry->GetPlayerAtIndexForSocialService(5, SOCIAL_NATIVE), nullptr);
  EXPECT_EQ(registry->GetPlayerAtIndexForSocialService(-1, SOCIAL_NATIVE), nullptr);
  EXPECT_EQ(registry->GetSocialPlayerIds(SOCIAL_FACEBOOK, true), (std::vector<std::string>{"f1", "f2"}));
  // Once Me has a Facebook account the flag makes a difference: true leaves Me out of the IDs.
  registry->GetMe()->AddSocialAccount(SOCIAL_FACEBOOK, "f0", "Me", "Too", nullptr);
  EXPECT_EQ(registry->GetSocialPlayerIds(SOCIAL_FACEBOOK, false), (std::vector<std::string>{"f0", "f1", "f2"}));
  EXPECT_EQ(registry->GetSocialPlayerIds(SOCIAL_FACEBOOK, true), (std::vector<std::string>{"f1", "f2"}));
}

TEST_F(SocialRegistry, LoggingOutOfAServiceLeavesMeWithItsOtherIdentities) {
  SignInNatively();
  registry->GetMe()->AddSocialAccount(SOCIAL_FACEBOOK, "f0", "Me", "Too", nullptr);
  AddFriend("f1");
  AddFriend("f2");
  // f1 and f2 have no other identity and disappear, while Me loses just the Facebook account. The
  // three removals further down change nothing, even the one for SOCIAL_SELF.
  registry->RemoveAllSocialPlayersWithService(SOCIAL_FACEBOOK);
  ASSERT_EQ(registry->GetNumberOfSocialPlayers(), 1);
  EXPECT_TRUE(registry->GetMe()->IsConnectedToSocialService(SOCIAL_SELF));
  EXPECT_TRUE(registry->GetMe()->IsConnectedToSocialService(SOCIAL_NATIVE));
  EXPECT_FALSE(registry->GetMe()->IsConnectedToSocialService(SOCIAL_FACEBOOK));
  registry->RemoveAllSocialPlayersWithService(SOCIAL_SELF);
  registry->RemoveSocialPlayer(SOCIAL_FACEBOOK, "nobody");
  registry->RemoveSocialPlayer(nullptr);
  EXPECT_EQ(registry->GetNumberOfSocialPlayers(), 1);
}

TEST_F(SocialRegistry, TheGlobalListCountsMeAfterItUntilMeIsOnIt) {
  bool addMe = true;
  // addMe is an output: it goes in true and comes back false. It tells whether Me was counted on
  // top of the list, which takes a native sign-in and Me not being on the list yet.
  EXPECT_EQ(registry->GetNumberOfGlobalNativeSocialPlayers(addMe), 0);
  EXPECT_FALSE(addMe);
  EXPECT_EQ(registry->AddNativeGlobalPlayer("g1", "One"), nullptr);  // not signed in
  SignInNatively();
  EXPECT_EQ(registry->GetNumberOfGlobalNativeSocialPlayers(addMe), 1);
  EXPECT_TRUE(addMe);
  EXPECT_EQ(registry->GetPlayerAtIndexForGlobalNativeService(0), registry->GetMe());
  auto one = registry->AddNativeGlobalPlayer("g1", "One");
  EXPECT_EQ(registry->AddNativeGlobalPlayer("g1", "Again"), one);
  EXPECT_EQ(one->GetFullName(SOCIAL_NATIVE), "One");
  EXPECT_EQ(registry->GetNumberOfGlobalNativeSocialPlayers(addMe), 2);
  EXPECT_EQ(registry->GetPlayerAtIndexForGlobalNativeService(0), one);
  EXPECT_EQ(registry->GetPlayerAtIndexForGlobalNativeService(1), registry->GetMe());
  EXPECT_EQ(registry->GetPlayerAtIndexForGlobalNativeService(2), nullptr);
  // Me's own ID moves Me from the extra place onto the list: the total was 1 + 1 and is now 2 + 0.
  registry->AddNativeGlobalPlayer("g-me", "Sam");
  EXPECT_EQ(registry->GetNumberOfGlobalNativeSocialPlayers(addMe), 2);
  EXPECT_FALSE(addMe);
  registry->ClearGlobalNativePlayers();
  EXPECT_EQ(registry->GlobalPlayers().size(), 2u);  // the list only grows
}

TEST_F(SocialRegistry, SortsAreDescendingWithMeFirstAmongEquals) {
  AddFriend("f1");
  AddFriend("f2");
  AddFriend("f3");
  // Positions 1 and 3 are f1 and f3 only while the list is unsorted, so the scores go in before
  // the sort. Me and f2 tie without a high score and ME_FIRST puts Me ahead; Me has no Facebook ID
  // and shows up as the empty string.
  registry->GetPlayerAtIndex(1)->SetHighscore(50, "Main", -1, -1);
  registry->GetPlayerAtIndex(3)->SetHighscore(80, "Main", -1, -1);
  registry->SortListByAllTimeHighScore("Main", eEqualResult::ME_FIRST);
  std::vector<std::string> order;
  for (int i = 0; i < registry->GetNumberOfSocialPlayers(); ++i)
    order.push_back(registry->GetPlayerAtIndex(i)->GetId(SOCIAL_FACEBOOK));
  EXPECT_EQ(order, (std::vector<std::string>{"f3", "f1", "", "f2"}));
  for (auto rule : {eEqualResult::ME_FIRST, eEqualResult::ME_LAST}) {
    registry->SortListByScore("Main", 0, rule);  // every score 0: only the tie rule orders
    EXPECT_EQ(registry->GetPlayerAtIndex(rule == eEqualResult::ME_FIRST ? 0 : 3), registry->GetMe());
  }
}

TEST_F(SocialRegistry, APlayerListingAnotherPlayersIdMergesIntoIt) {
  AddFriend("A");
  registry->AddSocialPlayer(SOCIAL_NATIVE, {{"id", "B"}, {"username", "bee"}, {"avatar", ""}}, false);
  ASSERT_EQ(registry->GetNumberOfSocialPlayers(), 3);
  auto a = registry->GetSocialPlayerWithID("A", false, nullptr);
  auto b = registry->GetSocialPlayerWithID("B", false, nullptr);
  a->SetScore(70, "Main", 0, 2, 9, true, false);
  // The player that lists the ID is the one that goes: b stays in the list and takes over A's
  // Facebook account and scores.
  a->AddAdditionalSocialID("B");
  registry->HasDownloadedDataFromDatabase();
  ASSERT_EQ(registry->GetNumberOfSocialPlayers(), 2);
  EXPECT_EQ(registry->GetPlayerAtIndex(1), b);
  EXPECT_EQ(b->GetId(SOCIAL_FACEBOOK), "A");
  EXPECT_EQ(*b->GetScoreCell("Main", 0), (cSocialPlayerScores{70, 2, 9}));
  EXPECT_EQ(b->GetHighscore("Main"), 70);
  // Starts as true so that the false written by the self-merge can be seen.
  bool remove = true;
  registry->MergeSocialPlayer(b, "B", remove);  // into itself: nothing
  EXPECT_FALSE(remove);
  registry->MergeSocialPlayer(nullptr, "B", remove);
  EXPECT_FALSE(remove);
}

TEST_F(SocialRegistry, UpdateMyScoreMergesIntoMeAndResetClearsEveryCell) {
  EXPECT_EQ(registry->UpdateMyScore(120, "Main", 0, 4), eSetScoreResult::HIGHSCORE_UPDATED);
  EXPECT_EQ(registry->UpdateMyScore(120, "Main", 0, 4), eSetScoreResult::NO_CHANGE);
  EXPECT_EQ(registry->GetMe()->GetHighscore("Main"), 120);
  registry->ResetAllScores();
  // The cells are dereferenced, so a reset has to leave them in place with default contents rather
  // than remove them.
  EXPECT_EQ(*registry->GetMe()->GetScoreCell("Main", 0), cSocialPlayerScores{});
  EXPECT_EQ(*registry->GetMe()->GetHighscoreCell("Main"), cSocialPlayerScores{});
}

TEST_F(SocialRegistry, ARepeatedDefinitionNameStopsPlayersBeingMade) {
  // This is a second definition named Main. The constructor below is not handed the registry, yet
  // its outcome depends on the registry's modes.
  registry->m_LeaderboardModes.push_back(cLeaderboardModes("Main", true, 2));
  EXPECT_THROW(cSocialPlayer(SOCIAL_FACEBOOK, "x", "a", "b", nullptr), std::logic_error);
}

}  // namespace
