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

}  // namespace
