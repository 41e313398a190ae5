#pragma once
// The career map's level panel: the chosen level's number, stars, high score and the
// score of its next star, with Play and a way back. It slides in for a node and out
// when hidden or when the strip scrolls.
#include "engine/Component.h"
#include "ui/IAwake.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {
class Animation;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class cLevelSelectSidePanel : public engine::Component, public IAwake {
public:
  static constexpr const char* kTransInClip = "TransIn";
  static constexpr const char* kTransOutClip = "TransOut";

  engine::RectTransform* m_RectTransform = nullptr;
  glm::vec2 m_ShownPosition{0.0f};
  int m_nCurrenNodeIndex = -1;
  engine::Animation* m_Animation = nullptr;
  engine::GameObject* m_VFXHolder = nullptr;
  engine::Text* m_HeaderText = nullptr;
  engine::Text* m_HeaderGoldText = nullptr;
  engine::Text* m_ScoreText = nullptr;
  engine::Text* m_NextStarText = nullptr;
  std::vector<engine::GameObject*> m_StarObjects;
  float m_fTimer = 0.0f;

  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Show(int iNodeIndex);
  void Hide(bool instantly);
  void Play();
  void OnHidePanelButtonPressed() { Hide(false); }
  int GetCurrentNodeIndex() const { return m_nCurrenNodeIndex; }
  bool IsAnimPlaying() const;

private:
  void PlayClip(const char* clip);
};
