#pragma once
// The character shaders of the game: each reads its part's colour masks, the team or
// skin colours the appearance builder sets, its base and normal textures, and the
// Surge glow (the material's "_SurgeMode_Colour" times the global "_SurgeMode_Alpha").
//   "Character/Body"    skin, hair and lips by the mask's red, green and blue
//   "Character/Kit"     shirt and trousers: the four kit colours, the shirt number on
//                       the back and chest ("_NumberMask"), the name above the back one
//   "Character/Gear"    gloves and boots: the four colours
//   "Character/Helmet"  the four colours and the team emblem on both sides ("_DecalRGBA")
// Kit texture space: u runs round the body with the back at 0.5, v up it; the shirt
// spans v 0.2 to 1 (see content/characters/README.md).

namespace engine {
class Shader;
}

class cCharacterShader {
public:
  static constexpr const char* kBody = "Character/Body";
  static constexpr const char* kKit = "Character/Kit";
  static constexpr const char* kGear = "Character/Gear";
  static constexpr const char* kHelmet = "Character/Helmet";

  // Registers the four with the engine (again after a replacement); idempotent.
  static void RegisterAll();
};
