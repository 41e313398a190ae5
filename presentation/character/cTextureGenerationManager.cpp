/*
 * Turns a queue of texts into textures, one batch at a time, and hands the finished batch to the
 * appearance lookup. The generating methods build a queue, set two mode flags and start a routine;
 * that routine labels, waits, renders and finally stores the results by those flags. The flags,
 * the labels, the camera and the off-screen target are shared by all batches, so starting a batch
 * stops the one in progress. At start-up a further routine runs three batches in sequence, waiting
 * on the busy flag between them. Textures can also be filled later from a saved snapshot of the
 * label, which borrows the same camera and labels and puts them back.
 */
#include "presentation/character/cTextureGenerationManager.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Text.h"
#include "engine/render/Texture2D.h"
#include "presentation/character/cCharacterCreationLookup.h"
#include "presentation/character/cCharacterCreationManager.h"

#include <fmt/format.h>

namespace {

// The label fills the canvas and centres its text, so a name or number sits in the middle of
// whatever target size the camera renders to.
engine::Text* Label(engine::Transform& canvas, const char* name, int size) {
  engine::GameObject* object = engine::GameObject::Create(name, &canvas);
  object->AddComponent<engine::RectTransform>()->Fill();
  auto* text = object->AddComponent<engine::Text>();
  text->SetFontSize(size);
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->raycastTarget = false;
  return text;
}

// Pads to two digits: 7 becomes "07", 42 stays "42".
std::string TwoDigits(int number) { return fmt::format("{:02d}", number); }

// The stored form of a rendered text: clamped, bilinear, transparent until filled.
std::shared_ptr<engine::Texture2D> StoredTexture(int width, int height) {
  auto texture = std::make_shared<engine::Texture2D>(width, height, engine::Color32(0, 0, 0, 0));
  texture->SetWrapMode(engine::TextureWrapMode::Clamp);
  texture->SetFilterMode(engine::FilterMode::Bilinear);
  return texture;
}

}  // namespace

// The camera object is a child of the manager's object and carries both the canvas and the labels,
// so switching that one object off hides the whole rig.
cTextureGenerationManager* cTextureGenerationManager::Build(engine::GameObject& object) {
  // The camera sees no meshes: only its own canvas with the two labels.
  engine::GameObject* eye = engine::GameObject::Create("TextureCamera", &object.transform());
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->SetCullingMask(0);
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(engine::Color::clear());
  camera->SetOrthographic(true);
  auto* canvas = eye->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  auto* manager = object.AddComponent<cTextureGenerationManager>();
  manager->m_RenderCamera = camera;
  manager->m_NameTextComponent = Label(eye->transform(), "NameLabel", 24);
  manager->m_NumberTextComponent = Label(eye->transform(), "NumberLabel", 88);
  manager->m_NamesCollection = cStringCollection::Load(kNamesCollection);
  return manager;
}

void cTextureGenerationManager::Awake() { Main::Register(Main::m_TexGenManager, this, "m_TexGenManager"); }

void cTextureGenerationManager::Start() {
  // A lookup assigned beforehand wins; otherwise the character manager's is shared. If neither
  // exists, batches still render but have nowhere to be stored.
  if (!m_CreationLookupAsset)
    if (const cCharacterCreationManager* characters = Main::m_CharacterCreationManager.get())
      m_CreationLookupAsset = characters->m_LookupAsset;
  if (engine::Camera* camera = m_RenderCamera.get()) {
    camera->SetTargetTexture(nullptr);
    camera->SetEnabled(false);  // it renders on demand only
  }
  m_bBusy = false;
  SetCameraObjectActive(false);
  StartRoutine(FullRenderRoutine());
}

void cTextureGenerationManager::OnDestroy() { ReleaseTarget(); }

void cTextureGenerationManager::SetCameraObjectActive(bool active) {
  if (engine::Camera* camera = m_RenderCamera.get()) camera->gameObject().SetActive(active);
}

