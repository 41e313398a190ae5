#pragma once
// The level-loading page: the control hints of the moves the player has reached so
// far in the career, and a tip drawn from the tips list without repeats.
#include "engine/Component.h"
#include "ui/widgets/cStringCollection.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class cLevelLoadingScreen : public engine::Component {
public:
  // The unlocked level index from which each move's hints show.
  static constexpr int kSprintFrom = 1, kJukeFrom = 3, kTruckFrom = 11, kJumpFrom = 21, kSpinFrom = 36;
  static constexpr const char* kTipsCollection = "level_loading_tips";

  void Awake() override;
  // The page's content came on.
  void OnEnable() override;

  // Each object is on exactly when the player's unlocked level index is at least `iUnlockLevel`.
  static void SetActive(const std::vector<engine::GameObject*>& objects, int iUnlockLevel);

  // The hint cards and the tip label under a page's content, with this screen.
  static cLevelLoadingScreen* Build(engine::GameObject& content);

  std::vector<engine::GameObject*> m_SprintButtons;
  std::vector<engine::GameObject*> m_JukeButtons;
  std::vector<engine::GameObject*> m_TruckButtons;
  std::vector<engine::GameObject*> m_JumpButtons;
  std::vector<engine::GameObject*> m_SpinButtons;
  engine::Text* m_Tips = nullptr;
  cStringCollection m_TipsStringCollection;
};
