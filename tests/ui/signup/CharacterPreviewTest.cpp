// The sign-up page's preview figure: the character model dressed from the player record,
// drawn by a camera of its own into the texture its rectangle shows, only while shown.
#include "ui/signup/cCharacterPreview.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RawImage.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "presentation/character/cCharacterCreationLookup.h"
#include "presentation/character/cCharacterCreationManager.h"
#include "presentation/character/cCharacterCreationReferences.h"
#include "presentation/character/cCharacterCreationTypes.h"
#include "ui/signup/CharacterSelectAnimator.h"
#include "ui/signup/cCharacterSelectScreen.h"
#include "support/PageHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using P = cPage::ePage;

// Runs the sign-up page with a player record and a character manager, and shows it before each
// test. The preview pointer is borrowed from the page, which owns the figure under test.
class CharacterPreviewTest : public PageHarness {
protected:
  void SetUp() override {
    PageHarness::SetUp();
    // The callback creates what the preview dresses from: the record with team, number and skin,
    // and the manager with the shipped teams and lookup tables.
    StartPages({Authored(P::CHARACTER_SELECT_SCREEN, "CharacterSelectScreen")}, [] {
      engine::GameObject::Create("SaveData")->AddComponent<cSaveDataComponent_Player>();
      engine::GameObject::Create("CharacterCreationManager")->AddComponent<cCharacterCreationManager>()->UseShippedContent();
    });
    Show();
    ASSERT_TRUE(Main::m_CharacterSelectScreen);
    preview = Main::m_CharacterSelectScreen->m_CharacterRefs;
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->m_CharacterRefs && preview->m_Camera && preview->m_Stage);
  }
  // Half a second of frames lets the page come in fully; Hide below gives it the same time to
  // leave.
  void Show() {
    manager->ShowPage(P::CHARACTER_SELECT_SCREEN);
    Frames(0.5f);
  }
  void Hide() {
    manager->HidePage(P::CHARACTER_SELECT_SCREEN);
    Frames(0.5f);
  }
  // A camera counts as drawing when the engine lists it among all its cameras, so this compares
  // addresses and does not look at any picture.
  bool CameraDraws() const {
    const auto& cameras = engine::Camera::allCameras();
    return std::find(cameras.begin(), cameras.end(), preview->m_Camera.get()) != cameras.end();
  }
  // Reads the shared material, the one the renderer actually uses. The figure must already be
  // built, since neither the references nor an empty renderer list is checked here.
  static std::shared_ptr<engine::Material> KitOf(const cCharacterPreview& shown) {
    const auto& kit = shown.m_CharacterRefs->m_CurrentKitRenderers();
    return kit.front()->sharedMaterials()[cCharacterCreationManager::m_nKitIndex];
  }
  std::shared_ptr<engine::Material> Kit() const { return KitOf(*preview); }

  cCharacterPreview* preview = nullptr;
};

// One preview is dressed three times in a row, so each case also shows that nothing of the
// previous team, number or skin is left on the model.
TEST_F(CharacterPreviewTest, TheModelWearsTheRecordsTeamSkinAndShirtNumber) {
  cCharacterCreationManager* characters = Main::m_CharacterCreationManager.get();
  cCharacterCreationLookup& lookup = *characters->m_LookupAsset;
  // The texture generator's numbers: slot 0 the player's own, then 1 to 99.
  lookup.m_KitNumberTextues.clear();
  // A hundred separate texture objects, so that comparing pointers tells exactly which slot the
  // kit took.
  for (int i = 0; i < 100; ++i) lookup.m_KitNumberTextues.push_back(std::make_shared<engine::Texture2D>(2, 2));
  auto* record = Main::SaveDataPlayer();

  struct Case {
    bool created;
    int team, number, skin;
    int numberSlot;  // a signed player wears the generated texture of his number
  };
  // The uncreated players take the slot of their number, 7 and 42. The created one takes slot 0
  // although his number is 12, because that slot holds the player's own texture.
  for (const Case& c : {Case{false, 3, 7, 1, 7}, Case{false, 5, 42, 4, 42}, Case{true, 2, 12, 0, 0}}) {
    SCOPED_TRACE(c.team);
    record->SetIsPlayerCreated(c.created);
    record->SetPlayerTeam(c.team);
    record->SetPlayerNumber(c.number);
    record->SetPlayerSkinColour(c.skin);
    preview->InitializeAsPlayer();

    const cTeamData& team = *characters->m_TeamArray[static_cast<size_t>(c.team)];
    const auto kit = Kit();
    EXPECT_EQ(kit->GetColor("_BaseColour"), team.m_ColourScheme.m_KitColours.m_BaseColour);
    EXPECT_EQ(kit->GetColor("_NumberColour_2G"), team.m_ColourScheme.m_NumberFillColour);
    EXPECT_EQ(kit->GetTexture("_NumberMask"), lookup.m_KitNumberTextues[static_cast<size_t>(c.numberSlot)]);
    const auto helmet = preview->m_CharacterRefs->m_HelmetRenderers.front()->sharedMaterial();
    EXPECT_EQ(helmet->GetTexture("_DecalRGBA"), lookup.Texture(team.m_Emblem));
    const auto body = preview->m_CharacterRefs->m_CurrentBodyRenderers().front()->sharedMaterials()[0];
    EXPECT_EQ(body->GetColor("_Skin_ColourR"), lookup.m_SkinColours[static_cast<size_t>(c.skin)].m_SkinColour);
  }
}

