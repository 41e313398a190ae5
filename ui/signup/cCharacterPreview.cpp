#include "ui/signup/cCharacterPreview.h"

#include "core/Main.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RawImage.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderTexture.h"
#include "presentation/character/cCharacterCreationLookup.h"
#include "presentation/character/cCharacterCreationManager.h"
#include "presentation/character/cCharacterCreationReferences.h"
#include "presentation/character/cCharacterModel.h"
#include "presentation/character/cTextureGenerationManager.h"
#include "progression/cGlobalData.h"
#include "ui/cPageArt.h"
#include "ui/signup/CharacterSelectAnimator.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {
// Far below any stadium; each stage a step along from the last, out of sight of the
// others' cameras.
constexpr glm::vec3 kFirstStage{0.0f, -5000.0f, 0.0f};
constexpr glm::vec3 kStageStep{100.0f, 0.0f, 0.0f};
// The camera's view of the figure, from the stage's centre at its feet: behind him and
// to his left, so the name and number on his back show beside his face and kit.
constexpr glm::vec3 kCameraPosition{-2.2f, 1.6f, -3.4f};
constexpr glm::vec3 kLookAt{0.0f, 0.95f, 0.0f};
constexpr float kFieldOfView = 30.0f;
constexpr float kNear = 0.1f, kFar = 20.0f;  // well short of the next stage
// Below the interface's camera: the page draws over the figure's texture after it.
constexpr float kCameraDepth = 50.0f;

// The stages in use, by slot.
std::set<int>& TakenStages() {
  static std::set<int> taken;
  return taken;
}

int TakeStage() {
  std::set<int>& taken = TakenStages();
  int slot = 0;
  while (taken.count(slot)) ++slot;
  taken.insert(slot);
  return slot;
}

// On a stage's root: frees its place for the next stage when the stage goes.
class cPreviewStageSlot : public engine::Component {
public:
  void OnDestroy() override { TakenStages().erase(m_nSlot); }
  int m_nSlot = -1;
};
}  // namespace

const cTeamData::TeamList& cCharacterPreview::Teams() {
  static const cTeamData::TeamList none;
  const cCharacterCreationManager* characters = Main::m_CharacterCreationManager.get();
  return characters ? characters->m_TeamArray : none;
}

const cTeamData* cCharacterPreview::Team(int index) {
  const auto& teams = Teams();
  if (index < 0 || index >= static_cast<int>(teams.size())) return nullptr;
  return teams[static_cast<size_t>(index)].get();
}

std::vector<engine::Color> cCharacterPreview::SkinColours() {
  std::vector<engine::Color> colours;
  const cCharacterCreationManager* characters = Main::m_CharacterCreationManager.get();
  if (characters && characters->m_LookupAsset)
    for (const cCharacterSkinColour& entry : characters->m_LookupAsset->m_SkinColours) colours.push_back(entry.m_SkinColour);
  return colours;
}

void cCharacterPreview::ShowEmblem(engine::Image* image, const cTeamData* team) {
  if (!image) return;
  image->gameObject().SetActive(team != nullptr);
  if (!team) return;
  image->SetSprite(cPageArt::Disc());
  image->SetColor(team->m_ColourScheme.m_KitColours.m_BaseColour);
}

void cCharacterPreview::GeneratePlayerNameTexture() {
  if (Main::m_TexGenManager) Main::m_TexGenManager->GeneratePlayerNameTexture();
}

void cCharacterPreview::SetPlayerNumberFromGeneratedNumbers() {
  if (Main::m_TexGenManager) Main::m_TexGenManager->SetPlayerNumberFromGeneratedNumbers();
}

void cCharacterPreview::InitializeAsPlayer() {
  if (cCharacterCreationReferences* model = Figure()) model->InitializeAsPlayer();
}

cCharacterCreationReferences* cCharacterPreview::Figure() {
  engine::GameObject* stage = m_Stage.get();
  if (m_bFigureBuilt || !stage) return m_CharacterRefs.get();
  m_bFigureBuilt = true;
  // Its parts wake with the stage, as they would had the stage been built with them.
  engine::Engine::BuildScope build;
  engine::GameObject* model = cCharacterModel::BuildCharacter("Preview model");
  model->transform().SetParent(&stage->transform(), false);
  // Ahead of the camera, where it stands when the two are built together.
  model->transform().SetSiblingIndex(0);
  CharacterSelectAnimator::AddTo(*model)->m_IndexBag.Reseed(m_nFidgetSeed);
  cGlobalData::SetLayerRecursively(&model->transform(), kPreviewLayer);
  m_CharacterRefs = model->GetComponent<cCharacterCreationReferences>();
  return m_CharacterRefs.get();
}

