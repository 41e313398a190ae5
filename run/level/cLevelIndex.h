#pragma once
// A compact index of the career's level files, made at build time (tools/levelindex) into
// the streaming folder. The title and the career map need each level's fields (stars,
// gates, opponent, stadium), not its layout (the placed objects and danger areas), which
// is nearly all of a file: the game's start reads this one small file instead of parsing
// every level, and a level's layout is read when it is played (cLevelTRVK::LoadLayout).
//
// Each entry holds a level's file fields but the layout, as the file has them, and the
// size and write time of the file they came from: an entry whose file has changed since
// is passed over, and that level is read whole as before. Only levels that load without a
// log line are indexed, so reading a level in two steps logs nothing either way.
#include "core/cJsonIO.h"
#include "run/level/cLevelTRVK.h"

#include <filesystem>
#include <string>

class cLevelIndex {
public:
  // Below the streaming folder.
  static constexpr const char* kFile = "levels/LevelIndex.json";

  // The index the build made; empty when there is no streaming folder, no index or a broken one.
  // A read started by Prefetch is taken (waited for if need be).
  static cLevelIndex Read();
  // Starts reading the index on a thread of its own, for the next Read.
  static void Prefetch();
  static cLevelIndex FromText(const std::string& text);
  std::string ToText() const;

  // The fields but the layout of the level of this name, when its file below the
  // content folder is still the one indexed; null otherwise.
  const cJsonIO::Json* Fields(const std::string& name) const;

  // An index of every level of the content folder's list that loads without a log line.
  static cLevelIndex Make(const cLevelTRVK::TeamResolver& teams);
  // Adds a level from its parsed file, found below the content folder.
  void Add(const std::string& name, const cJsonIO::Json& file);
  size_t size() const { return m_Levels.size(); }

private:
  cJsonIO::Json m_Levels = cJsonIO::Json::object();  // name -> {"bytes", "written", "fields"}
};
