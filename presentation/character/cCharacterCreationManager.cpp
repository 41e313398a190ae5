/*
 * Dresses character models. SetupCharacter picks a body variant and draws skin, textures and masks
 * into the shared m_Creation, then builds materials from it. The ApplyTeam and ApplyEnemyTeam
 * methods recolour or replace those materials for a team, reading what the last setup left in
 * m_Creation and m_KitMaterials. Both are scratch state for one character at a time, so setup and
 * team must run back to back on the same model. Teams come from the selectable list, the table
 * indexed by attack kind or the current level.
 */
#include "presentation/character/cCharacterCreationManager.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/character/cCharacterCreationLookup.h"
#include "presentation/character/cCharacterCreationReferences.h"
#include "presentation/character/cCharacterModel.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTRVK.h"

namespace {

using Renderers = cCharacterCreationReferences::Renderers;

// Handles whose renderer is gone or was never found give null and are skipped, so sets with gaps
// can be passed as they are.
template <class F>
void ForEach(const Renderers& renderers, F f) {
  for (const auto& handle : renderers)
    if (engine::MeshRenderer* r = handle.get()) f(*r);
}

// The list keeps the array's order, so the m_nKitIndex, m_nBootsIndex and m_nGlovesIndex constants
// also decide the material slot on the mesh: kit 0, boots 1, gloves 2. All renderers in the set
// share the same three materials.
void SetKit(const Renderers& renderers, const std::array<std::shared_ptr<engine::Material>, 3>& materials) {
  ForEach(renderers, [&](engine::MeshRenderer& r) { r.SetSharedMaterials({materials.begin(), materials.end()}); });
}

void SetSingle(const Renderers& renderers, const std::shared_ptr<engine::Material>& material) {
  ForEach(renderers, [&](engine::MeshRenderer& r) { r.SetSharedMaterial(material); });
}

// Range excludes its upper bound, so this yields 0 or 1 with no third outcome.
bool CoinFlip() { return engine::Random::Range(0, 2) != 0; }

}  // namespace

// Call this before Awake, which hands the lookup loaded here on to m_Creation.
void cCharacterCreationManager::UseShippedContent() {
  m_LookupAsset = cCharacterCreationLookup::Load();
  m_TeamArray = cTeamData::LoadAll();
  // Each attack kind has a kit of its own, so a player reads from the kit how a
  // defender will come at him.
  m_EnemyTypes = cTeamData::LoadAll(cTeamData::kDefenceTeamsFile);
}

void cCharacterCreationManager::Awake() {
  Main::Register(Main::m_CharacterCreationManager, this, "m_CharacterCreationManager");
  // m_Creation keeps its own pointer to the lookup. Assigning m_LookupAsset after this point does
  // not reach it.
  m_Creation.m_LookupReference = m_LookupAsset;
  if (!m_LookupAsset) engine::Log::Error("[{0}] The lookup asset is NULL!!!", "cCharacterCreationManager");
}

// Without a lookup the model name passed on is empty. The result can be null, so callers check it
// before dressing the model.
cCharacterCreationReferences* cCharacterCreationManager::InstantiateNewCharacter() {
  engine::GameObject* character =
      cCharacterModel::BuildCharacter("Character", m_LookupAsset ? m_LookupAsset->m_TestCharacter : std::string());
  // The quaternion takes w first, so this is the identity rotation.
  character->transform().SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  return character->GetComponentInChildren<cCharacterCreationReferences>(true);
}

