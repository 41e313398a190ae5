#pragma once
// The look being built: body variant, skin, straps, the part records and the team
// colours last applied, with the builders that turn them into materials. One per
// appearance manager, reused for every model it dresses: each dressing overwrites
// what it chooses.
#include "presentation/character/cCharacterCreationTypes.h"
#include "presentation/character/cColourScheme.h"

#include <memory>
#include <optional>

namespace engine {
class Material;
}
class cCharacterCreationLookup;

class cCharacterCreation {
public:
  using MaterialPtr = std::shared_ptr<engine::Material>;

  eBuild m_Build = eBuild::SLIM;
  eRace m_Race = eRace::WHITE;
  bool m_bStrapped = false;
  bool m_bHelmet = true;
  cCharacterSkinColour m_SkinColour;
  std::optional<cColourScheme> m_ColourScheme;  // none until a team is applied
  cCharacterBody m_Body;
  cCharacterKit m_Kit;
  cCharacterGloves m_Gloves;
  cCharacterBoots m_Boots;
  cCharacterHelmet m_Helmet;
  std::shared_ptr<cCharacterCreationLookup> m_LookupReference;

  // Each makes a copy of the part's template when `input` is null, else changes
  // `input` in place; returns the material (null without a template).
  MaterialPtr CreateBodyMaterial(MaterialPtr input, bool bSetTextures, bool bSetColours);
  MaterialPtr CreateKitMaterial(MaterialPtr input, bool bSetTextures, bool bSetColours);
  MaterialPtr CreateGlovesMaterial(MaterialPtr input, bool bSetTextures, bool bSetColours);
  MaterialPtr CreateBootsMaterial(MaterialPtr input, bool bSetTextures, bool bSetColours);
  MaterialPtr CreateHelmetMaterial(MaterialPtr input, bool bSetTextures, bool bSetColours);
  void ApplyKitNameAndNumber(engine::Material& material);
  void ApplyHelmetEmblem(engine::Material& material);

private:
  MaterialPtr FromTemplate(MaterialPtr input, const MaterialPtr& templ) const;
  // What a missing number, name or emblem shows: nothing.
  TexturePtr OrNothing(const TexturePtr& texture);
  TexturePtr m_Nothing;
};
