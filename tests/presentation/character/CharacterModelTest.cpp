// The character model's meshes: each (variant, level of detail) is built once per model
// file and drawn by every character made from it, until a pose of its own moves it.
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "presentation/character/cCharacterModel.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace {

class CharacterModel : public ::testing::Test {
protected:
  void SetUp() override { engine::Application::SetContentPath(GAME_CONTENT_DIR); }
  static engine::GameObject* Find(engine::Transform& t, const std::string& name) {
    if (t.gameObject().name() == name) return &t.gameObject();
    for (int i = 0; i < t.childCount(); ++i)
      if (engine::GameObject* found = Find(*t.GetChild(i), name)) return found;
    return nullptr;
  }
  static cCharacterSkin& Skin(engine::GameObject& character, const std::string& variant) {
    engine::GameObject* object = Find(character.transform(), variant);
    EXPECT_NE(object, nullptr) << variant;
    return *object->GetComponent<cCharacterSkin>();
  }
  static const engine::Mesh* Drawn(cCharacterSkin& skin) { return skin.GetComponent<engine::MeshFilter>()->sharedMesh().get(); }

  engine::Engine e;
};

TEST_F(CharacterModel, CharactersOfOneModelDrawTheSameMeshesUntilAPoseMovesOne) {
  engine::GameObject* first = cCharacterModel::BuildCharacter("first");
  engine::GameObject* second = cCharacterModel::BuildCharacter("second");
  second->transform().SetPosition({3.0f, 0.0f, 5.0f});  // where it stands does not matter
  for (const char* variant : {"Character_Generic_LOD0", "Generic_Body_XL_Black_LOD2", "Generic_Helmet_LOD1"}) {
    SCOPED_TRACE(variant);
    cCharacterSkin& a = Skin(*first, variant);
    cCharacterSkin& b = Skin(*second, variant);
    EXPECT_EQ(Drawn(a), Drawn(b));
    EXPECT_TRUE(a.SharesMesh());
    b.Skin();  // standing: nothing moved, nothing copied
    EXPECT_TRUE(b.SharesMesh());
  }

  // An arm raised on the second: its kit gets a mesh of its own, moved; the first's stays.
  cCharacterSkin& kit = Skin(*second, "Character_Generic_LOD0");
  const std::vector<glm::vec3> standing = Drawn(kit)->vertices();
  Find(second->transform(), "Bip01 R UpperArm")->transform().SetLocalRotation(glm::angleAxis(1.2f, glm::vec3(0, 0, 1)));
  kit.Skin();
  EXPECT_FALSE(kit.SharesMesh());
  EXPECT_NE(Drawn(kit), Drawn(Skin(*first, "Character_Generic_LOD0")));
  EXPECT_NE(Drawn(kit)->vertices(), standing) << "the copy follows the arm";
  EXPECT_EQ(Drawn(Skin(*first, "Character_Generic_LOD0"))->vertices(), standing) << "the shared mesh stays standing";
  EXPECT_EQ(Drawn(kit)->triangles(), Drawn(Skin(*first, "Character_Generic_LOD0"))->triangles());
}

TEST_F(CharacterModel, ABodyBuiltInAnotherPoseGetsMeshesOfItsOwnBoundToThatPose) {
  engine::GameObject* standing = cCharacterModel::BuildCharacter("standing");
  // A body whose arm is already raised when its art is made: its shapes are bound to
  // the bones as they stand then, not to the standing skeleton's.
  engine::GameObject* posed = engine::GameObject::Create("posed");
  engine::Skeleton::Load(cCharacterModel::kSkeletonPath)->Instantiate(posed->transform());
  engine::Transform& arm = Find(posed->transform(), "Bip01 R UpperArm")->transform();
  arm.SetLocalRotation(glm::angleAxis(1.2f, glm::vec3(0, 0, 1)));
  ASSERT_TRUE(cCharacterModel::BuildArt(posed->transform()));

  cCharacterSkin& kit = Skin(*posed, "Character_Generic_LOD0");
  const engine::Mesh* shared = Drawn(Skin(*standing, "Character_Generic_LOD0"));
  EXPECT_NE(Drawn(kit), shared);
  const std::vector<glm::vec3>& authored = shared->vertices();
  const std::vector<glm::vec3>& built = Drawn(kit)->vertices();
  ASSERT_EQ(built.size(), authored.size());
  for (size_t i = 0; i < built.size(); ++i) ASSERT_LT(glm::distance(built[i], authored[i]), 1e-4f) << "as authored, " << i;
  kit.Skin();
  EXPECT_TRUE(kit.SharesMesh()) << "its own pose moves nothing";

  // Lowered to standing, the sleeve follows the arm down.
  arm.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  kit.Skin();
  EXPECT_NE(Drawn(kit)->vertices(), authored);

  // The standing characters made after it still share the standing meshes.
  EXPECT_EQ(Drawn(Skin(*cCharacterModel::BuildCharacter("later"), "Character_Generic_LOD0")), shared);
}