// Leaves the character in its neutral look, with m_Creation and m_KitMaterials filled for a team
// to be applied next. Without a lookup nothing is touched, not even the active meshes.
void cCharacterCreationManager::SetupCharacter(cCharacterCreationReferences& character, eRace race, eBuild build,
                                               int bStraps, int skinColourIndex) {
  cCharacterCreation& look = m_Creation;
  cCharacterCreationLookup* lookup = m_LookupAsset.get();
  if (!lookup) return;
  // NOOF has to be settled before the meshes are chosen, because ActivateCorrectMeshes compares
  // with the concrete values and would switch on no body for an unresolved race.
  if (race == eRace::NOOF) race = CoinFlip() ? eRace::BLACK : eRace::WHITE;
  if (build == eBuild::NOOF) build = CoinFlip() ? eBuild::LARGE : eBuild::SLIM;
  // Any negative value means a random choice; otherwise zero is unstrapped and the rest strapped.
  // The one result feeds the body, kit, gloves and boots draws, so the pieces agree with each
  // other.
  const bool strapped = bStraps < 0 ? engine::Random::Range(0, 2) == 0 : bStraps != 0;
  look.m_bStrapped = strapped;
  look.m_bHelmet = true;

  // With 4 skins, index 3 takes the last entry, while -1 and 4 both fall back to a random skin of
  // the requested race.
  if (skinColourIndex < 0 || static_cast<size_t>(skinColourIndex) >= lookup->m_SkinColours.size()) {
    look.m_SkinColour = lookup->GetRandomSkinColour(race);
  } else {
    look.m_SkinColour = lookup->m_SkinColours[static_cast<size_t>(skinColourIndex)];
    // The entry's race replaces the argument before the meshes and the body texture pair are
    // chosen, since both depend on it and must match the skin.
    race = look.m_SkinColour.m_Race;
  }
  look.m_Race = race;
  look.m_Build = build;
  // This also selects the current body and kit renderers that receive the materials below, so it
  // must come before them.
  character.ActivateCorrectMeshes(race, build);

  look.m_Body.m_TexturePair = lookup->GetRandomBodyTexturePair(race, strapped);
  look.m_Body.m_ColourMaskTexture = lookup->GetRandomBodyColourTexture();
  look.m_Kit.m_TexturePair = lookup->GetRandomKitTexturePair(strapped);
  look.m_Kit.m_ColourMaskTexture = lookup->GetRandomKitColourTexture();

  // The player's model has both flags cleared; anybody else draws from the bags.
  if (character.m_bRandomizeOnAwake || character.m_bKitBasedOnType) {
    // These draws advance bags held by the lookup, so successive characters work through the
    // textures in turn instead of drawing independently.
    look.m_Kit.m_NumberTexture = lookup->GetRandomEnemyNumberTexture();
    look.m_Kit.m_NameTexture = lookup->GetRandomEnemyNameTexture();
  } else {
    const auto* player = Main::SaveDataPlayer();
    const auto& numbers = lookup->m_KitNumberTextues;
    // A created player uses slot 0, which is reserved for him. Otherwise the saved number is
    // itself the index, so number 12 takes entry 12. With no save data the number is 0.
    if (player && player->GetIsPlayerCreated()) {
      if (!numbers.empty()) look.m_Kit.m_NumberTexture = numbers[0];
    } else {
      const int number = player ? player->GetPlayerNumber() : 0;
      // Out of range (either way) keeps the kit's previous number.
      if (number >= 0 && static_cast<size_t>(number) < numbers.size())
        look.m_Kit.m_NumberTexture = numbers[static_cast<size_t>(number)];
    }
    look.m_Kit.m_NameTexture = lookup->m_KitNameTextures.empty() ? nullptr : lookup->m_KitNameTextures[0];
  }

  look.m_Gloves.m_TexturePair = lookup->GetRandomGlovesTexturePair(strapped);
  look.m_Gloves.m_ColourMaskTexture = lookup->GetRandomGlovesColourTexture();
  look.m_Boots.m_TexturePair = lookup->GetRandomBootsTexturePair(strapped);
  look.m_Boots.m_ColourMaskTexture = lookup->GetRandomBootsColourTexture();
  look.m_Helmet.m_ColourMaskTexture = lookup->GetRandomHelmetColourTexture();

  // The helmet is switched through its game object, so the whole object is hidden or shown and not
  // just its material.
  ForEach(character.m_HelmetRenderers, [&](engine::MeshRenderer& r) { r.gameObject().SetActive(look.m_bHelmet); });
  SetSingle(character.m_CurrentBodyRenderers(), look.CreateBodyMaterial(nullptr, true, true));
  // Keeping the three materials in the member lets ApplyTeamToCharacter recolour them afterwards
  // without drawing new textures.
  m_KitMaterials[m_nKitIndex] = look.CreateKitMaterial(nullptr, true, false);
  m_KitMaterials[m_nGlovesIndex] = look.CreateGlovesMaterial(nullptr, true, false);
  m_KitMaterials[m_nBootsIndex] = look.CreateBootsMaterial(nullptr, true, false);
  SetKit(character.m_CurrentKitRenderers(), m_KitMaterials);
  SetSingle(character.m_HelmetRenderers, look.CreateHelmetMaterial(nullptr, false, false));
}

