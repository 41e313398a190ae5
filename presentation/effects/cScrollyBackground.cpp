/*
 * Builds a quad that shows two layers of a strip texture and drives them through material
 * properties. OnAwake sets up the mesh, the window's width and the first two strips; Update then
 * hands the frame time to Step, which advances both pans, runs StepLayer for each layer and gives
 * the fades and offsets to the renderer in a property block. Each layer's state depends on the
 * other's remaining time, which is how they take turns. OnDisable resets both for the next
 * showing.
 */
#include "presentation/effects/cScrollyBackground.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/effects/ScrollyBackgroundArt.h"

#include <algorithm>

namespace {
cQualityManager::eQuality CurrentQuality() {
  return Main::QualityManager ? Main::QualityManager->GetQualityLevel() : cQualityManager::eQuality::HIGH;
}
}  // namespace

int cScrollyBackground::RandomSlot(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_Random); }

// Draws from one slot fewer and steps over the taken one: with 1 taken, draws of 0, 1 and 2 give
// slots 0, 2 and 3.
int cScrollyBackground::OtherSlot(int taken) {
  const int slot = RandomSlot(kStrips - 1);
  return slot >= taken ? slot + 1 : slot;
}

void cScrollyBackground::OnAwake() {
  m_BGMesh = std::make_shared<engine::Mesh>();
  m_BGMesh->SetVertices({{1, 1, 1}, {1, -1, 1}, {-1, 1, 1}, {-1, -1, 1}});
  m_BGMesh->SetTriangles(std::vector<int>{0, 1, 2, 2, 1, 3});
  m_BGMesh->RecalculateNormals();
  // The window onto a strip is as wide as the screen is in strip heights.
  float aspect = 16.0f / 9.0f;
  if (const cQualityManager* quality = Main::QualityManager.get();
      quality && quality->m_NativeResolution.height > 0)
    aspect = static_cast<float>(quality->m_NativeResolution.width) / static_cast<float>(quality->m_NativeResolution.height);
  // At 16:9 the window is 1.78 * 0.25 = 0.444 wide, so the pan can run from 0 to 0.556 before the
  // window's right edge reaches the end of the texture.
  m_UWidth = aspect * kStripHeight;
  m_UMax = 1.0f - m_UWidth;
  const float top = kStripHeight - kInset;
  // The UVs must follow the vertex order: top right, bottom right, top left, bottom left.
  m_BGMesh->SetUVs({{m_UWidth - kInset, top}, {m_UWidth - kInset, kInset}, {kInset, top}, {kInset, kInset}});
  // The shader puts the quad over the whole screen, wherever its object is: no camera
  // may leave it out by where the object stands.
  m_BGMesh->SetBounds({glm::vec3(0.0f), glm::vec3(1.0e6f)});
  m_LayerASlot = RandomSlot(kStrips);
  m_LayerBSlot = OtherSlot(m_LayerASlot);
  m_LayerPan.y = m_LayerASlot * kStripHeight;
  m_LayerPan.w = m_LayerBSlot * kStripHeight;
  m_MeshRenderer = gameObject().GetComponent<engine::MeshRenderer>();
  if (!m_MeshRenderer) m_MeshRenderer = gameObject().AddComponent<engine::MeshRenderer>();
  m_MeshFilter = gameObject().GetComponent<engine::MeshFilter>();
  if (!m_MeshFilter) m_MeshFilter = gameObject().AddComponent<engine::MeshFilter>();
  m_MeshFilter->SetSharedMesh(m_BGMesh);
  m_MeshRenderer->SetSharedMaterial(m_AlphaMaterial);
  m_CurrMtl = m_AlphaMaterial;
  if (engine::Transform* parent = transform().parent())
    m_ParentCanvas = parent->gameObject().GetComponent<engine::CanvasGroup>();
}

void cScrollyBackground::Start() { m_eCurrentQualitySettings = CurrentQuality(); }

void cScrollyBackground::Update() { Step(engine::Time::deltaTime()); }

void cScrollyBackground::OnDisable() {
  // Shown again, it starts afresh on new strips with its first layer half in.
  m_LayerASlot = RandomSlot(kStrips);
  m_LayerBSlot = OtherSlot(m_LayerASlot);
  m_LayerPan.y = m_LayerASlot * kStripHeight;
  m_LayerPan.w = m_LayerBSlot * kStripHeight;
  m_StateA = eState::FADE_IN_AND_SCROLL;
  m_StateB = eState::IDLE;
  m_PanAX = m_PanBX = 0.0f;
  m_LayerAFade = m_ReappearStartFade;
  m_LayerBFade = 0.0f;
}

