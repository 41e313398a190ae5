/*
 * Turns a JSON description into a tree of objects: a root, a "Parts" child holding the shapes, and
 * an optional camera directly under the root, where merging does not reach it. Build makes the
 * camera first, then the shapes, and for a static assembly merges the parts last. One
 * MaterialCache lives for the length of a Build, so equal shader and colour give the same Material
 * pointer, and the merge groups parts by that pointer. A JSON exception while building ends the
 * work early but keeps the objects made so far.
 */
#include "engine/render/ShapeAssembly.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>

namespace engine {

namespace {

// The match is exact and case-sensitive; no match gives nullopt, which makes BuildShape skip the
// part.
std::optional<PrimitiveType> ShapeByName(const std::string& name) {
  if (name == "Cube") return PrimitiveType::Cube;
  if (name == "Plane") return PrimitiveType::Plane;
  if (name == "Sphere") return PrimitiveType::Sphere;
  if (name == "Capsule") return PrimitiveType::Capsule;
  if (name == "Quad") return PrimitiveType::Quad;
  return std::nullopt;
}

// A missing key, a non-array or a length other than three gives the fallback. A string among the
// three elements throws instead, and Build catches that.
glm::vec3 Vec3(const nlohmann::json& j, const char* key, glm::vec3 fallback) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array() || it->size() != 3) return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// Three channels get alpha 1, so [0.2, 0.4, 0.6] becomes (0.2, 0.4, 0.6, 1).
Color ColourOf(const nlohmann::json& j, Color fallback) {
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return fallback;
  return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
}

// Parts of one build share a material per shader and colour.
class MaterialCache {
public:
  std::shared_ptr<Material> Get(const std::string& shader, const Color& c) {
    // The channels are compared as exact floats, so two nearly equal colours get separate
    // materials.
    auto key = std::make_tuple(shader, c.r, c.g, c.b, c.a);
    // For a new key operator[] inserts a null pointer, which the test below takes as the sign to
    // make the material.
    auto& slot = m_Materials[key];
    if (!slot) {
      slot = std::make_shared<Material>(shader);
      slot->SetColor(c);
    }
    return slot;
  }

private:
  std::map<std::tuple<std::string, float, float, float, float>, std::shared_ptr<Material>> m_Materials;
};

void BuildCamera(const nlohmann::json& j, Transform& parent) {
  GameObject* go = GameObject::Create(j.value("name", std::string("Main Camera")), &parent);
  go->SetTag(j.value("tag", std::string("MainCamera")));
  go->transform().SetLocalPosition(Vec3(j, "position", glm::vec3(0.0f)));
  go->transform().SetLocalRotation(Mathf::Euler(Vec3(j, "euler", glm::vec3(0.0f))));
  auto* camera = go->AddComponent<Camera>();
  camera->SetFieldOfView(j.value("fieldOfView", 60.0f));
  camera->SetClipPlanes(j.value("near", 0.3f), j.value("far", 1000.0f));
  // The key's presence alone switches to a solid colour. A value that is not a colour array leaves
  // the camera's own background colour in place.
  if (auto it = j.find("background"); it != j.end()) {
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(ColourOf(*it, camera->backgroundColor()));
  }
}

// The colour is chosen in steps: the authored one (white if absent), replaced by a filled slot's
// colour, or by the repeat's cycle when no slot is filled.
void BuildShape(const nlohmann::json& j, Transform& parent, const ShapeAssembly::SlotColours& slots,
                MaterialCache& materials) {
  const std::string name = j.value("name", std::string("Shape"));
  const auto shape = ShapeByName(j.value("shape", std::string("Cube")));
  if (!shape) {
    Log::Warning("[Render] (ShapeAssembly) \"{0}\" has an unknown shape", name);
    return;
  }
  Color colour = ColourOf(j.value("colour", nlohmann::json()), Color::white());
  const std::string slot = j.value("slot", std::string());
  // An empty slot name means no slot, even if the map holds an entry under the empty key.
  if (auto it = slots.find(slot); !slot.empty() && it != slots.end()) colour = it->second;
  const std::string shader = j.value("shader", std::string("Simple Lit"));
  const nlohmann::json repeat = j.value("repeat", nlohmann::json::object());
  // A count of zero or less still makes one part.
  const int count = std::max(1, repeat.value("count", 1));
  const glm::vec3 step = Vec3(repeat, "step", glm::vec3(0.0f));
  const nlohmann::json cycle = repeat.value("colours", nlohmann::json::array());
  const glm::vec3 position = Vec3(j, "position", glm::vec3(0.0f));
  for (int i = 0; i < count; ++i) {
    // Repeated parts are numbered from 0 ("Stripe 0", "Stripe 1"), while a single part keeps the
    // plain name.
    GameObject* go = GameObject::Create(count > 1 ? name + " " + std::to_string(i) : name, &parent);
    // With position z 5, step z 10 and count 3 the copies stand at z 5, 15 and 25.
    go->transform().SetLocalPosition(position + step * static_cast<float>(i));
    go->transform().SetLocalRotation(Mathf::Euler(Vec3(j, "euler", glm::vec3(0.0f))));
    go->transform().SetLocalScale(Vec3(j, "scale", glm::vec3(1.0f)));
    go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::GetPrimitive(*shape));
    // A filled slot wins over the repeat's colour cycle.
    const bool slotFilled = !slot.empty() && slots.contains(slot);
    // Two colours over five copies are taken as 0, 1, 0, 1, 0. The test for an empty cycle comes
    // first because the modulo would otherwise divide by zero. An entry that is not a colour array
    // falls back to the part's colour.
    const Color c = !slotFilled && !cycle.empty() ? ColourOf(cycle[static_cast<size_t>(i) % cycle.size()], colour) : colour;
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(materials.Get(shader, c));
  }
}

