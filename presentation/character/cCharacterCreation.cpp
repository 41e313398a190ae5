/*
 * Turns the chosen look into one material per part. Each Create method takes the given material,
 * or a copy of the lookup's template, and writes textures and colours as its flags ask. Later
 * writes win, so the team's mask goes on after the random one. The kit and helmet builders also
 * call the Apply methods for number, name and emblem, which work on a finished material as well.
 * Without a lookup there is no template, so a null input gives null back.
 */
#include "presentation/character/cCharacterCreation.h"

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "presentation/character/cCharacterCreationLookup.h"

namespace {

// Part supplies the shader property ids as static members, so the same code colours kit, gloves,
// boots and helmet.
template <class Part>
void SetColours(engine::Material& material, const cColourScheme::sColourGroup& group) {
  material.SetColor(Part::m_BaseColourID, group.m_BaseColour);
  material.SetColor(Part::m_SchemeColour1ID, group.m_ColourA);
  material.SetColor(Part::m_SchemeColour2ID, group.m_ColourB);
  material.SetColor(Part::m_SchemeColour3ID, group.m_ColourC);
}

// Serves the body, kit, gloves and boots; the helmet builder writes its mask directly.
template <class Part>
void SetTexturePair(engine::Material& material, const Part& part) {
  material.SetTexture(Part::m_BaseTextureID, part.m_TexturePair.m_BaseTexture);
  material.SetTexture(Part::m_NormalTextureID, part.m_TexturePair.m_NormalTexture);
  material.SetTexture(Part::m_ColourMaskID, part.m_ColourMaskTexture);
}

}  // namespace

cCharacterCreation::MaterialPtr cCharacterCreation::FromTemplate(MaterialPtr input, const MaterialPtr& templ) const {
  if (input) return input;
  // The template is shared by the characters built from it, so it is copied; colouring it directly
  // would change the starting point of the next one.
  return templ ? std::make_shared<engine::Material>(*templ) : nullptr;
}

TexturePtr cCharacterCreation::OrNothing(const TexturePtr& texture) {
  if (texture) return texture;
  // Made on first need as one fully transparent pixel, then kept and reused for later gaps.
  if (!m_Nothing) m_Nothing = std::make_shared<engine::Texture2D>(1, 1, engine::Color32(0, 0, 0, 0));
  return m_Nothing;
}

cCharacterCreation::MaterialPtr cCharacterCreation::CreateBodyMaterial(MaterialPtr input, bool bSetTextures,
                                                                       bool bSetColours) {
  MaterialPtr material = FromTemplate(std::move(input), m_LookupReference ? m_LookupReference->m_BodyMaterialTemplate : nullptr);
  if (!material) return nullptr;
  if (bSetTextures) SetTexturePair(*material, m_Body);
  // These colours come from m_SkinColour and not from the team, so the body can be coloured before
  // a scheme is applied.
  if (bSetColours) {
    material->SetColor(cCharacterBody::m_SkinColourID, m_SkinColour.m_SkinColour);
    material->SetColor(cCharacterBody::m_HairColourID, m_SkinColour.m_HairColour);
    material->SetColor(cCharacterBody::m_LipsColourID, m_SkinColour.m_LipsColour);
  }
  return material;
}

cCharacterCreation::MaterialPtr cCharacterCreation::CreateKitMaterial(MaterialPtr input, bool bSetTextures,
                                                                      bool bSetColours) {
  MaterialPtr material = FromTemplate(std::move(input), m_LookupReference ? m_LookupReference->m_KitMaterialTemplate : nullptr);
  if (!material) return nullptr;
  if (bSetTextures) {
    SetTexturePair(*material, m_Kit);
    // Number and name are textures and follow bSetTextures, while the number's fill and edge
    // colours below follow bSetColours. A colour-only call therefore recolours the number without
    // replacing it.
    ApplyKitNameAndNumber(*material);
  }
  if (bSetColours && m_ColourScheme) {
    SetColours<cCharacterKit>(*material, m_ColourScheme->m_KitColours);
    material->SetColor(cCharacterKit::m_NumberFillColourID, m_ColourScheme->m_NumberFillColour);
    material->SetColor(cCharacterKit::m_NumberEdgeColourID, m_ColourScheme->m_NumberBorderColour);
  }
  // The team's own colour layout wins over the random mask, whatever was asked.
  if (m_ColourScheme && m_LookupReference)
    material->SetTexture(cCharacterKit::m_ColourMaskID, m_LookupReference->Texture(m_ColourScheme->m_KitColourIdTexture));
  return material;
}