// Moves one layer on by a frame; the references let the same code serve A and B. `left` and
// `otherLeft` are the seconds of pan remaining for this layer and for the other.
void cScrollyBackground::StepLayer(eState& state, float& fade, float& pan, int& slot, int otherSlot,
                                   float& stripOffset, float left, float otherLeft, float fadeStep) {
  switch (state) {
    case eState::FADE_OUT:
      fade -= fadeStep;
      if (fade <= 0.0f) {
        state = eState::IDLE;
        // The strip changes only once the fade has run out, and avoids the one the other layer is
        // on.
        slot = OtherSlot(otherSlot);
        stripOffset = slot * kStripHeight;
      }
      break;
    case eState::FADE_IN_AND_SCROLL:
      fade = std::min(fade + fadeStep, 1.0f);
      // With a 10 second scroll and a 2 second fade, the fade-out begins after 8 seconds and, from
      // full, ends about when the pan does.
      if (left <= m_FadeTime) {
        state = eState::FADE_OUT;
        fade -= fadeStep;
      }
      break;
    case eState::IDLE:
      pan = 0.0f;
      fade = 0.0f;
      break;
  }
  // Checked after the switch, so an idle layer has its pan and fade zeroed before it starts.
  if (otherLeft <= m_FadeOverlap) state = eState::FADE_IN_AND_SCROLL;
}

void cScrollyBackground::Step(float deltaTime) {
  m_eCurrentQualitySettings = CurrentQuality();
  const float alpha = m_ParentCanvas ? m_ParentCanvas->alpha : 1.0f;
  // The fading canvas would take the alpha material; only the opaque one is drawn.
  m_CurrMtl = alpha < 1.0f ? m_AlphaMaterial : m_Material;
  engine::MaterialPropertyBlock block;
  if (m_MeshRenderer) {
    m_MeshRenderer->SetSharedMaterial(m_Material);
    m_MeshRenderer->GetPropertyBlock(block);
  }
  // Guards the divisions below. m_UMax falls to zero or less when the screen is at least four
  // times as wide as it is high, which leaves no room to pan.
  if (m_ScrollTime <= 0.0f || m_FadeTime <= 0.0f || m_UMax <= 0.0f) return;
  const float speed = m_UMax / m_ScrollTime;
  m_PanAX += speed * deltaTime;
  m_PanBX += speed * deltaTime;
  const float fadeStep = deltaTime / m_FadeTime;
  // Both times are taken before either layer steps, because StepLayer may zero A's pan and B must
  // still see how far A had got.
  const float leftA = (m_UMax - m_PanAX) / speed;
  const float leftB = (m_UMax - m_PanBX) / speed;
  StepLayer(m_StateA, m_LayerAFade, m_PanAX, m_LayerASlot, m_LayerBSlot, m_LayerPan.y, leftA, leftB, fadeStep);
  StepLayer(m_StateB, m_LayerBFade, m_PanBX, m_LayerBSlot, m_LayerASlot, m_LayerPan.w, leftB, leftA, fadeStep);
  // An idle layer's pan is zeroed each frame, so its time does not run down; with both idle,
  // neither would wake the other.
  if (m_StateA == eState::IDLE && m_StateB == eState::IDLE) m_StateA = eState::FADE_IN_AND_SCROLL;
  // Reversal mirrors only the pan that is shown; the timing above runs on the unreversed one.
  m_LayerPan.x = m_ReverseDirection ? m_UMax - m_PanAX : m_PanAX;
  m_LayerPan.z = m_ReverseDirection ? m_UMax - m_PanBX : m_PanBX;
  block.SetFloat("_LayerAFade", m_LayerAFade);
  block.SetFloat("_LayerBFade", m_LayerBFade);
  block.SetVector("_LayerPanAXY_BXY", m_LayerPan);
  block.SetFloat("_VignetteStrength", m_VignetteStrength);
  if (alpha < 1.0f) block.SetFloat("_ScreenFade", alpha);
  if (m_MeshRenderer) m_MeshRenderer->SetPropertyBlock(block);
}

cScrollyBackground* cScrollyBackground::Build(engine::Transform& page) {
  auto* object = engine::GameObject::Create("ScrollyBackground", &page);
  object->SetLayer(engine::LayerMask::NameToLayer("UI"));
  auto* background = object->AddComponent<cScrollyBackground>();
  background->m_Material = ScrollyBackgroundArt::MakeMaterial(false);
  background->m_AlphaMaterial = ScrollyBackgroundArt::MakeMaterial(true);
  return background;
}