// Hundreds of field markings would be hundreds of draws: merge the parts of each
// material into one mesh (in the parts object's space) and drop the originals.
void Combine(GameObject& parts) {
  // One output mesh in the making. The triangle indices count from the start of this entry's own
  // vertices, and vertices, normals and uv grow together.
  struct Merged {
    std::shared_ptr<Material> material;
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uv;
    std::vector<uint32_t> triangles;
  };
  std::vector<Merged> merged;
  // Vertices go into the space of the parts object because the merged objects are created as its
  // children and keep their initial transform.
  const glm::mat4 toParts = parts.transform().worldToLocalMatrix();
  // The index moves on after each Destroy, so the loop relies on the child staying in the list
  // until later; if it left at once, the next one would be skipped.
  for (int i = 0; i < parts.transform().childCount(); ++i) {
    GameObject& child = parts.transform().GetChild(i)->gameObject();
    auto* filter = child.GetComponent<MeshFilter>();
    auto* renderer = child.GetComponent<MeshRenderer>();
    // A child lacking a filter, a renderer or a mesh is left as it is, neither merged nor
    // destroyed.
    if (!filter || !renderer || !filter->sharedMesh()) continue;
    auto it = std::find_if(merged.begin(), merged.end(),
                           [&](const Merged& m) { return m.material == renderer->sharedMaterial(); });
    // The reference holds only until the next emplace_back, which may move the entries, so it is
    // looked up anew for each child.
    Merged& into = it != merged.end() ? *it : merged.emplace_back(Merged{renderer->sharedMaterial(), {}, {}, {}, {}});
    const Mesh& source = *filter->sharedMesh();
    const glm::mat4 m = toParts * child.transform().localToWorldMatrix();
    // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1)
    // the direction (1, 1, 0) turns into (0.5, 1, 0) before it is normalised.
    const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(m)));
    // Taken before this child's vertices are added. If the entry already holds 24 vertices, the
    // source triangle 0, 1, 2 becomes 24, 25, 26.
    const auto base = static_cast<uint32_t>(into.vertices.size());
    // Normals and uv are read at the vertex's index, so a source mesh needs one of each per
    // vertex.
    for (size_t v = 0; v < source.vertices().size(); ++v) {
      into.vertices.push_back(glm::vec3(m * glm::vec4(source.vertices()[v], 1.0f)));
      into.normals.push_back(glm::normalize(n * source.normals()[v]));
      into.uv.push_back(source.uv()[v]);
    }
    // A mirroring scale turns the winding over; keep the fronts facing out.
    const bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
    const auto& t = source.triangles();
    // A mirrored part has its last two corners swapped, so 0, 1, 2 is stored as 0, 2, 1. Indices
    // left over after the last whole triangle are dropped.
    for (size_t k = 0; k + 2 < t.size(); k += 3)
      into.triangles.insert(into.triangles.end(),
                            {base + t[k], base + t[mirrored ? k + 2 : k + 1], base + t[mirrored ? k + 1 : k + 2]});
    child.SetActive(false);
    Destroy(&child);
  }
  for (Merged& m : merged) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(m.vertices));
    mesh->SetNormals(std::move(m.normals));
    mesh->SetUVs(std::move(m.uv));
    mesh->SetTriangles(std::move(m.triangles));
    GameObject* go = GameObject::Create("Combined", &parts.transform());
    go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(m.material);
  }
}

}  // namespace

// The root is returned in every case that gets to the end, even for an assembly that is not an
// object, so a non-null result does not mean that parts were made.
GameObject* ShapeAssembly::Build(const nlohmann::json& assembly, const std::string& name, Transform* parent,
                                 const SlotColours& slots) {
  GameObject* root = GameObject::Create(name, parent);
  if (!assembly.is_object()) {
    Log::Warning("[Render] (ShapeAssembly) \"{0}\" is not an object", name);
    return root;
  }
  MaterialCache materials;
  GameObject* parts = GameObject::Create("Parts", &root->transform());
  try {
    if (auto it = assembly.find("camera"); it != assembly.end() && it->is_object()) BuildCamera(*it, root->transform());
    for (const auto& shape : assembly.value("shapes", nlohmann::json::array()))
      if (shape.is_object()) BuildShape(shape, parts->transform(), slots, materials);
  } catch (const nlohmann::json::exception& e) {
    Log::Warning("[Render] (ShapeAssembly) \"{0}\" stopped at a bad value: {1}", name, e.what());
  }
  // Runs after the try block, so parts made before a bad value are merged as well.
  if (assembly.value("static", false)) Combine(*parts);
  return root;
}

GameObject* ShapeAssembly::BuildFromContent(const std::string& file, const std::string& entry, Transform* parent,
                                            const SlotColours& slots) {
  auto json = Resources::LoadJson(file);
  // contains is also false when the file's top level is not an object, so that case ends here too.
  if (!json || !json->contains(entry)) {
    Log::Warning("[Render] (ShapeAssembly) No \"{0}\" in \"{1}\"", entry, file);
    return nullptr;
  }
  return Build(json->at(entry), entry, parent, slots);
}

}  // namespace engine
