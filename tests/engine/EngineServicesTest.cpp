/*
 * Checks the engine's services against real files, captured logs and hand-stepped frames: stored
 * settings, random numbers, content loading and prefetching, scene loads, log formatting and
 * transforms. Many of them are reached through static calls, so state such as the settings, the
 * content path and the sinks outlives a single test. The settings tests therefore load afresh
 * before they look, and the resource tests clear the cache and put the content path back. Unloads
 * and scene loads finish during frames, so those tests make an Engine first and step it before
 * checking the outcome.
 */
#include "core/cDontDestroyOnLoad.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefetch.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

#include "support/LogCapture.h"
#include "support/TestTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

namespace {

constexpr float kFrame = 1.0f / 60.0f;


TEST(PlayerPrefs, KeepsTypedValuesAndSurvivesAReload) {
  // The path has to be set before the reload, so that the values then come from this empty folder
  // and not from what an earlier test left in memory.
  engine::Application::SetPersistentDataPath(TestTempDir("prefs"));
  engine::PlayerPrefs::Reload();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("missing", 7), 7);
  engine::PlayerPrefs::SetInt("savedata_ver", 3);
  engine::PlayerPrefs::SetFloat("volume", 0.5f);
  engine::PlayerPrefs::SetString("name", "Kelvar");
  engine::PlayerPrefs::SetString("gone", "x");
  engine::PlayerPrefs::DeleteKey("gone");
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("savedata_ver", -1.0f), -1.0f);  // another type reads the default
  ASSERT_TRUE(engine::PlayerPrefs::Save());

  // Set after the save and never saved, so the reload must lose it; "gone" was deleted before the
  // save and must not come back either.
  engine::PlayerPrefs::SetInt("unsaved", 1);
  engine::PlayerPrefs::Reload();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("savedata_ver"), 3);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(engine::PlayerPrefs::GetString("name"), "Kelvar");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("gone"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("unsaved"));
}

TEST(PlayerPrefs, ADamagedFileStartsEmpty) {
  const auto dir = TestTempDir("prefs_bad");
  std::ofstream(std::filesystem::path(dir) / engine::PlayerPrefs::kFileName) << "{ not json";
  engine::Application::SetPersistentDataPath(dir);
  engine::PlayerPrefs::Reload();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("anything"));
  // A damaged file does not block later saves: the settings start empty and can be written again.
  engine::PlayerPrefs::SetInt("a", 1);
  EXPECT_TRUE(engine::PlayerPrefs::Save());
}

// A settings file may hold values its kinds cannot: those are left out, the rest kept.
TEST(PlayerPrefs, ValuesOfTheWrongKindOrOutOfTheirRangeAreLeftOutAndTheRestKept) {
  LogCapture log;
  // The limits are those of a 32-bit int: 4294967296 is 2^32 and -2147483649 is one below the
  // lowest value. 2.5 is no whole number and 1e300 does not fit a float, but the whole number 3 is
  // accepted as a float.
  ASSERT_TRUE(engine::PlayerPrefs::LoadText(R"({"int": {"count": 5, "big": 4294967296, "low": -2147483649,
      "text": "7", "half": 2.5}, "float": {"volume": 0.25, "whole": 3, "huge": 1e300, "null": null},
      "string": {"name": "Kelvar", "number": 4}})"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("count"), 5);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("volume"), 0.25f);
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("whole"), 3.0f);
  EXPECT_EQ(engine::PlayerPrefs::GetString("name"), "Kelvar");
  for (const char* gone : {"big", "low", "text", "half", "huge", "null", "number"})
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(gone)) << gone;
  // An array, a bare number, an empty text and a cut-off one are each refused as a whole. The
  // refusal also empties the settings: "count" was 5 from the load above and is gone after the
  // first of them.
  for (const char* bad : {"[1, 2]", "7", "", "{\"int\": "}) {
    EXPECT_FALSE(engine::PlayerPrefs::LoadText(bad)) << bad;
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("count")) << bad;
  }
  EXPECT_TRUE(engine::PlayerPrefs::LoadText(R"({"int": [1], "float": 2})")) << "parts of another kind are empty";
}

