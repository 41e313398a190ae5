// What the players wear in a run of the whole game: the runner in the player's team and
// shirt number, each defender in the kit of his attack kind. Call them once the level is
// dressed (from its tutorial or countdown on); they report through gtest.
#pragma once

#include "core/Main.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/character/cCharacterCreationLookup.h"
#include "presentation/character/cCharacterCreationManager.h"
#include "presentation/character/cCharacterCreationReferences.h"
#include "run/defenders/cEnemyAI.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTRVK.h"
#include "run/runner/cPawn.h"
#include "run/runner/cPlayerManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace run_kit {

inline std::shared_ptr<engine::Material> KitOf(const cCharacterCreationReferences& look) {
  return look.m_CurrentKitRenderers().front()->sharedMaterials()[cCharacterCreationManager::m_nKitIndex];
}

// The current runner wears `team`'s kit with the generated texture of shirt `number`.
inline void ExpectRunnerWears(int team, int number) {
  const cCharacterCreationManager* characters = Main::m_CharacterCreationManager.get();
  ASSERT_TRUE(characters);
  const cPawn* runner = cPlayerManager::CurrentRunner();
  ASSERT_TRUE(runner);
  const auto* look = runner->GetComponent<cCharacterCreationReferences>();
  ASSERT_TRUE(look);
  const auto kit = KitOf(*look);
  const auto& numbers = characters->m_LookupAsset->m_KitNumberTextues;
  ASSERT_GT(numbers.size(), static_cast<size_t>(number));
  EXPECT_EQ(kit->GetColor("_BaseColour"), characters->m_TeamArray[team]->m_ColourScheme.m_KitColours.m_BaseColour);
  EXPECT_EQ(kit->GetTexture("_NumberMask"), numbers[number]);
  EXPECT_EQ(kit->GetTexture("_NameTex"), characters->m_LookupAsset->m_KitNameTextures[0]);
}

// Every defender of the level wears the kit of his attack kind (never the player's
// `team`, never the player's number slot), and the kinds on the field wear different kits.
inline void ExpectDefendersWearTheirAttackKit(int team) {
  const cCharacterCreationManager* characters = Main::m_CharacterCreationManager.get();
  ASSERT_TRUE(characters && Main::LevelManager && Main::LevelManager->m_currentLevel);
  ASSERT_EQ(characters->m_EnemyTypes.size(), 3u) << "a kit per attack kind";
  const auto& numbers = characters->m_LookupAsset->m_KitNumberTextues;
  ASSERT_FALSE(numbers.empty());
  std::map<int, engine::Color> kitOfKind;
  int defenders = 0;
  for (const cEnemyAI* ai : Main::GameModeManager->GetEnemyList()) {
    const auto* dressed = ai->GetComponent<cCharacterCreationReferences>();
    ASSERT_TRUE(dressed && ai->m_AttackData);
    const int kind = static_cast<int>(ai->m_AttackData->m_AttackTypes);
    const auto& kindTeam = characters->m_EnemyTypes.at(static_cast<size_t>(kind));
    ASSERT_TRUE(kindTeam);
    ASSERT_NE(kindTeam, characters->m_TeamArray[team]);
    const auto prepared = characters->m_LookupAsset->Material(kindTeam->m_KitMaterial);
    ASSERT_TRUE(prepared) << kindTeam->m_KitMaterial;
    EXPECT_EQ(KitOf(*dressed)->GetColor("_BaseColour"), prepared->GetColor("_BaseColour")) << ai->gameObject().name();
    EXPECT_NE(KitOf(*dressed)->GetTexture("_NumberMask"), numbers[0]) << "an opponent never wears the player's slot";
    kitOfKind[kind] = prepared->GetColor("_BaseColour");
    ++defenders;
  }
  EXPECT_GT(defenders, 0);
  for (const auto& [kind, colour] : kitOfKind)
    for (const auto& [other, otherColour] : kitOfKind) {
      if (kind != other) {
        EXPECT_NE(colour, otherColour) << "attack kinds " << kind << " and " << other;
      }
    }
}

}  // namespace run_kit