// A preview under an inactive parent must not build a figure yet. Two events may cause it,
// dressing and showing, and whichever comes first builds the figure while the other finds it
// there.
TEST_F(CharacterPreviewTest, AWaitingPreviewBuildsItsFigureOnceWhenFirstDressedOrShown) {
  // Hidden, as the pages' previews wait from start-up until their page is first shown.
  auto* holder = engine::GameObject::Create("Holder", &preview->transform().parent()->gameObject().transform());
  holder->SetActive(false);
  Main::SaveDataPlayer()->SetPlayerTeam(4);
  const cTeamData& team = *Main::m_CharacterCreationManager->m_TeamArray[4];
  for (const bool dressedFirst : {true, false}) {
    SCOPED_TRACE(dressedFirst ? "dressed first" : "shown first");
    holder->SetActive(false);
    cCharacterPreview* waiting = cCharacterPreview::Build(holder->transform());
    engine.Frame(kFrame);
    EXPECT_FALSE(waiting->m_CharacterRefs) << "no figure while it waits";
    EXPECT_EQ(waiting->m_Stage->transform().childCount(), 1) << "the stage holds only its camera";

    // In the second round nothing dresses the preview explicitly, so being shown must both build
    // the figure and put team 4 on it.
    if (dressedFirst) waiting->InitializeAsPlayer();
    holder->SetActive(true);
    Frames(0.1f);
    ASSERT_TRUE(waiting->m_CharacterRefs);
    const cCharacterCreationReferences* figure = waiting->m_CharacterRefs.get();
    EXPECT_EQ(KitOf(*waiting)->GetColor("_BaseColour"), team.m_ColourScheme.m_KitColours.m_BaseColour);
    // The preview's camera draws a single layer, so a figure built late would be invisible if it
    // were left on another one.
    EXPECT_EQ(figure->gameObject().layer(), cCharacterPreview::kPreviewLayer) << "its camera sees it";
    EXPECT_TRUE(figure->gameObject().activeInHierarchy());

    // Shown again and dressed again, it keeps the one figure.
    holder->SetActive(false);
    holder->SetActive(true);
    waiting->InitializeAsPlayer();
    EXPECT_EQ(waiting->Figure(), figure);
    // Two children are the camera and one figure; a third would mean that showing or dressing had
    // built a second.
    EXPECT_EQ(waiting->m_Stage->transform().childCount(), 2);
    // Removes this round's preview, and the frame after it lets the removal take effect before the
    // next one is built.
    engine::Destroy(&waiting->gameObject());
    engine.Frame(kFrame);
  }
}

