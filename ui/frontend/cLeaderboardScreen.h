#pragma once
// The league table shown before a level's result dialogue: the group and round in the
// header and up to four rows of the current level's table, the player's row marked.
#include "engine/Component.h"
#include "ui/frontend/cLeaderboardLayout.h"

#include <array>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class cLeaderboardScreen : public engine::Component {
public:
  class cEntryUiElement {
  public:
    engine::GameObject* m_Holder = nullptr;
    engine::Text* m_DisplayNameText = nullptr;
    engine::Text* m_PositionText = nullptr;
    engine::Text* m_ScoreText = nullptr;
    engine::GameObject* m_PlayerIndication = nullptr;
  };
  static constexpr int m_nMaxCount = 4;

  // The page's content came on: the current level's table.
  void OnEnable() override;
  void Setup(const cLeaderboardLayout& layout);

  // The header and the rows under a page's content, with this screen.
  static cLeaderboardScreen* Build(engine::GameObject& content);

  engine::Text* m_GroupHeader = nullptr;
  std::array<cEntryUiElement, m_nMaxCount> m_UiEntries;
  engine::GameObject* m_VFXHolder = nullptr;
};
