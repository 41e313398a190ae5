// A whole game: a player who signed up in a team with a shirt number plays level 1;
// the runner wears that team and number, the defenders the level's opposing team.
#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/character/cCharacterCreationLookup.h"
#include "presentation/character/cCharacterCreationManager.h"
#include "presentation/character/cCharacterCreationReferences.h"
#include "presentation/character/cTextureGenerationManager.h"
#include "run/defenders/cEnemyAI.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTRVK.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<engine::Material> KitOf(const cCharacterCreationReferences& look) {
  return look.m_CurrentKitRenderers().front()->sharedMaterials()[cCharacterCreationManager::m_nKitIndex];
}

TEST(RunKitFlow, TheRunnerWearsThePlayersTeamAndNumberAndTheDefendersTheOpposingTeam) {
  GameHarness game(R"({"frame": 30, "kind": "button", "button": "LEVEL_SELECT_NODE_PLAY", "level": 1})");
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
  const cPawn* runner = cPlayerManager::CurrentRunner();
  ASSERT_TRUE(runner);
  const auto& look = *runner->GetComponent<cCharacterCreationReferences>();
  const auto kit = KitOf(look);
  const auto team = characters->m_TeamArray[3];
  EXPECT_EQ(kit->GetColor("_BaseColour"), team->m_ColourScheme.m_KitColours.m_BaseColour);
  EXPECT_EQ(kit->GetTexture("_NumberMask"), numbers[7]);
  EXPECT_EQ(kit->GetTexture("_NameTex"), characters->m_LookupAsset->m_KitNameTextures[0]);

  const auto opponent = Main::LevelManager->m_currentLevel->m_OpponentTeam;
  ASSERT_TRUE(opponent);
  ASSERT_NE(opponent, team);
  const auto prepared = characters->m_LookupAsset->Material(opponent->m_KitMaterial);
  int defenders = 0;
  for (const cEnemyAI* ai : Main::GameModeManager->GetEnemyList()) {
    const auto* dressed = ai->GetComponent<cCharacterCreationReferences>();
    ASSERT_TRUE(dressed);
    EXPECT_EQ(KitOf(*dressed)->GetColor("_BaseColour"), prepared->GetColor("_BaseColour"));
    EXPECT_NE(KitOf(*dressed)->GetTexture("_NumberMask"), numbers[0]) << "an opponent never wears the player's slot";
    ++defenders;
  }
  EXPECT_GT(defenders, 0);
}

}  // namespace
