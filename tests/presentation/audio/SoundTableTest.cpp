// The shipped sound table: every row names an id and a file that is there, and each
// level of the career has its stage call at 1400 + the level's index.
#include "engine/Resources.h"
#include "presentation/audio/cAudioManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

nlohmann::json ShippedTable() {
  std::ifstream in(std::filesystem::path(GAME_CONTENT_DIR) / "audio/sound_table.json");
  return nlohmann::json::parse(in);
}

TEST(SoundTable, EveryRowNamesAKnownIdOnceAndAFileThatExists) {
  const auto table = ShippedTable();
  std::set<std::string> seen;
  for (const auto& row : table["m_SoundsList"]) {
    const std::string name = row["sound"];
    EXPECT_TRUE(cAudioManager::SoundFromName(name)) << name;
    EXPECT_TRUE(seen.insert(name).second) << name << " twice";
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(GAME_CONTENT_DIR) / row["filePath"].get<std::string>()))
        << row["filePath"];
  }
  // Every sound the game can ask for, but the hit count (no sound) and the stage calls of levels it lacks.
  EXPECT_EQ(seen.size(), 193u);
}

TEST(SoundTable, TheStageCallOfALevelIs1400PlusItsIndex) {
  const auto table = ShippedTable();
  for (int index : {0, 6, 79}) {
    const auto sound = static_cast<cAudioManager::eSound>(1400 + index);
    const auto row = std::find_if(table["m_SoundsList"].begin(), table["m_SoundsList"].end(), [&](const auto& r) {
      return cAudioManager::SoundFromName(r["sound"].template get<std::string>()) == sound;
    });
    ASSERT_NE(row, table["m_SoundsList"].end()) << index;
    EXPECT_EQ((*row)["filePath"], fmt::format("audio/voice/stage_{:03}.ogg", index + 1));
  }
}

TEST(SoundTable, NamesAndIdsGoBothWays) {
  for (int v : {0, 100, 141, 217, 503, 606, 1001, 1013, 1204, 1321, 1400, 1499}) {
    const auto sound = static_cast<cAudioManager::eSound>(v);
    EXPECT_EQ(cAudioManager::SoundFromName(cAudioManager::SoundName(sound)), sound) << v;
  }
  EXPECT_FALSE(cAudioManager::SoundFromName("NO_SUCH_SOUND"));
}

}  // namespace
