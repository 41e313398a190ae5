#pragma once
// A row of locker-key icons, one lit per key held (at most three), with a burst on each
// place that changed. Its static operations are the one way the game grants and takes
// keys, so the cap of three holds everywhere.
#include "engine/Component.h"

#include <string>
#include <vector>

namespace engine {
class Animation;
class GameObject;
class ParticleSystem;
}  // namespace engine

class cTapesDisplay : public engine::Component {
public:
  static constexpr int kMaxKeys = 3;
  static constexpr const char* kKeyDisplayOnClip = "KeyDisplayOn";

  void OnEnable() override;

  void Refresh(bool showEffect);
  void ShowEffect(int key);
  int IconActiveCount() const;
  int IconInactiveCount() const { return static_cast<int>(m_Icons.size()) - IconActiveCount(); }
  void SetNoEffect(bool noEffect) { m_NoEffect = noEffect; }

  static int GetLockerKeysCollected();
  // Up to the cap; nothing for an amount of 0 or less.
  static void IncreaseLockerKeysCollected(const std::string& reason, int nAmount, bool bSilent);
  // Takes the amount asked, never below 0.
  static void DecreaseLockerKeysCollected(const std::string& reason, int nAmount, bool bSilent);
  static void ResetLockerKeysCollected(const std::string& reason, bool bSilent);
  static void SetLockerKeysCollected(const std::string& reason, int nNewAmount, bool bSilent);

  std::vector<engine::GameObject*> m_Icons;
  std::vector<engine::ParticleSystem*> m_Effects;
  engine::Animation* m_Animation = nullptr;
  int m_CurrentAmount = 0;
  bool m_NoEffect = false;
};
