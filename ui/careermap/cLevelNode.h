#pragma once
// One level on the career map: its open and locked looks, the level number (gold at
// three stars), up to three stars, the marker of a level played as the featured
// athlete, and the line to the next node with the particles that run along it.
#include "engine/Component.h"

#include <array>

namespace engine {
class Animation;
class Animator;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class cLevelSelectLineNode;
class cUIParticleSystem;

class cLevelNode : public engine::Component {
public:
  enum class eLineState { Empty = 0, Half = 1, Full = 2 };

  // Animator parameters shared with every pulsing button of the interface.
  static const int ANIM_CALL_TO_ACTION_BOOL;
  static const int ANIM_NORMAL_TRIGGER;
  // The node's reveal clip.
  static constexpr const char* kRevealClip = "Reveal";

  int m_Index = 0;
  engine::Transform* m_Root = nullptr;
  engine::GameObject* m_UnlockedHolder = nullptr;
  engine::GameObject* m_LockedHolder = nullptr;
  engine::Button* m_Button = nullptr;
  engine::Animator* m_ButtonAnimator = nullptr;
  engine::Text* m_LabelDefault = nullptr;
  engine::Text* m_LabelGold = nullptr;
  engine::GameObject* m_MiniNodeHolder = nullptr;
  engine::Image* m_MiniNodeImage = nullptr;
  std::array<engine::GameObject*, 3> m_StarsFull{};
  std::array<engine::GameObject*, 3> m_StarsEmpty{};
  engine::Image* m_UnlockLine = nullptr;
  engine::Image* m_BackgroundLine = nullptr;
  cLevelSelectLineNode* m_LineNode = nullptr;
  int m_nStarsRequiredToProgress = 0;
  eLineState m_LineState = eLineState::Empty;
  engine::Animation* m_Animation = nullptr;
  cUIParticleSystem* m_LineParticles = nullptr;

  // The unlock line's fill (clamped to 0..1); the background line shows the rest.
  void SetLineProgress(float progress);
  float LineProgress() const;
  // The pulse of the node's button, while the button is on screen.
  void SetCallToAction(bool bValue);

  // The reveal: the open look comes in over the locked one, which goes when the clip ends.
  void PlayReveal();
  // The reveal as it ends.
  void SampleRevealEnd();
  // Seconds the reveal clip lasts; 0 without one.
  float RevealLength() const;

  void Update() override;
  // Caught mid-reveal on the frontier: left open.
  void OnDisable() override;

private:
  bool m_bRevealing = false;
};
