// Stories, app requests and invites through the SDK's dialogues, and the login rewards.
#include "social/facebook/FacebookFixture.h"

#include "platform/localisation/Localisation.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class FacebookSharing : public FacebookFixture {
protected:
  // The fields of the newest "open" trace line of a dialogue.
  nlohmann::json Opened(const std::string& call) const {
    // Stays null when no such line exists, and a comparison of its fields with a text then fails.
    nlohmann::json found;
    // Runs on without a break so that the last match wins. A dialogue that failed to open
    // therefore leaves an older one as the result, which is why tests of that kind ask
    // `OpenDialogue` instead.
    for (const auto& line : trace)
      if (line.value("kind", "") == "facebook" && line.value("call", "") == call && line.value("event", "") == "open")
        found = line;
    return found;
  }
  cFBSharing* Sharing() { return object->GetComponent<cFBSharing>(); }
  void MakeSharingClient() {
    MakeClient([](engine::GameObject& on) {
      auto* sharing = on.AddComponent<cFBSharing>();
      // With the remote address off, pictures are built from `m_ImageURL` below, which ends in a
      // slash because the file name is appended directly.
      sharing->m_UseRemoteDataDownloadURL = false;
      sharing->m_ImageURL = "https://cdn.example.com/external/fbstories/img/";
      cFBSharing::cFBStory story;
      story.m_ID = "NewBest";
      // These three are translation keys, not the texts shown; the placeholder test supplies the
      // texts for them.
      story.m_LinkName = "story_name";
      story.m_LinkDescription = "story_description";
      story.m_LinkCaption = "story_caption";
      sharing->m_Stories = {story};
      // Pairs the key a caller passes with a file name under `m_ImageURL`.
      sharing->m_Images = {{"stadium", "stadium.jpg"}};
    });
    Frame();
  }
};

TEST_F(FacebookSharing, TheAppCentreLinkCarriesTheUserIdOrGuest) {
  MakeSharingClient();
  // The story was set up as "NewBest", so this spelling and "NEWBEST" below show that the lookup
  // ignores case.
  EXPECT_TRUE(client->ShareStory("newbest", "", "", "", ""));
  EXPECT_EQ(Opened("FeedShare")["link"], "https://www.facebook.com/appcenter/app-123/?share_story=guest");
  // Closes the dialogue before the login opens its own.
  platform::FB::AnswerDialogue({});
  LogIn();
  client->ShareStory("NEWBEST", "", "", "", "");
  EXPECT_EQ(Opened("FeedShare")["link"], "https://www.facebook.com/appcenter/app-123/?share_story=1001");
}

TEST_F(FacebookSharing, PlaceholdersAreReplacedInNameDescriptionAndCaption) {
  platform::Localisation::SetTranslation("story_name", "I scored {score}!");
  platform::Localisation::SetTranslation("story_description", "{score} and {score}");
  platform::Localisation::SetTranslation("story_caption", "no placeholder");
  MakeSharingClient();
  // The second row passes an empty replacement, which leaves "{score}" in the text instead of
  // erasing it. The first shows that every occurrence in a text is replaced, not just the first.
  for (const auto& [with, name, description] :
       std::vector<std::tuple<std::string, std::string, std::string>>{{"1,234", "I scored 1,234!", "1,234 and 1,234"},
                                                                      {"", "I scored {score}!", "{score} and {score}"}}) {
    client->ShareStory("NewBest", "{score}", with, "", "");
    const auto opened = Opened("FeedShare");
    EXPECT_EQ(opened["name"], name);
    EXPECT_EQ(opened["description"], description);
    EXPECT_EQ(opened["caption"], "no placeholder");
    platform::FB::AnswerDialogue({});
  }
  // Translations are shared state outside the fixture's objects, so they are cleared for the tests
  // that follow.
  platform::Localisation::ClearTranslations();
}

