#pragma once
// Checks authored level data before it ships: every index in range, holders and
// connections that exist, known templates and teams, and everything on the field.
// The layout tool runs it over a whole levels folder.
#include "core/cJsonIO.h"
#include "run/level/cLevelTRVK.h"
#include "run/level/cTeamData.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class cLevelValidator {
public:
  // A placeable template and what the data may say about it.
  struct sTemplate {
    std::string m_Name;
    cEditableObstacle::ObjectType m_eObjectType = cEditableObstacle::ObjectType::Object;
    std::string m_Tag = "Untagged";
    std::vector<std::string> m_Uses;  // generic fields and configuration data it reads
    int m_nRequired = 0;              // how many each level must hold; 0 = any number
  };

  // The pitch every stadium lays out, in yards: x across, z from the home end zone
  // to the far one.
  struct sField {
    float m_fHalfWidth = 26.65f;
    float m_fGoalLine = 50.0f;
    float m_fEndZoneDepth = 10.0f;
    float m_fMaxHeight = 10.0f;
  };

  sField m_Field;
  std::vector<sTemplate> m_Templates;
  std::vector<std::string> m_AttackData;
  cTeamData::TeamList m_Teams;

  // "LevelCatalogue.json" beside the levels: the field, the templates, the defender kinds.
  bool ReadCatalogue(const std::string& text);

  // Problems of one level at its list index, each as one line of text.
  std::vector<std::string> Validate(const cLevelTRVK& level, int index) const;
  // Every problem of a levels folder: the list, each level file, its saved form and
  // its contents. Teams come from "../teams/Teams.json" next to the folder.
  std::vector<std::string> ValidateFolder(const std::filesystem::path& levelsFolder, int* levelCount = nullptr);

private:
  const sTemplate* FindTemplate(const std::string& name) const;
  bool OnField(const glm::vec3& p) const;
};
