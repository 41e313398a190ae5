/*
 * Makes sprites from a texture and a pixel rectangle, and scales that rectangle to texture
 * coordinates on demand.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
  // The size is read before the move below empties the pointer.
  const glm::vec4 whole(0.0f, 0.0f, texture ? texture->width() : 1, texture ? texture->height() : 1);
  return Create(std::move(texture), whole);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const glm::vec4& rect) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  return sprite;
}

glm::vec4 Sprite::uvRect() const {
  if (!texture) return {0, 0, 1, 1};
  const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  // A rect of (32, 0, 32, 64) in a 64 by 64 texture gives (0.5, 0, 1, 1).
  return {rect.x / w, rect.y / h, (rect.x + rect.z) / w, (rect.y + rect.w) / h};
}

}  // namespace engine
