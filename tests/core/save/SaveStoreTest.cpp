/*
 * Runs the save manager and its three records (player, statistics, achievements) against a real
 * directory, and checks which files, counter values, events and log lines come out. Most tests
 * call Build to start the game, change a record, hand it over with SaveGame, and then call Flush,
 * so that the write is on disk and reported before they look. Restart stands for the next start of
 * the app, which reads the same directory again. The records, the manager, the engine and the list
 * of events are shared through the fixture, so the table-driven tests empty the directory and
 * restart for each case. A hand-over and its report are separate steps: the counter and the
 * "saved" event follow only once the files have landed.
 */
#include "support/SaveTestFixture.h"

#include "app/GameScenes.h"
#include "engine/Scene.h"
#include "core/save/NrbfWriter.h"
#include "core/save/StreamEncryption.h"
#include "core/Base64.h"
#include "core/app/ZelApp.h"
#include "platform/virtualgoods/StoreEvents.h"
#include "progression/cTraitsUpgradeData.h"

#include <limits>
#include <sys/stat.h>

using namespace savetest;
using engine::LogLevel;

namespace {
// A file's name is the fixed prefix, the component's key and the extension. The default keys P, S
// and A give these three, and the key "player" gives zmsvg01_player.zmg in the boot scene test.
const char* kPlayerFile = "zmsvg01_P.zmg";
const char* kStatsFile = "zmsvg01_S.zmg";
const char* kAchievementsFile = "zmsvg01_A.zmg";

// A player record that differs from a new one in every kind of member.
void Fill(cSaveDataComponent_Player::cSaveDataPlayer& p) {
  p.m_PlayerSettings[cSaveDataComponent_Player::PLAYER_HAS_DISABLED_TILT] = true;
  p.TrySetHighScore(12345);
  p.SetLevelUnlockedIndex(11);
  p.SetLevelStars(3, 2);
  p.TrySetHighscoreForLevel(3, 4321);
  p.SetJumpTier(2);
  p.SetLastDailyLoginDate(638400000000000000);
  p.SetSponsorChallengeExpireDate(std::chrono::sys_days{std::chrono::year(2027) / 3 / 14} + std::chrono::hours(15));
  p.m_SponsorChallenges = {Point3(1, 5, 200), Point3(4, 0, 3), Point3(-1, 7, 0)};
  p.SetSurgePoints(750);
  // The name has a two-byte UTF-8 character, so a reader or writer that mixes up bytes and
  // characters changes it.
  p.SetPlayerName("R\xC3\xA9my");
  p.m_bUnlockedTeams[30] = true;
  p.SetChallengeComplete({true, false, true});
  // 79 is the last index of the 80 per-level attempt counters, so an array cut short by one shows
  // up in the comparison.
  p.IncreaseAttemptCount(79);
  p.AddRecentSponsorChallenge(9);
}
}  // namespace

using SaveStore = SaveFixture;

TEST_F(SaveStore, FirstStartWithoutFilesKeepsDefaultsAndRaisesBothEvents) {
  Build();
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "start"}));
  // With nothing to load, each record has to equal a freshly constructed one, member by member.
  EXPECT_EQ(player->GetSaveData(), cSaveDataComponent_Player::cSaveDataPlayer());
  EXPECT_EQ(stats->GetSaveData(), cSaveDataComponent_Stats::cSaveDataStats());
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("savedata_ver"));
  // The key exists from the first start, but no save has been counted yet.
  EXPECT_EQ(Counter(), 0);
  // No after-load hook ran: the player's would have stamped the first boot.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("FirstBootTime"));
  // The registry hands out the address of the component's own record, not a copy, so a change made
  // through either one is seen by both.
  EXPECT_EQ(Main::SaveDataPlayer(), &player->GetSaveData());
  EXPECT_EQ(Main::SaveDataStats(), &stats->GetSaveData());
  EXPECT_EQ(Main::SaveDataAchievements(), &achievements->GetSaveData());
}

TEST_F(SaveStore, TheRegistryReturnsTheRecordALoadBroughtIn) {
  Build();
  Fill(player->GetSaveData());
  manager->SaveGame();
  const auto saved = player->GetSaveData();
  // Clearing the record in memory leaves the file as the only place the old values can come from.
  // No Flush is needed before the load, because loading waits for the pending save.
  player->GetSaveData() = cSaveDataComponent_Player::cSaveDataPlayer();
  manager->LoadSaveGame(player);
  ASSERT_NE(Main::SaveDataPlayer(), nullptr);
  EXPECT_EQ(*Main::SaveDataPlayer(), saved);
  // A load may replace the contents, but the registry must still point at the component's current
  // record.
  EXPECT_EQ(Main::SaveDataPlayer(), &player->GetSaveData());
}

TEST_F(SaveStore, FullSaveWritesEveryFileAndCountsOnce) {
  Build();
  manager->SaveGame();
  manager->Flush();
  for (const char* name : {kPlayerFile, kStatsFile, kAchievementsFile}) EXPECT_TRUE(fs::exists(File(name))) << name;
  EXPECT_EQ(Counter(), 1);
  EXPECT_EQ(manager->GetSaveDataVersion(), 1);
  EXPECT_EQ(events.back(), "saved");
  // The order matters: records in component order, then the settings holding the counter. If the
  // app dies in between, the stored counter is behind the files and never ahead of them.
  EXPECT_EQ(FilesWritten(), (std::vector<std::string>{kPlayerFile, kStatsFile, kAchievementsFile, "prefs.json"}));
  EXPECT_TRUE(fs::exists(File("prefs.json")));
  // Files are written under a temporary name and renamed into place, so a finished save leaves no
  // .tmp behind.
  EXPECT_FALSE(fs::exists(File(std::string(kPlayerFile) + ".tmp")));
}

