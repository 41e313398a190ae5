#include "presentation/character/cCharacterModel.h"

#include "core/cJsonIO.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/character/cCharacterCreationReferences.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>
#include <map>

namespace {

using Json = nlohmann::json;

engine::PrimitiveType ShapeOf(const std::string& shape) {
  if (shape == "Cube") return engine::PrimitiveType::Cube;
  if (shape == "Capsule") return engine::PrimitiveType::Capsule;
  if (shape == "Quad") return engine::PrimitiveType::Quad;
  return engine::PrimitiveType::Sphere;
}

engine::Transform* FindBelow(engine::Transform& t, const std::string& name) {
  if (t.gameObject().name() == name) return &t;
  for (int i = 0; i < t.childCount(); ++i)
    if (engine::Transform* found = FindBelow(*t.GetChild(i), name)) return found;
  return nullptr;
}

glm::quat Euler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// One shape's triangles in the variant's space, with texture coordinates wrapped round
// the shape: u from its back (0.5) round to its front, v from its bottom to its top,
// both into the shape's rectangle of the part's texture.
struct Built {
  std::vector<glm::vec3> vertices, normals;
  std::vector<glm::vec2> uv;
  std::vector<uint32_t> triangles;
};
Built BuildShape(const Json& shape, const glm::vec3& buildScale) {
  const auto primitive = engine::Mesh::GetPrimitive(ShapeOf(shape.value("shape", std::string("Sphere"))));
  glm::vec3 position = cJsonIO::Vec3Or(shape, "position", glm::vec3(0.0f));
  position.x *= buildScale.x;
  position.z *= buildScale.z;
  const glm::vec3 scale = cJsonIO::Vec3Or(shape, "scale", glm::vec3(1.0f)) * buildScale;
  const glm::mat4 trs = glm::translate(glm::mat4(1.0f), position) *
                        glm::mat4_cast(Euler(cJsonIO::Vec3Or(shape, "euler", glm::vec3(0.0f)))) *
                        glm::scale(glm::mat4(1.0f), scale);
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(trs));
  const glm::vec4 rect = cJsonIO::Vec4Or(shape, "uv", glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
  const engine::Bounds& bounds = primitive->bounds();
  const float bottom = bounds.min().y, height = std::max(bounds.max().y - bottom, 1e-4f);
  Built out;
  for (int i = 0; i < primitive->vertexCount(); ++i) {
    const glm::vec3 v = primitive->vertices()[static_cast<size_t>(i)];
    const float around = std::atan2(v.x, -v.z) / (2.0f * 3.14159265f) + 0.5f;
    const float up = (v.y - bottom) / height;
    out.vertices.push_back(glm::vec3(trs * glm::vec4(v, 1.0f)));
    const glm::vec3 n = i < static_cast<int>(primitive->normals().size()) ? primitive->normals()[static_cast<size_t>(i)] : v;
    out.normals.push_back(glm::normalize(normalMatrix * n));
    out.uv.emplace_back(rect.x + around * (rect.z - rect.x), rect.y + up * (rect.w - rect.y));
  }
  out.triangles = primitive->triangles();
  return out;
}

bool InLevel(const Json& shape, int lod) {
  if (!shape.contains("lods")) return true;
  for (const Json& l : shape["lods"])
    if (l.get<int>() == lod) return true;
  return false;
}

// One variant at one level of detail: an object named "<variant>_LOD<i>" whose mesh
// has a triangle set per material slot.
void BuildVariant(engine::Transform& body, const Json& variant, const Json& model, int lod) {
  const std::string name = variant.value("name", std::string("Variant")) + "_LOD" + std::to_string(lod);
  const Json& shapes = model["parts"][variant.value("parts", std::string())];
  const glm::vec3 buildScale =
      cJsonIO::Vec3Or(model.value("builds", Json::object()), variant.value("build", std::string("S")).c_str(), glm::vec3(1.0f));
  const int slots = std::max(1, variant.value("slots", 1));
  const std::string hangFrom = variant.value("bone", std::string());
  engine::Transform* anchor = hangFrom.empty() ? &body : FindBelow(body, hangFrom);
  if (!anchor) {
    engine::Log::Error("[cCharacterModel] (BuildArt) No bone \"{0}\" for {1}", hangFrom, name);
    return;
  }
  engine::GameObject* object = engine::GameObject::Create(name, anchor);
  object->SetLayer(body.gameObject().layer());
  const glm::mat4 toBody = glm::inverse(body.localToWorldMatrix());
  const glm::mat4 anchorInBody = toBody * anchor->localToWorldMatrix();

  std::vector<glm::vec3> vertices, normals;
  std::vector<glm::vec2> uv;
  std::vector<std::vector<uint32_t>> sets(static_cast<size_t>(slots));
  std::vector<cCharacterSkin::Shape> skinned;
  for (const Json& shape : shapes) {
    if (!InLevel(shape, lod)) continue;
    Built built = BuildShape(shape, buildScale);
    const uint32_t first = static_cast<uint32_t>(vertices.size());
    const size_t slot = static_cast<size_t>(std::clamp(shape.value("slot", 0), 0, slots - 1));
    for (uint32_t index : built.triangles) sets[slot].push_back(first + index);
    const std::string boneName = shape.value("bone", std::string());
    engine::Transform* bone = hangFrom.empty() && !boneName.empty() ? FindBelow(body, boneName) : nullptr;
    // Shapes are authored standing, in the body's space: into the space they move in.
    const glm::mat4 toLocal = glm::inverse(bone ? toBody * bone->localToWorldMatrix() : anchorInBody);
    const glm::mat3 normalToLocal = glm::mat3(toLocal);
    for (glm::vec3& v : built.vertices) v = glm::vec3(toLocal * glm::vec4(v, 1.0f));
    for (glm::vec3& n : built.normals) n = glm::normalize(normalToLocal * n);
    if (bone) skinned.push_back({&bone->gameObject(), static_cast<int>(first), built.vertices, built.normals, glm::mat4(0.0f)});
    vertices.insert(vertices.end(), built.vertices.begin(), built.vertices.end());
    normals.insert(normals.end(), built.normals.begin(), built.normals.end());
    uv.insert(uv.end(), built.uv.begin(), built.uv.end());
  }
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetUVs(std::move(uv));
  mesh->SetColors(std::vector<engine::Color>(mesh->vertices().size(), engine::Color::white()));
  mesh->SetSubMeshCount(slots);
  for (int s = 0; s < slots; ++s) mesh->SetTriangles(sets[static_cast<size_t>(s)], s);
  mesh->RecalculateBounds();
  object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  auto* skin = object->AddComponent<cCharacterSkin>();
  skin->m_nLOD = lod;
  for (const Json& d : model.value("lodDistances", Json::array())) skin->m_LODDistances.push_back(d.get<float>());
  skin->m_Shapes = std::move(skinned);
  skin->m_Mesh = mesh;
  skin->m_Renderer = renderer;
  if (!skin->m_Shapes.empty()) skin->Skin();
  // Drawn by any camera, the mesh takes the bones' pose of this frame first (once).
  renderer->onWillRender = [skin = engine::Handle<cCharacterSkin>(skin)] {
    if (cCharacterSkin* s = skin.get()) s->SkinForDraw();
  };
}

}  // namespace

