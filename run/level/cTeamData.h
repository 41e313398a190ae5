#pragma once
// A team: display name, emblem, kit price and the colours and materials that dress
// a character. All teams live in one file, "teams/Teams.json"; levels name their
// opponent by internal name.
#include "core/cJsonIO.h"
#include "presentation/character/cColourScheme.h"

#include <memory>
#include <string>
#include <vector>

class cTeamData {
public:
  using TeamList = std::vector<std::shared_ptr<const cTeamData>>;

  std::string m_DisplayName = "A Team";
  std::string m_InternalName = "Team_000";
  std::string m_Emblem;  // texture asset name; empty = none
  int m_TeamPrice = 10;  // Surge points
  cColourScheme m_ColourScheme;
  std::string m_KitMaterial;
  std::string m_GlovesMaterial;
  std::string m_BootsMaterial;
  std::string m_HelmetMaterial;

  cJsonIO::Json ToJson() const;
  static std::shared_ptr<cTeamData> FromJson(const cJsonIO::Json& json);

  static std::string ListToText(const TeamList& teams);
  static TeamList ListFromText(const std::string& text);
  static constexpr const char* kTeamsFile = "teams/Teams.json";
  // The defenders' kits, one per attack kind in its order (Truck, TackleLow, TackleHigh).
  static constexpr const char* kDefenceTeamsFile = "teams/DefenceTeams.json";
  // The teams of a shipped file below the content folder (the selectable ones unless
  // told); empty when missing or broken.
  static TeamList LoadAll(const std::string& file = kTeamsFile);
  // The team with this internal name, or none.
  static std::shared_ptr<const cTeamData> Find(const TeamList& teams, const std::string& internalName);
};