void cCharacterPreview::ShowNewName() {
  GeneratePlayerNameTexture();
  m_bRedressWhenNameRendered = true;
}

glm::vec3 cCharacterPreview::StagePosition(int slot) { return kFirstStage + static_cast<float>(slot) * kStageStep; }

cCharacterPreview* cCharacterPreview::Build(engine::Transform& parent) {
  if (engine::LayerMask::LayerToName(kPreviewLayer).empty())
    engine::LayerMask::SetLayerName(kPreviewLayer, kPreviewLayerName);
  engine::Engine::BuildScope build;
  auto* object = engine::GameObject::Create("Preview", &parent);
  object->AddComponent<engine::RectTransform>()->sizeDelta = {260.0f, 420.0f};
  auto* image = object->AddComponent<engine::RawImage>();
  image->raycastTarget = false;
  auto* preview = object->AddComponent<cCharacterPreview>();
  preview->m_Image = image;
  preview->m_nFidgetSeed = cShuffleBag<int>::SeedNow();

  const int slot = TakeStage();
  engine::GameObject* root = engine::GameObject::Create("Preview stage " + std::to_string(slot));
  root->transform().SetPosition(StagePosition(slot));
  root->AddComponent<cPreviewStageSlot>()->m_nSlot = slot;
  preview->m_StageRoot = root;
  // Off until the preview is shown (which switches it on).
  engine::GameObject* stage = engine::GameObject::Create("Set", &root->transform());
  stage->SetActive(false);
  preview->m_Stage = stage;

  engine::GameObject* eye = engine::GameObject::Create("Preview camera", &stage->transform());
  eye->transform().SetLocalPosition(kCameraPosition);
  eye->transform().LookAt(stage->transform().TransformPoint(kLookAt));
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->SetFieldOfView(kFieldOfView);
  camera->SetClipPlanes(kNear, kFar);
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  camera->SetCullingMask(1 << kPreviewLayer);
  camera->SetDepth(kCameraDepth);
  preview->m_Camera = camera;

  cGlobalData::SetLayerRecursively(&root->transform(), kPreviewLayer);
  preview->FitTexture();
  return preview;
}

void cCharacterPreview::SetStageShown(bool shown) {
  if (engine::GameObject* stage = m_Stage.get()) stage->SetActive(shown);
}

void cCharacterPreview::OnEnable() {
  FitTexture();
  Figure();
  SetStageShown(true);
}

void cCharacterPreview::OnDisable() { SetStageShown(false); }

void cCharacterPreview::LateUpdate() {
  FitTexture();
  const cTextureGenerationManager* generator = Main::m_TexGenManager.get();
  if (m_bRedressWhenNameRendered && !(generator && generator->m_bIsBusy())) {
    m_bRedressWhenNameRendered = false;
    InitializeAsPlayer();
  }
}

void cCharacterPreview::FitTexture() {
  const auto* rect = GetComponent<engine::RectTransform>();
  if (!rect || !m_Image) return;
  const engine::Canvas* canvas = m_Image->canvas();
  const glm::vec2 pixels = rect->canvasRect().size * (canvas ? canvas->scaleFactor() : 1.0f);
  const int width = std::max(1, static_cast<int>(std::lround(pixels.x)));
  const int height = std::max(1, static_cast<int>(std::lround(pixels.y)));
  if (m_Texture && m_Texture->width() == width && m_Texture->height() == height) return;
  if (m_Texture) m_Texture->Release();
  // Made on the first frame drawn: a run that draws none makes no graphics objects.
  m_Texture = std::make_shared<engine::RenderTexture>(width, height);
  if (engine::Camera* camera = m_Camera.get()) camera->SetTargetTexture(m_Texture);
  m_Image->SetTexture(m_Texture);
}

// The stage goes with the preview.
void cCharacterPreview::OnDestroy() {
  if (engine::GameObject* root = m_StageRoot.get()) engine::Destroy(root);
  if (engine::Camera* camera = m_Camera.get()) camera->SetTargetTexture(nullptr);
  if (m_Image) m_Image->SetTexture(nullptr);
  if (m_Texture) m_Texture->Release();
  m_Texture.reset();
}
