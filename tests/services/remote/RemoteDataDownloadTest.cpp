// A set kept fresh over HTTPS: verified downloads, the saved copy and the stored checksum.
#include "services/remote/RemoteFixture.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Type = cRemoteData::eFileType;

class RemoteDataDownload : public RemoteFixture {
protected:
  // Tests write any saved copy or stored checksum before calling this, because the set starts from
  // what it finds on disk and in the preferences.
  cRemoteData* MakeWithSet(Type type = Type::JSON, bool save = true) {
    MakeManager({}, [&](engine::GameObject& on) {
      set = AddSet(on, "hashes", type, "hashes.dat");
      set->m_SaveDownloadedFile = save;
    });
    manager->m_AutomaticallyAddConfigAtRunTime = false;
    manager->m_AutomaticallyAddZMMessageAtRunTime = false;
    // A test may build several managers in turn, so the count starts again with each one.
    reports = 0;
    // Listeners are kept by the class and not by the manager object, so this one outlives a
    // destroyed manager and has to be removed by its number.
    listener = cRemoteDataManager::RegisterComponent(
        [this](const cRemoteData&, const std::string& name) { reports += name == "hashes"; }, "hashes");
    return set;
  }
  void TearDown() override {
    // The callback holds a pointer to this fixture, so it goes before the fixture does. In a test
    // that never called MakeWithSet the number is still 0.
    cRemoteDataManager::UnregisterComponent(listener);
    RemoteFixture::TearDown();
  }
  // A file that does not exist reads as an empty string, so tests that care about the difference
  // ask the file system instead.
  std::string Saved() const {
    std::ifstream in(dir + "/data/hashes.dat", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  cRemoteData* set = nullptr;
  int reports = 0;
  int listener = 0;
};

TEST_F(RemoteDataDownload, AVerifiedDownloadIsSavedAndItsChecksumStored) {
  MakeWithSet(Type::CRC);
  server.Serve(Base() + "hashes/hashes.crc", "123456789");
  // The manifest gives CRC-32 values as signed 32-bit numbers. The checksum of 123456789 is
  // 3421780262 unsigned, and minus 4294967296 that is -873187034.
  Manifest("{\"hashes\": -873187034}");
  ASSERT_TRUE(UntilPollRests());
  EXPECT_EQ(set->GetJsonString(), "123456789");
  // The saved copy starts with the length of its text, here one byte with the value 9.
  EXPECT_EQ(Saved(), std::string("\x09") + "123456789");
  EXPECT_EQ(engine::PlayerPrefs::GetString("m_Prefs_hashes"), "-873187034");
  EXPECT_EQ(reports, 1);
  const auto asked = trace.OfKind("http");
  ASSERT_EQ(asked.size(), 2u);
  const std::string url = asked[1]["url"];
  EXPECT_TRUE(url.starts_with(server.url(Base() + "hashes/hashes.crc?rnd="))) << url;

  // The next poll with the same manifest downloads nothing and reports it unchanged.
  manager->ForceDownload();
  // The third request is the manifest alone. No fourth follows, because its checksum equals the
  // stored one, but listeners are still told, which takes the reports to 2.
  ASSERT_TRUE(FramesUntil([&] { return trace.OfKind("http").size() == 3; }));
  ASSERT_TRUE(UntilPollRests());
  EXPECT_EQ(trace.OfKind("http").size(), 3u);
  EXPECT_EQ(reports, 2);
}

TEST_F(RemoteDataDownload, TextWithAnotherChecksumIsReportedFailedAndStoredNowhere) {
  MakeWithSet(Type::CRC);
  server.Serve(Base() + "hashes/hashes.crc", "123456789");
  // These are the same 32 bits as the signed form that is accepted above, but the comparison is
  // made on the number as written, so the text is refused.
  Manifest("{\"hashes\": 3421780262}");  // the unsigned form
  ASSERT_TRUE(UntilPollRests());
  EXPECT_EQ(set->GetJsonString(), "");
  EXPECT_FALSE(fs::exists(dir + "/data/hashes.dat"));
  EXPECT_EQ(engine::PlayerPrefs::GetString("m_Prefs_hashes"), "");
  EXPECT_EQ(reports, 1) << "a failure is reported like an unchanged set";
}

TEST_F(RemoteDataDownload, FaultsKeepTheOldSet) {
  struct Case {
    const char* name;
    TestHttpsServer::Entry entry;
  };
  // The body is 81930 characters long, 80 KiB of digits plus the ten around them, which takes it
  // over the cap.
  const std::string fresh = "{\"fresh\":" + std::string(80 * 1024, '1') + "}";
  const Case cases[] = {
      {"server gone mid-body", {"{\"fresh\":true}", 200, TestHttpsServer::Fault::Truncated}},
      {"over the body cap", {fresh}},
      {"server error", {"{\"fresh\":true}", 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with clean preferences and writes its own old copy and checksum, so nothing
    // stored by the case before can decide the result.
    engine::PlayerPrefs::DeleteAll();
    {
      std::error_code ignored;
      fs::create_directories(dir + "/data", ignored);
      std::ofstream(dir + "/data/hashes.dat", std::ios::binary) << cRemoteData::EncodeSavedString("{\"old\":true}");
    }
    engine::PlayerPrefs::SetString("m_Prefs_hashes", cRemoteData::ChecksumText("{\"old\":true}"));
    MakeWithSet();
    server.Serve(Base() + "hashes.json", c.entry);
    // The checksum is the right one for the full body, so the set is refused because of how the
    // transfer went and not because of a mismatch.
    Manifest("{\"hashes\": " + cRemoteData::ChecksumText(c.entry.body) + "}");
    ASSERT_TRUE(UntilPollRests());
    EXPECT_EQ(set->GetJsonString(), "{\"old\":true}");
    EXPECT_EQ(Saved(), cRemoteData::EncodeSavedString("{\"old\":true}"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("m_Prefs_hashes"), cRemoteData::ChecksumText("{\"old\":true}"));
    // Listeners get one report even though nothing new arrived, so code that waits for the set is
    // not left waiting.
    EXPECT_EQ(reports, 1);
    // The next case registers a new listener and overwrites this number, so the old one has to be
    // removed now.
    cRemoteDataManager::UnregisterComponent(listener);
    engine::Destroy(object);
    Frame();
  }
}

TEST_F(RemoteDataDownload, ACopyThatCannotBeWrittenKeepsTheOldChecksumSoTheSetComesAgain) {
  engine::PlayerPrefs::SetString("m_Prefs_hashes", "1");
  {
    std::error_code ignored;
    fs::create_directories(dir + "/data", ignored);
    std::ofstream(dir + "/data/hashes.dat", std::ios::binary) << cRemoteData::EncodeSavedString("{}");
  }
  MakeWithSet();
  const long long crc = Publish("hashes.json", "{\"a\":1}");
  Manifest("{\"hashes\": " + std::to_string(crc) + "}");
  Frame();  // the set starts from its copy; then the copy's place is taken by a folder
  // A folder with the file's name makes the later write fail. The swap has to wait for the first
  // frame, as the set needs its real copy to start from.
  fs::remove(dir + "/data/hashes.dat");
  fs::create_directories(dir + "/data/hashes.dat");
  ASSERT_TRUE(UntilPollRests());
  EXPECT_EQ(set->GetJsonString(), "{\"a\":1}") << "the text is used in this run";
  EXPECT_TRUE(logs.Has(engine::LogLevel::Error, "Error trying to save downloaded file"));
  // The checksum is stored only after the copy is written. It stays at 1, which differs from the
  // manifest, so a later launch downloads the set again instead of relying on a copy that is not
  // there.
  EXPECT_EQ(engine::PlayerPrefs::GetString("m_Prefs_hashes"), "1");
  EXPECT_EQ(reports, 1);
}

TEST_F(RemoteDataDownload, ASetThatIsNotSavedDownloadsAgainAtLaunch) {
  const std::string text = "{\"a\":1}";
  // The stored checksum already equals the one in the manifest. For a saved set that would mean no
  // download, but here there is no copy to fall back on, so the text has to be fetched.
  engine::PlayerPrefs::SetString("m_Prefs_hashes", cRemoteData::ChecksumText(text));  // from an earlier launch
  MakeWithSet(Type::JSON, /*save=*/false);
  Manifest("{\"hashes\": " + std::to_string(Publish("hashes.json", text)) + "}");
  ASSERT_TRUE(UntilPollRests());
  EXPECT_EQ(set->GetJsonString(), text);
  EXPECT_FALSE(fs::exists(dir + "/data/hashes.dat"));
}

TEST_F(RemoteDataDownload, ACertificateFromAnUntrustedCaStoresNothing) {
  const TestPki other(dir, "Other CA");
  TestHttpsServer stranger(other);
  // The strange server offers a valid manifest and a matching set, so the certificate is the only
  // reason left for refusing them.
  stranger.Serve(Base() + "crc.json", "{\"crcs\":{\"hashes\":" + cRemoteData::ChecksumText("x") + "}}");
  stranger.Serve(Base() + "hashes.json", "x");
  MakeManager({stranger.root()}, [&](engine::GameObject& on) { set = AddSet(on, "hashes", Type::JSON, "hashes.dat"); });
  ASSERT_TRUE(UntilPollRests());
  EXPECT_EQ(manager->m_State, cRemoteDataManager::STATE_NONE);
  EXPECT_EQ(set->GetJsonString(), "");
  EXPECT_EQ(engine::PlayerPrefs::GetString("m_Prefs_hashes"), "");
  // The connection breaks off during the TLS handshake, before any request is sent, so the server
  // has nothing on record.
  EXPECT_TRUE(stranger.requests().empty());
}

TEST_F(RemoteDataDownload, OneFailingListenerDoesNotHideTheReportFromTheOthers) {
  MakeWithSet();
  // The throwing listener is registered between the fixture's own and the later one, so the checks
  // below cover one listener on each side of it.
  const int failing = cRemoteDataManager::RegisterComponent(
      [](const cRemoteData&, const std::string&) { throw std::runtime_error("listener bug"); }, "hashes");
  int after = 0;
  const int later = cRemoteDataManager::RegisterComponent(
      [&](const cRemoteData&, const std::string& name) { after += name == "hashes"; }, "hashes");
  Manifest("{\"hashes\": " + std::to_string(Publish("hashes.json", "{}")) + "}");
  ASSERT_TRUE(UntilPollRests());
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(after, 1);
  // The exception does not disturb the storing either: the checksum is written as if all listeners
  // had returned normally.
  EXPECT_EQ(engine::PlayerPrefs::GetString("m_Prefs_hashes"), cRemoteData::ChecksumText("{}"));
  cRemoteDataManager::UnregisterComponent(failing);
  cRemoteDataManager::UnregisterComponent(later);
}

TEST_F(RemoteDataDownload, ALateListenerIsToldAtOnceOnlyOnceTheSetWasReported) {
  MakeWithSet();
  int heard = 0;
  auto count = [&](const cRemoteData&, const std::string&) { ++heard; };
  const int early = cRemoteDataManager::RegisterComponent(count, "hashes");
  // Registering before the first report calls nothing, as there is no result to pass on yet.
  EXPECT_EQ(heard, 0);
  Manifest("{\"hashes\": " + std::to_string(Publish("hashes.json", "{}")) + "}");
  ASSERT_TRUE(UntilPollRests());
  EXPECT_EQ(heard, 1);
  // The set has already been reported, so the callback runs inside this call and takes the count
  // from 1 to 2 without another frame.
  const int late = cRemoteDataManager::RegisterComponent(count, "hashes");
  EXPECT_EQ(heard, 2);
  cRemoteDataManager::UnregisterComponent(early);
  cRemoteDataManager::UnregisterComponent(late);
}

}  // namespace
