#pragma once
// The appearance builder: chooses each character's look (body variant, skin, texture
// pairs and colour masks), builds its body, kit, gloves, boots and helmet materials and
// colours them in a team's kit. One per app, in `Main::m_CharacterCreationManager`.
#include "engine/Component.h"
#include "presentation/character/cCharacterCreation.h"
#include "run/defenders/cEnemyAttackData.h"
#include "run/level/cTeamData.h"

#include <array>
#include <memory>

class cCharacterCreationLookup;
class cCharacterCreationReferences;

class cCharacterCreationManager : public engine::Component {
public:
  static constexpr int m_nKitIndex = 0;
  static constexpr int m_nBootsIndex = 1;
  static constexpr int m_nGlovesIndex = 2;

  // The game's lookup and teams from the content folder, every attack kind in the
  // level's opposing team (before the manager wakes).
  void UseShippedContent();
  void Awake() override;

  // A new character model at the origin, not yet started (it dresses itself then).
  cCharacterCreationReferences* InstantiateNewCharacter();
  // bStraps: -1 random, 0 or 1; skinColourIndex: -1 random, else an entry of the
  // lookup's skins, whose race then wins over `race`.
  void SetupCharacter(cCharacterCreationReferences& character, eRace race, eBuild build, int bStraps,
                      int skinColourIndex);
  void RandomizeCharacter(cCharacterCreationReferences& character);
  void ApplyTeamToCharacter(cCharacterCreationReferences& character, const cTeamData& team);
  void ApplyEnemyTeamToCharacter(cCharacterCreationReferences& character, const cTeamData& team);
  void SetupBasedOnEnemyType(cCharacterCreationReferences& character, cEnemyAttackData::AttackType type);
  void RandomizeExistingCharacter(cCharacterCreationReferences& character, const cTeamData& team);
  cCharacterCreationReferences* CreateCompleteTeamCharacter(const cTeamData& team);
  std::shared_ptr<const cTeamData> GetRandomTeam() const;

  // Indices read from the save are checked here before they reach a table.
  // The selectable team at `index`; none outside the array.
  std::shared_ptr<const cTeamData> TeamAt(int index) const;
  // The saved team, or the first team (the starter kit) when the saved index is out of range.
  std::shared_ptr<const cTeamData> PlayerTeam() const;
  // The saved skin colour entry, or the first entry when the saved index is out of range.
  int PlayerSkinColourIndex() const;

  std::shared_ptr<cCharacterCreationLookup> m_LookupAsset;
  cTeamData::TeamList m_TeamArray;
  // Indexed by attack kind; an empty entry dresses that kind in the current level's
  // opposing team.
  cTeamData::TeamList m_EnemyTypes;
  cCharacterCreation m_Creation;
  std::array<std::shared_ptr<engine::Material>, 3> m_KitMaterials;

private:
  std::shared_ptr<const cTeamData> EnemyTeamFor(cEnemyAttackData::AttackType type) const;
};
