#pragma once
// What the results, game-over and level-up pages build and do alike: their widgets
// (placed and dressed by the page art), the frozen background, the menu buttons, and
// the run's pages they keep down while they are up.
#include "ui/PageBuilder.h"
#include "ui/cButton.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace engine

namespace ResultPageParts {
using PageBuilder::AddWidget;
// Unlike most pages' labels and images, these take the taps that land on them.
engine::Text* AddText(engine::Transform& parent, const char* name);
engine::Image* AddImage(engine::Transform& parent, const char* name);
// The page's frozen game view and a shade over it, behind everything else the page
// shows (add them first); the view is hidden until drawn.
engine::RawImage* AddBackground(engine::Transform& parent);
// A menu button the page reaches by its id; the art labels it.
engine::Button* AddMenuButton(engine::Transform& parent, const char* name, cButton::eButton id);
// CONTINUE, the results' way on to the career map, which the back key presses too.
engine::Button* AddContinueButton(engine::Transform& parent);
// The score of the run shown, to Me's "Main" leaderboard (and the game service's).
void SubmitRunScore(int score);
// The replay and tap-to-skip pages of the run stay down under a results page.
void HideRunPages();
}  // namespace ResultPageParts
