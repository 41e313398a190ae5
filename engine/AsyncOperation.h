#pragma once
// A piece of engine work that finishes on a later frame (scene loads and unloads,
// the unload of unused assets). Game code polls it once per frame.
namespace engine {

class AsyncOperation {
public:
  bool isDone() const { return m_bDone; }
  float progress() const { return m_fProgress; }

private:
  friend class Engine;
  friend class SceneManager;
  friend class Resources;
  bool m_bDone = false;
  float m_fProgress = 0.0f;
};

}  // namespace engine
