#pragma once
// What a character's look is made of: the body variants and the texture pairs,
// masks and colours the appearance builder draws from.
#include "engine/render/Color.h"

#include <cstdint>
#include <memory>

namespace engine {
class Texture;
}

enum class eRace : uint8_t { WHITE = 0, BLACK = 1, NOOF = 2 };   // NOOF asks for a random choice
enum class eBuild : uint8_t { SLIM = 0, LARGE = 1, NOOF = 2 };   // NOOF asks for a random choice

using TexturePtr = std::shared_ptr<engine::Texture>;

struct cCharacterSkinColour {
  eRace m_Race = eRace::WHITE;
  engine::Color m_SkinColour = engine::Color::white();
  engine::Color m_HairColour = engine::Color::black();
  engine::Color m_LipsColour = engine::Color::white();
};

struct cBodyTexturePair {
  eRace m_Race = eRace::WHITE;
  bool m_bStrapped = false;
  TexturePtr m_BaseTexture;
  TexturePtr m_NormalTexture;
};

// Kit, gloves and boots.
struct cBaseNormalTexturePair {
  bool m_bStrapped = false;
  TexturePtr m_BaseTexture;
  TexturePtr m_NormalTexture;
};

// The property names each part's materials are set through.
struct cCharacterBody {
  static constexpr const char* m_BaseTextureID = "_BaseTexture";
  static constexpr const char* m_NormalTextureID = "_Normals";
  static constexpr const char* m_ColourMaskID = "_ColourMasks";
  static constexpr const char* m_SkinColourID = "_Skin_ColourR";
  static constexpr const char* m_HairColourID = "_Hair_ColourG";
  static constexpr const char* m_LipsColourID = "_Lips_ColourB";
  static constexpr const char* m_SurgeModeColourID = "_SurgeMode_Colour";

  cBodyTexturePair m_TexturePair;
  TexturePtr m_ColourMaskTexture;
};

struct cCharacterKit {
  static constexpr const char* m_BaseTextureID = "_BaseTexture";
  static constexpr const char* m_NormalTextureID = "_Normals";
  static constexpr const char* m_ColourMaskID = "_ColourMasks";
  static constexpr const char* m_BaseColourID = "_BaseColour";
  static constexpr const char* m_SchemeColour1ID = "_Colour_1R";
  static constexpr const char* m_SchemeColour2ID = "_Colour_2G";
  static constexpr const char* m_SchemeColour3ID = "_Colour_3B";
  static constexpr const char* m_NumberMaskID = "_NumberMask";
  static constexpr const char* m_NumberFillColourID = "_NumberColour_2G";
  static constexpr const char* m_NumberEdgeColourID = "_NumberColour_1R";
  static constexpr const char* m_StrapColourID = "_StrapColour";
  static constexpr const char* m_NameTextureID = "_NameTex";
  static constexpr const char* m_NameTextureCoordsID = "_NameTex_ST";
  static constexpr const char* m_SurgeModeColourID = "_SurgeMode_Colour";

  cBaseNormalTexturePair m_TexturePair;
  TexturePtr m_ColourMaskTexture;
  TexturePtr m_NumberTexture;
  TexturePtr m_NameTexture;
};

// Gloves and boots share their property names.
struct cCharacterGear {
  static constexpr const char* m_BaseTextureID = "_BaseTexture";
  static constexpr const char* m_NormalTextureID = "_Normals";
  static constexpr const char* m_ColourMaskID = "_ColourMasks";
  static constexpr const char* m_BaseColourID = "_BaseColour";
  static constexpr const char* m_SchemeColour1ID = "_Colour_1R";
  static constexpr const char* m_SchemeColour2ID = "_Colour_2G";
  static constexpr const char* m_SchemeColour3ID = "_Colour_3B";
  static constexpr const char* m_SurgeModeColourID = "_SurgeMode_Colour";

  cBaseNormalTexturePair m_TexturePair;
  TexturePtr m_ColourMaskTexture;
};
struct cCharacterGloves : cCharacterGear {};
struct cCharacterBoots : cCharacterGear {};

// The helmet takes the scheme's colours one place round: base into the red mask,
// A into green, B into blue and C everywhere else.
struct cCharacterHelmet {
  static constexpr const char* m_ColourMaskID = "_ColourMasks";
  static constexpr const char* m_BaseColourID = "_Colour_1R";
  static constexpr const char* m_SchemeColour1ID = "_Colour_2G";
  static constexpr const char* m_SchemeColour2ID = "_Colour_3B";
  static constexpr const char* m_SchemeColour3ID = "_BaseColour";
  static constexpr const char* m_EmblemTextureID = "_DecalRGBA";
  static constexpr const char* m_SurgeModeColourID = "_SurgeMode_Colour";

  TexturePtr m_ColourMaskTexture;
  TexturePtr m_EmblemTexture;
};
