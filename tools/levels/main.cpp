// The level layout tool.
//   levels validate <levels folder>       checks the list, every level and the teams;
//                                         one line per problem, exit 1 when there is any
//   levels check <level file>             builds the level headless and prints its change
//                                         messages against the file
//   levels reset <level file>             puts every placed object back, then saves
//   levels save <level file>              writes the built layout back into the file
//   levels save-one <level file> <index>  writes one placed object's pose into its feature
//   levels markers <level file>           replaces the danger-area markers and saves them
// A level file sits in the levels folder of a content folder, beside its teams.
#include "core/Main.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "run/field/cEditableObstacle.h"
#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTemplates.h"
#include "run/level/cLevelValidator.h"
#include "run/level/cTeamData.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

int Usage() {
  std::fprintf(stderr,
               "usage: levels validate <levels folder>\n"
               "       levels check|reset|save|markers <level file>\n"
               "       levels save-one <level file> <feature index>\n");
  return 2;
}

// One level built headless into a level service that runs in the editor's way.
class LayoutSession {
public:
  bool Open(const fs::path& file) {
    m_File = file;
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    engine::Application::SetContentPath(fs::absolute(file).parent_path().parent_path().string());
    auto teams = std::make_shared<const cTeamData::TeamList>(cTeamData::LoadAll());
    m_Level = cLevelTRVK::FromText(text.str(), file.stem().string(),
                                   [teams](const std::string& name) { return cTeamData::Find(*teams, name); });
    if (!m_Level) return Fail(file.string() + " is not a level");

    auto* object = engine::GameObject::Create("LevelManager");
    object->SetActive(false);
    m_Manager = object->AddComponent<cLevelManager>();
    cLevelTemplates::SetupLevelManager(*m_Manager, false);
    m_Manager->m_bEditorMode = true;
    m_Manager->m_LevelList = std::make_shared<cLevelListTRVK>();
    m_Manager->m_LevelList->m_Levels.push_back(m_Level);
    object->SetActive(true);
    m_Manager->SetLevel(0);
    Build();
    return true;
  }

  // Builds without the frame waits; the frame lets the previous build go.
  void Build() {
    m_Manager->StartRoutine(m_Manager->CreateLevelFeatures());
    m_Engine.Frame(1.0f / 60.0f);
  }

  bool Write() {
    std::ofstream out(m_File, std::ios::binary | std::ios::trunc);
    out << m_Level->ToText();
    if (!out) return Fail("cannot write " + m_File.string());
    std::printf("%s written\n", m_File.string().c_str());
    return true;
  }

  cEditableObstacle* Placed(int index) {
    engine::GameObject* container = m_Manager->GetContainerObject();
    if (container)
      for (cEditableObstacle* placed : container->GetComponentsInChildren<cEditableObstacle>(true))
        if (placed->Index() == index) return placed;
    return nullptr;
  }

  static bool Fail(const std::string& why) {
    std::fprintf(stderr, "levels: %s\n", why.c_str());
    return false;
  }

  engine::Engine m_Engine;
  fs::path m_File;
  std::shared_ptr<cLevelTRVK> m_Level;
  cLevelManager* m_Manager = nullptr;
};

int Validate(const char* folder) {
  cLevelValidator validator;
  int levels = 0;
  const auto problems = validator.ValidateFolder(folder, &levels);
  for (const auto& problem : problems) std::printf("%s\n", problem.c_str());
  std::printf("%d levels checked, %zu problems\n", levels, problems.size());
  return problems.empty() ? 0 : 1;
}

int Layout(const std::string& command, const fs::path& file, const char* indexText) {
  LayoutSession session;
  if (!session.Open(file)) return 1;
  cLevelManager& manager = *session.m_Manager;
  if (command == "check") {
    manager.CheckIfLevelFeaturesAltered();
    std::printf("%s\n", manager.m_sChangeDescString.c_str());
    return manager.m_LevelFeaturesAltered ? 1 : 0;
  }
  if (command == "reset") {
    manager.ResetAllLevelFeatures();
    manager.SaveAllLevelFeatures();
  } else if (command == "save") {
    manager.SaveAllLevelFeatures();
  } else if (command == "save-one") {
    char* end = nullptr;
    const long index = indexText ? std::strtol(indexText, &end, 10) : -1;
    cEditableObstacle* placed = (indexText && *end == '\0') ? session.Placed(static_cast<int>(index)) : nullptr;
    if (!placed) return LayoutSession::Fail("no placed object has feature index " + std::string(indexText ? indexText : "")), 1;
    manager.SaveLevelFeatures(*placed);
  } else if (command == "markers") {
    manager.CreateAllDangerZoneMarkers();
    session.m_Engine.Frame(1.0f / 60.0f);  // the old markers go first
    manager.SaveAllLevelFeatures();
  } else {
    return Usage();
  }
  return session.Write() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  if (command == "validate") return argc == 3 ? Validate(argv[2]) : Usage();
  if (command == "save-one" ? argc != 4 : argc != 3) return Usage();
  return Layout(command, argv[2], argc == 4 ? argv[3] : nullptr);
}
