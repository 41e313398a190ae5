#include "app/GameScenes.h"

#include "core/cGameManager.h"
#include "core/cSceneManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "ui/cLoadingScreen.h"

namespace {

void BuildBoot(engine::Scene&) {
  auto* loading = engine::GameObject::Create("LoadingScreen");
  loading->AddComponent<cLoadingScreen>();
  engine::GameObject::Create("ProgressBar", &loading->transform());
}

// Every manager of "Main" wakes (and writes its slot) before any of them starts.
void BuildMain(engine::Scene&) {
  engine::GameObject::Create("SceneManager")->AddComponent<cSceneManager>();
  engine::GameObject::Create("GameManager")->AddComponent<cGameManager>();
}

}  // namespace

void GameScenes::RegisterAll() {
  engine::SceneManager::RegisterScene(kBootScene, BuildBoot);
  engine::SceneManager::RegisterScene(kMainScene, BuildMain);
}
