/*
 * Converts a team's colour scheme to and from JSON and fills in the colours a new scheme starts
 * with. A scheme delegates each colour group to the group's own pair of methods, and single
 * colours pass through helpers that turn them into four-component vectors. Reading works in place
 * over the current values, so a partial document acts as an overlay. The key strings are the
 * stored format: writer and reader must spell them alike, or a saved value is silently passed
 * over.
 */
#include "presentation/character/cColourScheme.h"

namespace {
using Json = cJsonIO::Json;

cJsonIO::Json ColourJson(const engine::Color& c) { return cJsonIO::Vector(c.ToVector()); }

// The vector starts as the current colour, so when the read leaves it untouched the same colour is
// written back.
void ReadColour(const Json& json, const char* key, engine::Color& out) {
  glm::vec4 value = out.ToVector();
  cJsonIO::Read(json, key, value);
  out = engine::Color(value);
}

// The type is checked before the lookup, so a document that is not an object leaves the whole
// group as it was.
void ReadGroup(const Json& json, const char* key, cColourScheme::sColourGroup& group) {
  if (json.is_object())
    if (auto it = json.find(key); it != json.end()) group.ReadJson(*it);
}
}  // namespace

void cColourScheme::sColourGroup::SetDefaultColours() {
  m_BaseColour = {1.0f, 1.0f, 0.0f, 1.0f};
  m_ColourA = engine::Color::red();
  m_ColourB = engine::Color::green();
  m_ColourC = engine::Color::blue();
}

Json cColourScheme::sColourGroup::ToJson() const {
  Json json = Json::object();
  json["m_BaseColour"] = ColourJson(m_BaseColour);
  json["m_ColourA"] = ColourJson(m_ColourA);
  json["m_ColourB"] = ColourJson(m_ColourB);
  json["m_ColourC"] = ColourJson(m_ColourC);
  return json;
}

void cColourScheme::sColourGroup::ReadJson(const Json& json) {
  ReadColour(json, "m_BaseColour", m_BaseColour);
  ReadColour(json, "m_ColourA", m_ColourA);
  ReadColour(json, "m_ColourB", m_ColourB);
  ReadColour(json, "m_ColourC", m_ColourC);
}

// The groups' own initialisers are clear, so without these calls a group absent from the JSON
// would end up transparent. The strap colour gets no such treatment and stays clear until read.
cColourScheme::cColourScheme() {
  m_KitColours.SetDefaultColours();
  m_GlovesColours.SetDefaultColours();
  m_BootsColours.SetDefaultColours();
  m_HelmetColours.SetDefaultColours();
}

Json cColourScheme::ToJson() const {
  Json json = Json::object();
  json["m_KitColours"] = m_KitColours.ToJson();
  json["m_StrapColour"] = ColourJson(m_StrapColour);
  json["m_NumberFillColour"] = ColourJson(m_NumberFillColour);
  json["m_NumberBorderColour"] = ColourJson(m_NumberBorderColour);
  json["m_KitColourIdTexture"] = m_KitColourIdTexture;
  json["m_bOverrideGloves"] = m_bOverrideGloves;
  json["m_GlovesColours"] = m_GlovesColours.ToJson();
  json["m_bOverrideBoots"] = m_bOverrideBoots;
  json["m_BootsColours"] = m_BootsColours.ToJson();
  json["m_bOverrideHelmet"] = m_bOverrideHelmet;
  json["m_HelmetColours"] = m_HelmetColours.ToJson();
  json["m_HelmetColourIdTexture"] = m_HelmetColourIdTexture;
  return json;
}

void cColourScheme::ReadJson(const Json& json) {
  ReadGroup(json, "m_KitColours", m_KitColours);
  ReadColour(json, "m_StrapColour", m_StrapColour);
  ReadColour(json, "m_NumberFillColour", m_NumberFillColour);
  ReadColour(json, "m_NumberBorderColour", m_NumberBorderColour);
  cJsonIO::Read(json, "m_KitColourIdTexture", m_KitColourIdTexture);
  cJsonIO::Read(json, "m_bOverrideGloves", m_bOverrideGloves);
  ReadGroup(json, "m_GlovesColours", m_GlovesColours);
  cJsonIO::Read(json, "m_bOverrideBoots", m_bOverrideBoots);
  ReadGroup(json, "m_BootsColours", m_BootsColours);
  cJsonIO::Read(json, "m_bOverrideHelmet", m_bOverrideHelmet);
  ReadGroup(json, "m_HelmetColours", m_HelmetColours);
  cJsonIO::Read(json, "m_HelmetColourIdTexture", m_HelmetColourIdTexture);
}
