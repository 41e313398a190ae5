// The client's login side: the login results and their texts, the account-conflict
// machine over the stored ids, kept logins, the poll after initialisation and logout.
#include "social/facebook/FacebookFixture.h"

#include "engine/render/Text.h"
#include "social/facebook/cFBLoginStatusDisplay.h"
#include "social/facebook/cFacebookLogInOut.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// Which events a login raised, in order.
struct EventLog {
  // Filled in the order the events fire, so comparing the whole vector checks order, repeats and
  // absent events at once.
  std::vector<std::string> names;
  // Each event with the id its `Add` returned; both are needed to unhook it.
  std::vector<std::pair<engine::Event<>*, int>> hooks;
  // The handlers capture `this`, so a log must stay where it was built: a copy or a move would
  // leave them writing to the old object.
  EventLog() {
    Hook(cFacebookManager::OnFBFirstEverLoginSuccess, "first_ever");
    Hook(cFacebookManager::OnFBLoginSuccess, "success");
    Hook(cFacebookManager::OnFBLoginCancelled, "cancelled");
    Hook(cFacebookManager::OnFBLoginFailed, "failed");
    Hook(cFacebookManager::OnFBConflictOccured, "conflict");
    Hook(cFacebookManager::OnFBConflictContinue, "continue");
    Hook(cFacebookManager::OnFBConflictCancel, "cancel");
    Hook(cFacebookManager::OnFBLogout, "logout");
  }
  // The events are static and outlive the log. Without the removal a later login would call
  // handlers of a destroyed object.
  ~EventLog() {
    for (auto& [event, id] : hooks) event->Remove(id);
  }
  // `name` is captured by value because the parameter is gone when the event fires.
  void Hook(engine::Event<>& event, std::string name) {
    hooks.push_back({&event, event.Add([this, name] { names.push_back(name); })});
  }
};

class FacebookLogin : public FacebookFixture {};

