// A whole game: a player who signed up in a team with a shirt number plays level 1;
// the runner wears that team and number, each defender the kit of his attack kind.
#include "support/GameHarness.h"
#include "support/RunKitChecks.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "presentation/character/cCharacterCreationLookup.h"
#include "presentation/character/cCharacterCreationManager.h"
#include "presentation/character/cTextureGenerationManager.h"
#include "run/flow/cGameModeManager.h"

#include <gtest/gtest.h>

namespace {

TEST(RunKitFlow, TheRunnerWearsThePlayersTeamAndNumberAndEachDefenderHisAttackKindsKit) {
  // The level starts once the shirts are rendered and the choices below are applied.
  GameHarness game(R"({"frame": 300, "kind": "button", "button": "LEVEL_SELECT_NODE_PLAY", "level": 1})");
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(game.ReachState(cGameManager::eState::TITLE_SCREEN));
  auto* player = Main::SaveDataPlayer();
  player->SetPlayerTeam(3);
  player->SetPlayerNumber(7);
  player->SetIsPlayerCreated(true);
  cTextureGenerationManager* generator = Main::m_TexGenManager.get();
  cCharacterCreationManager* characters = Main::m_CharacterCreationManager.get();
  ASSERT_TRUE(generator && characters);
  const auto& numbers = characters->m_LookupAsset->m_KitNumberTextues;
  ASSERT_TRUE(game.RunUntil([&] { return numbers.size() == 100 && !generator->m_bIsBusy(); }, 400));
  // What signing up does once the choices are saved.
  generator->SetPlayerNumberFromGeneratedNumbers();
  generator->GeneratePlayerNameTexture();

  // Dressed as they start: by the level's tutorial (or its countdown) everybody has.
  ASSERT_TRUE(game.RunUntil([] {
    using Run = cGameModeManager::InGameState;
    const Run state = Main::GameModeManager ? Main::GameModeManager->GetGameState() : Run::LevelCreation;
    return state == Run::FTUE || state == Run::Countdown || state == Run::Gameplay;
  }, 2000));
  run_kit::ExpectRunnerWears(3, 7);
  run_kit::ExpectDefendersWearTheirAttackKit(3);
}

}  // namespace