// The batches must not overlap, because starting one stops the one before it and its results would
// be lost. The waits rely on the busy flag being raised by the time each generating call returns,
// which means the started routine has run up to its first wait.
engine::Routine cTextureGenerationManager::FullRenderRoutine() {
  GenerateNameTextures();
  while (m_bBusy) {
    auto wait = engine::WaitForEndOfFrame();
    co_await wait;
  }
  GeneratePlayerNameTexture();
  while (m_bBusy) {
    auto wait = engine::WaitForEndOfFrame();
    co_await wait;
  }
  GenerateAllNumbers();
}

// The player's name goes in first so that it lands in slot 0. With five enemy names the array ends
// up with six textures. Without save data the first text is empty, which keeps the enemy names in
// their slots from 1 on.
void cTextureGenerationManager::GenerateNameTextures() {
  const auto* player = Main::SaveDataPlayer();
  TextQueue queue{player ? player->GetPlayerName() : std::string()};
  for (int i = 0; i < m_nEnemyNameCount; ++i) queue.push_back(m_NamesCollection.GetShuffledRandomEntry());
  m_bOverrideArray = true;
  m_bRenderingNames = true;
  StartGenerationRoutine(std::move(queue));
}

void cTextureGenerationManager::GeneratePlayerNameTexture() {
  const auto* player = Main::SaveDataPlayer();
  // With the override off, the finished texture replaces slot 0 only and the enemy names stay.
  m_bOverrideArray = false;
  m_bRenderingNames = true;
  StartGenerationRoutine(TextQueue{player ? player->GetPlayerName() : std::string()});
}

// Queue order gives each number the slot of its own value: slot 0 is the player's, slot 7 holds
// "07" and slot 99 holds "99", 100 textures in all. Copying a saved number into slot 0 depends on
// this layout.
void cTextureGenerationManager::GenerateAllNumbers() {
  const auto* player = Main::SaveDataPlayer();
  TextQueue queue{TwoDigits(player ? player->GetPlayerNumber() : 0)};
  for (int n = 1; n <= 99; ++n) queue.push_back(TwoDigits(n));
  m_bOverrideArray = true;
  m_bRenderingNames = false;
  StartGenerationRoutine(std::move(queue));
}

void cTextureGenerationManager::SetPlayerNumberFromGeneratedNumbers() {
  const auto* player = Main::SaveDataPlayer();
  cCharacterCreationLookup* lookup = m_CreationLookupAsset.get();
  if (!player || !lookup) return;
  auto& numbers = lookup->m_KitNumberTextues;
  const int number = player->GetPlayerNumber();
  // A saved number outside the rendered ones leaves slot 0 as it is.
  if (number < 0 || static_cast<size_t>(number) >= numbers.size()) return;
  // Shares the texture instead of rendering again: for number 27, slots 0 and 27 point at the same
  // one. A number of 0 assigns the slot to itself.
  numbers[0] = numbers[static_cast<size_t>(number)];
}

// The mode flags must be set before this call, since the routine reads them for its label, its
// size and its storage. They must not be changed under a running batch without coming through
// here, because the routine reads them again after each wait.
void cTextureGenerationManager::StartGenerationRoutine(TextQueue nameQueue) {
  if (m_RenderRoutine) {
    StopRoutine(m_RenderRoutine);
    m_RenderRoutine = {};
    // The abandoned routine's target would otherwise stay alive on the GPU.
    ReleaseTarget();
  }
  // A batch waits at least once per text, so it cannot reach its end, where it clears this handle,
  // before the handle is assigned.
  m_RenderRoutine = StartRoutine(NameRenderRoutine(std::move(nameQueue)));
}

std::shared_ptr<engine::RenderTexture> cTextureGenerationManager::CreateRenderTexture(int x, int y) const {
  auto target = std::make_shared<engine::RenderTexture>(x, y, false);
  target->SetWrapMode(engine::TextureWrapMode::Clamp);
  target->SetFilterMode(engine::FilterMode::Bilinear);
  return target;
}

