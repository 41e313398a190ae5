#pragma once
// The career's levels in play order. A level's index here is its identity
// everywhere (saved stars, unlocks, the career map); the player sees index + 1.
// Stored as "levels/LevelList.json", which names each level file in order.
#include "run/level/cLevelTRVK.h"

#include <memory>
#include <string>
#include <vector>

class cLevelListTRVK {
public:
  std::string m_sSearchString;  // authoring filter only
  // Null where a level failed to load: the slot stays so every later level keeps its index.
  std::vector<std::shared_ptr<cLevelTRVK>> m_Levels;
  // The names the list file gives, index for index with m_Levels (empty for a list built in code).
  std::vector<std::string> m_LevelNames;

  // The name of the level at this index, loaded or not; empty outside the list.
  std::string NameAt(int index) const;

  // Writes the list file: the search string and the level names in order.
  std::string ToText() const;
  // Level names as the list file gives them; empty when the text is broken.
  static std::vector<std::string> NamesFromText(const std::string& text, std::string* searchString = nullptr);
  // The list and every level it names, below the content folder. A level that
  // fails to load is refused by name and its slot left empty.
  static std::shared_ptr<cLevelListTRVK> Load(const cLevelTRVK::TeamResolver& teams);
};