TEST_F(FacebookSharing, AStoryPictureNeedsADefaultImageAndFallsBackToIt) {
  MakeSharingClient();
  struct Case {
    std::string defaultImage, key, picture;
  };
  // The default image acts as a switch. Without it even the known key "stadium" gives no picture.
  // With "logo.png" set, "stadium" gives its own file, an unknown key gives the logo, and an empty
  // key asks for no picture at all.
  for (const auto& c : {Case{"", "stadium", ""}, Case{"logo.png", "stadium", "https://cdn.example.com/external/fbstories/img/stadium.jpg"},
                        Case{"logo.png", "unknown", "https://cdn.example.com/external/fbstories/img/logo.png"},
                        Case{"logo.png", "", ""}}) {
    // Changed on the running component: the value is read anew at each share, so no restart is
    // needed.
    Sharing()->m_DefaultImage = c.defaultImage;
    client->ShareStory("NewBest", "", "", c.key, "");
    EXPECT_EQ(Opened("FeedShare")["picture"], c.picture) << c.defaultImage << " " << c.key;
    platform::FB::AnswerDialogue({});
  }
}

TEST_F(FacebookSharing, OnlyASentShareIsASuccessAndAnUnknownStoryOpensNothing) {
  MakeSharingClient();
  int succeeded = 0, failed = 0;
  const int a = cFacebookManager::OnShareStorySuccess.Add([&] { ++succeeded; });
  const int b = cFacebookManager::OnShareStoryFailed.Add([&] { ++failed; });
  client->ShareStory("NewBest", "", "", "", "");
  platform::FB::AnswerDialogue(Outcome(Answer::Outcome::Cancelled));
  EXPECT_EQ(succeeded, 0);
  // A cancelled share is neither a success nor a failure, so a listener that waits for one of the
  // two events hears nothing.
  EXPECT_EQ(failed, 0);
  client->ShareStory("NewBest", "", "", "", "");
  platform::FB::AnswerDialogue(Outcome(Answer::Outcome::Error, "offline"));
  EXPECT_EQ(failed, 1);
  client->ShareStory("NewBest", "", "", "", "");
  platform::FB::AnswerDialogue({});
  EXPECT_EQ(succeeded, 1);
  // True although nothing opens: the result tells that a story table is present, not that the
  // story was found. The client without a table below returns false.
  EXPECT_TRUE(client->ShareStory("NoSuchStory", "", "", "", ""));
  EXPECT_FALSE(platform::FB::OpenDialogue());
  cFacebookManager::OnShareStorySuccess.Remove(a);
  cFacebookManager::OnShareStoryFailed.Remove(b);
  // Without a story table the client says so.
  Restart();
  MakeClient();
  Frame();
  EXPECT_FALSE(client->ShareStory("NewBest", "", "", "", ""));
}

TEST_F(FacebookSharing, AppRequestFiltersAndRecipientLimits) {
  LogIn();
  struct Case {
    cFacebookManager::eAppRequestFilter filter;
    std::vector<std::string> filters;
  };
  // An empty filter list means no restriction; the other two values each become a single filter
  // name.
  for (const auto& c : {Case{cFacebookManager::eAppRequestFilter::APP_USERS_ONLY, {"app_users"}},
                        Case{cFacebookManager::eAppRequestFilter::NON_APP_USERS_ONLY, {"app_non_users"}},
                        Case{cFacebookManager::eAppRequestFilter::NONE, {}}}) {
    client->SendAppRequest("Title", "Play with me", "data-1", c.filter, nullptr);
    const auto opened = Opened("AppRequest");
    EXPECT_EQ(opened["filters"].get<std::vector<std::string>>(), c.filters);
    EXPECT_EQ(opened["max_recipients"], 0);
    EXPECT_EQ(opened["to_count"], 0);
    platform::FB::AnswerDialogue({});
  }
  // A value outside the enumeration must open no dialogue, rather than fall back to an unfiltered
  // request.
  client->SendAppRequest("Title", "Play with me", "data-1", static_cast<cFacebookManager::eAppRequestFilter>(7), nullptr);
  EXPECT_FALSE(platform::FB::OpenDialogue());
  // Naming the vector type selects the overload with explicit recipients. It sets a limit of 1000,
  // where the filtered one passes 0 and names nobody.
  client->SendAppRequest("Title", "Play with me", std::vector<std::string>{"2002"}, "data-1");
  EXPECT_EQ(Opened("AppRequest")["max_recipients"], 1000);
  EXPECT_EQ(Opened("AppRequest")["to_count"], 1);
}