// Whatever sits in the settings file's place, the start neither waits on it nor reads
// more than the cap; the next save puts a plain file there.
TEST(PlayerPrefs, AFifoAFolderOrAnOversizedFileInItsPlaceStartsEmptyAtOnce) {
  struct Case {
    const char* what;
    // Puts the obstacle at the path where the settings file belongs.
    void (*make)(const std::filesystem::path&);
    // A part of the warning that the refusal must log.
    const char* reason;
  };
  const Case cases[] = {
      {"fifo", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
      {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, "not a regular file"},
      {"oversized",
       [](const std::filesystem::path& p) {
         std::ofstream out(p);
         // The value alone is as long as the cap, so the JSON around it takes the file over. The
         // text is otherwise valid and holds "a", so only its size can keep that key out.
         out << "{\"string\": {\"a\": \"" << std::string(engine::PlayerPrefs::kMaxFileBytes, 'x') << "\"}}";
       },
       "larger than"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a folder of its own, so no obstacle meets the next case.
    const auto dir = std::filesystem::path(TestTempDir(c.what));
    c.make(dir / engine::PlayerPrefs::kFileName);
    engine::Application::SetPersistentDataPath(dir.string());
    engine::PlayerPrefs::Reload();
    // The capture starts after Reload and still sees the warning, because the file is read at the
    // first lookup, here HasKey, and not in Reload itself.
    LogCapture log;
    // An ordinary blocking open of a pipe without a writer would hang here.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(log.HasPart(engine::LogLevel::Warning, c.reason));
    engine::PlayerPrefs::SetInt("a", 1);
    // A plain file cannot be renamed over a folder, so the save is checked for the other two cases
    // only.
    if (std::string(c.what) != "folder") {
      EXPECT_TRUE(engine::PlayerPrefs::Save());
      EXPECT_TRUE(std::filesystem::is_regular_file(dir / engine::PlayerPrefs::kFileName));
    }
  }
}

TEST(PlayerPrefs, SerializeIsWhatSaveWritesAndAnOlderTextNeverReplacesANewerOne) {
  const auto dir = std::filesystem::path(TestTempDir("prefs_text"));
  engine::Application::SetPersistentDataPath(dir.string());
  engine::PlayerPrefs::Reload();
  engine::PlayerPrefs::SetInt("savedata_ver", 4);
  engine::PlayerPrefs::SetFloat("volume", 0.25f);
  engine::PlayerPrefs::SetString("name", "Kelvar");
  ASSERT_TRUE(engine::PlayerPrefs::Save());
  // Reads the file anew at each call, so the checks compare what is on disk and not what is in
  // memory.
  const auto read = [&] {
    std::ifstream in(dir / engine::PlayerPrefs::kFileName);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  EXPECT_EQ(engine::PlayerPrefs::FilePath(), dir / engine::PlayerPrefs::kFileName);
  EXPECT_EQ(read(), engine::PlayerPrefs::Serialize());
  // A value given in place of a stored one, of whatever type, only for the text.
  const std::string raised = engine::PlayerPrefs::Serialize({{"savedata_ver", 5}, {"volume", 1}});
  // The raised version went into the text alone; the stored value is still 4.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("savedata_ver"), 4);
  const auto doc = nlohmann::json::parse(raised);
  EXPECT_EQ(doc["int"]["savedata_ver"], 5);
  // Volume was stored as a float and is given as an int, so it must move to the int section and
  // leave the float one. Otherwise the text would hold the key under two types.
  EXPECT_EQ(doc["int"]["volume"], 1);
  EXPECT_FALSE(doc["float"].contains("volume"));

  // Tickets order the writes by when they were taken, not by when they reach the disk.
  const uint64_t older = engine::PlayerPrefs::TakeTicket();
  const uint64_t newer = engine::PlayerPrefs::TakeTicket();
  EXPECT_TRUE(engine::PlayerPrefs::WriteFile(engine::PlayerPrefs::FilePath(), raised, newer));
  EXPECT_EQ(engine::PlayerPrefs::WrittenTicket(), newer);
  // The newer ticket has already been written, so this late write is turned down with false, not
  // an exception, and the file keeps the raised text.
  EXPECT_FALSE(engine::PlayerPrefs::WriteFile(engine::PlayerPrefs::FilePath(), "stale", older));
  EXPECT_EQ(read(), raised);
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));
  // A write that cannot be done says so in the line Save logs.
  const auto blocked = dir / "blocked";
  // A folder with something in it holds the temporary file's name, so that file cannot be opened
  // for writing.
  std::filesystem::create_directories(blocked / "prefs.json.tmp" / "keep");
  try {
    // A fresh ticket, so the write is not turned down as stale and gets as far as the disk, where
    // failure is thrown as a WriteError.
    engine::PlayerPrefs::WriteFile(blocked / "prefs.json", raised, engine::PlayerPrefs::TakeTicket());
    ADD_FAILURE() << "no error";
  } catch (const engine::PlayerPrefs::WriteError& ex) {
    EXPECT_EQ(std::string(ex.what()),
              "Stored settings could not be written to " + (blocked / "prefs.json.tmp").string() + ": Is a directory");
  }
}

TEST(Random, RangesAndSeeding) {
  engine::Random::InitState(5);
  bool sawMin = false;
  // The int range leaves out its upper end, giving 3, 4 or 5, while the float range may include
  // it. Over 2000 draws from a fixed seed the lowest value is sure enough to turn up.
  for (int i = 0; i < 2000; ++i) {
    const int v = engine::Random::Range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    sawMin = sawMin || v == 3;
    const float f = engine::Random::Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawMin);
  // An empty range and a reversed one both give the first argument.
  EXPECT_EQ(engine::Random::Range(4, 4), 4);
  EXPECT_EQ(engine::Random::Range(4, 2), 4);
  // Taken before the draw, so restoring it must bring the same number again. The wide range makes
  // an equal draw by chance very unlikely.
  const auto state = engine::Random::state();
  const int a = engine::Random::Range(0, 1 << 30);
  engine::Random::SetState(state);
  EXPECT_EQ(engine::Random::Range(0, 1 << 30), a);
}

TEST(Resources, CachedWhileHeldAndReleasedByTheUnload) {
  const auto dir = TestTempDir("content");
  std::ofstream(std::filesystem::path(dir) / "table.json") << R"({"speed": 7.5})";
  // The content path is static, so it is kept here and put back at the end for the tests that
  // follow.
  const std::string previous = engine::Application::contentPath();
  engine::Application::SetContentPath(dir);
  {
    engine::Engine e;
    auto held = engine::Resources::LoadJson("table.json");
    ASSERT_TRUE(held);
    EXPECT_EQ((*held)["speed"], 7.5);
    // The same pointer, not just equal content: the second load is answered from the cache.
    EXPECT_EQ(engine::Resources::LoadJson("table.json"), held);
    { auto dropped = engine::Resources::LoadText("table.json"); }
    // The JSON and the text of one file are separate entries, and the text still counts although
    // its holder is gone, since only an unload drops it.
    EXPECT_EQ(engine::Resources::CachedCount(), 2u);
    auto op = engine::Resources::UnloadUnusedAssets();
    // The unload is only requested so far; the next frame carries it out.
    EXPECT_FALSE(op->isDone());
    e.Frame(kFrame);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(engine::Resources::CachedCount(), 1u);  // the held one stays
    EXPECT_EQ(engine::Resources::LoadJson("missing.json"), nullptr);
  }
  // The cache is static and does not end with the engine above, so it is emptied by hand.
  engine::Resources::ClearCache();
  engine::Application::SetContentPath(previous);
}

TEST(Prefetch, EachKeyStartsOnceAndItsAnswerIsTakenOnce) {
  engine::Prefetch<int> early;
  early.Start("a", [] { return 1; });
  // The key is taken, so this function's 2 must never come out; Take below gives 1.
  early.Start("a", [] { return 2; });  // already under way
  early.Start("b", [] { return 3; });
  EXPECT_EQ(early.Take("a"), 1);
  // Taking an answer uses it up: a second Take looks the same as one for a key never started, such
  // as "c".
  EXPECT_EQ(early.Take("a"), std::nullopt);
  EXPECT_EQ(early.Take("c"), std::nullopt);
  // Answers may be taken in any order; "b" was still waiting while the others were asked for.
  EXPECT_EQ(early.Take("b"), 3);
}

TEST(Resources, APrefetchedFileIsTakenByItsLoadWhichSaysWhatWentWrong) {
  // Both folders hold a table.json, with speed 1 in the first and 2 in the second, so the value
  // loaded shows which folder it came from.
  const auto first = TestTempDir("prefetch-first"), second = TestTempDir("prefetch-second");
  std::ofstream(std::filesystem::path(first) / "table.json") << R"({"speed": 1})";
  std::ofstream(std::filesystem::path(first) / "broken.json") << R"({"speed": )";
  std::ofstream(std::filesystem::path(second) / "table.json") << R"({"speed": 2})";
  const std::string previous = engine::Application::contentPath();
  engine::Application::SetContentPath(first);
  {
    engine::Engine e;
    LogCapture logs;
    // Started while the content path is the first folder; table.json is deliberately not loaded
    // until the path has changed.
    engine::Resources::PrefetchJson({"table.json", "missing.json", "broken.json"});
    // Nothing is said until a load takes the parse, then in the loads' order.
    EXPECT_EQ(engine::Resources::LoadJson("missing.json"), nullptr);
    EXPECT_EQ(engine::Resources::LoadJson("broken.json"), nullptr);
    const std::vector<std::string> errors = logs.Texts(engine::LogLevel::Error);
    // Exactly two: the prefetch and the load that takes it must not both report the same failure.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "[Resources] (LoadJson) missing.json not found");
    // rfind from position 0 tests for a prefix, since the parser's own wording follows it.
    EXPECT_EQ(errors[1].rfind("[Resources] (LoadJson) broken.json is not valid JSON: ", 0), 0u) << errors[1];

    // A parse started for another content folder is not handed to this one's load.
    engine::Application::SetContentPath(second);
    const auto table = engine::Resources::LoadJson("table.json");
    ASSERT_TRUE(table);
    // The parse waiting from the first folder would have given 1.
    EXPECT_EQ((*table)["speed"], 2);
  }
  engine::Resources::ClearCache();
  engine::Application::SetContentPath(previous);
}

TEST(Scenes, MarkedObjectsSurviveASingleLoadAndTheRestGo) {
  engine::Engine e;
  engine::SceneManager::RegisterScene("First", [](engine::Scene&) {
    // The component is the mark that carries its object over a scene load; "plain" goes without
    // it.
    engine::GameObject::Create("keeper")->AddComponent<cDontDestroyOnLoad>();
    engine::GameObject::Create("plain");
  });
  engine::SceneManager::RegisterScene("Second", [](engine::Scene&) { engine::GameObject::Create("next"); });
  engine::SceneManager::LoadSceneAsync("First");
  // The load is asynchronous, so frames must pass before its objects can be looked for.
  for (int i = 0; i < 3; ++i) e.Frame(kFrame);
  // Without this check the later one that "plain" is gone would also pass if the first scene had
  // never loaded.
  ASSERT_NE(engine::GameObject::Find("plain"), nullptr);
  engine::SceneManager::LoadSceneAsync("Second");
  for (int i = 0; i < 3; ++i) e.Frame(kFrame);
  EXPECT_NE(engine::GameObject::Find("keeper"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("plain"), nullptr);
  EXPECT_NE(engine::GameObject::Find("next"), nullptr);
  // The surviving keeper does not make its old scene count as loaded.
  EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
  // An unknown scene to load and a scene no longer loaded to unload both give null instead of an
  // operation.
  EXPECT_EQ(engine::SceneManager::LoadSceneAsync("NoSuchScene"), nullptr);
  EXPECT_EQ(engine::SceneManager::UnloadSceneAsync("First"), nullptr);
}

TEST(Log, FormatsPositionallyAndSurvivesABadFormat) {
  EXPECT_EQ(engine::Log::Format("Boot Count: {0}", 2), "Boot Count: 2");
  // Arguments are picked by index, not by order of appearance: {1} is 1, {2} is 2 and {0} is A.
  EXPECT_EQ(engine::Log::Format("({1} -> {2}) '{0}'", "A", 1, 2), "(1 -> 2) 'A'");
  // An unclosed brace returns the text as it stands.
  EXPECT_EQ(engine::Log::Format("broken {0", 1), "broken {0");
  std::vector<std::pair<engine::LogLevel, std::string>> got;
  const int sink = engine::Log::AddSink([&got](engine::LogLevel l, const std::string& t) { got.emplace_back(l, t); });
  engine::Log::Warning("[GameManager - StartState] Unhandled previous state '{0}'!", "X");
  // The sink holds a reference to the local vector, so it must be removed before the test returns,
  // or later log lines would write to a dead object.
  engine::Log::RemoveSink(sink);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].first, engine::LogLevel::Warning);
  EXPECT_EQ(got[0].second, "[GameManager - StartState] Unhandled previous state 'X'!");
}

