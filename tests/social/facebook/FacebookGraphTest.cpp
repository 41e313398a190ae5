// The client's Graph side against the graph service: the paths, the registry filled from
// the profile and friends, the invitable friends with their pictures one at a time,
// likes and the publish permission, and the faults the client must survive.
#include "social/facebook/FacebookFixture.h"
#include "social/facebook/cFacebookUtil.h"

#include <gmock/gmock.h>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class FacebookGraph : public FacebookFixture {
protected:
  // Recorded requests read "METHOD path", so a prefix may be a bare method such as "POST" or a
  // method with the start of a path. The result keeps order and repeats, which lets the tests
  // check sequence and count together.
  std::vector<std::string> RequestsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    // `rfind(prefix, 0)` can match at position 0 only, so this is a starts-with test and a hit
    // further along the line does not count.
    for (const auto& request : Requests())
      if (request.rfind(prefix, 0) == 0) out.push_back(request);
    return out;
  }
  // Matches a fragment, and only in lines of level Error. It reads whatever `logs` holds at that
  // moment, so a test that cares about one step clears `logs` before it.
  bool LoggedError(const std::string& part) const {
    for (const auto& line : logs)
      if (line.level == engine::LogLevel::Error && line.text.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(FacebookGraph, PathsAreBuiltAsTheServiceExpectsThem) {
  cFacebookManager& manager = MakeClient();
  EXPECT_EQ(manager.ProfileAndFriendsPath(),
            "/me?fields=id,first_name,last_name,picture,friends.limit(50).fields(id,first_name,last_name,picture,installed)");
  // The version is read when a path is built, so setting it after creation changes the next path.
  // Unset, the path starts straight at "/me".
  manager.m_ForceGraphVersion = "v2.5";
  EXPECT_EQ(manager.ProfileAndFriendsPath(),
            "/v2.5/me?fields=id,first_name,last_name,picture,friends.limit(50).fields(id,first_name,last_name,picture,installed)");
  std::string path = "/me/permissions";
  // The call rewrites its argument in place and therefore needs a named string, not a temporary.
  manager.BuildAPICall(path);
  EXPECT_EQ(path, "/v2.5/me/permissions");
  EXPECT_EQ(manager.BuildPermissionRequestString(), "public_profile,user_friends");

  EXPECT_EQ(cFacebookUtil::GetPictureURL("1001", 128, 128), "/1001/picture?g&width=128&height=128&redirect=false");
  EXPECT_EQ(cFacebookUtil::GetPictureURL("1001"), "/1001/picture?g&redirect=false");
  // Each size or type part appears only if given, in the order width, height, type. `std::nullopt`
  // skips the width while the height after it is still passed.
  EXPECT_EQ(cFacebookUtil::GetPictureURL("1001", std::nullopt, 64, "square"),
            "/1001/picture?g&height=64&type=square&redirect=false");
}

TEST_F(FacebookGraph, TheProfileAddsMeAndTheOneFriendWhoPlaysWithTheirPictures) {
  LogIn();
  const auto& me = registry->GetMe();
  ASSERT_TRUE(me->IsConnectedToSocialService(SOCIAL_FACEBOOK));
  EXPECT_EQ(me->GetFullName(SOCIAL_FACEBOOK), "Ann Lee");
  // Me and Bo: Cy's entry has no "installed".
  EXPECT_EQ(registry->GetNumberOfSocialPlayersForSocialService(SOCIAL_FACEBOOK), 2);
  const auto bo = registry->GetSocialPlayerWithID("2002", SOCIAL_FACEBOOK);
  // A fatal check, because `bo` is dereferenced below.
  ASSERT_TRUE(bo);
  EXPECT_EQ(registry->GetSocialPlayerWithID("3003", SOCIAL_FACEBOOK), nullptr);
  // Pictures decoded: Ann's 32 x 32 PNG and Bo's 24 x 16 JPEG.
  SocialTexture picture;
  // The same `picture` is filled again for Bo below. The two images differ in width, 32 against
  // 24, so a call that left the old texture in place would be caught.
  ASSERT_TRUE(me->GetAvatar(SOCIAL_FACEBOOK, picture));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 32);
  ASSERT_TRUE(bo->GetAvatar(SOCIAL_FACEBOOK, picture));
  EXPECT_EQ(picture->width(), 24);
  EXPECT_EQ(picture->height(), 16);
  // The client asks for 128 x 128 but takes the 32-pixel picture it was sent: the size in the path
  // is a request, not a condition.
  EXPECT_THAT(Requests(), Contains("GET /1001/picture?g&width=128&height=128&redirect=false"));
}

TEST_F(FacebookGraph, ThreeInvitableFriendsGetTheirPicturesOneAtATimeInListOrder) {
  int downloaded = 0;
  // Hooked before `LogIn` because the login itself sets off the download of the list.
  const int hook = cFacebookManager::OnFBInviteListDownloaded.Add([&] { ++downloaded; });
  LogIn();
  // The event is static and outlives the test, while the handler refers to a local counter, so it
  // must be unhooked before the function returns.
  cFacebookManager::OnFBInviteListDownloaded.Remove(hook);
  EXPECT_EQ(downloaded, 1);
  ASSERT_TRUE(client->HasGotListOfInvitableFriends());
  ASSERT_EQ(client->GetNumberOfInvitableFriends(), 3);
  EXPECT_EQ(client->GetInvitableFriendByIndex(0)->m_Name, "Di Eve");
  EXPECT_EQ(client->GetInvitableFriendIndex("inv-c"), 2);
  // `ElementsAre` with one element also proves that the list was requested exactly once.
  EXPECT_THAT(RequestsStartingWith("GET /me?fields=invitable"), ElementsAre("GET /me?fields=invitable_friends.limit(50)"));
  // Each picture: the Graph request, then the download, before the next friend's.
  EXPECT_THAT(RequestsStartingWith("GET /pictures/inv-"),
              ElementsAre("GET /pictures/inv-a", "GET /pictures/inv-a", "GET /pictures/inv-b", "GET /pictures/inv-b",
                          "GET /pictures/inv-c", "GET /pictures/inv-c"));
  // The 8 x 8 and the broken picture give way to the default one.
  EXPECT_EQ(client->GetInvitableFriendByIndex(0)->m_Avatar->width(), 32);
  // Compares pointers: the friend shares the default texture itself, not a copy of it.
  EXPECT_EQ(client->GetInvitableFriendByIndex(1)->m_Avatar, defaultPicture);
  EXPECT_EQ(client->GetInvitableFriendByIndex(2)->m_Avatar, defaultPicture);
  // The dirty mark is set for the friends who got the default picture too, not just for the one
  // whose own picture was decoded.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(client->GetInvitableFriendByIndex(i)->m_AvatarDirty);
  SocialTexture shown;
  EXPECT_TRUE(client->GetInvitableFriendByIndex(0)->GetAvatar(SOCIAL_FACEBOOK, shown));
  // An invitable friend has a picture for the Facebook service only, so asking for the native one
  // fails although an avatar is loaded.
  EXPECT_FALSE(client->GetInvitableFriendByIndex(0)->GetAvatar(SOCIAL_NATIVE, shown));
}

TEST_F(FacebookGraph, AFailedPictureIsTriedABoundedNumberOfTimesAndHoldsNoOtherBack) {
  service->SetFault("/pictures/inv-a", "500");
  LogIn();
  // The fault stays set, so each attempt fails and the request count equals the limit. The braces
  // reject a narrowing conversion, so a signed limit has to be a non-negative constant.
  EXPECT_EQ(RequestsStartingWith("GET /pictures/inv-a").size(), size_t{cFacebookManager::kMaxPictureAttempts});
  // A failed request leaves the avatar null, unlike a picture that arrives but is too small or
  // broken, which is replaced by the default one.
  EXPECT_EQ(client->GetInvitableFriendByIndex(0)->m_Avatar, nullptr);
  EXPECT_NE(client->GetInvitableFriendByIndex(1)->m_Avatar, nullptr);
  EXPECT_NE(client->GetInvitableFriendByIndex(2)->m_Avatar, nullptr);
  // The picture queue must come to rest after giving up on the first friend, with the later two
  // already served.
  EXPECT_EQ(client->m_InvitableFriendsAvatarStatus, cFacebookManager::AVATAR_IDLE);
}

TEST_F(FacebookGraph, WithoutTheAppShellTheAppCountsAsNotInstalled) {
  // No app shell: the app counts as not installed and the list is fetched.
  MakeClient();
  Frame();
  EXPECT_FALSE(client->UseNewInviteSystem());
  EXPECT_EQ(client->GetNumberOfInvitableFriends(), 0);
}

TEST_F(FacebookGraph, ALikeWithoutThePermissionAsksForItThenPostsOnce) {
  int liked = 0, failed = 0;
  const int a = cFacebookManager::OnFBGraphLikeSuccessful.Add([&] { ++liked; });
  const int b = cFacebookManager::OnFBGraphLikeFailed.Add([&] { ++failed; });
  LogIn();
  client->CallLikeRequest("page-7");
  // The object's id is stored because the post has to wait for the permission dialogue. It is the
  // link between this call and the later post.
  EXPECT_EQ(engine::PlayerPrefs::GetString(cFacebookManager::kObjectToLikeKey), "page-7");
  ASSERT_EQ(platform::FB::OpenDialogue(), platform::FB::Dialogue::PublishLogin);
  // Set before the dialogue is answered, so that any request the answer triggers already finds the
  // permission granted.
  service->SetPermission("tok-ann", "publish_actions", "granted");
  platform::FB::AnswerDialogue(Granted("", ""));
  ASSERT_TRUE(UntilGraphRests());
  EXPECT_THAT(service->Likes(), ElementsAre("page-7"));
  // Counts requests as well as likes: a second post of the same page would show here.
  EXPECT_EQ(RequestsStartingWith("POST /me/og.likes").size(), 1u);
  EXPECT_EQ(liked, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_FALSE(platform::FB::OpenDialogue());
  cFacebookManager::OnFBGraphLikeSuccessful.Remove(a);
  cFacebookManager::OnFBGraphLikeFailed.Remove(b);
}

TEST_F(FacebookGraph, ADeclinedPublishPermissionUnlocksNothing) {
  int failed = 0;
  const int hook = cFacebookManager::OnFBGraphLikeFailed.Add([&] { ++failed; });
  LogIn();
  client->CallLikeRequest("page-7");
  platform::FB::AnswerDialogue(Granted("", "", {"publish_actions"}));
  ASSERT_TRUE(UntilGraphRests());
  EXPECT_TRUE(service->Likes().empty());
  // The bare method as prefix rules out a post to any path, not only to the likes one.
  EXPECT_TRUE(RequestsStartingWith("POST").empty());
  EXPECT_EQ(failed, 1);
  // Not asked again in a loop.
  EXPECT_FALSE(platform::FB::OpenDialogue());
  // The pending object must go when the permission is declined, or its id would remain stored for
  // a like the player refused.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(cFacebookManager::kObjectToLikeKey));
  cFacebookManager::OnFBGraphLikeFailed.Remove(hook);
}

// The publish login failed or cancelled: its own line, no like posted, nothing asked again.
TEST_F(FacebookGraph, AFailedOrCancelledPublishLoginSaysWhyAndLikesNothing) {
  struct Case {
    Answer answer;
    std::string logged;
  };
  // One login serves both cases, without a restart between them. The second pass therefore also
  // shows that a failed publish login does not stop the next like from asking again.
  LogIn();
  for (const auto& c : {Case{Outcome(Answer::Outcome::Error, "denied"), "Write Permissions Request Error: denied"},
                        Case{Outcome(Answer::Outcome::Cancelled), "Write Permissions Error: Not logged in"}}) {
    SCOPED_TRACE(c.logged);
    // Drops the lines of the login and of the previous case, so that only this attempt's messages
    // are searched.
    logs.clear();
    client->CallLikeRequest("page-7");
    ASSERT_EQ(platform::FB::OpenDialogue(), platform::FB::Dialogue::PublishLogin);
    platform::FB::AnswerDialogue(c.answer);
    ASSERT_TRUE(UntilGraphRests());
    bool logged = false;
    // Whole-line equality, stricter than `LoggedError`. The `|=` keeps a match once found,
    // whatever lines follow.
    for (const auto& line : logs) logged |= line.text == c.logged;
    EXPECT_TRUE(logged);
    EXPECT_TRUE(RequestsStartingWith("POST").empty());
    EXPECT_FALSE(platform::FB::OpenDialogue());
  }
}

TEST_F(FacebookGraph, CheckDeleteAndFreeRequestsUseTheirPathsAndMethods) {
  LogIn();
  std::string answered;
  // The callback writes to a local by reference, so the requests must have come to rest before
  // `answered` is read or goes out of scope.
  client->CallCheckIfObjectLiked("page-7", [&](const platform::FBResult& r) { answered = r.RawResult; });
  client->DeleteAppRequest("req-9");
  // A null callback has to be accepted. No expectation reads this answer; the request only has to
  // finish with the others.
  client->CallCustomAPIRequest("/me/permissions", nullptr);
  ASSERT_TRUE(UntilGraphRests());
  EXPECT_EQ(answered, R"({"data":[]})");
  EXPECT_THAT(Requests(), Contains("GET /me/likes/page-7"));
  EXPECT_THAT(Requests(), Contains("DELETE /req-9"));
}

// The service down, failing, garbled or hanging: a clear line, no crash, and a Me who
// was logged in keeps the identity it had.
TEST_F(FacebookGraph, TheClientSurvivesAServiceThatRefusesFailsGarblesOrHangs) {
  struct Case {
    const char* name;
    // A function rather than a value, because the fault may be applied only after the restart and
    // a good login.
    std::function<void()> fault;
    std::string logged;
  };
  const std::vector<Case> cases = {
      {"refused", [] { platform::FB::Configure({"app-123", "https://127.0.0.1:" + std::to_string(RefusingPort())}); },
       "Facebook profile and friends request failed"},
      {"500", [this] { service->SetFault("/me", "500"); }, "HTTP 500"},
      {"malformed", [this] { service->SetFault("/me", "malformed"); }, "Facebook profile reply not understood"},
      {"hang", [this] { service->SetFault("/me", "hang"); }, "Facebook profile and friends request failed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    LogIn();
    ASSERT_TRUE(registry->GetMe()->IsConnectedToSocialService(SOCIAL_FACEBOOK));
    logs.clear();
    c.fault();
    // A second fetch for a Me who is already connected: this is the request that meets the fault,
    // the one made by the login having succeeded.
    client->CallGetMeAndFriends();
    ASSERT_TRUE(UntilGraphRests());
    EXPECT_TRUE(LoggedError(c.logged)) << c.logged;
    // Failing to refresh the profile is not a logout, so neither the identity nor the login state
    // may be dropped.
    EXPECT_TRUE(registry->GetMe()->IsConnectedToSocialService(SOCIAL_FACEBOOK));
    EXPECT_TRUE(client->IsLoggedIn());
    // Cleared so that the next pass can log in with "/me" answering normally.
    service->SetFault("/me", "");
  }
}

TEST_F(FacebookGraph, AFailedInviteListGoesBackToIdleAndSaysSo) {
  int failed = 0;
  const int hook = cFacebookManager::OnFBInviteListDownloadFailed.Add([&] { ++failed; });
  MakeClient();
  service->SetFault("/me", "");
  LogIn();
  // Applied only after the login, whose own requests need "/me" to work.
  service->SetFault("/me", "500");
  client->GetInvitableFriendsList(true, 5);
  ASSERT_TRUE(UntilGraphRests());
  EXPECT_EQ(failed, 1);
  // Back at IDLE, the client is not left marked as still downloading.
  EXPECT_EQ(client->m_InvitableFriendStatus, cFacebookManager::IDLE);
  // The login had already brought a list, so zero means that a failed refresh leaves no old
  // friends behind.
  EXPECT_EQ(client->GetNumberOfInvitableFriends(), 0);
  cFacebookManager::OnFBInviteListDownloadFailed.Remove(hook);
}

}  // namespace
