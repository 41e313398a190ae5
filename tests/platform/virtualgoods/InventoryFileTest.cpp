/*
 * Checks what the store inventory leaves on disk and reads back: damaged or impossible contents,
 * failed writes, one-time grants and a process killed in the middle of writing. Tests put text in
 * place before Start, or change balances and call Flush before reading the file, since a change
 * reaches the disk through a separate writer. Relaunch then shows what the next session would
 * load.
 */
#include "platform/virtualgoods/InventoryFile.h"
#include "VirtualGoodsFixture.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using ::testing::HasSubstr;
using platform::virtualgoods::InventoryFile;
using platform::virtualgoods::StoreInventory;

using InventoryOnDisk = virtualgoods_test::VirtualGoodsTest;

// A file that cannot be opened reads as an empty string, with no error.
std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the whole text is on disk before
// the caller goes on to Start.
void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

TEST_F(InventoryOnDisk, AFileThatCannotBeReadIsKeptAsideAndTheInventoryStartsEmpty) {
  Write(FilePath(), "{\"balances\": {\"currency_coins\": 4");
  Start();
  EXPECT_EQ(StoreInventory::GetItemBalance("currency_coins"), 0);
  EXPECT_EQ(Read(FilePath().string() + ".bad"), "{\"balances\": {\"currency_coins\": 4");
  EXPECT_THAT(m_LogLines, testing::Contains(HasSubstr("virtualgoods.json could not be read; kept as virtualgoods.json.bad")));
}

TEST_F(InventoryOnDisk, EntriesTheCatalogueCannotHoldAreDroppedOrClamped) {
  // Loading repairs entry by entry: -5 coins become 0, four hats become the one that may be held,
  // and 'gone' is dropped, while the 9 gems survive untouched.
  Write(FilePath(), R"({"balances": {"currency_coins": -5, "currency_gems": 9, "hat_red": 4, "gone": 3, "coin_pack": 2},
                        "equipped": ["hat_blue", "scarf", "gone"], "upgrades": {"boots": "boots_2", "hat_red": "boots_1"}})");
  Start();
  EXPECT_EQ(StoreInventory::GetItemBalance("currency_coins"), 0);
  EXPECT_EQ(StoreInventory::GetItemBalance("currency_gems"), 9);
  EXPECT_EQ(StoreInventory::GetItemBalance("hat_red"), 1);
  EXPECT_FALSE(StoreInventory::IsVirtualGoodEquipped("hat_blue"));  // equipped but not owned
  EXPECT_EQ(StoreInventory::GetGoodUpgradeLevel("boots"), 2);
  EXPECT_EQ(StoreInventory::GetGoodUpgradeLevel("hat_red"), 0);  // another good's upgrade
  EXPECT_THAT(m_LogLines, testing::Contains(HasSubstr("'gone' is not in the catalogue; dropped")));
}

TEST_F(InventoryOnDisk, AWriteThatFailsKeepsTheOldFileAndIsLoggedOnTheGamesThread) {
  Start();
  StoreInventory::GiveItem("currency_coins", 10);
  StoreInventory::Flush();
  // Read after Flush, so it holds the finished first write with 10 coins.
  const std::string before = Read(FilePath());
  // The temporary file cannot be made while a folder holds its name.
  std::filesystem::create_directory(FilePath().string() + ".tmp");
  StoreInventory::GiveItem("currency_coins", 5);
  // The failure comes back as a log line, not as an exception, and the line is already there when
  // Flush returns.
  StoreInventory::Flush();
  EXPECT_EQ(Read(FilePath()), before);
  EXPECT_THAT(m_LogLines, testing::Contains(HasSubstr("[VirtualGoods] The balances could not be written: cannot create")));
  // The next change writes everything once the way is clear.
  std::filesystem::remove(FilePath().string() + ".tmp");
  StoreInventory::GiveItem("currency_gems", 1);
  Relaunch();
  // 15 is the 10 written first plus the 5 whose write failed: the change stayed in memory and went
  // out with the gem.
  EXPECT_EQ(StoreInventory::GetItemBalance("currency_coins"), 15);
  EXPECT_EQ(StoreInventory::GetItemBalance("currency_gems"), 1);
}

