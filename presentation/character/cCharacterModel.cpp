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
#include <unordered_map>

namespace {

using Json = nlohmann::json;

engine::PrimitiveType ShapeOf(const std::string& shape) {
  if (shape == "Cube") return engine::PrimitiveType::Cube;
  if (shape == "Capsule") return engine::PrimitiveType::Capsule;
  if (shape == "Quad") return engine::PrimitiveType::Quad;
  return engine::PrimitiveType::Sphere;
}

glm::quat Euler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// How far round its primitive each vertex lies and how far up it (0 at the bottom, 1 at
// the top): alike for every shape made of that primitive, so worked out once for each
// (the shared primitives never change and live to the end).
const std::vector<glm::vec2>& WrapOf(const engine::Mesh& primitive) {
  static std::unordered_map<const engine::Mesh*, std::vector<glm::vec2>> wraps;
  std::vector<glm::vec2>& wrap = wraps[&primitive];
  if (wrap.empty()) {
    const engine::Bounds& bounds = primitive.bounds();
    const float bottom = bounds.min().y, height = std::max(bounds.max().y - bottom, 1e-4f);
    wrap.reserve(primitive.vertices().size());
    for (const glm::vec3& v : primitive.vertices())
      wrap.emplace_back(std::atan2(v.x, -v.z) / (2.0f * 3.14159265f) + 0.5f, (v.y - bottom) / height);
  }
  return wrap;
}

// One shape's triangles in the variant's space, with texture coordinates wrapped round
// the shape: u from its back (0.5) round to its front, v from its bottom to its top,
// both into the shape's rectangle of the part's texture.
struct Built {
  std::vector<glm::vec3> vertices, normals;
  std::vector<glm::vec2> uv;
  std::vector<uint32_t> triangles;
};
Built BuildShape(const Json& shape, const glm::vec3& buildScale, engine::RoundDetail detail) {
  const engine::PrimitiveType type = ShapeOf(shape.value("shape", std::string("Sphere")));
  const auto primitive = engine::Mesh::GetPrimitive(type, detail);
  const std::vector<glm::vec2>& wrap = WrapOf(*primitive);
  glm::vec3 position = cJsonIO::Vec3Or(shape, "position", glm::vec3(0.0f));
  position.x *= buildScale.x;
  position.z *= buildScale.z;
  const glm::vec3 scale = cJsonIO::Vec3Or(shape, "scale", glm::vec3(1.0f)) * buildScale;
  const glm::mat4 trs = glm::translate(glm::mat4(1.0f), position) *
                        glm::mat4_cast(Euler(cJsonIO::Vec3Or(shape, "euler", glm::vec3(0.0f)))) *
                        glm::scale(glm::mat4(1.0f), scale);
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(trs));
  const glm::vec4 rect = cJsonIO::Vec4Or(shape, "uv", glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
  Built out;
  const auto count = static_cast<size_t>(primitive->vertexCount());
  out.vertices.reserve(count);
  out.normals.reserve(count);
  out.uv.reserve(count);
  for (int i = 0; i < primitive->vertexCount(); ++i) {
    const glm::vec3 v = primitive->vertices()[static_cast<size_t>(i)];
    const float around = wrap[static_cast<size_t>(i)].x, up = wrap[static_cast<size_t>(i)].y;
    out.vertices.push_back(glm::vec3(trs * glm::vec4(v, 1.0f)));
    const glm::vec3 n = i < static_cast<int>(primitive->normals().size()) ? primitive->normals()[static_cast<size_t>(i)] : v;
    out.normals.push_back(glm::normalize(normalMatrix * n));
    out.uv.emplace_back(rect.x + around * (rect.z - rect.x), rect.y + up * (rect.w - rect.y));
  }
  out.triangles = primitive->triangles();
  return out;
}

// Poses that differ only by rounding (a body placed away from the origin) move nothing.
bool SamePose(const glm::mat4& a, const glm::mat4& b, float tolerance = 1e-5f) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (std::abs(a[c][r] - b[c][r]) > tolerance) return false;
  return true;
}

