// The manifest poll: fail-over across roots, its budget and rest, the download order,
// the config set's roots and version gate, and the house message.
#include "services/remote/RemoteFixture.h"

#include <regex>

namespace {

using Type = cRemoteData::eFileType;
using M = cRemoteDataManager;

// Nothing listens on the port, so a connection is refused at once. The path tells one dead root
// from another in the trace, and the manager puts the scheme in front itself.
std::string DeadRoot(const std::string& path) { return "127.0.0.1:" + std::to_string(RefusingPort()) + path; }

class RemoteDataManagerTest : public RemoteFixture {};

TEST_F(RemoteDataManagerTest, TwoDeadRootsAreTriedInTurnThenTheCycleRestsUntilTheInterval) {
  const std::string root0 = DeadRoot("/a"), root1 = DeadRoot("/b");
  MakeManager({root0, root1});
  Frame();
  // Two roots still get three attempts, in the order 0, 1, 0, while eleven roots get eleven in a
  // later test: each root has its turn, and a short list is gone through again.
  ASSERT_TRUE(FramesUntil([&] { return trace.OfKind("http").size() >= 3; }));
  EXPECT_EQ(Requested(), (std::vector<std::string>{"https://" + root0 + "/game/google/crc.json",
                                                   "https://" + root1 + "/game/google/crc.json",
                                                   "https://" + root0 + "/game/google/crc.json"}));
  EXPECT_EQ(manager->m_State, M::STATE_NONE);
  EXPECT_EQ(manager->m_CRCAttempts, 3);
  // A whole failed cycle counts as one failure, not as three.
  EXPECT_EQ(manager->m_FailureCount, 1);
  // The first poll counts as settled even though it failed, so code that waits for it can go on
  // without a network.
  EXPECT_TRUE(manager->HasSettledFirstPoll());
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(trace.OfKind("http").size(), 3u);

  // 600 s after the last answer: one request, to the next root.
  manager->m_Timer = 600.0f - 2 * kFrame;
  ASSERT_TRUE(FramesUntil([&] { return trace.OfKind("http").size() == 4; }));
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(Requested().size(), 4u);
  // The choice of root carries on from the cycle before: after 0, 1, 0 comes root 1, not a fresh
  // start at 0.
  EXPECT_EQ(Requested().back(), "https://" + root1 + "/game/google/crc.json");
  EXPECT_EQ(manager->m_State, M::STATE_NONE);
}

class WithoutANetwork : public RemoteDataManagerTest {
protected:
  void SetUp() override {
    // The flag has to be set before the base class runs its own setup, which builds the
    // environment from it.
    withNetwork = false;
    RemoteDataManagerTest::SetUp();
  }
};

TEST_F(WithoutANetwork, EachRetryComesOnTheFrameAfterTheFailure) {
  MakeManager({"a.example/x", "b.example/y"});
  std::vector<std::pair<int, int>> attemptsAndRoot;
  // The two numbers are read after every frame because they change at different moments: attempts
  // go up when a request is made, and the root moves on when it fails. The pair {1, 0} followed by
  // {1, 1} is one request and its failure.
  for (int i = 0; i < 8; ++i) {
    Frame();
    attemptsAndRoot.emplace_back(manager->m_CRCAttempts, manager->m_CurrentDownloadRoot);
  }
  // A request fails the frame after it is made; the next goes out on the frame after
  // that: root 0, root 1, root 0, then the cycle rests.
  EXPECT_EQ(attemptsAndRoot, (std::vector<std::pair<int, int>>{
                                 {1, 0}, {1, 1}, {2, 1}, {2, 0}, {3, 0}, {3, 1}, {3, 1}, {3, 1}}));
  EXPECT_EQ(manager->m_State, M::STATE_NONE);
  EXPECT_TRUE(manager->HasSettledFirstPoll());
}

TEST_F(RemoteDataManagerTest, ElevenFailingRootsMakeElevenRequestsInOneCycle) {
  std::vector<std::string> roots;
  for (int i = 0; i < 11; ++i) roots.push_back(DeadRoot("/r" + std::to_string(i)));
  MakeManager(roots);
  Frame();
  ASSERT_TRUE(FramesUntil([&] { return manager->m_State == M::STATE_NONE && manager->HasSettledFirstPoll(); }));
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(trace.OfKind("http").size(), 11u);
  // The budget grew with the list, so the last root was reached within the first cycle.
  EXPECT_EQ(manager->m_CRCAttempts, 11);

  // The next timed poll starts a new cycle.
  manager->m_Timer = 600.0f;
  // Twelve requests with the attempts back at 1 show that the counter starts again with each
  // cycle.
  ASSERT_TRUE(FramesUntil([&] { return trace.OfKind("http").size() == 12; }));
  EXPECT_EQ(manager->m_CRCAttempts, 1);
}

TEST_F(RemoteDataManagerTest, CacheBustingNumbersStayInRangeAndRepeatForTheSameSeed) {
  std::regex form(R"(\?rnd=([0-9]{8,9}))");
  auto draw = [&](int seed) {
    // The manager seeds its own generator from the engine's when it starts, so the seed has to be
    // set before the frame below.
    engine::Random::InitState(seed);
    M& made = MakeManager();
    Frame();  // the start seeds its generator
    std::vector<std::string> suffixes;
    for (int i = 0; i < 2000; ++i) suffixes.push_back(made.AvoidCacheSuffix());
    // The old manager is removed before the next draw, so each seed is tested on a newly started
    // one.
    engine::Destroy(object);
    Frame();
    return suffixes;
  };
  const auto first = draw(42);
  for (const std::string& suffix : first) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(suffix, match, form)) << suffix;
    const long long n = std::stoll(match[1]);
    // The lower bound is the smallest number with eight digits and the upper one is 999999999 less
    // one, so the pattern's eight or nine digits hold for each draw.
    EXPECT_GE(n, 10000000);
    EXPECT_LE(n, 999999998);
  }
  // Equal seeds must give all 2000 suffixes again in the same order, and a neighbouring seed must
  // not.
  EXPECT_EQ(draw(42), first);
  EXPECT_NE(draw(43), first);
}