TEST_F(FacebookSharing, ARequestWhileLoggedOutStartsALoginInstead) {
  MakeClient();
  Frame();
  // The request itself is not sent: the dialogue that opens is the login, and the player has to
  // log in first.
  client->SendAppRequest("Title", "Hi", "d", cFacebookManager::eAppRequestFilter::NONE, nullptr);
  EXPECT_EQ(platform::FB::OpenDialogue(), platform::FB::Dialogue::Login);
  EXPECT_TRUE(client->IsLoggingIn());
}

TEST_F(FacebookSharing, AnInviteDropsTheTwoFriendsOnlyOnceItIsSent) {
  LogIn();
  ASSERT_EQ(client->GetNumberOfInvitableFriends(), 3);
  int sent = 0, cancelled = 0;
  const int a = cFacebookManager::OnAppRequestSent.Add([&] { ++sent; });
  const int b = cFacebookManager::OnAppRequestCancelled.Add([&] { ++cancelled; });
  client->SendAppInviteRequest("Title", "Join", {"inv-a", "inv-c"}, "d");
  EXPECT_EQ(Opened("AppRequest")["to_count"], 2);
  // Opening the dialogue must not touch the list, because the player may still cancel.
  EXPECT_EQ(client->GetNumberOfInvitableFriends(), 3);
  platform::FB::AnswerDialogue(Outcome(Answer::Outcome::Cancelled));
  // After a cancel all three friends remain, so the same two can be invited again below.
  EXPECT_EQ(client->GetNumberOfInvitableFriends(), 3);
  EXPECT_EQ(cancelled, 1);
  client->SendAppInviteRequest("Title", "Join", {"inv-a", "inv-c"}, "d");
  platform::FB::AnswerDialogue({});
  EXPECT_EQ(sent, 1);
  ASSERT_EQ(client->GetNumberOfInvitableFriends(), 1);
  // The list closes up after the removal: "inv-b" moves from index 1 to 0, so an index held across
  // a sent invite is no longer valid.
  EXPECT_EQ(client->GetInvitableFriendByIndex(0)->m_Id, "inv-b");
  cFacebookManager::OnAppRequestSent.Remove(a);
  cFacebookManager::OnAppRequestCancelled.Remove(b);
}

TEST_F(FacebookSharing, TheInvitePageNeedsItsLinkAndPicture) {
  MakeClient();
  Frame();
  // With neither link nor picture set, the call only logs its reason.
  client->InviteFriendsViaFBNativeInterface();
  EXPECT_FALSE(platform::FB::OpenDialogue());
  bool logged = false;
  for (const auto& line : logs) logged |= line.text.find("Trying to present the Invite System") != std::string::npos;
  EXPECT_TRUE(logged);
  client->m_InviteAppLink = "https://fb.me/app";
  client->m_InvitePreviewImageLinkFile = "invite.png";
  // The custom path below is used only with the remote one off. Path and file name are joined as
  // they stand, so the path must end in a slash.
  client->m_UseRemoteDataDownloadPath = false;
  client->m_CustomDataDownloadPath = "https://cdn.example.com/img/";
  client->InviteFriendsViaFBNativeInterface();
  EXPECT_EQ(Opened("AppInvite")["preview"], "https://cdn.example.com/img/invite.png");
}

// ---------------------------------------------------------------- login rewards