// How finely the round shapes of a level are cut ("lodDetail", one entry per level);
// a level the file leaves out keeps the plain primitives.
engine::RoundDetail DetailOf(const Json& model, int lod) {
  engine::RoundDetail detail;
  const auto levels = model.find("lodDetail");
  if (levels == model.end() || !levels->is_array() || lod < 0 || lod >= static_cast<int>(levels->size())) return detail;
  const Json& level = (*levels)[static_cast<size_t>(lod)];
  if (!level.is_object()) return detail;
  detail.rings = level.value("rings", detail.rings);
  detail.segments = level.value("segments", detail.segments);
  return detail;
}

bool InLevel(const Json& shape, int lod) {
  if (!shape.contains("lods")) return true;
  for (const Json& l : shape["lods"])
    if (l.get<int>() == lod) return true;
  return false;
}

// The bones of a body by name (the first of a name, depth first).
using BoneMap = std::unordered_map<std::string, engine::Transform*>;
void MapBones(engine::Transform& t, BoneMap& bones) {
  bones.emplace(t.gameObject().name(), &t);
  for (int i = 0; i < t.childCount(); ++i) MapBones(*t.GetChild(i), bones);
}
engine::Transform* Bone(const BoneMap& bones, const std::string& name) {
  const auto it = bones.find(name);
  return it == bones.end() ? nullptr : it->second;
}

// One variant at one level of detail, as every character of a model shares it: a mesh
// with a triangle set per material slot, standing, and the shapes that follow bones.
struct VariantArt {
  std::string name;    // "<variant>_LOD<i>"
  std::string anchor;  // the bone the variant hangs from; empty: the body
  int lod = 0;
  std::shared_ptr<engine::Mesh> mesh;
  std::shared_ptr<std::vector<cCharacterSkin::ShapeSource>> sources;
  std::vector<std::string> bones;  // the bone of each source
  // Where the anchor and each shape's bone stood in the body when the art was built:
  // a body whose skeleton stands otherwise gets art of its own.
  glm::mat4 anchorRest{1.0f};
  std::vector<glm::mat4> boneRest;
};

struct ModelArt {
  std::weak_ptr<const Json> model;
  std::vector<VariantArt> variants;
  std::vector<float> lodDistances;
};

glm::mat4 InBody(const glm::mat4& toBody, const engine::Transform& t) { return toBody * t.localToWorldMatrix(); }