TEST_F(RemoteDataManagerTest, ConfigDownloadsFirstAndTheOtherSetsOneAtATimeAfterIt) {
  std::vector<std::string> reports;
  // An empty name subscribes to every set, which lets one listener record the order in which they
  // finish.
  const int listener = M::RegisterComponent(
      [&](const cRemoteData& set, const std::string& name) {
        // A plus sign would mark a report made while config was still downloading. The expected
        // list has none, so the other sets waited for config to finish.
        reports.push_back(name + (manager->GetRemoteDataSetWithName("config")->IsDownloading() ? "+" : ""));
        (void)set;
      },
      "");
  MakeManager({}, [&](engine::GameObject& on) {
    AddSet(on, "tweakables", Type::XML, "zmdl001.dat");
    AddSet(on, "sponsors", Type::JSON, "sp.dat");
  });
  const long long config = Publish("config.json", "{\"misc\":{\"v\":0}}");
  const long long tweakables = Publish("tweakables.xml", "<tweakables><initialCoins>12</initialCoins></tweakables>");
  const long long sponsors = Publish("sponsors.json", "{\"s\":1}");
  // The manifest lists config last: it still comes first.
  Manifest("{\"sponsors\":" + std::to_string(sponsors) + ",\"tweakables\":" + std::to_string(tweakables) +
           ",\"unknown\":1,\"config\":" + std::to_string(config) + "}");
  ASSERT_TRUE(UntilPollRests());
  const std::string base = server.url(Base());
  // After config the sets follow as sponsors, then tweakables, although they were added the other
  // way round. The name unknown belongs to no set and causes no request.
  EXPECT_EQ(Requested(), (std::vector<std::string>{base + "crc.json", base + "config.json", base + "sponsors.json",
                                                   base + "tweakables.xml"}));
  EXPECT_EQ(reports, (std::vector<std::string>{"config", "sponsors", "tweakables"}));
  M::UnregisterComponent(listener);
}

