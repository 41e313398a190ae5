#pragma once
// The in-game HUD's page component: which control layout shows (tilt or touch),
// which move buttons the player has earned, the Surge-mode bar that drains while
// Surge mode lasts, and the tutorial highlights the dialogue puts on single
// controls. The run drives it through the registry; it never changes game state.
#include "engine/Component.h"
#include "ui/IAwake.h"
#include "ui/dialogue/cFtueDialogue.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace engine {
class Animation;
class GameObject;
class ParticleSystem;
class RectTransform;
}  // namespace engine
class cScoreGameplayPopup;

class cGameplayScreen : public engine::Component, public IAwake {
public:
  // Which move buttons a player has: the skills he holds (tier 0 or more), the
  // sprint and juke controls from their unlock levels (1-based level numbers) on.
  struct sMoveButtons {
    bool jump = false, truck = false, spin = false, sprint = false, juke = false, showboat = false, surge = false;
    bool operator==(const sMoveButtons&) const = default;
  };
  struct sPlayerProgress {
    int jumpTier = -1, truckTier = -1, spinTier = -1, surgeTier = -1;
    int unlockedLevelIndex = 0;
    int starsOfSprintUnlockLevel = 0;  // stored stars of the level whose index is the sprint unlock level
    int starsOfJukeUnlockLevel = 0;
    int currentLevelIndex = 0;
  };
  static sMoveButtons MoveButtonsFor(const sPlayerProgress& progress, int sprintUnlockLevel, int jukeUnlockLevel);

  void OnAwake() override;
  void OnEnable() override;
  void Update() override;

  void ShowSurgeModeBar();
  void HideSurgeModeBar();
  void UpdateSurgeModeBarParticles(float fInterp);
  void ShowFTUEButtons(eFTUEButton button);
  void HideFTUEButtons();
  cScoreGameplayPopup* m_ScorePopup() const;

  // Surge-mode bar
  engine::GameObject* m_SurgeModeBarObject = nullptr;
  engine::Animation* m_SurgeModeAnimation = nullptr;
  std::string m_SurgeModeTransIn = "SurgeModeTransIn";
  std::string m_SurgeModeTransOut = "SurgeModeTransOut";
  engine::RectTransform* m_SurgeModeBar = nullptr;
  float m_fSurgeModeBarWidth = 0.0f;
  float m_fSurgeModeOutTimer = 0.0f;
  static constexpr float kSurgeModeBarMinWidth = 50.0f;
  // Surge-bar particles
  engine::ParticleSystem* m_SurgeModeBarOrbs = nullptr;
  engine::ParticleSystem* m_SurgeModeBarGlints = nullptr;
  engine::RectTransform* m_SurgeModeBarGlintsTx = nullptr;
  float m_SurgeModeBarOrbSizeMax = 6.4f;
  float m_SurgeModeBarGlintTxScaleMax = 8.0f;
  glm::vec2 m_SurgeModeBarGlintTxPosLerp{1000.0f, 40.0f};
  glm::vec2 m_SurgeModeBarGlintLifetimeVelA{1.0f, 0.2f};
  // Layouts
  engine::GameObject* m_TouchLayout = nullptr;
  engine::GameObject* m_TiltLayout = nullptr;
  bool m_bUseTouchLayout = true;
  // Move buttons and the highlight copies drawn over them in a tutorial
  engine::GameObject* m_JumpButton = nullptr;
  engine::GameObject* m_TruckButton = nullptr;
  engine::GameObject* m_SprintButton = nullptr;
  engine::GameObject* m_SpinLButton = nullptr;
  engine::GameObject* m_SpinRButton = nullptr;
  engine::GameObject* m_JukeLButton = nullptr;
  engine::GameObject* m_JukeRButton = nullptr;
  engine::GameObject* m_ShowboatButton = nullptr;
  engine::GameObject* m_SurgeButton = nullptr;
  engine::GameObject* m_FakeTruckButton = nullptr;
  engine::GameObject* m_FakeSprintButton = nullptr;
  engine::GameObject* m_FakeSpinLButton = nullptr;
  engine::GameObject* m_FakeSpinRButton = nullptr;
  engine::GameObject* m_FakeJukeLButton = nullptr;
  engine::GameObject* m_FakeJukeRButton = nullptr;
  // Tutorial highlights
  engine::Animation* m_FTUEJumpAnim = nullptr;
  engine::Animation* m_FTUETruckAnim = nullptr;
  engine::Animation* m_FTUESprintAnim = nullptr;
  engine::Animation* m_FTUESpinLAnim = nullptr;
  engine::Animation* m_FTUESpinRAnim = nullptr;
  engine::Animation* m_FTUEJukeLAnim = nullptr;
  engine::Animation* m_FTUEJukeRAnim = nullptr;
  engine::Animation* m_FTUETiltAnim = nullptr;
  engine::Animation* m_FTUETimerAnim = nullptr;
  float m_FTUEPulseTime = 1.5f;
  std::vector<engine::Animation*> m_FTUEAnims;
  std::vector<engine::Animation*> m_CurrentAnimations;
  float m_AnimationTimer = 0.0f;
  bool m_bShowHideAnimObjects = false;

private:
  void SetSurgeModeBarWidth(float width);
  void PlaySurgeModeClip(const std::string& clip);
};