bool BuildVariantArt(const BoneMap& bones, const glm::mat4& toBody, engine::Transform& body, const Json& variant,
                     const Json& model, int lod, VariantArt& art) {
  art.name = variant.value("name", std::string("Variant")) + "_LOD" + std::to_string(lod);
  art.lod = lod;
  const Json& shapes = model["parts"][variant.value("parts", std::string())];
  const glm::vec3 buildScale =
      cJsonIO::Vec3Or(model.value("builds", Json::object()), variant.value("build", std::string("S")).c_str(), glm::vec3(1.0f));
  const int slots = std::max(1, variant.value("slots", 1));
  art.anchor = variant.value("bone", std::string());
  engine::Transform* anchor = art.anchor.empty() ? &body : Bone(bones, art.anchor);
  if (!anchor) {
    engine::Log::Error("[cCharacterModel] (BuildArt) No bone \"{0}\" for {1}", art.anchor, art.name);
    return false;
  }
  art.anchorRest = InBody(toBody, *anchor);

  std::vector<glm::vec3> vertices, normals;
  std::vector<glm::vec2> uv;
  std::vector<std::vector<uint32_t>> sets(static_cast<size_t>(slots));
  art.sources = std::make_shared<std::vector<cCharacterSkin::ShapeSource>>();
  const engine::RoundDetail detail = DetailOf(model, lod);
  for (const Json& shape : shapes) {
    if (!InLevel(shape, lod)) continue;
    Built built = BuildShape(shape, buildScale, detail);
    const uint32_t first = static_cast<uint32_t>(vertices.size());
    const size_t slot = static_cast<size_t>(std::clamp(shape.value("slot", 0), 0, slots - 1));
    for (uint32_t index : built.triangles) sets[slot].push_back(first + index);
    const std::string boneName = shape.value("bone", std::string());
    engine::Transform* bone = art.anchor.empty() && !boneName.empty() ? Bone(bones, boneName) : nullptr;
    // Shapes are authored standing, in the body's space: into the space they move in.
    const glm::mat4 rest = bone ? InBody(toBody, *bone) : art.anchorRest;
    const glm::mat4 toLocal = glm::inverse(rest);
    const glm::mat3 normalToLocal = glm::mat3(toLocal);
    for (glm::vec3& v : built.vertices) v = glm::vec3(toLocal * glm::vec4(v, 1.0f));
    for (glm::vec3& n : built.normals) n = glm::normalize(normalToLocal * n);
    if (bone) {
      art.sources->push_back({static_cast<int>(first), built.vertices, built.normals});
      art.bones.push_back(boneName);
      art.boneRest.push_back(rest);
      // The shared mesh stands as the skin would pose it at rest.
      const glm::mat3 turn(rest);
      for (glm::vec3& v : built.vertices) v = glm::vec3(rest * glm::vec4(v, 1.0f));
      for (glm::vec3& n : built.normals) n = glm::normalize(turn * n);
    }
    vertices.insert(vertices.end(), built.vertices.begin(), built.vertices.end());
    normals.insert(normals.end(), built.normals.begin(), built.normals.end());
    uv.insert(uv.end(), built.uv.begin(), built.uv.end());
  }
  art.mesh = std::make_shared<engine::Mesh>();
  art.mesh->SetVertices(std::move(vertices));
  art.mesh->SetNormals(std::move(normals));
  art.mesh->SetUVs(std::move(uv));
  art.mesh->SetColors(std::vector<engine::Color>(art.mesh->vertices().size(), engine::Color::white()));
  art.mesh->SetSubMeshCount(slots);
  for (int s = 0; s < slots; ++s) art.mesh->SetTriangles(sets[static_cast<size_t>(s)], s);
  art.mesh->RecalculateBounds();
  return true;
}

std::shared_ptr<ModelArt> BuildModelArt(engine::Transform& body, const BoneMap& bones, const Json& model) {
  auto art = std::make_shared<ModelArt>();
  const glm::mat4 toBody = glm::inverse(body.localToWorldMatrix());
  const int lods = model.value("lods", 3);
  for (const Json& variant : model.value("variants", Json::array()))
    for (int lod = 0; lod < lods; ++lod) {
      VariantArt one;
      if (BuildVariantArt(bones, toBody, body, variant, model, lod, one)) art->variants.push_back(std::move(one));
    }
  for (const Json& d : model.value("lodDistances", Json::array())) art->lodDistances.push_back(d.get<float>());
  return art;
}

// The art fits this body when its skeleton stands as the one the art was built on.
bool Fits(const ModelArt& art, engine::Transform& body, const BoneMap& bones) {
  const glm::mat4 toBody = glm::inverse(body.localToWorldMatrix());
  const auto near = [](const glm::mat4& a, const glm::mat4& b) { return SamePose(a, b, 1e-4f); };
  for (const VariantArt& v : art.variants) {
    engine::Transform* anchor = v.anchor.empty() ? &body : Bone(bones, v.anchor);
    if (!anchor || !near(InBody(toBody, *anchor), v.anchorRest)) return false;
    for (size_t i = 0; i < v.bones.size(); ++i) {
      engine::Transform* bone = Bone(bones, v.bones[i]);
      if (!bone || !near(InBody(toBody, *bone), v.boneRest[i])) return false;
    }
  }
  return true;
}

