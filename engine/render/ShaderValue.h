#pragma once
// One named shader input: a float, a four-vector (colours and vectors) or a texture.
#include <glm/glm.hpp>

#include <memory>
#include <variant>

namespace engine {

class Texture;

using ShaderValue = std::variant<float, glm::vec4, std::shared_ptr<Texture>>;

}  // namespace engine
