#pragma once
// The HUD's two floating score popups. The gold one answers the moves past
// defenders and bonus obstacles, always counting the run's obstacle pass bonus; the
// red one answers obstacles, Surge knock-outs, zones and the touchdown with the
// event's points. Events that come while a popup is still coming in or pulsing add
// to it; otherwise it starts over. Its animator's fade-out turns it off again.
#include "engine/Component.h"
#include "engine/Object.h"
#include "run/flow/cGameModeManager.h"
#include "ui/IAwake.h"

#include <string>

namespace engine {
class Animator;
class Text;
}  // namespace engine

class cScoreGameplayPopup : public engine::Component, public IAwake {
public:
  enum class eCurrentScoreType : int { NONE = 0, RED = 1, GOLD = 2 };
  // Which popup answers a score type; NONE for the types that show nothing.
  static eCurrentScoreType PopupFor(cGameModeManager::eScoreType type);

  // The popup animators' controller and its state the events play.
  static constexpr const char* kAnimatorController = "ui/score_popup.json";
  static constexpr const char* kTransInState = "GameplayScoreTransIn";
  // The hooks the controller names, registered by name.
  static void RegisterHooks();

  void OnAwake() override;
  void OnEnable() override;

  void SetScoreType(cGameModeManager::eScoreType newType, int nScorePoint);
  void Reset();
  void SetRedScoreAnimation(bool state);
  void SetGoldScoreAnimation(bool state);
  void PlayAnimation(int points);
  void PulseAnimation(int points);
  void RestartAnimation(int points);
  void SetPulseTriggers() {}
  void ResetAnimations();
  void ResetScores();

  eCurrentScoreType eNewScoreType = eCurrentScoreType::NONE;
  eCurrentScoreType eLastScoreType = eCurrentScoreType::NONE;
  engine::Handle<engine::Animator> m_RedScore;
  engine::Handle<engine::Text> m_RedScoreText;
  int m_nLastRedScore = -1;
  int m_nRedScore = 0;
  engine::Handle<engine::Animator> m_GoldScore;
  engine::Handle<engine::Text> m_GoldScoreText;
  int m_nLastGoldScore = -1;
  int m_nGoldScore = 0;
  int m_nNumberOfActiveAnimations = 0;
  cGameModeManager::eScoreType m_CurrentScoreType = cGameModeManager::eScoreType::NOT_SET;

private:
  // Adds the event to its popup (from the start, or onto what it shows), plays it in
  // and writes its label.
  void Animate(int points, bool restart);
  static void SetPopup(engine::Animator* animator, engine::Text* label, int& lastWritten, bool on);
};