// The argument supplies only the size. The pixels come from the active render target, so the
// caller must have made this one active first.
std::shared_ptr<engine::Texture2D> cTextureGenerationManager::CreateTexture2DFromRenderTexture(
    engine::RenderTexture& rt) const {
  auto texture = StoredTexture(rt.width(), rt.height());
  texture->ReadPixels(0, 0, rt.width(), rt.height(), 0, 0);
  texture->Apply();
  return texture;
}

// Takes the queue by value because the routine outlives the call that started it. An empty queue
// returns before the busy flag is raised or the camera is woken.
engine::Routine cTextureGenerationManager::NameRenderRoutine(TextQueue textQueue) {
  if (textQueue.empty()) co_return;
  m_bBusy = true;
  std::vector<std::shared_ptr<engine::Texture2D>> finished;
  SetCameraObjectActive(true);
  engine::Text* name = m_NameTextComponent.get();
  engine::Text* number = m_NumberTextComponent.get();
  if (name) name->gameObject().SetActive(m_bRenderingNames);
  if (number) number->gameObject().SetActive(!m_bRenderingNames);
  // One target serves the whole batch, so every text in it has the same size: by default 128 by 32
  // for names and 128 by 128 for numbers.
  const Point2 size = m_bRenderingNames ? m_NameRenderResolution : m_NumberRenderResolution;
  m_RenderTarget = CreateRenderTexture(size.x, size.y);
  if (engine::Camera* camera = m_RenderCamera.get()) camera->SetTargetTexture(m_RenderTarget);
  int tick = 0;
  while (!textQueue.empty()) {
    ++tick;
    engine::Text* label = m_bRenderingNames ? name : number;
    if (label) {
      if (m_bRenderingNames) {
        // The player's own name is written in his team's number colour.
        const cCharacterCreationManager* characters = Main::m_CharacterCreationManager.get();
        const auto team = characters ? characters->PlayerTeam() : nullptr;
        // The first text of a name batch is always the player's. The others are set back to white
        // explicitly, since the label keeps its colour from one text to the next. Number batches
        // leave the label's colour alone.
        label->SetColor(tick == 1 && team ? team->m_ColourScheme.m_NumberFillColour : engine::Color::white());
      }
      label->SetText(textQueue.front());
    }
    textQueue.pop_front();
    // The text is set before the wait and rendered after it, which spreads the batch over frames.
    auto wait = engine::WaitForEndOfFrame();
    co_await wait;
    RenderOne(finished);
  }
  Finish(std::move(finished));
}

// Adds exactly one texture per call, deferred or rendered, so positions in the finished list match
// the queue.
void cTextureGenerationManager::RenderOne(std::vector<std::shared_ptr<engine::Texture2D>>& finished) {
  engine::Text* label = (m_bRenderingNames ? m_NameTextComponent : m_NumberTextComponent).get();
  if (label && engine::GraphicsDevice::waitsForFirstUse()) {
    // Nothing has drawn yet: render it when someone first looks at it.
    LabelShot shot{label->text(), label->color(), m_bRenderingNames,
                   m_bRenderingNames ? m_NameRenderResolution : m_NumberRenderResolution};
    auto texture = StoredTexture(shot.m_Size.x, shot.m_Size.y);
    // The snapshot is captured by copy because the label moves on to the next text. The handle
    // covers a fill that runs after the manager is gone: it then resolves to null and the texture
    // stays transparent.
    texture->SetDeferredFill([self = engine::Handle<cTextureGenerationManager>(this), shot](engine::Texture2D& into) {
      if (cTextureGenerationManager* generator = self.get()) generator->RenderShot(into, shot);
    });
    finished.push_back(std::move(texture));
    return;
  }
  // The active target is global state, so it is put back for whatever draws next.
  engine::RenderTexture* previous = engine::RenderTexture::active();
  Draw(*m_RenderTarget);
  finished.push_back(CreateTexture2DFromRenderTexture(*m_RenderTarget));
  engine::RenderTexture::SetActive(previous);
}

void cTextureGenerationManager::Draw(engine::RenderTexture& target) {
  engine::RenderTexture::SetActive(&target);
  engine::Graphics::Clear(true, true, engine::Color::clear());
  if (engine::Camera* camera = m_RenderCamera.get()) camera->Render();
  // Made active again because rendering the camera may have changed it, and the callers read
  // pixels from it straight afterwards.
  engine::RenderTexture::SetActive(&target);
}