// NOOF and -1 leave race, build, straps and skin all to chance.
void cCharacterCreationManager::RandomizeCharacter(cCharacterCreationReferences& character) {
  SetupCharacter(character, eRace::NOOF, eBuild::NOOF, -1, -1);
}

// Works on the materials SetupCharacter stored, so it must follow that call for the same
// character, before another one is set up. The textures drawn there stay; the team brings the
// colour scheme and the emblem.
void cCharacterCreationManager::ApplyTeamToCharacter(cCharacterCreationReferences& character, const cTeamData& team) {
  cCharacterCreation& look = m_Creation;
  look.m_ColourScheme = team.m_ColourScheme;
  m_KitMaterials[m_nKitIndex] = look.CreateKitMaterial(m_KitMaterials[m_nKitIndex], false, true);
  m_KitMaterials[m_nGlovesIndex] = look.CreateGlovesMaterial(m_KitMaterials[m_nGlovesIndex], false, true);
  m_KitMaterials[m_nBootsIndex] = look.CreateBootsMaterial(m_KitMaterials[m_nBootsIndex], false, true);
  SetKit(character.m_CurrentKitRenderers(), m_KitMaterials);

  // Set before the helmet material is made below. An empty or unknown emblem name gives null,
  // which clears the emblem of the previous character.
  look.m_Helmet.m_EmblemTexture = m_LookupAsset ? m_LookupAsset->Texture(team.m_Emblem) : nullptr;
  engine::MeshRenderer* first = nullptr;
  ForEach(character.m_HelmetRenderers, [&first](engine::MeshRenderer& r) {
    if (!first) first = &r;
  });
  // A model with no live helmet renderer still has its kit coloured by now; only the helmet step
  // is skipped.
  if (!first) return;
  // The first live renderer's material is the starting point, and the result goes on all helmet
  // renderers so that the levels of detail look alike.
  const std::shared_ptr<engine::Material> own = first->material();
  SetSingle(character.m_HelmetRenderers, look.CreateHelmetMaterial(own, true, true));
}

// Uses the team's named materials where ApplyTeamToCharacter recolours drawn ones. Number and name
// still come from m_Creation, so a setup call must come first.
void cCharacterCreationManager::ApplyEnemyTeamToCharacter(cCharacterCreationReferences& character,
                                                          const cTeamData& team) {
  cCharacterCreation& look = m_Creation;
  cCharacterCreationLookup* lookup = m_LookupAsset.get();
  if (!lookup) return;
  look.m_ColourScheme = team.m_ColourScheme;
  look.m_Helmet.m_EmblemTexture = lookup->Texture(team.m_Emblem);

  // Kit and helmet are the model's own copies of the team's; gloves and boots are the
  // team's, shared by everybody wearing them.
  const auto kit = lookup->Material(team.m_KitMaterial);
  const auto gloves = lookup->Material(team.m_GlovesMaterial);
  const auto boots = lookup->Material(team.m_BootsMaterial);
  const auto helmet = lookup->Material(team.m_HelmetMaterial);
  // A missing material is not fatal: each piece falls back on its own to a newly built one, so a
  // team lacking only boots keeps its kit, gloves and helmet.
  if (!kit || !gloves || !boots || !helmet)
    engine::Log::Warning("[cCharacterCreationManager] (ApplyEnemyTeamToCharacter) Team \"{0}\" lacks a material",
                         team.m_InternalName);
  std::shared_ptr<engine::Material> kitCopy;
  if (kit) {
    // The lookup hands out one cached material per name. Writing this character's name and number
    // into it directly would change every model wearing that kit.
    kitCopy = std::make_shared<engine::Material>(*kit);
    look.ApplyKitNameAndNumber(*kitCopy);
    m_KitMaterials[m_nKitIndex] = look.CreateKitMaterial(kitCopy, false, false);
  } else {
    m_KitMaterials[m_nKitIndex] = look.CreateKitMaterial(nullptr, true, true);
  }
  // The shared material goes in uncopied, so nothing specific to one character may be written to
  // it.
  m_KitMaterials[m_nGlovesIndex] = gloves ? gloves : look.CreateGlovesMaterial(nullptr, true, true);
  m_KitMaterials[m_nBootsIndex] = boots ? boots : look.CreateBootsMaterial(nullptr, true, true);
  SetKit(character.m_CurrentKitRenderers(), m_KitMaterials);

  std::shared_ptr<engine::Material> helmetCopy;
  if (helmet) {
    // Copied for the same reason as the kit, since the emblem is written into it.
    helmetCopy = std::make_shared<engine::Material>(*helmet);
    look.ApplyHelmetEmblem(*helmetCopy);
    helmetCopy = look.CreateHelmetMaterial(helmetCopy, true, false);
  } else {
    helmetCopy = look.CreateHelmetMaterial(nullptr, true, true);
  }
  SetSingle(character.m_HelmetRenderers, helmetCopy);
}