// The shared art of a model file: built on the first body, kept while the file is loaded.
std::shared_ptr<ModelArt> ArtFor(engine::Transform& body, const BoneMap& bones,
                                 const std::shared_ptr<const Json>& model) {
  static std::vector<std::shared_ptr<ModelArt>> cache;
  std::erase_if(cache, [](const auto& art) { return art->model.expired(); });
  for (const auto& art : cache)
    if (art->model.lock() == model) return Fits(*art, body, bones) ? art : BuildModelArt(body, bones, *model);
  auto art = BuildModelArt(body, bones, *model);
  art->model = model;
  cache.push_back(art);
  return art;
}

// A variant's object under the body, drawing the shared mesh: "<variant>_LOD<i>".
void PlaceVariant(engine::Transform& body, const BoneMap& bones, const VariantArt& art,
                  const std::vector<float>& lodDistances) {
  engine::Transform* anchor = art.anchor.empty() ? &body : Bone(bones, art.anchor);
  if (!anchor) return;
  engine::GameObject* object = engine::GameObject::Create(art.name, anchor);
  object->SetLayer(body.gameObject().layer());
  auto* filter = object->AddComponent<engine::MeshFilter>();
  filter->SetSharedMesh(art.mesh);
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  auto* skin = object->AddComponent<cCharacterSkin>();
  skin->m_nLOD = art.lod;
  skin->m_LODDistances = lodDistances;
  skin->m_Sources = art.sources;
  for (size_t i = 0; i < art.sources->size(); ++i) {
    engine::Transform* bone = Bone(bones, art.bones[i]);
    skin->m_Shapes.push_back({bone ? &bone->gameObject() : nullptr, &(*art.sources)[i], art.boneRest[i]});
  }
  skin->m_Mesh = art.mesh;
  skin->m_Filter = filter;
  skin->m_Renderer = renderer;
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
  return BuildArt(body, model);
}

bool cCharacterModel::BuildArt(engine::Transform& body, const std::shared_ptr<const Json>& model) {
  if (!model) return false;
  BoneMap bones;
  MapBones(body, bones);
  const auto art = ArtFor(body, bones, model);
  for (const VariantArt& variant : art->variants) PlaceVariant(body, bones, variant, art->lodDistances);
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
    BuildArt(character->transform(), model);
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
  std::vector<Shape*> moved;
  for (Shape& shape : m_Shapes) {
    const engine::GameObject* bone = shape.m_Bone.get();
    if (!bone || !shape.m_Source) continue;
    const glm::mat4 pose = toMesh * bone->transform().localToWorldMatrix();
    if (SamePose(pose, shape.m_LastPose)) continue;
    shape.m_LastPose = pose;
    moved.push_back(&shape);
  }
  if (moved.empty()) return;
  if (!m_bOwnMesh) {
    // The first pose of its own: from now on this character draws a copy.
    m_Mesh = m_Mesh->Clone();
    m_bOwnMesh = true;
    if (engine::MeshFilter* filter = m_Filter.get()) filter->SetSharedMesh(m_Mesh);
  }
  std::vector<glm::vec3> vertices = m_Mesh->vertices();
  std::vector<glm::vec3> normals = m_Mesh->normals();
  for (const Shape* shape : moved) {
    const glm::mat4& pose = shape->m_LastPose;
    const glm::mat3 turn(pose);
    const ShapeSource& source = *shape->m_Source;
    for (size_t i = 0; i < source.m_Vertices.size(); ++i) {
      const size_t at = static_cast<size_t>(source.m_nFirstVertex) + i;
      if (at >= vertices.size()) break;
      vertices[at] = glm::vec3(pose * glm::vec4(source.m_Vertices[i], 1.0f));
      normals[at] = glm::normalize(turn * source.m_Normals[i]);
    }
  }
  m_Mesh->SetVertices(std::move(vertices));
  m_Mesh->SetNormals(std::move(normals));
  m_Mesh->RecalculateBounds();
}
