#pragma once
// Base of the UI elements a canvas draws (images, texts): a colour, an optional
// material (the "UI/Default" shader otherwise) and the quads it fills in its
// rectangle, cut to the RectMask2D rectangles above it.
#include "engine/Component.h"
#include "engine/render/Color.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/RectTransform.h"

#include <memory>
#include <vector>

namespace engine {

class Canvas;
class Material;
class Texture;

class Graphic : public Component {
public:
  const Color& color() const { return m_Color; }
  void SetColor(const Color& c) { m_Color = c; }
  const std::shared_ptr<Material>& material() const { return m_Material; }
  void SetMaterial(std::shared_ptr<Material> m) { m_Material = std::move(m); }
  // Off: touches pass through it to whatever is drawn below.
  bool raycastTarget = true;

  // The canvas whose pass draws it (nearest sorting canvas above it).
  Canvas* canvas() const;
  UIRect rect() const;
  // Whether a touch at this canvas point lands on it: inside its rectangle and not
  // cut away by a RectMask2D above it.
  bool Raycast(const glm::vec2& canvasPoint) const;
  // Draws into the current canvas pass (Canvas calls it).
  void DrawInCanvas();

protected:
  struct Quad {
    glm::vec2 min, max;     // canvas units
    glm::vec4 uv{0, 0, 1, 1};  // u0, v0, u1, v1
    bool operator==(const Quad&) const = default;
  };
  virtual std::shared_ptr<Texture> mainTexture() = 0;
  virtual void BuildQuads(const UIRect& rect, std::vector<Quad>& quads) = 0;

private:
  // Cuts a quad to `clip`, its texture coordinates with it; false when nothing is left.
  static bool ClipQuad(Quad& q, const UIRect& clip);
  // Fills the mesh with the quads, every corner in `tint`.
  void RebuildMesh(const Color& tint);

  Color m_Color = Color::white();
  std::shared_ptr<Material> m_Material;
  Mesh m_Mesh;
  MaterialPropertyBlock m_Block;
  std::vector<Quad> m_Quads;
  // What the mesh holds: a graphic drawn as it was last frame keeps its mesh on the GPU.
  std::vector<Quad> m_MeshQuads;
  Color m_MeshTint;
};

}  // namespace engine
