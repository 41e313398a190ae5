#pragma once
// The skill info popup on the skills page: a locked skill says when it unlocks, an
// unlocked one what raising it does and what the next tier costs. It plays its in-clip
// when shown and hides itself when its out-clip has played.
#include "engine/Component.h"
#include "progression/eTrait.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Animation;
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine
class cTraitsUpgradeData;

class cTraitPupupWindow : public engine::Component {
public:
  static constexpr float kClipLength = 0.25f;  // seconds of each placeholder clip

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ShowLocked(eTrait trait);
  void ShowUnlocked(eTrait trait);
  void Hide(bool instantly);
  bool IsShown() const;

  // "SURGE MODE" for SURGE_MODE: the member name with blanks for underscores.
  static std::string TraitDisplayName(eTrait trait);
  // What raising the skill does.
  static const char* Description(eTrait trait);
  // "Skill maxed" below a price of 1, else "{0} surge point{1} to level up".
  static std::string NextTierLine(int cost);

  std::shared_ptr<cTraitsUpgradeData> m_TraitsUnlockData;
  engine::Text* m_TitleText = nullptr;
  engine::Animation* m_Animation = nullptr;
  std::string m_TransOut = "TransOut";
  std::string m_TransIn = "TransIn";
  engine::GameObject* m_LockedHolder = nullptr;
  engine::Text* m_LockedText = nullptr;
  engine::GameObject* m_UnlockedHolder = nullptr;
  engine::Text* m_SurgePointsToLevelUpText = nullptr;
  engine::Text* m_UnLockedText = nullptr;
  engine::Image* m_TraitIcon = nullptr;
  std::array<std::shared_ptr<engine::Sprite>, 4> m_TraitIcons{};  // by eTrait value
  float m_fTimer = 0.0f;

private:
  // Either form: on, the in-clip from its start, the skill's picture.
  void Show(eTrait trait);
};