// Can run while a batch is between frames, with that batch's text already on the label and its
// target on the camera. Restoring everything matters for that reason: the batch renders after its
// wait and would otherwise capture this shot's text.
void cTextureGenerationManager::RenderShot(engine::Texture2D& into, const LabelShot& shot) {
  engine::Camera* camera = m_RenderCamera.get();
  engine::Text* name = m_NameTextComponent.get();
  engine::Text* number = m_NumberTextComponent.get();
  engine::Text* label = shot.m_bName ? name : number;
  if (!camera || !label) return;
  // Set up as the routine had it for this text, then put everything back.
  struct Kept {
    engine::Text* label;
    bool active;
  };
  // A missing label is kept as null and skipped when the states are restored.
  const Kept keptName{name, name && name->gameObject().activeSelf()};
  const Kept keptNumber{number, number && number->gameObject().activeSelf()};
  const bool cameraActive = camera->gameObject().activeSelf();
  const std::string text = label->text();
  const engine::Color colour = label->color();
  const auto target = camera->targetTexture();

  camera->gameObject().SetActive(true);
  if (name) name->gameObject().SetActive(shot.m_bName);
  if (number) number->gameObject().SetActive(!shot.m_bName);
  label->SetColor(shot.m_Colour);
  label->SetText(shot.m_Text);
  // Uses a target of its own, because the batch's target may be in use, already released, or of
  // the other size.
  const auto shotTarget = CreateRenderTexture(shot.m_Size.x, shot.m_Size.y);
  camera->SetTargetTexture(shotTarget);
  engine::RenderTexture* previous = engine::RenderTexture::active();
  Draw(*shotTarget);
  into.ReadPixels(0, 0, shotTarget->width(), shotTarget->height(), 0, 0);
  into.Apply();
  engine::RenderTexture::SetActive(previous);

  // The camera gets its former target back before this one is released, so it is never left
  // pointing at a released target.
  camera->SetTargetTexture(target);
  shotTarget->Release();
  label->SetText(text);
  label->SetColor(colour);
  for (const Kept& k : {keptName, keptNumber})
    if (k.label) k.label->gameObject().SetActive(k.active);
  camera->gameObject().SetActive(cameraActive);
}

// Stores the batch according to the flags it ran with, then opens the way for the next one.
// Nothing reaches the lookup before this point, so a batch stopped halfway leaves the old textures
// in place.
void cTextureGenerationManager::Finish(std::vector<std::shared_ptr<engine::Texture2D>> finished) {
  ReleaseTarget();
  if (cCharacterCreationLookup* lookup = m_CreationLookupAsset.get()) {
    // The arrays hold the only other references: what they drop is freed with them.
    if (m_bRenderingNames && m_bOverrideArray) {
      lookup->m_KitNameTextures.assign(finished.begin(), finished.end());
    } else if (m_bRenderingNames) {
      auto& names = lookup->m_KitNameTextures;
      // Bounded by both sizes: a single finished name touches slot 0 only, and an array not yet
      // filled receives nothing.
      for (size_t i = 0; i < std::min(names.size(), finished.size()); ++i) names[i] = finished[i];
    } else {
      lookup->m_KitNumberTextues.assign(finished.begin(), finished.end());
    }
  }
  // Lowered only after the textures are stored, because the start-up routine takes it as leave to
  // start the next batch.
  m_bBusy = false;
  // Cleared so that the next start does not stop a finished routine.
  m_RenderRoutine = {};
  SetCameraObjectActive(false);
}

// Detaches the camera before releasing the target. Also runs with no target at all, as when the
// manager is destroyed between batches.
void cTextureGenerationManager::ReleaseTarget() {
  if (engine::Camera* camera = m_RenderCamera.get()) camera->SetTargetTexture(nullptr);
  if (m_RenderTarget) m_RenderTarget->Release();
  m_RenderTarget.reset();
}
