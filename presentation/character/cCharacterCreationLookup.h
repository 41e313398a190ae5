#pragma once
// The appearance builder's data: the character model to make, the material templates
// and everything a look is drawn from (skins, texture pairs, colour masks, the shirt
// number and name textures). Read from "characters/character_lookup.json"; textures and
// materials it names come from "characters/textures.json" and "characters/materials.json".
#include "core/cShuffleBag.h"
#include "engine/Random.h"
#include "presentation/character/cCharacterCreationTypes.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Material;
}

class cCharacterCreationLookup {
public:
  static constexpr const char* kPath = "characters/character_lookup.json";
  static constexpr const char* kTexturesPath = "characters/textures.json";
  static constexpr const char* kMaterialsPath = "characters/materials.json";

  // The lookup in the content folder; null (and an error) when it is missing.
  static std::shared_ptr<cCharacterCreationLookup> Load();
  // Over explicit documents (tests): the lookup, its textures and its materials.
  static std::shared_ptr<cCharacterCreationLookup> FromJson(const nlohmann::json& lookup, const nlohmann::json& textures,
                                                            const nlohmann::json& materials);

  std::string m_TestCharacter;  // the model file a new character is built from
  std::shared_ptr<engine::Material> m_BodyMaterialTemplate;
  std::string m_SlimWhiteBodyMesh, m_SlimBlackBodyMesh, m_LargeWhiteBodyMesh, m_LargeBlackBodyMesh;
  std::vector<cCharacterSkinColour> m_SkinColours;
  std::vector<cBodyTexturePair> m_BodyTexturePairs;
  std::vector<TexturePtr> m_BodyColourMaskTextures;
  std::shared_ptr<engine::Material> m_KitMaterialTemplate;
  std::string m_SlimKitMesh, m_LargeKitMesh;
  glm::vec4 m_NameTexCoords{3.46f, 9.56f, -2.19f, -7.8f};  // scale (x, y), offset (z, w)
  std::vector<cBaseNormalTexturePair> m_KitTexturePairs;
  std::vector<TexturePtr> m_KitColourMaskTextures;
  // Slot 0 of the number and name arrays is the player's; the others serve everybody else.
  std::vector<TexturePtr> m_KitNumberTextues;
  std::vector<TexturePtr> m_KitNameTextures;
  std::optional<cShuffleBag<TexturePtr>> m_RandomEnemyNumberTexBag;
  std::optional<cShuffleBag<TexturePtr>> m_RandomEnemyNameTexBag;
  std::shared_ptr<engine::Material> m_GlovesMaterialTemplate;
  std::vector<cBaseNormalTexturePair> m_GlovesTexturePairs;
  std::vector<TexturePtr> m_GlovesColourMaskTextures;
  std::shared_ptr<engine::Material> m_BootsMaterialTemplate;
  std::vector<cBaseNormalTexturePair> m_BootsTexturePairs;
  std::vector<TexturePtr> m_BootsColourMaskTextures;
  std::shared_ptr<engine::Material> m_HelmetMaterialTemplate;
  std::vector<TexturePtr> m_HelmetColourMaskTextures;
  engine::Color m_SurgeModeColour{1.0f, 1.0f, 0.0f, 1.0f};

  // Draws use the engine's random generator; none when there is nothing to draw from.
  cCharacterSkinColour GetRandomSkinColour(eRace race) const;
  cBodyTexturePair GetRandomBodyTexturePair(eRace race, bool strapped) const;
  template <class T>
  static T GetRandomFromArray(const std::vector<T>& array);
  static cBaseNormalTexturePair GetRandomFromArrayWithStrapsCheck(const std::vector<cBaseNormalTexturePair>& array,
                                                                  bool strapped);
  cBaseNormalTexturePair GetRandomKitTexturePair(bool strapped) const;
  cBaseNormalTexturePair GetRandomGlovesTexturePair(bool strapped) const;
  cBaseNormalTexturePair GetRandomBootsTexturePair(bool strapped) const;
  TexturePtr GetRandomBodyColourTexture() const;
  TexturePtr GetRandomKitColourTexture() const;
  TexturePtr GetRandomGlovesColourTexture() const;
  TexturePtr GetRandomBootsColourTexture() const;
  TexturePtr GetRandomHelmetColourTexture() const;
  // The variant's name in the model; empty for NOOF.
  const std::string& GetBodyMesh(eBuild build, eRace race) const;
  const std::string& GetKitMesh(eBuild build) const;
  // The next of the bag of every slot but the player's, made at the first draw and
  // filled again from the arrays each round and whenever they were replaced.
  TexturePtr GetRandomEnemyNumberTexture();
  TexturePtr GetRandomEnemyNameTexture();

  // Named assets, made once and shared: a team's gloves are the same material on
  // every defender wearing them. Null for an empty or unknown name.
  TexturePtr Texture(const std::string& name);
  std::shared_ptr<engine::Material> Material(const std::string& name);

private:
  std::shared_ptr<engine::Material> BuildMaterial(const std::string& name, int depth);

  nlohmann::json m_TextureRecipes;
  nlohmann::json m_MaterialRecipes;
  std::map<std::string, TexturePtr, std::less<>> m_Textures;
  std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> m_Materials;
};

template <class T>
T cCharacterCreationLookup::GetRandomFromArray(const std::vector<T>& array) {
  if (array.empty()) return T{};
  return array[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(array.size())))];
}
