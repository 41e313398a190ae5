#pragma once
// The menus' moving background: two layers, each showing a window of one strip of a
// four-strip texture, pan across it and cross-fade, the next layer on another strip
// starting just before the current one ends.
#include "engine/Clock.h"
#include "engine/Component.h"
#include "presentation/quality/cQualityManager.h"
#include "ui/IAwake.h"

#include <glm/glm.hpp>

#include <memory>
#include <random>

namespace engine {
class CanvasGroup;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace engine

class cScrollyBackground : public engine::Component, public IAwake {
public:
  enum class eState : int { IDLE = 0, FADE_IN_AND_SCROLL = 1, FADE_OUT = 2 };
  static constexpr int kStrips = 4;
  static constexpr float kStripHeight = 1.0f / kStrips;
  static constexpr float kInset = 1.0f / 1024.0f;  // against bleeding from the next strip

  void OnAwake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  // One frame of the scroll and the cross-fade, `deltaTime` seconds long.
  void Step(float deltaTime);
  // A strip other than `taken`, uniform over the other three.
  int OtherSlot(int taken);
  // The background with its materials, on a page's content (whose canvas group it reads).
  static cScrollyBackground* Build(engine::Transform& page);

  float m_ScrollTime = 10.0f;
  float m_FadeTime = 2.0f;
  float m_FadeOverlap = 0.1f;
  float m_VignetteStrength = 0.3f;
  bool m_ReverseDirection = true;
  float m_ReappearStartFade = 0.5f;
  std::shared_ptr<engine::Material> m_Material;
  std::shared_ptr<engine::Material> m_AlphaMaterial;
  std::shared_ptr<engine::Material> m_CurrMtl;
  std::shared_ptr<engine::Mesh> m_BGMesh;
  float m_UWidth = 1.0f;
  float m_UMax = 0.0f;
  engine::MeshFilter* m_MeshFilter = nullptr;
  engine::MeshRenderer* m_MeshRenderer = nullptr;
  engine::CanvasGroup* m_ParentCanvas = nullptr;
  glm::vec4 m_LayerPan{0.0f};  // A's pan, A's strip offset, B's pan, B's strip offset
  float m_LayerAFade = 0.0f;
  float m_LayerBFade = 0.0f;
  eState m_StateA = eState::FADE_IN_AND_SCROLL;
  eState m_StateB = eState::IDLE;
  int m_LayerASlot = 0;
  int m_LayerBSlot = 1;
  float m_PanAX = 0.0f;
  float m_PanBX = 0.0f;
  cQualityManager::eQuality m_eCurrentQualitySettings = cQualityManager::eQuality::HIGH;

private:
  // Its own draws: the strips it shows take nothing from the game's random sequence.
  int RandomSlot(int count);
  std::mt19937 m_Random{static_cast<unsigned>(engine::Clock::Millisecond())};
  void StepLayer(eState& state, float& fade, float& pan, int& slot, int otherSlot, float& stripOffset, float left,
                 float otherLeft, float fadeStep);
};