bool cCharacterModel::BuildArt(engine::Transform& body) {
  const auto model = engine::Resources::LoadJson(kPath);
  if (!model) {
    engine::Log::Error("[cCharacterModel] (BuildArt) No character model at '{0}'", kPath);
    return false;
  }
  return BuildArt(body, *model);
}

bool cCharacterModel::BuildArt(engine::Transform& body, const Json& model) {
  const int lods = model.value("lods", 3);
  for (const Json& variant : model.value("variants", Json::array()))
    for (int lod = 0; lod < lods; ++lod) BuildVariant(body, variant, model, lod);
  return true;
}

engine::GameObject* cCharacterModel::BuildCharacter(const std::string& name, const std::string& path) {
  engine::GameObject* character = engine::GameObject::Create(name);
  if (auto skeleton = engine::Skeleton::Load(kSkeletonPath))
    skeleton->Instantiate(character->transform());
  else
    engine::Log::Error("[cCharacterModel] (BuildCharacter) No character skeleton at '{0}'", kSkeletonPath);
  const std::string file = path.empty() ? kPath : path;
  if (const auto model = engine::Resources::LoadJson(file))
    BuildArt(character->transform(), *model);
  else
    engine::Log::Error("[cCharacterModel] (BuildCharacter) No character model at '{0}'", file);
  auto* references = character->AddComponent<cCharacterCreationReferences>();
  references->m_bKitBasedOnType = false;
  references->m_bRandomizeOnAwake = false;
  references->AutoAssignVariables();
  return character;
}

int cCharacterSkin::LevelFor(float distance) const {
  int level = 0;
  for (float from : m_LODDistances)
    if (distance >= from) ++level;
  return level;
}

void cCharacterSkin::LateUpdate() {
  engine::MeshRenderer* renderer = m_Renderer.get();
  if (!renderer) return;
  // The nearest camera that sees this layer chooses the level.
  float nearest = std::numeric_limits<float>::max();
  const glm::vec3 here = transform().position();
  for (engine::Camera* camera : engine::Camera::allCameras())
    if (camera->cullingMask() & (1 << gameObject().layer()))
      nearest = std::min(nearest, glm::distance(here, camera->transform().position()));
  const bool shown = LevelFor(nearest == std::numeric_limits<float>::max() ? 0.0f : nearest) == m_nLOD;
  if (renderer->enabled() != shown) renderer->SetEnabled(shown);
}

void cCharacterSkin::SkinForDraw() {
  const int frame = engine::Time::frameCount();
  if (m_Shapes.empty() || frame == m_nSkinnedFrame) return;
  m_nSkinnedFrame = frame;
  Skin();
}

void cCharacterSkin::Skin() {
  if (!m_Mesh) return;
  const glm::mat4 toMesh = transform().worldToLocalMatrix();
  std::vector<glm::vec3> vertices = m_Mesh->vertices();
  std::vector<glm::vec3> normals = m_Mesh->normals();
  bool moved = false;
  for (Shape& shape : m_Shapes) {
    const engine::GameObject* bone = shape.m_Bone.get();
    if (!bone) continue;
    const glm::mat4 pose = toMesh * bone->transform().localToWorldMatrix();
    if (pose == shape.m_LastPose) continue;
    shape.m_LastPose = pose;
    moved = true;
    const glm::mat3 turn(pose);
    for (size_t i = 0; i < shape.m_Vertices.size(); ++i) {
      const size_t at = static_cast<size_t>(shape.m_nFirstVertex) + i;
      if (at >= vertices.size()) break;
      vertices[at] = glm::vec3(pose * glm::vec4(shape.m_Vertices[i], 1.0f));
      normals[at] = glm::normalize(turn * shape.m_Normals[i]);
    }
  }
  if (!moved) return;
  m_Mesh->SetVertices(std::move(vertices));
  m_Mesh->SetNormals(std::move(normals));
  m_Mesh->RecalculateBounds();
}