// Both previews are built at the same fixed time but dressed three minutes apart. If the seed were
// taken when the figure is built, the two bags would be seeded differently.
TEST_F(CharacterPreviewTest, AFigureBuiltLaterFidgetsInTheOrderOfOneBuiltWithItsPreview) {
  // The fidget order is seeded from the clock; a page's figure is built minutes after the
  // page, and must move as if it had been built with it.
  struct RealClockAfter {
    // The clock setting is shared by the process. Restoring it in a destructor also covers an
    // early return from a failed ASSERT, which would otherwise leave later tests on a fixed clock.
    ~RealClockAfter() { engine::Clock::UseReal(); }
  } restore;
  engine::Clock::SetFixed(std::chrono::system_clock::time_point(std::chrono::seconds(1'800'000'000)));
  auto* holder = engine::GameObject::Create("Holder", &preview->transform().parent()->gameObject().transform());
  holder->SetActive(false);
  cCharacterPreview* withPage = cCharacterPreview::Build(holder->transform());
  cCharacterPreview* later = cCharacterPreview::Build(holder->transform());
  withPage->InitializeAsPlayer();
  engine::Clock::Advance(std::chrono::minutes(3));
  later->InitializeAsPlayer();
  holder->SetActive(true);  // the figures wake and fill their bags
  engine.Frame(kFrame);

  auto* first = withPage->m_CharacterRefs->GetComponent<CharacterSelectAnimator>();
  auto* second = later->m_CharacterRefs->GetComponent<CharacterSelectAnimator>();
  ASSERT_TRUE(first && second);
  // With a single fidget every order is the same and the comparison below would prove nothing.
  ASSERT_GT(first->m_IndexBag.GetNumberOfElements(), 1);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(first->m_IndexBag.GetNext(), second->m_IndexBag.GetNext()) << "draw " << i;
}

// The name texture arrives after ShowNewName was called, so the preview must look at the slot
// again in later frames; reading it once during the call would leave the old texture on the shirt.
TEST_F(CharacterPreviewTest, ANewNameIsOnTheShirtOnceItsTextureIsRendered) {
  cCharacterCreationLookup& lookup = *Main::m_CharacterCreationManager->m_LookupAsset;
  Main::SaveDataPlayer()->SetIsPlayerCreated(true);
  lookup.m_KitNameTextures = {std::make_shared<engine::Texture2D>(2, 2)};
  preview->InitializeAsPlayer();
  preview->ShowNewName();
  // What the texture generator puts in the player's slot (this page runs without one).
  const auto rendered = std::make_shared<engine::Texture2D>(2, 2);
  lookup.m_KitNameTextures[0] = rendered;
  Frames(0.1f);
  EXPECT_EQ(Kit()->GetTexture(cCharacterKit::m_NameTextureID), rendered);
}

// Follows the link from camera to texture to rectangle, first while shown, then across hiding and
// showing, and last across a change of size.
TEST_F(CharacterPreviewTest, ItsCameraDrawsOnlyWhileThePreviewIsShownIntoTheTextureItsRectangleShows) {
  engine::Camera& camera = *preview->m_Camera;
  EXPECT_TRUE(CameraDraws());
  EXPECT_TRUE(preview->m_Stage->activeInHierarchy());
  // The mask holds one bit for each layer, so a single shifted bit means that exactly one layer is
  // drawn.
  EXPECT_EQ(camera.cullingMask(), 1 << cCharacterPreview::kPreviewLayer) << "it sees the figure alone";
  EXPECT_EQ(preview->m_CharacterRefs->gameObject().layer(), cCharacterPreview::kPreviewLayer);
  EXPECT_LT(camera.depth(), 100.0f) << "drawn before the interface shows it";
  EXPECT_EQ(camera.backgroundColor().a, 0.0f) << "the page shows around the figure";
  ASSERT_TRUE(camera.targetTexture());
  EXPECT_EQ(preview->m_Image->texture(), camera.targetTexture());

  Hide();
  EXPECT_FALSE(CameraDraws());
  EXPECT_FALSE(preview->m_Stage->activeInHierarchy());
  Show();
  EXPECT_TRUE(CameraDraws());

  // A rectangle twice as large gets a texture of twice the pixels each way.
  const int width = camera.targetTexture()->width(), height = camera.targetTexture()->height();
  // The texture follows the rectangle at the next frame. One pixel of difference is allowed for
  // rounding, and the image must show whichever texture the camera draws into afterwards.
  preview->GetComponent<engine::RectTransform>()->sizeDelta *= 2.0f;
  engine.Frame(kFrame);
  EXPECT_NEAR(camera.targetTexture()->width(), 2 * width, 1);
  EXPECT_NEAR(camera.targetTexture()->height(), 2 * height, 1);
  EXPECT_EQ(preview->m_Image->texture(), camera.targetTexture());
}

// Stages stand in the same world, so distance is what keeps one figure out of the other's picture.
// The place belongs to the preview and is given back when it is destroyed.
TEST_F(CharacterPreviewTest, EachPreviewStandsOutOfTheOthersSightAndTakesItsStageAlongWhenDestroyed) {
  cCharacterPreview* other = cCharacterPreview::Build(preview->transform().parent()->gameObject().transform());
  engine.Frame(kFrame);
  ASSERT_TRUE(other->m_Stage && other->m_Camera);
  const glm::vec3 otherPlace = other->m_Stage->transform().position();
  const float apart = glm::distance(preview->m_Stage->transform().position(), other->m_Stage->transform().position());
  // More than twice the far plane apart, so the two cameras' ranges cannot meet even if they face
  // each other.
  EXPECT_GT(apart, 2.0f * preview->m_Camera->farClipPlane());
  EXPECT_TRUE(other->m_Camera->isActiveAndEnabled()) << "the second preview is shown too";

  // The handle turns false when its object is gone, so it can be tested after the destruction,
  // where a plain pointer could not.
  engine::Handle<engine::GameObject> stage = other->m_Stage;
  // This copy keeps the texture object alive for the checks below. It is also the one reference
  // that use_count may still report once the preview, camera and image have let go.
  const auto texture = other->m_Texture;
  engine::Destroy(&other->gameObject());
  engine.Frame(kFrame);
  EXPECT_FALSE(texture->IsCreated());
  EXPECT_EQ(texture.use_count(), 1) << "nothing holds the texture any more";
  // The stage is checked one frame later than the preview itself, which leaves time for a removal
  // that the preview's own destruction sets off.
  engine.Frame(kFrame);
  EXPECT_FALSE(stage) << "the stage goes with its preview";
  EXPECT_TRUE(preview->m_Stage && preview->m_CharacterRefs) << "the other preview keeps its own";

  // The place it stood on is free for the next.
  cCharacterPreview* next = cCharacterPreview::Build(preview->transform().parent()->gameObject().transform());
  engine.Frame(kFrame);
  EXPECT_EQ(next->m_Stage->transform().position(), otherPlace);
}

}  // namespace
