#pragma once
// A navmesh's bake: Recast's voxel build of the sources into Detour's tile data, and
// that data kept in a file named by what it was built from. The build bakes the
// stadium's navmesh ahead (tools/navbake) into the streaming folder, so a level's
// start reads it instead of spending most of its load in Recast; sources with no
// file of their own, or a file Detour refuses, are baked at once as before.
#include "engine/navigation/NavMeshBuildSource.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine::navmesh_bake {

// Below the streaming folder: one "<key>.bin" per baked set of sources.
inline constexpr const char* kFolder = "navmesh";
// The flag of a walkable polygon, the one the path queries include.
inline constexpr unsigned short kWalkableFlag = 1;

// The name of a bake: a hash of every source, every setting and Recast's parameters,
// so a change to any of them names another file.
std::string Key(const NavMeshBuildSources& sources, const NavMeshBuildSettings& settings);

// Detour's tile data for the sources; empty (with a warning) when nothing walkable is left.
std::vector<unsigned char> Bake(const NavMeshBuildSources& sources, const NavMeshBuildSettings& settings);

// Detour's data from the baked file for these sources in `folder`; empty when there is
// none or it is damaged (its checksum does not match).
std::vector<unsigned char> Read(const std::filesystem::path& folder, const NavMeshBuildSources& sources,
                                const NavMeshBuildSettings& settings);
// Bakes the sources into `folder`; false when nothing could be baked or written.
bool Write(const std::filesystem::path& folder, const NavMeshBuildSources& sources, const NavMeshBuildSettings& settings);

}  // namespace engine::navmesh_bake
