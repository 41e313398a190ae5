#pragma once
// A rectangle of a texture, in pixels from its bottom left, that an image shows.
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

struct Sprite {
  std::shared_ptr<Texture> texture;
  glm::vec4 rect{0.0f};  // x, y, width, height in pixels

  // The whole texture when no rectangle is given.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const glm::vec4& rect);
  // (u0, v0, u1, v1) of the rectangle.
  glm::vec4 uvRect() const;
};

}  // namespace engine