TEST_F(RemoteDataManagerTest, NewRootsFromConfigRestartThePollOnThemOnce) {
  TestHttpsServer mirror(pki);
  const std::string config = "{\"config\":{\"cdn\":[\"" + mirror.root() + "\"]}}";
  const long long crc = Publish("config.json", config);
  Manifest("{\"config\":" + std::to_string(crc) + "}");
  // The mirror lists config with the same checksum but does not serve the file itself. That is
  // enough, because the restarted poll finds the set unchanged and never asks for it.
  mirror.Serve(Base() + "crc.json", "{\"crcs\":{\"config\":" + std::to_string(crc) + "}}");
  MakeManager();
  ASSERT_TRUE(UntilPollRests());
  // The new roots are stored as well as used, so the next launch can begin with them.
  EXPECT_EQ(engine::PlayerPrefs::GetString("main_cdns"), "[\"" + mirror.root() + "\"]");
  EXPECT_EQ(manager->m_DownloadRoots, std::vector<std::string>{mirror.root()});
  EXPECT_EQ(mirror.requests().size(), 1u) << "the restarted poll finds config unchanged and stays";
  // The unchanged config does not restart the poll a second time; otherwise the mirror would be
  // polled over and over.
  EXPECT_EQ(manager->m_State, M::STATE_DOWNLOADED_CRC);
}

TEST_F(RemoteDataManagerTest, ConfiguredRootsAreCheckedBeforeUse) {
  struct Case {
    const char* name;
    std::string cdn;
    std::vector<std::string> roots;  // empty: the built-in ones
  };
  const Case cases[] = {
      {"a host with a port and a path", "[\"cdn.example.com:8443/game/v2\"]", {"cdn.example.com:8443/game/v2"}},
      {"a scheme", "[\"https://cdn.example.com\"]", {}},
      {"a user", "[\"user@cdn.example.com\"]", {}},
      {"a query", "[\"cdn.example.com/a?b=c\"]", {}},
      {"a fragment", "[\"cdn.example.com/a#b\"]", {}},
      {"climbing", "[\"cdn.example.com/a/../b\"]", {}},
      {"blanks", "[\"cdn.example.com /a\"]", {}},
      {"one bad among good", "[\"a.example.com\", \"b.example.com/x?\"]", {}},
      {"empty: the built-in ones", "[]", {}},
  };
  const std::vector<std::string> builtIn = {DeadRoot("/one"), DeadRoot("/two")};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::PlayerPrefs::DeleteAll();
    MakeManager(builtIn);
    Frame();
    // A failure and a second root are put in by hand so that the resets checked below are visible,
    // even in the cases that end up with the built-in roots.
    manager->m_FailureCount = 1;
    manager->m_CurrentDownloadRoot = 1;
    cRemoteData config("config", Type::JSON);
    config.SetData("{\"config\":{\"cdn\":" + c.cdn + "}}");
    M::NotifyRemoteDataProcessed(config, "config");  // as a poll reports it
    // A list is taken whole or not at all: with one bad entry among two, the good root is dropped
    // too and the built-in ones apply.
    EXPECT_EQ(manager->m_DownloadRoots, c.roots.empty() ? builtIn : c.roots);
    EXPECT_EQ(manager->m_FailureCount, 0) << "new roots start with no failures";
    EXPECT_EQ(manager->m_CurrentDownloadRoot, 0);
    // A refused list restarts the poll just as an accepted one does.
    EXPECT_EQ(manager->m_State, M::STATE_DOWNLOAD_CRC_REQUEST);
    engine::Destroy(object);
    Frame();
  }
}