TEST_F(FacebookLogin, TheConflictStateFollowsTheIdLastAcceptedOnTheDevice) {
  struct Case {
    const char* name;
    // `std::nullopt` writes no key at all, which is not the same as a stored empty id: the first
    // state accepts the new account and stores it, the second reports no conflict and leaves the
    // entry as it was.
    std::optional<std::string> storedId;
    bool tracking;
    cFacebookManager::eFacebookConflictState state;
    std::string storedAfter;
    std::vector<std::string> events;
  };
  // With "4004" stored and Ann logging in as "1001", tracking decides the outcome: on, the client
  // waits for a choice and raises "conflict" ahead of the login events; off, it raises none. In
  // both cases "4004" stays stored, since nobody has accepted the new id yet.
  const std::vector<Case> cases = {
      {"first login on the device", std::nullopt, true, cFacebookManager::STATE_ACCEPT_REMOTE_CONFLICT_FIRST_DEVICE_LOGIN,
       "1001", {"first_ever", "success"}},
      {"the same account again", "1001", true, cFacebookManager::STATE_NO_CONFLICT, "1001", {"first_ever", "success"}},
      {"another account", "4004", true, cFacebookManager::STATE_WAITING_FOR_USER_CHOICE, "4004",
       {"conflict", "first_ever", "success"}},
      {"a stored empty id", "", true, cFacebookManager::STATE_NO_CONFLICT, "", {"first_ever", "success"}},
      {"tracking off", "4004", false, cFacebookManager::STATE_NO_CONFLICT, "4004", {"first_ever", "success"}},
      {"tracking off, nothing stored", std::nullopt, false, cFacebookManager::STATE_NO_CONFLICT, "",
       {"first_ever", "success"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // Written before the client exists, as an earlier run on the device would have left it.
    if (c.storedId) engine::PlayerPrefs::SetString(cFacebookManager::m_FBLastKnownUserIDKey, *c.storedId);
    // Set between creation and login, because the login is the point where the ids are compared.
    MakeClient().m_TrackUserIdsAndProcessConflicts = c.tracking;
    EventLog events;
    LogIn();
    EXPECT_EQ(client->m_FBConflictState, c.state);
    // A missing key reads as an empty text, which is what the last case expects: with tracking off
    // the login must not store its id.
    EXPECT_EQ(engine::PlayerPrefs::GetString(cFacebookManager::m_FBLastKnownUserIDKey), c.storedAfter);
    // The first-time mark is set by the successful login itself, even while a conflict still waits
    // for its answer.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(cFacebookManager::m_FBFirstTimeKey), 1);
    EXPECT_EQ(events.names, c.events);
    EXPECT_EQ(client->GetLastResponse(), "Login was successful!");
    EXPECT_EQ(client->m_State, cFacebookManager::STATE_LOGGED_IN);
  }
}

TEST_F(FacebookLogin, ASecondLoginOnTheDeviceRaisesNoFirstEverEvent) {
  // The mark alone decides: no account id is stored here, yet the first-ever event stays away.
  engine::PlayerPrefs::SetInt(cFacebookManager::m_FBFirstTimeKey, 1);
  EventLog events;
  LogIn();
  EXPECT_EQ(events.names, std::vector<std::string>{"success"});
}

TEST_F(FacebookLogin, ContinueAcceptsTheNewAccountAndCancelLogsOutKeepingTheOld) {
  for (const bool carryOn : {true, false}) {
    SCOPED_TRACE(carryOn ? "continue" : "cancel");
    Restart();
    engine::PlayerPrefs::SetString(cFacebookManager::m_FBLastKnownUserIDKey, "4004");
    LogIn();
    ASSERT_TRUE(client->IsWaitingForConflictResolution());
    // Created after the login, so that it holds only what the choice raises and not the conflict
    // and login events before it.
    EventLog events;
    if (carryOn) {
      client->PlayerConflict_Continue();
      EXPECT_TRUE(client->ShouldConflictAcceptRemoteData());
      // Continuing is what replaces the stored "4004" with "1001"; up to this call the old id was
      // kept.
      EXPECT_EQ(engine::PlayerPrefs::GetString(cFacebookManager::m_FBLastKnownUserIDKey), "1001");
      EXPECT_EQ(events.names, std::vector<std::string>{"continue"});
      EXPECT_TRUE(client->IsLoggedIn());
    } else {
      client->PlayerConflict_Cancel();
      EXPECT_TRUE(client->ConflictWasCancelled());
      EXPECT_EQ(engine::PlayerPrefs::GetString(cFacebookManager::m_FBLastKnownUserIDKey), "4004");
      // The order is part of the contract: the logout is complete and announced before listeners
      // hear that the conflict was cancelled.
      EXPECT_EQ(events.names, (std::vector<std::string>{"logout", "cancel"}));
      EXPECT_FALSE(client->IsLoggedIn());
      EXPECT_FALSE(registry->GetMe()->IsConnectedToSocialService(SOCIAL_FACEBOOK));
    }
  }
}

TEST_F(FacebookLogin, AFailedOrCancelledLoginSaysWhyAndStaysLoggedOut) {
  struct Case {
    Answer answer;
    std::string response;
    std::string event;
  };
  for (const auto& c : {Case{Outcome(Answer::Outcome::Cancelled), "Login cancelled by Player", "cancelled"},
                        Case{Outcome(Answer::Outcome::Error, "network down"), "Error Response:\nnetwork down", "failed"},
                        // A success that names no account leaves the SDK logged out: a cancel.
                        Case{Outcome(Answer::Outcome::Success), "Error Response:\nno account logged in", "failed"}}) {
    SCOPED_TRACE(c.response);
    Restart();
    MakeClient();
    // Gives the new client a frame to start before a login is asked of it.
    Frame();
    EventLog events;
    client->CallFBLogin();
    EXPECT_TRUE(client->IsLoggingIn());
    Frame();
    platform::FB::AnswerDialogue(c.answer);
    EXPECT_EQ(client->GetLastResponse(), c.response);
    // A failed login must not leave the client in its logging-in state, where a further attempt
    // would be held back.
    EXPECT_EQ(client->m_State, cFacebookManager::STATE_NOT_LOGGED_IN);
    EXPECT_EQ(events.names, std::vector<std::string>{c.event});
    // The first-time mark stays unset, so the first login that does succeed still raises the
    // first-ever event.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(cFacebookManager::m_FBFirstTimeKey), 0);
  }
}

TEST_F(FacebookLogin, ALoginUnderWayReadsAsLoggedOutAtTheFirstQuery) {
  MakeClient();
  Frame();
  client->CallFBLogin();
  // The order of the queries matters. `IsLoggingIn` is true here, but once `IsLoggedIn` has
  // answered false, `m_State` reads as not logged in although the dialogue is still open.
  EXPECT_TRUE(client->IsLoggingIn());
  EXPECT_FALSE(client->IsLoggedIn());
  EXPECT_EQ(client->m_State, cFacebookManager::STATE_NOT_LOGGED_IN);
  // The login under way still completes: the answer moves the state to logged in, whatever the
  // query above made of it.
  platform::FB::AnswerDialogue(Granted("1001", "tok-ann"));
  EXPECT_EQ(client->m_State, cFacebookManager::STATE_LOGGED_IN);
}

TEST_F(FacebookLogin, OnlyGrantedPermissionsAreListed) {
  LogIn();
  EXPECT_THAT(client->m_GivenPermissions, ElementsAre("public_profile", "user_friends"));
  // Unreadable input empties the list instead of leaving the earlier permissions standing, so old
  // grants cannot outlive a bad reply.
  client->BuildGivenPermissionList("not json", true);
  EXPECT_TRUE(client->m_GivenPermissions.empty());
}

TEST_F(FacebookLogin, AKeptLoginFetchesTheProfileQueuesRewardsAndIsCheckedForConflict) {
  LogIn();
  // The next launch over the same data folder, a different account accepted meanwhile.
  engine::PlayerPrefs::SetString(cFacebookManager::m_FBLastKnownUserIDKey, "4004");
  engine::Destroy(object);
  // A frame runs between destroying the object and resetting the SDK, so that the old client is
  // gone before the new launch begins.
  Frame();
  platform::FB::Reset();
  // The registry is kept across this launch. If Ann's identity stayed in it, the connection check
  // below would pass without any profile having been fetched.
  registry->RemoveAllSocialPlayersWithService(SOCIAL_FACEBOOK);
  // The pointer refers to the destroyed object's client and must not be used again before
  // `MakeClient` sets it.
  client = nullptr;
  // Hooked before the client is made, because the conflict is raised while it starts up.
  EventLog events;
  MakeClient([](engine::GameObject& on) { on.AddComponent<cFBLoginRewards>(); });
  Frame();
  EXPECT_TRUE(platform::FB::IsLoggedIn());
  EXPECT_TRUE(client->m_QueueGiveLoginRewards);
  EXPECT_TRUE(client->IsWaitingForConflictResolution());
  ASSERT_TRUE(UntilGraphRests());
  EXPECT_TRUE(registry->GetMe()->IsConnectedToSocialService(SOCIAL_FACEBOOK));
  EXPECT_EQ(events.names, std::vector<std::string>{"conflict"});  // no login events for a kept login
}

TEST_F(FacebookLogin, ThePollAfterInitialisationFindsALoginOnceAndEndsAfterTenSeconds) {
  MakeClient();
  Frame();
  ASSERT_TRUE(client->m_CheckLoginFromProfileInit);
  Frames(180);  // 3 s
  // The SDK logs in by itself (another part of the app did it).
  platform::FB::LogInWithReadPermissions({"public_profile"}, nullptr);
  platform::FB::AnswerDialogue(Granted("1001", "tok-ann"));
  Frame();
  EXPECT_FALSE(client->m_CheckLoginFromProfileInit);
  ASSERT_TRUE(UntilGraphRests());
  int profileRequests = 0;
  // The comma after "id" matters: the invitable friends request starts with "/me?fields=invitable"
  // and is not counted. Each match adds 1.
  for (const auto& request : Requests()) profileRequests += request.rfind("GET /me?fields=id,", 0) == 0;
  EXPECT_EQ(profileRequests, 1);

  Restart();
  MakeClient();
  // At 60 frames a second 594 frames make 9.9 s, just short of the limit; the 12 that follow bring
  // it to 10.1 s.
  Frames(594);  // 9.9 s
  EXPECT_TRUE(client->m_CheckLoginFromProfileInit);
  Frames(12);
  EXPECT_FALSE(client->m_CheckLoginFromProfileInit);
}

TEST_F(FacebookLogin, LogoutRemovesEveryFacebookIdentityAndKeepsTheStoredIds) {
  LogIn();
  ASSERT_EQ(registry->GetNumberOfSocialPlayersForSocialService(SOCIAL_FACEBOOK), 2);
  EventLog events;
  client->CallFBLogout();
  // Bo is removed as a player, while Me stays and loses just the Facebook identity. That is why
  // one player is left in total.
  EXPECT_EQ(registry->GetNumberOfSocialPlayersForSocialService(SOCIAL_FACEBOOK), 0);
  EXPECT_EQ(registry->GetNumberOfSocialPlayers(), 1);  // Me, with the self identity
  EXPECT_FALSE(registry->GetMe()->IsConnectedToSocialService(SOCIAL_FACEBOOK));
  EXPECT_EQ(events.names, std::vector<std::string>{"logout"});
  // Keeping the id lets the same account log in again without a conflict.
  EXPECT_EQ(engine::PlayerPrefs::GetString(cFacebookManager::m_FBLastKnownUserIDKey), "1001");
  // The session file has to go, or the next launch would find a kept login again.
  EXPECT_FALSE(std::filesystem::exists(dir + "/data/" + platform::FB::kSessionFile));
}

TEST_F(FacebookLogin, TheTokenIsNeverTracedNorLogged) {
  LogIn();
  // Takes the client through the publish dialogue as well, so the search covers more than the
  // plain login.
  client->CallLikeRequest("object-1");
  platform::FB::AnswerDialogue(Granted("", ""));
  ASSERT_TRUE(UntilGraphRests());
  // Dumping the whole JSON line finds the token in any field, nested ones included.
  for (const auto& line : trace) EXPECT_EQ(line.dump().find("tok-ann"), std::string::npos) << line.dump();
  for (const auto& line : logs) EXPECT_EQ(line.text.find("tok-ann"), std::string::npos) << line.text;
  // Only its owner may read the kept login.
  const auto perms = std::filesystem::status(dir + "/data/" + platform::FB::kSessionFile).permissions();
  // Masks out the owner's bits: mode 0600 leaves nothing, while 0644 would leave the two read bits
  // and fail.
  EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
}

}  // namespace

namespace {

class FacebookLoginWidgets : public FacebookFixture {
protected:
  void MakeWidgets() {
    MakeClient();
    // Keeps the button and its parts in one build scope, so that the display has its label before
    // the first frame.
    engine::Engine::BuildScope scope;
    auto* button = engine::GameObject::Create("FacebookButton");
    label = button->AddComponent<engine::Text>();
    display = button->AddComponent<cFBLoginStatusDisplay>();
    display->m_PlainLoginTextComponent = label;
    toggle = button->AddComponent<cFacebookLogInOut>();
  }
  // Plain pointers to components of the button: set by `MakeWidgets`, and not deleted here.
  engine::Text* label = nullptr;
  cFBLoginStatusDisplay* display = nullptr;
  cFacebookLogInOut* toggle = nullptr;
};

TEST_F(FacebookLoginWidgets, TheLabelFollowsTheLoginWithinHalfASecondAndTheToggleWaitsForALoginUnderWay) {
  MakeWidgets();
  Frame();
  EXPECT_EQ(label->text(), "Log In");
  toggle->ToggleFacebookLoginState();
  ASSERT_EQ(platform::FB::OpenDialogue(), platform::FB::Dialogue::Login);
  // A second tap while the login is under way opens nothing more.
  toggle->ToggleFacebookLoginState();
  platform::FB::AnswerDialogue(Granted("1001", "tok-ann"));
  // One answer closes the only dialogue. Had the second tap started another login, a dialogue
  // would still be open.
  EXPECT_FALSE(platform::FB::OpenDialogue());
  // The label lags behind because the display refreshes at intervals; 30 frames at 60 a second
  // cover its half second.
  EXPECT_EQ(label->text(), "Log In");
  Frames(30);  // 0.5 s
  EXPECT_EQ(label->text(), "Log Out");
  toggle->ToggleFacebookLoginState();
  EXPECT_FALSE(platform::FB::IsLoggedIn());
  // Skips the interval, which is why no frame has to pass before the label is read.
  display->ForceImmediateRefresh();
  EXPECT_EQ(label->text(), "Log In");
}

TEST_F(FacebookLoginWidgets, WithoutAClientOrALabelTheDisplaySaysWhy) {
  {
    // The braces end the build scope before the next frame runs.
    engine::Engine::BuildScope scope;
    engine::GameObject::Create("Label")->AddComponent<cFBLoginStatusDisplay>();
  }
  // The display has to start while there is no client, so this frame comes before `MakeClient`.
  Frame();
  MakeClient();
  {
    engine::Engine::BuildScope scope;
    engine::GameObject::Create("Unlabelled")->AddComponent<cFBLoginStatusDisplay>();
  }
  Frame();
  std::vector<std::string> errors;
  for (const auto& line : logs)
    if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
  // `Contains` lets other errors be present; only the two reasons have to be there.
  EXPECT_THAT(errors, ::testing::Contains("No Facebook Manager game object found"));
  EXPECT_THAT(errors, ::testing::Contains("No Text connected to Facebook Login Component"));
}

}  // namespace
