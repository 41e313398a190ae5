/*
 * Keeps a list of enabled canvases and draws them in two kinds of pass: RenderOverlays() for the
 * screen, RenderForCamera() for one camera. Both give DrawSorted() a test on the root canvas; it
 * picks and orders the canvases that sort themselves, and DrawCanvas() draws their graphics.
 * Enabling appends to the list, while disabling and destruction both erase from it, so a destroyed
 * canvas is not left in it.
 */
#include "engine/render/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Graphic.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <functional>

namespace engine {

namespace {

std::vector<Canvas*>& Canvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// The projection puts canvas unit (0, 0) at the bottom left, y up. The search can also find
// graphics below a nested canvas that overrides its sorting; the canvas() test leaves those to
// that canvas's own turn.
void DrawCanvas(Canvas& canvas) {
  const glm::vec2 size = canvas.size();
  Graphics::SetViewProjection(glm::mat4(1.0f), glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f));
  for (Graphic* g : canvas.gameObject().GetComponentsInChildren<Graphic>())
    if (g->enabled() && g->canvas() == &canvas) g->DrawInCanvas();
}

// Sorting canvases whose root passes `wanted`, lowest sorting order first; equal
// orders keep the order they were enabled in.
void DrawSorted(const std::function<bool(Canvas&)>& wanted) {
  std::vector<Canvas*> batch;
  for (Canvas* c : Canvases())
    if (c->sortingCanvas() == c && wanted(*c->rootCanvas())) batch.push_back(c);
  std::stable_sort(batch.begin(), batch.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : batch) DrawCanvas(*c);
}

}  // namespace

bool Canvas::isRootCanvas() const {
  const Transform* p = transform().parent();
  return !p || !p->gameObject().GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return root;
}

// The lookup above the parent cannot give null: isRootCanvas() has just made the same search and
// found a canvas.
Canvas* Canvas::sortingCanvas() {
  if (overrideSorting || isRootCanvas()) return this;
  return transform().parent()->gameObject().GetComponentInParent<Canvas>()->sortingCanvas();
}

glm::vec2 Canvas::targetPixels() const {
  if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera)
    return {worldCamera->pixelWidth(), worldCamera->pixelHeight()};
  return {GraphicsDevice::screenWidth(), GraphicsDevice::screenHeight()};
}

// The root's scaler alone counts. With the default 800x600 reference matched by width, a 1600x1200
// target gives 2, and size() is then 800x600 units. The result stays positive because size()
// divides by it.
float Canvas::scaleFactor() const {
  Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  const glm::vec2 pixels = root->targetPixels();
  auto* scaler = root->GetComponent<CanvasScaler>();
  const float s = scaler && scaler->enabled() ? scaler->ComputeScaleFactor(pixels.x, pixels.y) : 1.0f;
  return s > 0.0f ? s : 1.0f;
}

glm::vec2 Canvas::size() const {
  Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  return root->targetPixels() / scaleFactor();
}

const std::vector<Canvas*>& Canvas::allCanvases() { return Canvases(); }

void Canvas::RenderOverlays() {
  Graphics::SetRenderTarget(nullptr);
  // A camera-mode root with no camera set is drawn here too, matching targetPixels(), which then
  // measures the screen.
  DrawSorted([](Canvas& root) { return root.renderMode == RenderMode::ScreenSpaceOverlay || !root.worldCamera; });
}

void Canvas::RenderForCamera(Camera& camera) {
  DrawSorted([&camera](Canvas& root) {
    return root.renderMode == RenderMode::ScreenSpaceCamera && root.worldCamera == &camera;
  });
}

void Canvas::OnEnable() { Canvases().push_back(this); }
void Canvas::OnDisable() { std::erase(Canvases(), this); }
Canvas::~Canvas() { std::erase(Canvases(), this); }

}  // namespace engine
