// The navmesh baker.
//
//   navbake CONTENT OUT
//       bakes the navmesh of the field CONTENT/stadiums/Stadiums.json describes (every
//       stadium kind shares it) into OUT/navmesh/<key>.bin, the key naming what it was
//       baked from, and drops the folder's older bakes. A level's start reads the file
//       whose key its sources give; a stadium file changed since the build names another
//       key, and the game bakes that at once.
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBake.h"
#include "run/field/cStadium.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: navbake CONTENT OUT\n";
    return 2;
  }
  const fs::path content = argv[1], out = fs::path(argv[2]) / engine::navmesh_bake::kFolder;
  std::ifstream in(content / cStadium::kStadiumsFile);
  nlohmann::json stadiums = nlohmann::json::parse(in, nullptr, false);
  if (!in || stadiums.is_discarded()) {
    std::cerr << "navbake: " << (content / cStadium::kStadiumsFile).string() << " is missing or not JSON\n";
    return 1;
  }
  std::error_code ignored;
  if (fs::is_directory(out, ignored))
    for (const fs::directory_entry& entry : fs::directory_iterator(out, ignored))
      if (entry.path().extension() == ".bin") fs::remove(entry.path(), ignored);
  const engine::NavMeshBuildSources sources = cStadium::NavSources(stadiums);
  if (!engine::navmesh_bake::Write(out, sources, {})) {
    std::cerr << "navbake: the field's navmesh could not be baked into " << out.string() << "\n";
    return 1;
  }
  return 0;
}