cCharacterCreation::MaterialPtr cCharacterCreation::CreateGlovesMaterial(MaterialPtr input, bool bSetTextures,
                                                                         bool bSetColours) {
  MaterialPtr material =
      FromTemplate(std::move(input), m_LookupReference ? m_LookupReference->m_GlovesMaterialTemplate : nullptr);
  if (!material) return nullptr;
  if (bSetTextures) SetTexturePair(*material, m_Gloves);
  // Gloves use their own colours when the scheme overrides them and the kit's otherwise. With no
  // scheme yet, the material keeps the colours it came with.
  if (bSetColours && m_ColourScheme)
    SetColours<cCharacterGloves>(*material, m_ColourScheme->m_bOverrideGloves ? m_ColourScheme->m_GlovesColours
                                                                              : m_ColourScheme->m_KitColours);
  return material;
}

cCharacterCreation::MaterialPtr cCharacterCreation::CreateBootsMaterial(MaterialPtr input, bool bSetTextures,
                                                                        bool bSetColours) {
  MaterialPtr material = FromTemplate(std::move(input), m_LookupReference ? m_LookupReference->m_BootsMaterialTemplate : nullptr);
  if (!material) return nullptr;
  if (bSetTextures) SetTexturePair(*material, m_Boots);
  // Same rule as the gloves, with the boots' own override flag.
  if (bSetColours && m_ColourScheme)
    SetColours<cCharacterBoots>(*material, m_ColourScheme->m_bOverrideBoots ? m_ColourScheme->m_BootsColours
                                                                            : m_ColourScheme->m_KitColours);
  return material;
}

cCharacterCreation::MaterialPtr cCharacterCreation::CreateHelmetMaterial(MaterialPtr input, bool bSetTextures,
                                                                         bool bSetColours) {
  MaterialPtr material =
      FromTemplate(std::move(input), m_LookupReference ? m_LookupReference->m_HelmetMaterialTemplate : nullptr);
  if (!material) return nullptr;
  if (bSetTextures) {
    // A first choice of mask: the team's layout further down replaces it once there is a scheme
    // and a lookup.
    material->SetTexture(cCharacterHelmet::m_ColourMaskID, m_Helmet.m_ColourMaskTexture);
    ApplyHelmetEmblem(*material);
  }
  if (bSetColours && m_ColourScheme)
    SetColours<cCharacterHelmet>(*material, m_ColourScheme->m_bOverrideHelmet ? m_ColourScheme->m_HelmetColours
                                                                              : m_ColourScheme->m_KitColours);
  // Outside both flags on purpose of order: a call with both false still puts the team's mask on
  // the helmet.
  if (m_ColourScheme && m_LookupReference)
    material->SetTexture(cCharacterHelmet::m_ColourMaskID,
                         m_LookupReference->Texture(m_ColourScheme->m_HelmetColourIdTexture));
  return material;
}

void cCharacterCreation::ApplyKitNameAndNumber(engine::Material& material) {
  // Both slots are written on each call, blank when there is no texture, so a reused material does
  // not keep the previous character's number or name.
  material.SetTexture(cCharacterKit::m_NumberMaskID, OrNothing(m_Kit.m_NumberTexture));
  material.SetTexture(cCharacterKit::m_NameTextureID, OrNothing(m_Kit.m_NameTexture));
  // x and y are the scale, z and w the offset; the fallback (1, 1, 0, 0) shows the name texture
  // unscaled and unshifted.
  const glm::vec4 coords = m_LookupReference ? m_LookupReference->m_NameTexCoords : glm::vec4(1, 1, 0, 0);
  material.SetTextureScaleAndOffset(cCharacterKit::m_NameTextureID, {coords.x, coords.y}, {coords.z, coords.w});
}

void cCharacterCreation::ApplyHelmetEmblem(engine::Material& material) {
  material.SetTexture(cCharacterHelmet::m_EmblemTextureID, OrNothing(m_Helmet.m_EmblemTexture));
}
