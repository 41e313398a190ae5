#pragma once
// The generic character model every football player is made from: under a body that
// carries the character skeleton, both kit sizes, the four bodies (white or black
// skin, slim or large build) and the helmet, each at three levels of detail, built
// from the shapes in "characters/character_model.json". Each variant's shapes follow
// the bones they are authored on (cCharacterSkin); the bones themselves carry nothing.
#include "engine/Component.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace engine

class cCharacterModel {
public:
  static constexpr const char* kPath = "characters/character_model.json";
  static constexpr const char* kSkeletonPath = "characters/skeleton.json";

  // Builds every variant under `body`, whose skeleton is already there, standing. Each
  // (variant, level of detail) mesh is built once per model file and shared by every
  // character made from it. False (and an error) when the model file is missing.
  static bool BuildArt(engine::Transform& body);
  static bool BuildArt(engine::Transform& body, const std::shared_ptr<const nlohmann::json>& model);
  // A standing character at the origin from the model file `path` (this model's when
  // empty): skeleton, variants and the appearance component, set to dress as the player
  // (previews) unless told otherwise.
  static engine::GameObject* BuildCharacter(const std::string& name, const std::string& path = "");
};

// Moves a variant's mesh with the bones its shapes hang from, just before it is drawn
// (frames nobody draws cost nothing), and shows only the level of detail that suits
// the nearest camera. Standing, it draws the mesh every character of its model shares;
// the first pose that moves a bone gives it a copy of its own.
class cCharacterSkin : public engine::Component {
public:
  // A shape's points in the space of the bone it follows; shared by the characters.
  struct ShapeSource {
    int m_nFirstVertex = 0;
    std::vector<glm::vec3> m_Vertices;
    std::vector<glm::vec3> m_Normals;
  };
  struct Shape {
    engine::Handle<engine::GameObject> m_Bone;
    const ShapeSource* m_Source = nullptr;  // in m_Sources
    glm::mat4 m_LastPose{0.0f};
  };

  void LateUpdate() override;
  // The level of detail for a camera this far away.
  int LevelFor(float distance) const;
  // Poses the mesh from the bones now.
  void Skin();
  // Before a draw: poses it once a frame, however many cameras draw it.
  void SkinForDraw();
  // The mesh is still the shared one.
  bool SharesMesh() const { return !m_bOwnMesh; }

  int m_nLOD = 0;
  std::vector<float> m_LODDistances;  // where each level after the first begins
  std::shared_ptr<const std::vector<ShapeSource>> m_Sources;
  std::vector<Shape> m_Shapes;
  std::shared_ptr<engine::Mesh> m_Mesh;
  engine::Handle<engine::MeshFilter> m_Filter;
  engine::Handle<engine::MeshRenderer> m_Renderer;

private:
  int m_nSkinnedFrame = -1;
  bool m_bOwnMesh = false;
};
