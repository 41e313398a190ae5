#pragma once
// Builds the in-game HUD under a page's content: the 3-2-1 countdown, the pause
// button, the score and time, the Surge-mode bar, the score popups, the two control
// layouts with the move buttons wired to their handlers, and a tutorial highlight
// on each control. The page art (ui/page_art.json) places and colours them.
namespace engine {
class GameObject;
}
class cGameplayScreen;

class cGameplayScreenBuilder {
public:
  static cGameplayScreen* Build(engine::GameObject& content);
};