TEST_F(CharacterModel, FartherLevelsOfDetailDrawFewerTrianglesInTheSameSpace) {
  engine::GameObject* character = cCharacterModel::BuildCharacter("levels");
  for (const char* variant : {"Character_Generic", "Character_Generic_XL", "Generic_Body_Caucasian", "Generic_Helmet"}) {
    SCOPED_TRACE(variant);
    const std::string name(variant);
    const engine::Mesh* near = Drawn(Skin(*character, name + "_LOD0"));
    const engine::Mesh* middle = Drawn(Skin(*character, name + "_LOD1"));
    const engine::Mesh* far = Drawn(Skin(*character, name + "_LOD2"));
    EXPECT_LT(middle->triangles().size(), near->triangles().size() * 3 / 5);
    EXPECT_LT(far->triangles().size(), near->triangles().size() * 2 / 5);
    // A level switching in does not make the figure jump in size.
    for (const engine::Mesh* coarse : {middle, far})
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(coarse->bounds().min()[axis], near->bounds().min()[axis], 0.05f) << axis;
        EXPECT_NEAR(coarse->bounds().max()[axis], near->bounds().max()[axis], 0.05f) << axis;
      }
  }
}

TEST(RoundPrimitive, IsCutAsAskedWithAnEvenRingCountAndSharedPerDetail) {
  using engine::Mesh;
  using engine::PrimitiveType;
  const auto plain = Mesh::GetPrimitive(PrimitiveType::Capsule);
  EXPECT_EQ(Mesh::GetPrimitive(PrimitiveType::Capsule, {10, 16}), plain);
  EXPECT_NE(Mesh::GetPrimitive(PrimitiveType::Sphere, {10, 16}), Mesh::GetPrimitive(PrimitiveType::Capsule, {10, 16}));
  // An odd ring count rounds up: a capsule needs a ring at its equator to split at.
  EXPECT_EQ(Mesh::GetPrimitive(PrimitiveType::Capsule, {5, 8}), Mesh::GetPrimitive(PrimitiveType::Capsule, {6, 8}));
  EXPECT_EQ(Mesh::GetPrimitive(PrimitiveType::Cube, {4, 8}), Mesh::GetPrimitive(PrimitiveType::Cube));
  struct Case {
    PrimitiveType type;
    engine::RoundDetail detail;
    size_t triangles;  // one per cell at the poles, two elsewhere
  };
  for (const Case& c : {Case{PrimitiveType::Sphere, {10, 16}, 288}, Case{PrimitiveType::Sphere, {4, 8}, 48},
                        Case{PrimitiveType::Capsule, {10, 16}, 320}, Case{PrimitiveType::Capsule, {4, 8}, 64},
                        Case{PrimitiveType::Sphere, {0, 1}, 6}}) {
    const auto mesh = Mesh::GetPrimitive(c.type, c.detail);
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << c.detail.rings << "x" << c.detail.segments);
    EXPECT_EQ(mesh->triangles().size() / 3, c.triangles);
    EXPECT_NEAR(mesh->bounds().max().y, c.type == PrimitiveType::Capsule ? 1.0f : 0.5f, 1e-5f);
  }
}

}  // namespace