TEST_F(RemoteDataManagerTest, AStoredRootListThatIsNotUsableGivesTheBuiltInRoots) {
  const std::string builtIn = DeadRoot("/one");
  // The stored list is checked again when it is loaded. A number next to a usable root spoils the
  // whole list, and an empty list counts as none.
  for (const char* stored : {"not json", "[\"ok.example\", 3]", "[\"https://x\"]", "[]"}) {
    engine::PlayerPrefs::SetString("main_cdns", stored);
    MakeManager({builtIn});
    // No frame has run yet, so the roots are already chosen when the manager is created.
    EXPECT_EQ(manager->m_DownloadRoots, std::vector<std::string>{builtIn}) << stored;
    engine::Destroy(object);
    Frame();
  }
}

TEST_F(RemoteDataManagerTest, HouseMessagesAreAcceptedOnlyWithAHigherId) {
  MakeManager();
  Frame();
  // The set is built and reported by hand, which takes the same path as a finished download but
  // needs no server.
  auto deliver = [&](const std::string& xml) {
    cRemoteData set("zm_message", Type::XML);
    set.SetData(xml);
    M::NotifyRemoteDataProcessed(set, "zm_message");
  };
  std::string title, message, url;
  deliver("<MoreGames><GameNotification ID=\"7\" Title=\"Hi\" URL=\"u7\" Message=\"Play!\"/></MoreGames>");
  EXPECT_TRUE(manager->HasGotNewZMMessage());
  // Marking the message as shown clears the new-message flag, so the next delivery would have to
  // raise it again to be noticed.
  manager->SetZMMessageShown();
  deliver("<MoreGames><GameNotification ID=\"7\" Title=\"Again\" URL=\"u\" Message=\"M\"/></MoreGames>");
  M::GetZMMessageContents(title, message, url);
  EXPECT_EQ(title, "Hi") << "the same ID is ignored";
  EXPECT_FALSE(manager->HasGotNewZMMessage());
  // ID 8 is higher than 7, so title and URL are taken and the ID is stored. The text is empty,
  // though, so the state stays at no message and the player has nothing to be shown.
  deliver("<MoreGames><GameNotification ID=\"8\" Title=\"New\" URL=\"u8\" Message=\"\"/></MoreGames>");
  M::GetZMMessageContents(title, message, url);
  EXPECT_EQ(title, "New");
  EXPECT_EQ(url, "u8");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("crc_zm_message_id_key"), 8);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("crc_zm_message_state_key"), M::STATE_NO_MESSAGE);
  // A document without a notification leaves the stored ID at 8, so an old message cannot come
  // back through it.
  deliver("<MoreGames/>");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("crc_zm_message_id_key"), 8);
}

class VersionGate : public RemoteDataManagerTest {
protected:
  void SetUp() override {
    RemoteDataManagerTest::SetUp();
    // This is set after the base setup but before a test calls MakeManager, so the app is there
    // when the manager is made.
    withApp = true;
  }
  // Resumes with the app answering any alert first, counting the alerts asked for.
  int ResumesAskingForAlerts(int resumes, ZelApp::eNativeMessageType kind) {
    int asked = 0;
    for (int i = 0; i < resumes; ++i) {
      app->m_ShowingNativeMessage = false;
      // The last kind is reset along with the showing flag, or an alert from the resume before
      // would be counted again.
      app->m_LastNativeMessageType = ZelApp::NATIVE_MESSAGE_STANDARD;
      engine.SetApplicationPaused(true);
      engine.SetApplicationPaused(false);
      // An alert has to be up and be of the kind asked for; each resume adds 1 or 0.
      asked += app->IsShowingNativeMessage() && app->GetLastShownNativeMessage() == kind;
      for (int f = 0; f < 20 * 60 / 10; ++f) Frame();  // 20 s between resumes
    }
    return asked;
  }
};

TEST_F(VersionGate, ABuildBelowKMinForcesTheAlertAtEveryResumeEvenOffline) {
  // The minimum comes from the preferences, as if an earlier launch had stored it, and the only
  // root is dead. Build 118 is below 120 without any download to say so.
  engine::PlayerPrefs::SetInt("crc_config_kmin_key", 120);
  MakeManager({DeadRoot("")});
  app->m_P4Version = 118;
  Frame();
  EXPECT_EQ(ResumesAskingForAlerts(3, ZelApp::NATIVE_MESSAGE_FORCE_UPDATE_VERSION), 3);
}

