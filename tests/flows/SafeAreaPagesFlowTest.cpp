// The device's safe area reaches the pages: when the phone reports its insets (a notch, a
// home bar), the top bar's contents move down by the top one, the career map's bottom row up
// by the bottom one, and the HUD's move buttons in from every edge.
#include "support/GameHarness.h"

#include "core/app/ZelApp.h"
#include "engine/GameObject.h"
#include "engine/render/RectTransform.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cLevelManager.h"
#include "ui/safearea/cSafeRegionHelper.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using S = cGameManager::eState;
using P = cPage::ePage;

engine::RectTransform* Rect(P page, const std::string& path) {
  cPage* p = Main::UIManager->TryGetPage(page);
  engine::Transform* found = p ? p->gameObject().transform().GetChild(0)->Find(path) : nullptr;
  return found ? found->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

// The insets as the phone reports them: top, bottom, left, right in pixels.
void ReportInsets(GameHarness& game, const char* insets) {
  Main::ZelApp->OnMessage("onSafeAreaChanged", insets);
  game.Frames(2);
}

TEST(SafeAreaPagesFlow, ReportedInsetsMoveTheTopBarTheMapsBottomRowAndTheHudButtonsInside) {
  GameHarness game;
  ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN));
  Main::GameManager->StartState(S::LEVEL_SELECT);
  ASSERT_TRUE(game.RunUntil(
      [] { return GameHarness::PageIn(P::LEVEL_SELECT_SCREEN) && GameHarness::PageIn(P::TOP_BAR_SCREEN); }));
  engine::RectTransform* points = Rect(P::TOP_BAR_SCREEN, "SurgePoints");
  engine::RectTransform* home = Rect(P::LEVEL_SELECT_SCREEN, "HomeButton");
  engine::RectTransform* sponsors = Rect(P::LEVEL_SELECT_SCREEN, "SponsorsButton");
  ASSERT_TRUE(points && home && sponsors);
  ASSERT_TRUE(points->GetComponent<cSafeRegionHelper>() && home->GetComponent<cSafeRegionHelper>());
  const glm::vec2 pointsAt = points->anchoredPosition, homeAt = home->anchoredPosition;
  const glm::vec2 sponsorsAt = sponsors->anchoredPosition;

  // The 1280 x 720 screen is the canvas's own reference size: a pixel is a canvas unit.
  ReportInsets(game, "40,24,60,60");
  EXPECT_FLOAT_EQ(points->anchoredPosition.y, pointsAt.y - 40.0f);
  EXPECT_FLOAT_EQ(points->anchoredPosition.x, pointsAt.x);
  EXPECT_FLOAT_EQ(home->anchoredPosition.y, homeAt.y + 24.0f);
  EXPECT_FLOAT_EQ(sponsors->anchoredPosition.y, sponsorsAt.y + 24.0f);
  ReportInsets(game, "40,24,60,60");
  EXPECT_FLOAT_EQ(points->anchoredPosition.y, pointsAt.y - 40.0f) << "the same insets again move nothing";

  // A run: the move buttons' layout shrinks to the safe area, so JUKE keeps clear of the left
  // inset and the bottom one.
  ASSERT_TRUE(Main::LevelManager->SetLevel(2));
  Main::GameManager->StartState(S::LEVEL_LOADING);
  ASSERT_TRUE(game.RunUntil([] { return GameHarness::PageIn(P::GAMEPLAY_SCREEN); }, 1500));
  game.Frames(2);
  engine::RectTransform* juke = Rect(P::GAMEPLAY_SCREEN, "TiltLayout/JukeLButton");
  ASSERT_TRUE(juke);
  const engine::UIRect at = juke->canvasRect();
  EXPECT_NEAR(at.min.x, 32.0f + 60.0f, 0.5f);
  EXPECT_NEAR(at.min.y, 32.0f + 24.0f, 0.5f);
  ReportInsets(game, "0,0,0,0");
  EXPECT_NEAR(juke->canvasRect().min.x, 32.0f, 0.5f) << "and back when the insets go";
}

}  // namespace
