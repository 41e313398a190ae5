// Asset overrides: the list, the one-at-a-time queue, the encrypted manifests and the
// allow-listed fields of registered objects.
#include "core/Base64.h"
#include "core/save/StreamEncryption.h"
#include "services/remote/RemoteFixture.h"
#include "services/remote/cRemoteAssetData.h"

#include <filesystem>
#include <fstream>

namespace {

// An object the network may tune: two of its three fields are listed.
struct Shoe : IRemoteAsset {
  // The field list keeps the addresses of this object's own members, so a Shoe has to stay where
  // it was built: a copy's list would still write into the original.
  explicit Shoe(std::string n) : name(std::move(n)) {
    fields.Add("grip", &grip);
    fields.Add("label", &label);
  }
  std::string RemoteAssetObjectName() const override { return name; }
  const cRemoteAssetFields& RemoteAssetFields() const override { return fields; }
  std::string name;
  int grip = 1;
  std::string label = "plain";
  int secret = 0;  // not listed: never set from outside
  cRemoteAssetFields fields;
};

// The key is the game's own ID decoded from Base64, the same for both helpers, so a test can write
// a manifest that the set will read and read one that the set wrote.
std::vector<uint8_t> Encrypt(const std::string& text) {
  return StreamEncryption::Encrypt(*Base64::Decode(ZelApp::GetUniqueGameID()),
                                   std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}
std::string Decrypt(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  const auto plain = StreamEncryption::Decrypt(*Base64::Decode(ZelApp::GetUniqueGameID()),
                                               std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  return std::string(plain.begin(), plain.end());
}

class RemoteAssets : public RemoteFixture {
protected:
  // Both automatic sets are switched off before the first frame, when the manager registers its
  // sets. Otherwise their downloads would upset the request counts that the tests rely on.
  cRemoteAssetData& Make() {
    MakeManager({}, [&](engine::GameObject& on) { assets = on.AddComponent<cRemoteAssetData>("kit", "kit.dat"); });
    manager->m_AutomaticallyAddConfigAtRunTime = false;
    manager->m_AutomaticallyAddZMMessageAtRunTime = false;
    return *assets;
  }
  // Publishes the list and the asset files; returns each file's checksum.
  void PublishAssets(const std::map<std::string, std::string>& files, const std::string& extra = "") {
    // Checksums are chained: each file's goes into the list, and the list's own goes into the
    // manifest. A changed file therefore changes all three levels, which is how the set learns
    // that there is something to fetch.
    std::string crcs;
    for (const auto& [name, text] : files) {
      server.Serve(Base() + "kit/files/" + name, text);
      crcs += (crcs.empty() ? "" : ",") + ("\"" + name + "\":" + cRemoteData::ChecksumText(text));
    }
    // The extra text is pasted in as raw JSON members, so a test can list names that have no file
    // or a checksum that does not match.
    if (!extra.empty()) crcs += (crcs.empty() ? "" : ",") + extra;
    const long long list = Publish("kit.json", "{\"crcs\":{" + crcs + "}}");
    Manifest("{\"kit\":" + std::to_string(list) + "}");
  }
  bool UntilQueueDrains() {
    // An empty queue is not enough, since it is also empty before the poll has begun; the refresh
    // flag and the resting poll rule that out.
    return FramesUntil([&] { return assets->m_AssetsToProcess.empty() && !assets->m_bRefreshAssets && Rested(); });
  }
  bool Rested() const { return manager->m_State == cRemoteDataManager::STATE_DOWNLOADED_CRC && !manager->m_CRCRoutine; }
  // The blank before the extension is part of the file's name and has to stay.
  std::string ManifestFile() const { return dir + "/data/kit_manifest .dat"; }

  cRemoteAssetData* assets = nullptr;
};

TEST_F(RemoteAssets, ANewChecksumFetchesTheFileStoresItAndOverwritesTheListedFields) {
  Make();
  Shoe shoe("shoe(Clone)");
  // Nothing has been downloaded yet, so registering finds no override and returns false. The
  // object is remembered all the same and gets its values when the batch ends.
  EXPECT_FALSE(assets->RegisterAsset(&shoe));
  PublishAssets({{"shoe.json", "{\"grip\": 7, \"label\": \"spiked\", \"secret\": 9, \"other\": 1}"}});
  Frame();
  ASSERT_TRUE(UntilQueueDrains());
  const auto paths = Requested();
  // The three requests are the manifest, the list and the file, so index 2 is the asset itself.
  ASSERT_EQ(paths.size(), 3u);
  EXPECT_EQ(paths[2], server.url(Base() + "kit/files/shoe.json"));
  // The helper's paths come without the query, so the cache-busting suffix has to be looked for in
  // the raw trace.
  const std::string url = trace.OfKind("http")[2]["url"];
  EXPECT_NE(url.find("?rnd="), std::string::npos);
  EXPECT_EQ(shoe.grip, 7);
  EXPECT_EQ(shoe.label, "spiked");
  EXPECT_EQ(shoe.secret, 0) << "only listed fields take values";
  const auto saved = cRemoteAssetData::ParseSavedManifest(Decrypt(ManifestFile()));
  ASSERT_TRUE(saved);
  // The saved entry holds the file's text next to its checksum, and the two must still agree after
  // the round trip through encryption.
  EXPECT_EQ(saved->at("shoe.json").at("crc"), cRemoteData::ChecksumText(saved->at("shoe.json").at("assetData")));
}

TEST_F(RemoteAssets, AChecksumEqualToTheShippedOneDownloadsNothing) {
  const std::string text = "{\"grip\": 3}";
  std::filesystem::create_directories(dir + "/streaming");
  // The shipped manifest maps names straight to checksums, unlike the saved one, whose entries
  // also hold the text. It is written before the set is made so that it is in place at the start.
  const auto envelope = Encrypt("{\"shoe.json\": " + cRemoteData::ChecksumText(text) + "}");
  std::ofstream(dir + "/streaming/RemoteAssetManifest.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(envelope.data()), static_cast<std::streamsize>(envelope.size()));
  Make();
  PublishAssets({{"shoe.json", text}});
  ASSERT_TRUE(UntilPollRests());
  // Ten more frames give an unwanted download the time to show up before the requests are counted.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(Requested().size(), 2u) << "the manifest and the list only";
}

TEST_F(RemoteAssets, AFailedLastDownloadHoldsBackTheBatchUntilALaterOneSucceeds) {
  Make();
  Shoe a("a"), b("b"), c("c");
  for (Shoe* s : {&a, &b, &c}) assets->RegisterAsset(s);
  // The order matters: c is the last in the queue, so its mismatch with 12345 is what the batch
  // ends on.
  PublishAssets({{"a.json", "{\"grip\": 2}"}, {"b.json", "{\"grip\": 3}"}},
                "\"c.json\": 12345");  // c's file does not match its checksum
  server.Serve(Base() + "kit/files/c.json", "{\"grip\": 4}");
  Frame();
  ASSERT_TRUE(UntilQueueDrains());
  const auto saved = cRemoteAssetData::ParseSavedManifest(Decrypt(ManifestFile()));
  ASSERT_TRUE(saved);
  // a and b arrived correctly and are stored, yet both objects keep their grip of 1, because
  // values are handed out only when the batch ends in a success.
  EXPECT_EQ(saved->size(), 2u);
  EXPECT_EQ(a.grip, 1);
  EXPECT_EQ(b.grip, 1);

  // The next report queues c again; now it matches and ends the batch.
  const std::string fixed = "{\"grip\": 4}";
  PublishAssets({{"a.json", "{\"grip\": 2}"}, {"b.json", "{\"grip\": 3}"}, {"c.json", fixed}});
  manager->ForceDownload();
  ASSERT_TRUE(FramesUntil([&] { return c.grip == 4; }));
  // The success of c releases the values held back earlier, so a and b change along with it.
  EXPECT_EQ(a.grip, 2);
  EXPECT_EQ(b.grip, 3);
}

TEST_F(RemoteAssets, ADroppedNameLeavesTheManifestAndUnsafeNamesAreIgnored) {
  Make();
  PublishAssets({{"shoe.json", "{\"grip\": 7}"}, {"hat.json", "{\"grip\": 2}"}});
  Frame();
  ASSERT_TRUE(UntilQueueDrains());
  ASSERT_EQ(assets->m_AssetManifest.size(), 2u);

  PublishAssets({{"hat.json", "{\"grip\": 2}"}},
                "\"../prefs.json\": 1, \"a/b.json\": 2, \"x.txt\": 3, \"\": 4, \".json\": 5");
  manager->ForceDownload();
  // The first round made four requests: manifest, list and two files. The second adds only
  // manifest and list, which gives six, as hat.json is unchanged and none of the odd names is
  // fetched.
  ASSERT_TRUE(FramesUntil([&] { return Requested().size() >= 6 && Rested(); }));
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(assets->m_AssetManifest.size(), 1u);
  EXPECT_TRUE(assets->m_AssetManifest.contains("hat.json"));
  EXPECT_TRUE(assets->m_AssetsToProcess.empty());
  for (const std::string& path : Requested()) EXPECT_EQ(path.find(".."), std::string::npos) << path;
}

TEST_F(RemoteAssets, TheSavedManifestOverridesObjectsAsTheyRegisterAtTheNextStart) {
  Make();
  PublishAssets({{"shoe.json", "{\"grip\": 7}"}});
  Frame();
  ASSERT_TRUE(UntilQueueDrains());
  // The frame after this call lets the destruction finish before a second manager is made.
  engine::Destroy(object);
  Frame();

  Make();  // the next launch reads the saved manifest when the set wakes
  Shoe shoe("shoe");
  // The value comes from the saved manifest during registration itself, without a frame or a
  // request in between, hence true here.
  EXPECT_TRUE(assets->RegisterAsset(&shoe));
  EXPECT_EQ(shoe.grip, 7);
}

TEST_F(RemoteAssets, DestroyingOneObjectManagerUnregistersTheObjectsOfBoth) {
  Make();
  Frame();  // the content manager registers its sets as it starts
  Shoe a("a"), b("b");
  engine::GameObject* first = nullptr;
  {
    engine::Engine::BuildScope scope;
    first = engine::GameObject::Create("First");
    auto* one = first->AddComponent<cRemoteDataObjectManager>();
    // Both object managers name the same set, so their objects end up in one shared list.
    one->m_RemoteDataName = "kit";
    one->m_RemoteAssets = {&a};
    auto* two = engine::GameObject::Create("Second")->AddComponent<cRemoteDataObjectManager>();
    two->m_RemoteDataName = "kit";
    two->m_RemoteAssets = {&b};
  }
  Frame();
  EXPECT_EQ(assets->m_RegisteredObj.size(), 2u);
  engine::Destroy(first);
  Frame();
  // Destroying the first manager empties that whole list, so b goes too although its own manager
  // still exists.
  EXPECT_TRUE(assets->m_RegisteredObj.empty());
}

TEST(RemoteAssetFields, ValuesTakeTheFieldsTypeOrAreLeftAlone) {
  int whole = 1;
  float ratio = 1.0f;
  bool on = false;
  std::string text = "a";
  cRemoteAssetFields fields;
  fields.Add("whole", &whole);
  fields.Add("ratio", &ratio);
  fields.Add("on", &on);
  fields.Add("text", &text);
  // Only ratio changes, since a whole number fits a float. 2.5 is no int, 1 is no bool and 4 is no
  // string, so the count is 1 and the other fields keep their values.
  EXPECT_EQ(fields.Apply(nlohmann::json::parse(R"({"whole": 2.5, "ratio": 3, "on": 1, "text": 4})")), 1);
  EXPECT_EQ(whole, 1);
  EXPECT_FLOAT_EQ(ratio, 3.0f);
  EXPECT_FALSE(on);
  EXPECT_EQ(text, "a");
  // 99999999999 is beyond the 2147483647 that an int can hold, so whole stays at 1 and the other
  // two make the count 2.
  EXPECT_EQ(fields.Apply(nlohmann::json::parse(R"({"whole": 99999999999, "on": true, "text": "b"})")), 2);
  EXPECT_EQ(whole, 1);
  EXPECT_TRUE(on);
  EXPECT_EQ(text, "b");
  // A document that is not an object has no named fields to offer and counts as 0 changes, not as
  // an error.
  EXPECT_EQ(fields.Apply(nlohmann::json::array()), 0);
}

TEST(RemoteAssetNames, ObjectNamesLoseCloneAndOnlyPlainFileNamesAreSafe) {
  EXPECT_EQ(cRemoteAssetData::AssetName("shoe(Clone)"), "shoe.json");
  EXPECT_EQ(cRemoteAssetData::AssetName("a(Clone)(Clone)"), "a.json");
  for (const char* safe : {"shoe.json", "kit_01.v2.json", "A-b.json"}) EXPECT_TRUE(cRemoteAssetData::IsSafeAssetName(safe));
  // Dots inside a name are fine, as in kit_01.v2.json, but two in a row are refused, and so are a
  // separator, a blank, a query, another extension or nothing before the extension.
  for (const char* unsafe : {"../x.json", "a/b.json", "a\\b.json", ".json", "x.txt", "", "a..json", " a.json", "a.json?x"})
    EXPECT_FALSE(cRemoteAssetData::IsSafeAssetName(unsafe)) << unsafe;
}

}  // namespace