TEST_F(VersionGate, ANewerVersionIsSuggestedOncePerRun) {
  // The same numbers under the other key only suggest an update: three resumes give one alert,
  // where the minimum gives three.
  engine::PlayerPrefs::SetInt("crc_config_v_key", 120);
  MakeManager({DeadRoot("")});
  app->m_P4Version = 118;
  Frame();
  EXPECT_EQ(ResumesAskingForAlerts(3, ZelApp::NATIVE_MESSAGE_SUGGEST_UPDATE_VERSION), 1);
}

TEST_F(VersionGate, BuildZeroNeverFiresTheGate) {
  engine::PlayerPrefs::SetInt("crc_config_kmin_key", 120);
  engine::PlayerPrefs::SetInt("crc_config_v_key", 120);
  MakeManager({DeadRoot("")});
  // Zero is below both stored limits of 120, so a plain comparison would raise an alert. A build
  // number of 0 is left out of the gate instead.
  app->m_P4Version = 0;
  Frame();
  EXPECT_EQ(ResumesAskingForAlerts(2, ZelApp::NATIVE_MESSAGE_FORCE_UPDATE_VERSION) +
                ResumesAskingForAlerts(2, ZelApp::NATIVE_MESSAGE_SUGGEST_UPDATE_VERSION),
            0);
}

TEST_F(RemoteDataManagerTest, ResumesLessThanTenSecondsApartForceOnePoll) {
  MakeManager();
  Manifest("{}");
  ASSERT_TRUE(UntilPollRests());
  EXPECT_EQ(trace.OfKind("http").size(), 1u);
  engine.SetApplicationPaused(true);
  // The first resume forces a poll although the interval is far from over, which makes the second
  // request.
  engine.SetApplicationPaused(false);
  ASSERT_TRUE(FramesUntil([&] { return trace.OfKind("http").size() == 2; }));
  ASSERT_TRUE(UntilPollRests());
  for (int f = 0; f < 5 * 60; ++f) Frame();  // 5 s later
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  for (int f = 0; f < 30; ++f) Frame();
  // This resume comes about 5 s after the one that forced a poll, so it is ignored and the count
  // stays at 2.
  EXPECT_EQ(trace.OfKind("http").size(), 2u);
  for (int f = 0; f < 6 * 60; ++f) Frame();  // 11 s after the first
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  // The wait runs from the last forced poll and not from the last resume: this one comes about 11
  // s after the former but only 6 s after the ignored one, and it is accepted.
  ASSERT_TRUE(FramesUntil([&] { return trace.OfKind("http").size() == 3; }));
}

TEST_F(RemoteDataManagerTest, SetsWithEmptyOrRepeatedNamesAreRefused) {
  // The first set to use a name or a save file keeps it. The empty name, the second one and then
  // two, whose file b.dat is already taken, are each refused with an error.
  MakeManager({}, [&](engine::GameObject& on) {
    AddSet(on, "", Type::JSON, "a.dat");
    AddSet(on, "one", Type::JSON, "b.dat");
    AddSet(on, "one", Type::JSON, "c.dat");
    AddSet(on, "two", Type::JSON, "b.dat");
  });
  Frame();
  std::vector<std::string> names;
  for (const auto& [name, set] : manager->m_RemoteDataSources) names.push_back(name);
  // The manager adds config and zm_message itself after the component sets, and the sources keep
  // the order in which they were added.
  EXPECT_EQ(names, (std::vector<std::string>{"one", "config", "zm_message"}));
  EXPECT_TRUE(logs.Has(engine::LogLevel::Error, "Remote Data Name can not be empty"));
  EXPECT_TRUE(logs.Has(engine::LogLevel::Error,
                       "Remote Data Names must be unique. At least two occurances of one have been found"));
  EXPECT_TRUE(logs.Has(engine::LogLevel::Error,
                       "Remote Data Save Names must be unique. At least two occurances of b.dat have been found"));
}

}  // namespace