// Only a save of all components raises the counter and the "saved" event. Saving one component by
// key or pointer writes its file but counts nothing, and an unknown key writes nothing.
TEST_F(SaveStore, SavesOnlyWhenAskedRightly) {
  struct Case {
    const char* what;
    bool started;
    std::function<void(cSaveDataManager&, cSaveDataComponent_Player&)> save;
    // The files expected on disk afterwards; those not listed must be absent.
    std::vector<const char*> files;
    int counter;
  };
  const std::vector<Case> cases = {
      {"full save before start-up", false, [](auto& m, auto&) { m.SaveGame(); }, {}, 0},
      {"by key", true, [](auto& m, auto&) { m.SaveGame("P"); }, {kPlayerFile}, 0},
      {"by unknown key", true, [](auto& m, auto&) { m.SaveGame("Q"); }, {}, 0},
      {"by component", true, [](auto& m, auto& p) { m.SaveGame(&p); }, {kPlayerFile}, 0},
      {"on a currency change", true, [](auto& m, auto&) { m.OnCurrencyChanged("currency_coins", 15, 5); },
       {kPlayerFile, kStatsFile, kAchievementsFile}, 1},
      {"on the virtual-goods package's currency event", true,
       [](auto&, auto&) {
         platform::virtualgoods::VirtualItem coins;
         coins.ItemId = "currency_coins";
         // The event is static, so the manager hears it through its own subscription and the test
         // never calls it directly.
         platform::virtualgoods::StoreEvents::OnCurrencyBalanceChanged(coins, 15, 5);
       },
       {kPlayerFile, kStatsFile, kAchievementsFile}, 1},
      {"on a good's balance event", true,
       [](auto&, auto&) {
         platform::virtualgoods::VirtualItem kit;
         kit.ItemId = "kit";
         // A lifetime good is not a currency. Its balance goes through a separate event, which
         // must not cause a save.
         kit.Kind = platform::virtualgoods::eItemKind::LifetimeGood;
         platform::virtualgoods::StoreEvents::OnGoodBalanceChanged(kit, 1, 1);
       },
       {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    Restart();
    // Restart leaves a started manager, so the case that needs an unstarted one builds a new
    // engine and passes false to skip the start-up.
    if (!c.started) {
      StartEngine();
      Build({}, false);
    }
    // Drops the "loaded" and "start" events, leaving those the save itself raises.
    events.clear();
    c.save(*manager, *player);
    manager->Flush();
    for (const char* name : {kPlayerFile, kStatsFile, kAchievementsFile})
      EXPECT_EQ(fs::exists(File(name)), std::find(c.files.begin(), c.files.end(), std::string(name)) != c.files.end())
          << name;
    EXPECT_EQ(manager->GetSaveDataVersion(), c.counter);
    EXPECT_EQ(std::count(events.begin(), events.end(), "saved"), c.counter);
  }
}

// The manager listens to the package's currency event only while it lives, and not at
// all when told not to save on purchases.
TEST_F(SaveStore, TheCurrencyEventIsHeardOnlyWhileTheManagerLivesAndWantsIt) {
  auto& event = platform::virtualgoods::StoreEvents::OnCurrencyBalanceChanged;
  // Taking the count first makes the checks relative, so listeners registered elsewhere do not
  // disturb them.
  const size_t before = event.count();
  Build();
  EXPECT_EQ(event.count(), before + 1);
  StartEngine();  // the manager is destroyed with its engine
  EXPECT_EQ(event.count(), before);
  {
    engine::Engine::BuildScope scope;
    manager = engine::GameObject::Create("SaveData")->AddComponent<cSaveDataManager>();
    // Switched off before the first frame runs, so the manager already finds it false when it
    // starts.
    manager->m_SaveGameOnPurchaseEvent = false;
  }
  Frame();
  EXPECT_EQ(event.count(), before);
  // Destroying a manager that never subscribed must not take anyone else's listener away.
  StartEngine();
  EXPECT_EQ(event.count(), before);
}

TEST_F(SaveStore, PauseReturnsWithTheFilesReplacedAndResumeSavesAgain) {
  Build();
  // This first save brings the counter to 1, so the pause has to make it 2 and the resume 3.
  manager->SaveGame();
  manager->Flush();
  Fill(player->GetSaveData());
  stats->GetSaveData().SetNumberOfBootups(12);
  // The process may be killed as soon as pause returns.
  e->SetApplicationPaused(true);
  // There is deliberately no Flush before this read: the pause itself has to wait for the writer.
  EXPECT_EQ(DecryptedFile(kPlayerFile), cSaveDataComponent::cSaveData::Serialize(player->GetSaveData()));
  EXPECT_EQ(DecryptedFile(kStatsFile), cSaveDataComponent::cSaveData::Serialize(stats->GetSaveData()));
  EXPECT_EQ(Counter(), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("savedata_ver"), 2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "saved"), 2);
  e->SetApplicationPaused(false);
  // Unlike the pause, the resume only hands its save over, so the test flushes before it looks at
  // the counter.
  manager->Flush();
  EXPECT_EQ(Counter(), 3);
  EXPECT_EQ(std::count(events.begin(), events.end(), "saved"), 3);
}

// Each round changes records while earlier saves may still be pending, so later hand-overs can
// overtake older ones in the queue. The files must end with round 40's values, though every full
// save still counts.
TEST_F(SaveStore, SavesInQuickSuccessionLeaveTheNewestRecordsAndCountEverySave) {
  Build();
  constexpr int kSaves = 40;
  for (int i = 1; i <= kSaves; ++i) {
    achievements->SetAchievementProgress(eAchievements::UNLOCK_SPIN, i / 100.f, false);
    // A save of one component adds nothing to the counter, which is why the total is 40 and not
    // 80.
    manager->SaveGame("A");
    player->GetSaveData().SetSurgePoints(i);
    stats->GetSaveData().SetNumberOfBootups(i);
    manager->SaveGame();
    if (i % 8 == 0) Frame();  // the frame reports what has landed meanwhile
  }
  manager->Flush();
  EXPECT_EQ(DecryptedFile(kPlayerFile), cSaveDataComponent::cSaveData::Serialize(player->GetSaveData()));
  EXPECT_EQ(DecryptedFile(kStatsFile), cSaveDataComponent::cSaveData::Serialize(stats->GetSaveData()));
  EXPECT_EQ(DecryptedFile(kAchievementsFile), cSaveDataComponent::cSaveData::Serialize(achievements->GetSaveData()));
  EXPECT_EQ(Counter(), kSaves);
  EXPECT_EQ(std::count(events.begin(), events.end(), "saved"), kSaves);
  // The stored settings that count the saves are flushed after the files they count.
  const auto written = FilesWritten();
  ASSERT_FALSE(written.empty());
  // Should the settings land before the records, a crash could leave a counter that claims a save
  // whose files never arrived.
  EXPECT_EQ(written.back(), "prefs.json");
  for (const char* name : {kPlayerFile, kStatsFile, kAchievementsFile})
    EXPECT_FALSE(fs::exists(File(std::string(name) + ".tmp"))) << name;
}

// The settings land with the writer's batch, after the records; the frame that reports
// the save only raises the counter and tells the listeners.
TEST_F(SaveStore, TheFrameReportingAFullSaveWritesNothingOfItsOwn) {
  WindowedWriter windowed;  // the writer lands the save while the test watches the disk
  Build();
  engine::PlayerPrefs::SetString("name", "Kelvar");
  manager->SaveGame();
  // What the writer puts down is the text Save would write once the counter is raised.
  const std::string landed = engine::PlayerPrefs::Serialize({{"savedata_ver", 1}});
  // Waits at least ten seconds before giving up, and runs no frame meanwhile: the writer has to
  // land the file without help from the game loop.
  for (int i = 0; i < 10000 && ReadText("prefs.json") != landed; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(ReadText("prefs.json"), landed);
  EXPECT_EQ(Counter(), 0);  // raised when the save is reported, as before
  // The files are already on disk, but they enter the trace only when a frame reports the save.
  EXPECT_TRUE(FilesWritten().empty());
  // A rename gives the file a new inode: an unchanged one means nothing wrote it again.
  const auto inode = Inode("prefs.json");
  for (int i = 0; i < 10000 && manager->GetSaveDataVersion() == 0; ++i) {
    Frame();
    // Sleeps only while the save is unreported, so the loop ends right after the frame that
    // reports it.
    if (manager->GetSaveDataVersion() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(manager->GetSaveDataVersion(), 1);
  EXPECT_EQ(Counter(), 1);
  EXPECT_EQ(events.back(), "saved");
  EXPECT_EQ(FilesWritten(), (std::vector<std::string>{kPlayerFile, kStatsFile, kAchievementsFile, "prefs.json"}));
  // Another flush and frame with nothing pending must leave the settings file untouched, which the
  // inode and the four trace entries show.
  manager->Flush();
  Frame();
  EXPECT_EQ(Inode("prefs.json"), inode);
  EXPECT_EQ(FilesWritten().size(), 4u);
  EXPECT_EQ(ReadText("prefs.json"), engine::PlayerPrefs::Serialize());
  EXPECT_FALSE(fs::exists(File("prefs.json.tmp")));
}

// Headless, what one frame hands over is written at the frame's flush as one batch, however
// long the writer's thread has had between the hand-overs: one input, one trace.
TEST_F(SaveStore, HeadlessTheSavesOfOneFrameAreOneWriteWhateverTheThreadsTiming) {
  Build();
  manager->SaveGame();
  // Gives the writer's thread ample time to write early if it were going to, so the check below
  // does not pass merely by being quick.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_FALSE(fs::exists(File(kPlayerFile))) << "held until the frame's flush";
  player->GetSaveData().SetSurgePoints(5);
  manager->SaveGame();
  // The statistics are now handed over three times in one frame, yet their file may appear only
  // once in the trace.
  manager->SaveGame("S");
  Frame();
  EXPECT_EQ(FilesWritten(), (std::vector<std::string>{kPlayerFile, kStatsFile, kAchievementsFile, "prefs.json"}));
  EXPECT_EQ(DecryptedFile(kPlayerFile), cSaveDataComponent::cSaveData::Serialize(player->GetSaveData()));
  // Merging the writes must not merge the count: two full saves give 2, and the save of "S" adds
  // none.
  EXPECT_EQ(Counter(), 2) << "both saves counted";
  EXPECT_EQ(std::count(events.begin(), events.end(), "saved"), 2);
}

TEST_F(SaveStore, ASettingChangedAfterTheHandOverIsWrittenByTheNextSaveOrBySave) {
  Build();
  manager->SaveGame();
  // Set after SaveGame has taken its copy of the settings, so this save must not carry it even
  // though nothing may have been written yet.
  engine::PlayerPrefs::SetInt("late", 5);
  manager->Flush();
  // The text was taken at the hand-over, with the counter the save left.
  auto onDisk = nlohmann::json::parse(ReadText("prefs.json"));
  EXPECT_EQ(onDisk["int"]["savedata_ver"], 1);
  EXPECT_FALSE(onDisk["int"].contains("late"));

  manager->SaveGame();
  manager->Flush();
  onDisk = nlohmann::json::parse(ReadText("prefs.json"));
  EXPECT_EQ(onDisk["int"]["late"], 5);
  EXPECT_EQ(onDisk["int"]["savedata_ver"], 2);

  engine::PlayerPrefs::SetInt("later", 6);
  // A direct Save writes the current settings at once and leaves the counter alone.
  ASSERT_TRUE(engine::PlayerPrefs::Save());
  EXPECT_EQ(ReadText("prefs.json"), engine::PlayerPrefs::Serialize());

  // Saved while the save's own settings may still be on their way, in either order on
  // disk: the change and the raised counter both end there.
  manager->SaveGame();
  engine::PlayerPrefs::SetInt("meanwhile", 7);
  ASSERT_TRUE(engine::PlayerPrefs::Save());
  manager->Flush();
  // Three full saves were made in this test, and the two direct Saves add nothing to them.
  EXPECT_EQ(Counter(), 3);
  EXPECT_EQ(ReadText("prefs.json"), engine::PlayerPrefs::Serialize());
  EXPECT_FALSE(fs::exists(File("prefs.json.tmp")));

  // And on the next start of the app.
  Restart();
  EXPECT_EQ(manager->GetSaveDataVersion(), 3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("meanwhile"), 7);
}

// A settings file that cannot be replaced costs the settings only, as a failed Save does.
TEST_F(SaveStore, SettingsThatCannotBeWrittenStillCountTheSave) {
  Build();
  const auto temp = File("prefs.json.tmp");
  fs::create_directory(temp);
  // The file inside keeps the folder from being removed as a leftover, so the temporary path stays
  // blocked for the whole test.
  fs::create_directory(temp / "keep");
  manager->SaveGame();
  manager->Flush();
  // The records did land, so the save counts in memory and is reported. A record that cannot be
  // written is treated differently: it stops the pass and nothing is counted.
  EXPECT_EQ(Counter(), 1);
  EXPECT_EQ(events.back(), "saved");
  EXPECT_EQ(FilesWritten(), (std::vector<std::string>{kPlayerFile, kStatsFile, kAchievementsFile}));
  EXPECT_TRUE(Logged(LogLevel::Error, "Stored settings could not be written to " + temp.string() + ": Is a directory"));
  EXPECT_FALSE(fs::exists(File("prefs.json")));
}

TEST_F(SaveStore, PendingSavesAreOnDiskWhenTheGameStops) {
  struct Case {
    const char* what;
    std::function<void()> stop;
    int counter;  // pause saves once more
  };
  // The lambdas capture the fixture and read its engine only when called, so each one acts on the
  // engine that this round's Restart left.
  const std::vector<Case> cases = {
      {"pause", [this] { e->SetApplicationPaused(true); }, 2},
      {"quit", [this] { e->NotifyQuit(); }, 1},
      {"manager destroyed", [this] { StartEngine(); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    Restart();
    Fill(player->GetSaveData());
    // The expected bytes are taken before the stop, because stopping may destroy the record they
    // come from.
    const auto saved = cSaveDataComponent::cSaveData::Serialize(player->GetSaveData());
    manager->SaveGame();
    c.stop();
    EXPECT_EQ(DecryptedFile(kPlayerFile), saved);
    EXPECT_EQ(Counter(), c.counter);
  }
}

// Three values tell the outcomes apart: 1 is on disk, 2 is handed over and 3 exists only in
// memory. Reading 1 would mean the load did not wait, and 3 that it brought nothing in.
TEST_F(SaveStore, LoadingAFileWaitsForItsPendingSave) {
  Build();
  player->GetSaveData().SetSurgePoints(1);
  manager->SaveGame();
  manager->Flush();
  player->GetSaveData().SetSurgePoints(2);
  manager->SaveGame();
  player->GetSaveData().SetSurgePoints(3);
  manager->LoadSaveGame("P");
  EXPECT_EQ(player->GetSaveData().GetSurgePoints(), 2);
}

TEST_F(SaveStore, AnEmojiInThePlayersNameComesBackAfterASaveAndALoad) {
  for (const bool encrypted : {false, true}) {
    SCOPED_TRACE(encrypted ? "encrypted" : "plain");
    fs::remove_all(dir);
    fs::create_directories(dir);
    SaveKeys keys;
    keys.encrypted = encrypted;
    Restart(keys);
    // The emoji takes four bytes in UTF-8 and lies beyond the 16-bit range, so a conversion
    // through UTF-16 has to handle a surrogate pair.
    player->GetSaveData().SetPlayerName("Kel \xF0\x9F\x8F\x88");
    manager->SaveGame();
    // No Flush comes first: the old manager has to land its pending save before the new one reads
    // the file.
    Restart(keys);
    EXPECT_EQ(player->GetSaveData().GetPlayerName(), "Kel \xF0\x9F\x8F\x88");
  }
}

TEST_F(SaveStore, EveryRecordReadsBackEqualFromItsFile) {
  for (const bool encrypted : {false, true}) {
    SCOPED_TRACE(encrypted ? "encrypted" : "plain");
    fs::remove_all(dir);
    fs::create_directories(dir);
    SaveKeys keys;
    keys.encrypted = encrypted;
    Restart(keys);
    Fill(player->GetSaveData());
    stats->GetSaveData().SetNumberOfBootups(7);
    stats->GetSaveData().SetLastRateMePopupDay(359);
    stats->GetSaveData().SetTempStat(cSaveDataComponent_Stats::PLAYER_SCORE, 2.5f, true);
    achievements->SetAchievementProgress(eAchievements::UNLOCK_SPIN, 0.25f, false);
    const auto savedPlayer = player->GetSaveData();
    auto savedStats = stats->GetSaveData();
    const auto savedAchievements = achievements->GetSaveData();
    manager->SaveGame();

    Restart(keys);
    EXPECT_EQ(player->GetSaveData(), savedPlayer);
    EXPECT_EQ(player->GetSaveData().GetPlayerName(), "R\xC3\xA9my");
    // The statistics' run values start at zero after a load.
    savedStats.ResetTempStats(true);
    EXPECT_EQ(stats->GetSaveData(), savedStats);
    // The run values are zero by now, so this 2.5 has to come from a value that was stored and
    // loaded.
    EXPECT_EQ(stats->GetSaveData().GetStatAsFloat(cSaveDataComponent_Stats::PLAYER_SCORE, 1), 2.5f);
    EXPECT_EQ(achievements->GetSaveData(), savedAchievements);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "start"}));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("FirstBootTime"));
  }
}

TEST_F(SaveStore, EncryptedFilesAreEnvelopesUnderTheAppKey) {
  Build();
  manager->SaveGame();
  manager->Flush();
  const auto envelope = ReadFile(kStatsFile);
  const auto key = *Base64::Decode(ZelApp::GetUniqueGameID());
  const auto plain = StreamEncryption::Decrypt(key, envelope);
  EXPECT_EQ(plain, cSaveDataComponent::cSaveData::Serialize(stats->GetSaveData()));
  // An envelope is a 16-byte IV followed by padded blocks, and padding is always added. For
  // example, 100 plain bytes fill 7 blocks, giving 16 + 112 = 128, and 96 bytes also need 7, the
  // last being all padding.
  EXPECT_EQ(envelope.size(), 16 + (plain.size() / 16 + 1) * 16);
}

// Whether a file is encrypted is the component's setting and is not detected from the file, so a
// mismatch in either direction counts as unreadable.
TEST_F(SaveStore, FileOfTheOtherFormLoadsNothingAndIsKeptAside) {
  for (const bool writtenEncrypted : {false, true}) {
    SCOPED_TRACE(writtenEncrypted ? "encrypted file, plain component" : "plain file, encrypted component");
    fs::remove_all(dir);
    fs::create_directories(dir);
    SaveKeys writer;
    writer.encrypted = writtenEncrypted;
    Restart(writer);
    Fill(player->GetSaveData());
    manager->SaveGame();
    manager->Flush();
    const auto bytes = ReadFile(kPlayerFile);

    SaveKeys reader;
    reader.encrypted = !writtenEncrypted;
    Restart(reader);
    EXPECT_EQ(player->GetSaveData(), cSaveDataComponent_Player::cSaveDataPlayer());
    // The unreadable file is moved, not copied: its bytes are kept under .bad and the original
    // name becomes free for the next save.
    EXPECT_EQ(ReadFile(std::string(kPlayerFile) + ".bad"), bytes);
    EXPECT_FALSE(fs::exists(File(kPlayerFile)));
  }
}

// With a missing or shared key two components could claim one file, so the manager then refuses
// loading and saving altogether. Otherwise the defaults in memory would replace the progress
// already on disk.
TEST_F(SaveStore, FaultyKeysLoadNothingAndSaveNothing) {
  struct Case {
    SaveKeys keys;
    std::string error;
  };
  const std::vector<Case> cases = {
      {{"P", "P", "A", true}, "A duplicate save game component with game key P has been found"},
      {{"", "", "A", true}, "Save Data must have a key set"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    fs::remove_all(dir);
    fs::create_directories(dir);
    Restart();
    Fill(player->GetSaveData());
    manager->SaveGame();
    manager->Flush();
    const auto progress = ReadFile(kPlayerFile);
    // Clears the good run's log, so the count below covers the faulty start alone.
    logs.clear();

    Restart(c.keys);
    // One fault is reported once, even in the second case, where two components lack a key.
    EXPECT_EQ(CountLogged(c.error), 1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(player->GetSaveData(), cSaveDataComponent_Player::cSaveDataPlayer());
    // Defaults must not overwrite the real progress.
    manager->SaveGame();
    // Pausing normally saves too, so this path has to respect the refusal as well.
    e->SetApplicationPaused(true);
    EXPECT_EQ(ReadFile(kPlayerFile), progress);
    // Still the 1 from the good run; neither refused save was counted.
    EXPECT_EQ(Counter(), 1);
  }
}

TEST_F(SaveStore, RecordLackingLaterMembersLoadsWithZeroValuesThenRepairs) {
  // Without encryption the file is the bare record stream, so the test can write an edited one
  // itself.
  Build({"P", "S", "A", false});
  auto old = player->GetSaveData().ToNrbf();
  // As a file from a version before these members (and with a short stars array).
  for (const char* gone : {"m_vHasCollectedChallenge", "m_vWaitingToBeCollectedChallenge", "m_nLevelAttempts",
                           "m_nLockedStargateLevelIndex", "m_nRecentSponsorChallengeTypes", "m_nPlayerNumber"})
    std::erase_if(old.members, [&](const NrbfMember& m) { return m.name == gone; });
  for (auto& m : old.members) {
    if (m.name == "m_nLevelStars") m.value = NrbfArray::FromPrimitives(std::vector<int32_t>{3, 2, 1});
    if (m.name == "m_HighScore") m.value = int32_t{999};
  }
  WriteFile(kPlayerFile, NrbfWriter::Write(old));

  Restart({"P", "S", "A", false});
  const auto& p = player->GetSaveData();
  EXPECT_EQ(p.GetHighScore(), 999);
  EXPECT_EQ(p.GetLockedStarGateLevelIndex(), 0);  // the zero value, not a new record's -1
  EXPECT_EQ(p.GetPlayerNumber(), 0);
  // A missing array comes back at its full length filled with zero values, since code that indexes
  // it relies on the length.
  EXPECT_EQ(p.m_vHasCollectedChallenge, std::vector<bool>(3, false));
  EXPECT_EQ(p.m_vWaitingToBeCollectedChallenge, std::vector<bool>(3, false));
  EXPECT_EQ(p.m_nLevelAttempts, std::vector<int32_t>(80, 0));
  // This array is refilled with -1 instead of 0, unlike the missing counters above.
  EXPECT_EQ(p.m_nRecentSponsorChallengeTypes, std::vector<int32_t>(5, -1));
  // A short array is extended, not replaced: the stored 3, 2, 1 stay at the front and the other 77
  // entries are 0.
  ASSERT_EQ(p.m_nLevelStars.size(), 80u);
  EXPECT_EQ(p.GetLevelStars(0), 3);
  EXPECT_EQ(p.GetLevelStars(2), 1);
  EXPECT_EQ(p.GetLevelStars(3), 0);
}

TEST_F(SaveStore, BadFilesLoadNothingKeepTheBytesAsideAndNeverCrash) {
  Build();
  Fill(player->GetSaveData());
  manager->SaveGame();
  manager->Flush();
  const auto good = ReadFile(kPlayerFile);
  const auto stats = ReadFile(kStatsFile);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // The cuts fail at different points: 10 bytes do not even hold the IV, dropping 7 breaks the
  // 16-byte block size, and dropping 16 keeps whole blocks but loses the padded end. The
  // statistics file decrypts properly and must be refused for holding another record type.
  std::vector<Case> cases = {
      {"empty", {}},
      {"shorter than the IV", std::vector<uint8_t>(good.begin(), good.begin() + 10)},
      {"truncated", std::vector<uint8_t>(good.begin(), good.end() - 7)},
      {"a block short", std::vector<uint8_t>(good.begin(), good.end() - 16)},
      {"another record's file", stats},
      {"junk", std::vector<uint8_t>(good.size(), 0xA5)},
  };
  // Flips in the IV flip the same bit of the stream's header: its record type, root id
  // and version. (A flip inside the values of a plain or encrypted file may still read:
  // the format has no checksum.)
  for (size_t bit : {3u, 12u, 39u, 75u, 120u}) {
    auto flipped = good;
    // Splits the bit number into byte and position: 39 is bit 7 of byte 4, and 120 is bit 0 of
    // byte 15, the last byte of the IV.
    flipped[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
    cases.push_back({"bit-flipped", flipped});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the previous case's copy, because an existing .bad would send this one to .bad.2.
    fs::remove(File(std::string(kPlayerFile) + ".bad"));
    WriteFile(kPlayerFile, c.bytes);
    Restart();
    EXPECT_EQ(player->GetSaveData(), cSaveDataComponent_Player::cSaveDataPlayer());
    EXPECT_EQ(ReadFile(std::string(kPlayerFile) + ".bad"), c.bytes);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "start"}));
    // The after-load hook still ran.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("FirstBootTime"));
  }
  // A later save writes a good file again and leaves the bad copy alone.
  manager->SaveGame();
  Restart();
  // The bad file loaded nothing, so what was saved again is a new record, and it now reads back
  // without trouble.
  EXPECT_EQ(player->GetSaveData(), cSaveDataComponent_Player::cSaveDataPlayer());
  EXPECT_TRUE(fs::exists(File(std::string(kPlayerFile) + ".bad")));
  EXPECT_FALSE(fs::exists(File(std::string(kPlayerFile) + ".bad.bad")));
}

TEST_F(SaveStore, FailedWriteKeepsThePreviousFileAndStopsThePass) {
  Build();
  Fill(player->GetSaveData());
  manager->SaveGame();
  manager->Flush();
  const auto before = ReadFile(kPlayerFile);
  const auto statsBefore = ReadFile(kStatsFile);
  // A folder where the temporary file must go makes the write fail.
  const auto temp = File(std::string(kPlayerFile) + ".tmp");
  fs::create_directory(temp);
  fs::create_directory(temp / "keep");  // not empty, so the failed write cannot clear it away
  player->GetSaveData().SetSurgePoints(3);
  stats->GetSaveData().SetNumberOfBootups(40);
  events.clear();
  // Empties the trace of the first save, so that FilesWritten shows only the failing pass.
  trace.clear();
  manager->SaveGame();
  manager->Flush();
  EXPECT_EQ(ReadFile(kPlayerFile), before);
  EXPECT_EQ(ReadFile(kStatsFile), statsBefore);  // components after the failed one are not written
  // The failed pass is not counted, so the counter stays at the first save's 1, and no "saved"
  // event or settings write follows.
  EXPECT_EQ(Counter(), 1);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(FilesWritten().empty());
  EXPECT_TRUE(Logged(LogLevel::Error, "[SaveDataManager] (SaveGame) zmsvg01_P.zmg could not be written: cannot create " +
                                          temp.string() + ": Is a directory"));
  // The next save once the fault is gone writes the whole pass.
  fs::remove_all(temp);
  // The changes from the failed pass are still in the records, so an ordinary save is enough to
  // bring them to disk.
  manager->SaveGame();
  manager->Flush();
  EXPECT_EQ(DecryptedFile(kPlayerFile), cSaveDataComponent::cSaveData::Serialize(player->GetSaveData()));
  EXPECT_EQ(DecryptedFile(kStatsFile), cSaveDataComponent::cSaveData::Serialize(stats->GetSaveData()));
  EXPECT_EQ(Counter(), 2);
}

// Deleting has to win over a save still waiting in the writer, and it resets the records in memory
// too, or the next save would bring the old progress back.
TEST_F(SaveStore, DeleteSaveRemovesFilesAndResetsRecords) {
  Build();
  Fill(player->GetSaveData());
  stats->GetSaveData().SetNumberOfCompletedRuns(5);
  manager->SaveGame();
  manager->DeleteSave();
  manager->Flush();  // the save handed over just before must not bring a file back
  for (const char* name : {kPlayerFile, kStatsFile, kAchievementsFile}) EXPECT_FALSE(fs::exists(File(name))) << name;
  EXPECT_EQ(player->GetSaveData().GetHighScore(), 0);
  EXPECT_EQ(stats->GetSaveData().GetNumberOfCompletedRuns(), 0);
  manager->DeleteSave();  // nothing there any more: no error
}

TEST_F(SaveStore, RecordsCloneAndTravelAsText) {
  Build();
  Fill(player->GetSaveData());
  const auto clone = cSaveDataComponent::cSaveData::DeepClone(player->GetSaveData());
  ASSERT_TRUE(clone);
  EXPECT_EQ(*clone, player->GetSaveData());
  // Goes through the general functions, which have to carry the record's type in the text so that
  // reading gives back the right class.
  const auto text = cSaveDataComponent::SerializeObjectToString(&stats->GetSaveData());
  ASSERT_TRUE(text);
  const auto back = cSaveDataComponent::DeserializeObjectFromString(*text);
  EXPECT_EQ(*dynamic_cast<cSaveDataComponent_Stats::cSaveDataStats*>(back.get()), stats->GetSaveData());
  EXPECT_FALSE(cSaveDataComponent::SerializeObjectToString(nullptr));
  // Text that holds no record throws instead of returning null, so callers have to be ready for an
  // exception.
  EXPECT_ANY_THROW(cSaveDataComponent::DeserializeObjectFromString("AAAA"));
  EXPECT_EQ(cSaveDataComponent::GetXMLSerialisationString(), "Can't get xml serialsation in non editor builds");
}

TEST_F(SaveStore, ShortOrMissingArraysOfEveryRecordAreBroughtToSize) {
  Build({"P", "S", "A", false});
  auto statsObject = stats->GetSaveData().ToNrbf();
  // One array is missing altogether and the other holds two entries, so both kinds of repair are
  // covered in one file.
  std::erase_if(statsObject.members, [](const NrbfMember& m) { return m.name == "m_SaveStats"; });
  for (auto& m : statsObject.members)
    if (m.name == "m_TempStats") m.value = NrbfArray::FromPrimitives(std::vector<float>{1.f, 2.f});
  WriteFile(kStatsFile, NrbfWriter::Write(statsObject));
  auto achievementsObject = achievements->GetSaveData().ToNrbf();
  // Relies on the progress array being the first member the record writes; a member added before
  // it would break this line.
  achievementsObject.members[0].value = NrbfArray::FromPrimitives(std::vector<float>{50.f, 100.f});
  WriteFile(kAchievementsFile, NrbfWriter::Write(achievementsObject));

  Restart({"P", "S", "A", false});
  EXPECT_EQ(stats->GetSaveData().m_SaveStats, std::vector<float>(50, 0.f));
  // The stored 1 and 2 are gone as well, since run values are zeroed after loading.
  EXPECT_EQ(stats->GetSaveData().m_TempStats, std::vector<float>(50, 0.f));
  ASSERT_EQ(achievements->GetSaveData().m_AchievementProgressData.size(), 128u);
  EXPECT_EQ(achievements->GetSaveData().m_AchievementProgressData[1], 100.f);
  // The operations that walk the arrays run over whole arrays.
  stats->CommitStatsToSaveDataWithAchievements();
  ASSERT_FALSE(agent().batches.empty());
  // The two entries in the batch match the two progress values in the file; the 126 added zeros
  // must not be sent.
  EXPECT_EQ(agent().batches.back().size(), 2u);
}

TEST_F(SaveStore, BootSceneLoadsTheRecordsBeforeMainExists) {
  // A save from an earlier run, under the keys the boot scene uses.
  Build({"player", "stats", "achievements", true});
  player->GetSaveData().SetSurgePoints(321);
  manager->SaveGame();
  StartEngine();
  // Reads the settings again from disk, as a new process would.
  engine::PlayerPrefs::Reload();
  // "Main" brings the game's own agent, which takes the recording one's place.
  cNativeSocial::ResetForTests();
  // Starts as true so that the test also fails if the start event never fires.
  bool mainExistedAtStart = true;
  const int id = cSaveDataManager::OnGameDataStart.Add([&] { mainExistedAtStart = static_cast<bool>(Main::GameManager); });
  GameScenes::RegisterAll();
  engine::SceneManager::LoadSceneAsync(GameScenes::kBootScene, engine::LoadSceneMode::Single);
  // Loading is spread over frames, so the loop runs until Main appears and gives up after 300.
  for (int i = 0; i < 300 && !Main::GameManager; ++i) Frame();
  // The handler refers to a local variable and the event is static, so it has to be removed before
  // any ASSERT can leave the function.
  cSaveDataManager::OnGameDataStart.Remove(id);
  EXPECT_FALSE(mainExistedAtStart);
  ASSERT_TRUE(Main::GameManager) << "Main was not loaded";
  ASSERT_TRUE(Main::SaveDataPlayer());
  EXPECT_EQ(Main::SaveDataPlayer()->GetSurgePoints(), 321);
  EXPECT_TRUE(fs::exists(File("zmsvg01_player.zmg")));
}

// An edited or damaged file may hold any number in a counter: the record holds each within
// what play can reach, and the adds on it stop at the end instead of wrapping.
TEST_F(SaveStore, CountersFromAFileAreHeldInRangeAndTheirAddsStopAtTheEnd) {
  using Player = cSaveDataComponent_Player::cSaveDataPlayer;
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  constexpr int kCount = cSaveDataComponent::cSaveData::kMaxCount;
  struct Case {
    const char* what;
    // Returns a reference, so the same function plants the bad number before the save and reads
    // the corrected one after the load.
    int32_t& (*member)(Player&);
    int32_t stored;
    int32_t loaded;
  };
  // Each row gives the stored number and the one expected after loading. The lower end depends on
  // the member: the spin tier, the last gift time and the stargate level may be -1, the experience
  // level starts at 1 and the others at 0.
  const std::vector<Case> cases = {
      {"experience level", [](Player& r) -> int32_t& { return r.m_nExperienceLevel; }, kMin, 1},
      {"experience points", [](Player& r) -> int32_t& { return r.m_nExperiencePoints; }, kMax, kCount},
      {"surge points", [](Player& r) -> int32_t& { return r.m_nSurgePoints; }, kMax, 999},
      {"level unlocked", [](Player& r) -> int32_t& { return r.m_nLevelUnlockedIndex; }, 5000, Player::NUM_LEVELS - 1},
      {"stars collected", [](Player& r) -> int32_t& { return r.m_nStarsCollected; }, kMax, Player::NUM_LEVELS * 3},
      {"truck tier", [](Player& r) -> int32_t& { return r.m_nTruckTraitTier; }, 77, cTraitsUpgradeData::TRAIT_TIER_MAX},
      {"spin tier", [](Player& r) -> int32_t& { return r.m_nSpinTraitTier; }, kMin, -1},
      {"level 4's attempts", [](Player& r) -> int32_t& { return r.m_nLevelAttempts[3]; }, kMax, kCount},
      {"level 5's stars", [](Player& r) -> int32_t& { return r.m_nLevelStars[4]; }, 9, 3},
      {"level 6's high score", [](Player& r) -> int32_t& { return r.m_nLevelHighScores[5]; }, -1, 0},
      {"sponsors completed", [](Player& r) -> int32_t& { return r.m_SponsorsCompleted; }, kMax, kCount},
      {"free gifts received", [](Player& r) -> int32_t& { return r.m_FreeGiftsRecieved; }, -4, 0},
      {"last free gift time", [](Player& r) -> int32_t& { return r.m_LastFreeGiftGiven; }, kMin, -1},
      {"daily count", [](Player& r) -> int32_t& { return r.m_nDailyCount; }, kMax, kCount},
      {"first sponsor slot's progress", [](Player& r) -> int32_t& { return r.m_SponsorChallenges[0].y; }, kMax, kCount},
      {"player number", [](Player& r) -> int32_t& { return r.m_nPlayerNumber; }, 1000, 99},
      {"player team", [](Player& r) -> int32_t& { return r.m_nPlayerTeam; }, -8, 0},
      {"stargate level", [](Player& r) -> int32_t& { return r.m_nLockedStargateLevelIndex; }, kMin, -1},
  };
  Build({"P", "S", "A", false});
  // Writes the members directly, because a setter might limit the value before it reaches the
  // file.
  for (const Case& c : cases) c.member(player->GetSaveData()) = c.stored;
  stats->GetSaveData().m_nNumberOfCompletedRuns = kMax;
  // Every comparison with NaN is false, so limiting by comparisons alone could let it through; it
  // has to become 0.
  stats->GetSaveData().m_SaveStats[2] = std::numeric_limits<float>::quiet_NaN();
  achievements->GetSaveData().m_AchievementProgressData[1] = 1e30f;
  manager->SaveGame();
  Restart({"P", "S", "A", false});

  Player& loaded = player->GetSaveData();
  for (const Case& c : cases) EXPECT_EQ(c.member(loaded), c.loaded) << c.what;
  EXPECT_EQ(stats->GetSaveData().m_nNumberOfCompletedRuns, kCount);
  EXPECT_EQ(stats->GetSaveData().m_SaveStats[2], 0.f);
  EXPECT_EQ(achievements->GetSaveData().m_AchievementProgressData[1], 100.f);

  // The adds on the largest counters stay there.
  loaded.IncreaseAttemptCount(3);
  EXPECT_EQ(loaded.GetAttemptCount(3), kCount);
  // With every level at its limit the sum no longer fits in an int, so the total has to stop at
  // kMax instead of turning negative.
  loaded.m_nLevelAttempts.assign(loaded.m_nLevelAttempts.size(), kCount);
  EXPECT_EQ(loaded.GetAttemptCount(-1), kMax) << "the sum of every level's attempts";
  loaded.IncrementSponsorsCompleted();
  EXPECT_EQ(loaded.GetSponsorsCompleted(), kCount);
  // Adding kMax to a count already at its limit would overflow if the sum were formed before the
  // check.
  loaded.IncreaseStarsCollected(kMax);
  EXPECT_EQ(loaded.GetStarsCollected(), loaded.GetMaxStarCount());
  stats->GetSaveData().CommitStatsToSaveDataWithAchievements();
  EXPECT_EQ(stats->GetSaveData().GetNumberOfCompletedRuns(), kCount);
}

TEST_F(SaveStore, ASecondUnreadableLoadKeepsTheCopyFromTheFirstBesideItsOwn) {
  Build();
  // The two fills differ in both length and value, so the kept copies cannot be mistaken for each
  // other.
  const std::vector<uint8_t> first(300, 0xA5), second(200, 0x5A);
  WriteFile(kPlayerFile, first);
  Restart();
  WriteFile(kPlayerFile, second);
  Restart();
  EXPECT_EQ(ReadFile(std::string(kPlayerFile) + ".bad"), first);
  // The second copy takes the next free name, so the earliest one, which may hold the player's
  // real progress, is never overwritten.
  EXPECT_EQ(ReadFile(std::string(kPlayerFile) + ".bad.2"), second);
  EXPECT_TRUE(logs.HasPart(LogLevel::Warning, std::string("kept as ") + kPlayerFile + ".bad.2"));
}

// A FIFO (or any file that is not a plain one) in a save's place is refused at once: the
// start must not wait on it for good.
TEST_F(SaveStore, ASaveThatIsNotAPlainFileIsRefusedWithoutWaitingOnIt) {
  Build();
  // Build saves nothing by itself, so the name is still free for the FIFO to take.
  ASSERT_EQ(::mkfifo(File(kPlayerFile).c_str(), 0600), 0);
  // Opening a FIFO for reading normally blocks until someone opens it for writing, which nobody
  // does here, so a loader that simply opened it would hang in this call.
  Restart();
  EXPECT_EQ(player->GetSaveData(), cSaveDataComponent_Player::cSaveDataPlayer());
  EXPECT_TRUE(logs.HasPart(LogLevel::Warning, "not a regular file"));
  // The refusal counts as an ordinary failed load: the game still starts, with a new record.
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "start"}));
}
