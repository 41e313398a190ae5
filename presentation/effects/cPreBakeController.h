#pragma once
// An authoring aid for light baking: the lists of objects that cast and receive
// shadows, only receive them, or do neither, read by the editor's baking tool. The
// game never calls it.
#include "engine/Component.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

class cPreBakeController : public engine::Component {
public:
  enum class State : int { Ready = 0, NotReady = 1, Partial = 2 };

  void SetupForBaking() { m_eState = State::Ready; }
  void ClearForGame() { m_eState = State::NotReady; }
  // Destroys every child object of its own.
  void DeleteChildObjects();

  State m_eState = State::NotReady;
  std::vector<engine::Transform*> m_EnableCastAndRecieve;
  std::vector<engine::Transform*> m_EnableRecievingOnly;
  std::vector<engine::Transform*> m_DisableShadowCastingAndRecieving;
  std::vector<std::string> m_BakeTemplates;  // objects made for the bake
};
