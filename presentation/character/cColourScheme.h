#pragma once
// A team's kit colours, shirt-number colours and colour-id masks. Colours are RGBA
// floats, written as [r, g, b, a]; textures are asset names, empty for none.
#include "core/cJsonIO.h"
#include "engine/render/Color.h"

#include <string>

class cColourScheme {
public:
  struct sColourGroup {
    engine::Color m_BaseColour = engine::Color::clear();
    engine::Color m_ColourA = engine::Color::clear();
    engine::Color m_ColourB = engine::Color::clear();
    engine::Color m_ColourC = engine::Color::clear();

    // Yellow, red, green, blue: loud on purpose, so an unset kit shows.
    void SetDefaultColours();
    cJsonIO::Json ToJson() const;
    void ReadJson(const cJsonIO::Json& json);
  };

  cColourScheme();

  sColourGroup m_KitColours;
  engine::Color m_StrapColour = engine::Color::clear();
  engine::Color m_NumberFillColour = engine::Color::white();
  engine::Color m_NumberBorderColour = engine::Color::black();
  std::string m_KitColourIdTexture;
  bool m_bOverrideGloves = false;
  sColourGroup m_GlovesColours;
  bool m_bOverrideBoots = false;
  sColourGroup m_BootsColours;
  bool m_bOverrideHelmet = false;
  sColourGroup m_HelmetColours;
  std::string m_HelmetColourIdTexture;

  cJsonIO::Json ToJson() const;
  // Fields absent from `json` keep this scheme's values.
  void ReadJson(const cJsonIO::Json& json);
};