TEST_F(InventoryOnDisk, AOneTimeGrantIsWrittenWithItsAmountAndNeverGivenAgain) {
  Start();
  EXPECT_FALSE(StoreInventory::GiveItemOnce("welcome", "currency_coins", 0)) << "nothing to give marks nothing";
  EXPECT_FALSE(StoreInventory::HasGiven("welcome"));
  EXPECT_TRUE(StoreInventory::GiveItemOnce("welcome", "currency_coins", 5));
  EXPECT_FALSE(StoreInventory::GiveItemOnce("welcome", "currency_coins", 5));
  EXPECT_TRUE(StoreInventory::GiveItemOnce("other", "currency_gems", 2)) << "each grant by its own name";
  StoreInventory::Flush();
  // The names are written in sorted order, "other" before "welcome", although "welcome" was
  // granted first.
  EXPECT_THAT(Read(FilePath()), HasSubstr("\"grants\": [\n    \"other\",\n    \"welcome\"\n  ]"));
  Relaunch();
  EXPECT_TRUE(StoreInventory::HasGiven("welcome"));
  EXPECT_FALSE(StoreInventory::GiveItemOnce("welcome", "currency_coins", 5));
  EXPECT_EQ(StoreInventory::GetItemBalance("currency_coins"), 5);
  EXPECT_EQ(StoreInventory::GetItemBalance("currency_gems"), 2);
}

TEST(InventoryFileWriter, KeepsOnlyTheNewestTextWhileAWriteIsUnderWay) {
  const auto path = std::filesystem::path(TestTempDir()) / "file.json";
  {
    // The block matters: the destructor has to run before the file is read, or the last text might
    // not be written yet.
    InventoryFile file(path);
    for (int i = 0; i <= 200; ++i) file.Submit(std::to_string(i));
  }  // the writer finishes what was handed over before it stops
  EXPECT_EQ(Read(path), "200");
}

// A game killed at any moment of its purchases: every purchase takes 3 coins for one gem,
// so a file with the two balances from different moments would break coins + 3 x gems.
TEST_F(InventoryOnDisk, AGameKilledDuringPurchasesLeavesAWholeFileFromOneMoment) {
  constexpr int kCoins = 30000;
  Start();
  StoreInventory::GiveItem("currency_coins", kCoins);
  // fork copies only the calling thread, so the parent's store is closed before each fork and the
  // child opens its own.
  StoreInventory::Shutdown();
  for (int round = 0; round < 12; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      StoreInventory::Initialize(*m_Catalogue);
      // Each purchase waits for its file, so the kill lands on every part of a write.
      for (int i = 0; i < kCoins / 3; ++i) {
        StoreInventory::BuyItem("gem_pack");
        StoreInventory::Flush();
      }
      ::_exit(0);
    }
    ::usleep(static_cast<useconds_t>(2000 + round * 1500));
    ::kill(child, SIGKILL);
    // Waiting for the child to end makes sure it no longer touches the file when the parent opens
    // it.
    int status = 0;
    ::waitpid(child, &status, 0);

    Start();
    const int coins = StoreInventory::GetItemBalance("currency_coins");
    const int gems = StoreInventory::GetItemBalance("currency_gems");
    // After 10 purchases there are 29970 coins and 10 gems, and 29970 + 3 * 10 = 30000. Old coins
    // beside a new gem would give 3 too many. Later rounds go on from the balances left here, and
    // the sum stays the same.
    EXPECT_EQ(coins + 3 * gems, kCoins) << "round " << round << ": " << coins << " coins, " << gems << " gems";
    EXPECT_FALSE(std::filesystem::exists(FilePath().string() + ".bad")) << "round " << round;
    StoreInventory::Shutdown();
  }
}

}  // namespace