TEST(Transform, WorldPoseThroughParentsAndEulerOrder) {
  engine::Engine e;
  auto* parent = engine::GameObject::Create("parent");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetEulerAngles({0, 90, 0});
  auto* child = engine::GameObject::Create("child", &parent->transform());
  child->transform().SetLocalPosition({0, 0, 1});  // one metre ahead of the parent
  const glm::vec3 world = child->transform().position();
  EXPECT_NEAR(world.x, 11.0f, 1e-5f);  // turning right about Y points +Z at +X
  EXPECT_NEAR(world.z, 0.0f, 1e-5f);
  // Leaving the parent keeps the world position: x stays at 10 + 1 = 11 although the local
  // position was (0, 0, 1).
  child->transform().SetParent(nullptr);
  EXPECT_NEAR(child->transform().position().x, 11.0f, 1e-5f);
  EXPECT_EQ(parent->transform().Find("child"), nullptr);

  const glm::vec3 euler(30, 45, 60);
  // Goes to a quaternion and back, so both directions must use the same axis order.
  const glm::vec3 back = engine::Mathf::ToEuler(engine::Mathf::Euler(euler));
  EXPECT_NEAR(back.x, 30, 1e-3f);
  EXPECT_NEAR(back.y, 45, 1e-3f);
  EXPECT_NEAR(back.z, 60, 1e-3f);
  // From +Z to +X about +Y is +90, the same sense as the parent's turn above.
  EXPECT_NEAR(engine::Mathf::SignedAngle({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90.0f, 1e-4f);
  const glm::quat look = engine::Mathf::LookRotation({1, 0, 0});
  // LookRotation must turn the forward axis, +Z, onto the direction it was given.
  const glm::vec3 fwd = look * glm::vec3(0, 0, 1);
  EXPECT_NEAR(fwd.x, 1.0f, 1e-5f);
}

}  // namespace