// The table entry for the attack kind wins. With 3 entries, a kind of value 3 is past the end and
// gets the current level's opponent, as does a null entry. Null comes back when there is no level
// either.
std::shared_ptr<const cTeamData> cCharacterCreationManager::EnemyTeamFor(cEnemyAttackData::AttackType type) const {
  const int index = static_cast<int>(type);
  if (index >= 0 && static_cast<size_t>(index) < m_EnemyTypes.size() && m_EnemyTypes[static_cast<size_t>(index)])
    return m_EnemyTypes[static_cast<size_t>(index)];
  const cLevelManager* levels = Main::LevelManager.get();
  const cLevelTRVK* level = levels ? levels->m_currentLevel.get() : nullptr;
  return level ? level->m_OpponentTeam : nullptr;
}

void cCharacterCreationManager::SetupBasedOnEnemyType(cCharacterCreationReferences& character,
                                                      cEnemyAttackData::AttackType type) {
  // Randomizing first picks the body, skin, number and name, which the team step does not choose.
  // If no team is found, this random look is what remains.
  RandomizeCharacter(character);
  if (const auto team = EnemyTeamFor(type))
    ApplyEnemyTeamToCharacter(character, *team);
  else
    engine::Log::Warning("[cCharacterCreationManager] (SetupBasedOnEnemyType) No team for attack kind {0}",
                         static_cast<int>(type));
}

void cCharacterCreationManager::RandomizeExistingCharacter(cCharacterCreationReferences& character,
                                                           const cTeamData& team) {
  RandomizeCharacter(character);
  ApplyTeamToCharacter(character, team);
}

// Returns null when the built model has no references component.
cCharacterCreationReferences* cCharacterCreationManager::CreateCompleteTeamCharacter(const cTeamData& team) {
  cCharacterCreationReferences* character = InstantiateNewCharacter();
  if (!character) return nullptr;
  RandomizeCharacter(*character);
  ApplyTeamToCharacter(*character, team);
  return character;
}

std::shared_ptr<const cTeamData> cCharacterCreationManager::GetRandomTeam() const {
  if (m_TeamArray.empty()) return nullptr;
  // The upper bound is exclusive, so the size itself is never drawn, and the check above keeps the
  // range from being empty.
  return m_TeamArray[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(m_TeamArray.size())))];
}

std::shared_ptr<const cTeamData> cCharacterCreationManager::TeamAt(int index) const {
  // The sign is tested before the cast, which would turn a negative index into a huge unsigned
  // one.
  if (index < 0 || static_cast<size_t>(index) >= m_TeamArray.size()) return nullptr;
  return m_TeamArray[static_cast<size_t>(index)];
}

// With 4 teams, a saved index of 7 logs a warning and gives team 0. An empty list gives null
// without a warning, so callers must still check the result.
std::shared_ptr<const cTeamData> cCharacterCreationManager::PlayerTeam() const {
  const auto* player = Main::SaveDataPlayer();
  const int saved = player ? player->GetPlayerTeam() : 0;
  if (auto team = TeamAt(saved)) return team;
  if (!m_TeamArray.empty())
    engine::Log::Warning("[cCharacterCreationManager] (PlayerTeam) Saved team {0} is not one of the {1} teams", saved,
                         m_TeamArray.size());
  return TeamAt(0);
}

int cCharacterCreationManager::PlayerSkinColourIndex() const {
  const auto* player = Main::SaveDataPlayer();
  const int saved = player ? player->GetPlayerSkinColour() : 0;
  const size_t count = m_LookupAsset ? m_LookupAsset->m_SkinColours.size() : 0;
  if (saved >= 0 && static_cast<size_t>(saved) < count) return saved;
  // With no skins there is no entry to fall back on; -1 makes SetupCharacter take its random
  // branch.
  if (count == 0) return -1;
  engine::Log::Warning("[cCharacterCreationManager] (PlayerSkinColourIndex) Saved skin colour {0} is not one of the {1}",
                       saved, count);
  return 0;
}
