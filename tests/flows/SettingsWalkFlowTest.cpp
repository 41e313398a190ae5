// The settings walk, played as the executable plays it: title, settings (tilt steering
// off, quality LOW, haptics off), back to the title, the career and its welcome, level 1.
// The choices are stored, the run steps at the low level's fixed step, and with tilt off a
// swipe right spins the runner.
#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "engine/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "presentation/quality/HapticTap.h"
#include "presentation/quality/cQualityManager.h"
#include "run/flow/cGameModeManager.h"
#include "run/runner/cPlayerController.h"
#include "run/runner/cPlayerManager.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using Player = cSaveDataComponent_Player;
constexpr int kSwipeEnds = 1308;  // the swipe's last sample, in the script

std::string Walk() { return GameHarness::Example("settings-walk.jsonl"); }

// The walk with the settings page's three taps left out: tilt stays on.
std::string WalkWithoutTheSettings() {
  std::istringstream in(Walk());
  std::string out, line;
  for (bool settings = false; std::getline(in, line);) {
    if (line.starts_with("#")) settings = line.starts_with("# settings: the TILT");
    else if (!settings) out += line + "\n";
  }
  return out;
}

bool SpunAt(const GameHarness& game, int frame) {
  for (const auto& l : game.Lines("runner_state"))
    if (l["state"] == "SPINNING" && l["previous"] == "RUNNING" && l["frame"] == frame) return true;
  return false;
}

TEST(SettingsWalk, TheChoicesAreStoredTheRunStepsAtTheLowStepAndASwipeSpins) {
  GameHarness game(Walk());
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(game.RunUntil([] { return engine::Time::frameCount() > kSwipeEnds + 5; }, 1400));

  const auto* record = Main::SaveDataPlayer();
  EXPECT_TRUE(record->GetPlayerSetting(Player::PLAYER_HAS_DISABLED_TILT));
  EXPECT_TRUE(record->GetPlayerSetting(Player::PLAYER_HAS_DISABLED_HAPTIC));
  EXPECT_FALSE(record->GetPlayerSetting(Player::PLAYER_HAS_DISBLED_AUDIO));
  // Each switch saved the player record; the quality saved the stored settings.
  int playerSaves = 0;
  for (const auto& l : game.Lines("file_written"))
    if (l["path"] == "zmsvg01_player.zmg" && l["frame"] > 100 && l["frame"] < 200) ++playerSaves;
  EXPECT_EQ(playerSaves, 2) << "tilt and haptics";
  const auto quality = game.Lines("quality");
  ASSERT_FALSE(quality.empty());
  EXPECT_EQ(quality.back()["level"], "LOW") << "nothing changed the level after the settings";
  EXPECT_FLOAT_EQ(quality.back()["fixed_step"].get<float>(), 0.04f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(cQualityManager::kQualityLevelKey, -1), 0);

  // In the run.
  EXPECT_EQ(Main::GameModeManager->m_eGameState, cGameModeManager::InGameState::Gameplay);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.04f);
  EXPECT_FALSE(Main::PlayerManager->m_PlayerController->m_bTiltEnabled);
  EXPECT_TRUE(engine::Input::gyroEnabled()) << "the controls are on";
  EXPECT_TRUE(SpunAt(game, kSwipeEnds));
  for (const auto& l : game.Lines("vibrate")) EXPECT_LT(l["frame"].get<int>(), 142) << "haptics are off after the switch";
}

TEST(SettingsWalk, WithTiltStillOnTheSameSwipeDoesNothing) {
  GameHarness game(WalkWithoutTheSettings());
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(game.RunUntil([] { return engine::Time::frameCount() > kSwipeEnds + 5; }, 1400));
  EXPECT_TRUE(Main::PlayerManager->m_PlayerController->m_bTiltEnabled);
  EXPECT_FALSE(SpunAt(game, kSwipeEnds));
  for (const auto& l : game.Lines("runner_state")) EXPECT_NE(l["state"], "SPINNING");
}

TEST(SettingsWalk, TheNextStartComesBackWithTheStoredChoices) {
  std::string dataDir;
  {
    GameHarness game(Walk());
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.RunUntil([] { return engine::Time::frameCount() > 330; }, 400));
    dataDir = game.dataDir();
  }
  GameHarness again("", dataDir);
  ASSERT_TRUE(again.started);
  // The title (or the daily reward it leads to on a second start) is up.
  ASSERT_TRUE(again.RunUntil([] { return Main::GameManager && Main::GameManager->m_State != cGameManager::eState::LOADING; }));
  again.Frames(2);
  EXPECT_EQ(Main::QualityManager->GetQualityLevel(), cQualityManager::eQuality::LOW) << "the device score does not override it";
  EXPECT_FALSE(Main::PlayerManager->m_PlayerController->m_bTiltEnabled);
  EXPECT_FALSE(HapticTap::Instance()->GetWantUseHaptic());
}

}  // namespace
