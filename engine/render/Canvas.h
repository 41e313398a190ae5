#pragma once
// A UI canvas: its graphics (images, texts) are drawn after the cameras, in canvas
// sorting order (higher on top) and within a canvas in hierarchy order. An overlay
// canvas draws on the screen; a camera canvas draws into its camera's target when
// that camera renders. A nested canvas keeps its parent's order unless it
// overrides the sorting.
#include "engine/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Camera;

class Canvas final : public Component {
public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Camera* worldCamera = nullptr;
  int sortingOrder = 0;
  bool overrideSorting = false;

  bool isRootCanvas() const;
  // The canvas that sorts this one: itself when root or overriding, else the parent's.
  Canvas* sortingCanvas();
  Canvas* rootCanvas();
  // Canvas units of the root canvas on its target, and pixels per unit.
  glm::vec2 size() const;
  float scaleFactor() const;

  static const std::vector<Canvas*>& allCanvases();
  // Overlay canvases, drawn on the screen after every camera.
  static void RenderOverlays();
  // Camera canvases of this camera, into its current target.
  static void RenderForCamera(Camera& camera);

  void OnEnable() override;
  void OnDisable() override;
  ~Canvas() override;

private:
  glm::vec2 targetPixels() const;
};

}  // namespace engine
