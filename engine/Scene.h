#pragma once
// Scenes: named sets of objects built by C++ builders, loaded replacing the others
// (single) or on top of them (additive), asynchronously, and unloaded.
#include "engine/AsyncOperation.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
  const std::string& name() const { return m_Name; }
  bool isLoaded() const { return m_bLoaded; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(m_Roots.size()); }

private:
  friend class SceneManager;
  friend class GameObject;
  friend class Engine;
  friend class Transform;
  std::string m_Name;
  bool m_bLoaded = false;
  std::vector<GameObject*> m_Roots;
};

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
  using Builder = std::function<void(Scene&)>;

  // Scene builders are registered once per process, by name.
  static void RegisterScene(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);

  // Starts a load; the scene is built on a later frame. No operation (nullptr) when
  // no scene of that name is registered.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  // Starts an unload; no operation when no loaded scene has that name.
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

  static Scene* GetActiveScene();
  static bool SetActiveScene(const std::string& name);
  static Scene* GetSceneByName(const std::string& name);
  static int sceneCount();
  static std::vector<Scene*> GetLoadedScenes();

  // The object (with its children) survives the loading of other scenes.
  static void DontDestroyOnLoad(GameObject* object);
  static constexpr const char* kDontDestroyOnLoadScene = "DontDestroyOnLoad";

private:
  friend class Engine;
  static std::map<std::string, Builder>& Registry();
};

}  // namespace engine