class FacebookRewards : public FacebookFixture {
protected:
  // A launch with Ann's login kept: the client finds it at start-up and queues the rewards.
  cFBLoginRewards& LaunchLoggedIn(int version) {
    // The rewards component is added and filled in the set-up callback, so that it is in place
    // when the client starts and looks for a kept login.
    MakeClient([version](engine::GameObject& on) {
      auto* rewards = on.AddComponent<cFBLoginRewards>();
      rewards->m_RewardVersion = version;
      rewards->ReadRewards(R"({"rewards": [{"item": "coins", "amount": 50}]})");
    });
    auto* rewards = object->GetComponent<cFBLoginRewards>();
    // `ReadRewards` has to run first, since it creates the entry at index 0. The action is set
    // before any frame passes, so no reward can be handed out uncounted.
    rewards->m_LoginRewards[0].m_RewardGivenAction = [this] { ++given; };
    return *rewards;
  }
  // Logs in through the SDK alone, with no client present, then resets it. What remains is the
  // kept login that the next client finds.
  void KeepLogin() {
    platform::FB::LogInWithReadPermissions({}, nullptr);
    platform::FB::AnswerDialogue(Granted("1001", "tok-ann"));
    platform::FB::Reset();
  }
  // Clears both pointers along with the object, so that `LaunchLoggedIn` starts afresh. The stored
  // preferences are left alone, and they carry the reward count from one launch to the next.
  void NextLaunch() {
    engine::Destroy(object);
    Frame();
    object = nullptr;
    client = nullptr;
    platform::FB::Reset();
  }
  // Counts over several launches, so a test that repeats its scenario sets it back to zero itself.
  int given = 0;
};

TEST_F(FacebookRewards, TheRewardsComeAfterFiveSecondsOfGameTime) {
  KeepLogin();
  cFBLoginRewards& rewards = LaunchLoggedIn(1);
  Frame();  // start-up: the kept login is found
  ASSERT_TRUE(client->m_QueueGiveLoginRewards);
  // With the start-up frame this makes 294 frames, or 4.9 s at 60 a second. The 8 frames below
  // bring it to 302, just past 5 s.
  Frames(293);  // 4.9 s
  EXPECT_EQ(given, 0);
  // Requested and processed are separate stages: the rewards are requested while the delay is
  // still running and count as processed only after it.
  EXPECT_TRUE(rewards.HaveRewardsBeenRequested());
  Frames(8);
  EXPECT_EQ(given, 1);
  EXPECT_TRUE(rewards.HaveRewardsBeenProcessed());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(cFBLoginRewards::m_PrefRewardCount), 1);
  // The queue mark is cleared shortly after the rewards are given, not in the same step.
  Frames(2);
  EXPECT_FALSE(client->m_QueueGiveLoginRewards);
}

TEST_F(FacebookRewards, ConsumablesGoOutOncePerVersionWhateverItsNumber) {
  // Zero and a negative number are ordinary versions here, so neither may be taken to mean that
  // nothing was given yet.
  for (const int version : {1, 0, -3}) {
    SCOPED_TRACE(version);
    Restart();
    given = 0;
    KeepLogin();
    for (int launch = 0; launch < 3; ++launch) {
      LaunchLoggedIn(version);
      // 330 frames are 5.5 s, enough for the delay to pass in each launch. The second and third
      // launches must still give nothing.
      Frames(330);
      NextLaunch();
    }
    EXPECT_EQ(given, 1);
    // A new version gives them once more.
    LaunchLoggedIn(version + 1);
    Frames(330);
    // The count goes from 1 to 2: for version 1 the new one is 2, for -3 it is -2.
    EXPECT_EQ(given, 2);
    NextLaunch();
  }
}

TEST_F(FacebookRewards, NoRewardsWithoutAKeptLoginNorForAQueueFoundLoggedOut) {
  // Without `KeepLogin` before it, this launch finds nobody logged in, in spite of the helper's
  // name.
  LaunchLoggedIn(1);
  Frames(330);
  EXPECT_EQ(given, 0);
  EXPECT_FALSE(client->m_QueueGiveLoginRewards);
  // Queued while logged out: the next frame drops the queue.
  client->ProcessLoginRewards();
  ASSERT_TRUE(client->m_QueueGiveLoginRewards);
  Frames(330);
  EXPECT_EQ(given, 0);
  EXPECT_FALSE(client->m_QueueGiveLoginRewards);
  // Dropping the queue does not use the rewards up: they can still be requested after a real
  // login.
  EXPECT_TRUE(object->GetComponent<cFBLoginRewards>()->ShouldRequestRewards());
}

}  // namespace
