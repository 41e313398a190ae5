// The level index maker.
//
//   levelindex CONTENT OUT
//       writes OUT/levels/LevelIndex.json: the fields but the layout of every level that
//       CONTENT/levels/LevelList.json names and that loads without a log line, with the
//       size and write time of its file (run/level/cLevelIndex.h). The game's start reads
//       it in place of every level file; a level file changed since is read whole.
#include "engine/Application.h"
#include "engine/Log.h"
#include "run/level/cLevelIndex.h"
#include "run/level/cTeamData.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: levelindex CONTENT OUT\n";
    return 2;
  }
  engine::Application::SetContentPath(argv[1]);
  // The levels that log are left out of the index; their lines are the game's to show.
  engine::Log::SetEchoToStderr(false);
  const auto teams = std::make_shared<const cTeamData::TeamList>(cTeamData::LoadAll());
  const cLevelIndex index = cLevelIndex::Make([teams](const std::string& name) { return cTeamData::Find(*teams, name); });
  const fs::path out = fs::path(argv[2]) / cLevelIndex::kFile;
  std::error_code error;
  fs::create_directories(out.parent_path(), error);
  // Written beside and renamed, so a game starting meanwhile reads the old index or the new.
  const fs::path partial = out.string() + ".partial";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file << index.ToText();
    if (!file) {
      std::cerr << "levelindex: " << partial.string() << " could not be written\n";
      return 1;
    }
  }
  fs::rename(partial, out, error);
  if (error) {
    std::cerr << "levelindex: " << out.string() << " could not be written\n";
    return 1;
  }
  std::cout << "levelindex: " << index.size() << " levels indexed into " << out.string() << "\n";
  return 0;
}
