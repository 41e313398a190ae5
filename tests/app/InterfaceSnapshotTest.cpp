// Pictures of interface pieces in the running game, written the way --snapshot writes
// them: the generic popup over the title, and a scroll view whose rows a layout group
// stacks. Each is checked by the colours where its parts should be drawn.
#include "app/GameOptions.h"
#include "app/GameRunner.h"
#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "ui/cButton.h"
#include "engine/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/PngFile.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "ui/cUIManager.h"
#include "ui/popup/cGenericPopupScreen.h"
#include "support/Picture.h"
#include "support/TestTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kSnapshotFrame = 90;

// Runs the game headless to the title, lets `dress` add to it, lets `inspect` look at
// the game after the snapshot's frame, and reads the picture of frame kSnapshotFrame.
Picture SnapshotOfTheTitle(const std::string& file, const std::function<void()>& dress,
                           const std::function<void()>& inspect = {}) {
  GameOptions options;
  options.headless = true;
  options.dataDir = (std::filesystem::path(TestTempDir()) / "data").string();
  options.frames = kSnapshotFrame + 1;
  options.snapshots = {{kSnapshotFrame, file}};
  {
    GameRunner runner(options);
    if (!runner.Start()) return {};
    for (int i = 0; i < 60; ++i) runner.Step();
    EXPECT_EQ(Main::GameManager->m_State, cGameManager::eState::TITLE_SCREEN);
    dress();
    while (runner.framesRun() < kSnapshotFrame + 1 && runner.Step()) {
    }
    if (inspect) inspect();
  }
  return Picture::Read(file);
}

TEST(InterfaceSnapshot, ThePopupDrawsOverTheTitleBehindItsDarkenedBackdrop) {
  const std::string file = (std::filesystem::path(TestTempDir()) / "popup_over_title.png").string();
  const Picture picture = SnapshotOfTheTitle(file, [] {
    ASSERT_TRUE(Main::m_GenericPopupScreen);
    // The title's own green, without the moving stadium panoramas behind its panel.
    if (engine::GameObject* background = engine::GameObject::Find("ScrollyBackground")) background->SetActive(false);
    Main::m_GenericPopupScreen->SetupRateMe();
  });
  ASSERT_GT(picture.width, 0);
  ASSERT_EQ(picture.width * 9, picture.height * 16);
  // The popup's panel (820 x 460 in the middle), left of its text.
  EXPECT_TRUE(Near(picture.At(245, 360), 0x16, 0x21, 0x3A)) << "panel";
  // Outside the panel: the title's green, darkened by the backdrop.
  const engine::Color32 backdrop = picture.At(1150, 360);
  EXPECT_LT(backdrop.g, 0x6B) << "darker than the title's own green";
  EXPECT_GT(backdrop.g, backdrop.r) << "still the title's green";
}

TEST(InterfaceSnapshot, AScrollViewShowsTheRowsItsLayoutGroupStacked) {
  const std::string file = (std::filesystem::path(TestTempDir()) / "scroll_view.png").string();
  std::vector<engine::RectTransform*> rows;
  engine::ScrollRect* scroll = nullptr;
  const Picture picture = SnapshotOfTheTitle(file, [&] {
    engine::Transform* holder = Main::UIManager->m_UIHolder;
    ASSERT_NE(holder, nullptr);
    auto* view = engine::GameObject::Create("ScrollView", holder);
    auto* viewRect = view->AddComponent<engine::RectTransform>();
    viewRect->sizeDelta = {600, 400};
    auto* canvas = view->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 100;  // over the pages
    view->AddComponent<engine::Image>()->SetColor({0.1f, 0.1f, 0.1f, 1.0f});
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    auto* content = engine::GameObject::Create("Content", &view->transform());
    auto* contentRect = content->AddComponent<engine::RectTransform>();
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    contentRect->sizeDelta = {0, 0};
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 10;
    column->padding = {10, 10, 10, 10};
    column->childForceExpandHeight = false;
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = contentRect;
    for (int i = 0; i < 12; ++i) {
      auto* row = engine::GameObject::Create("Row" + std::to_string(i + 1), &content->transform());
      rows.push_back(row->AddComponent<engine::RectTransform>());
      row->AddComponent<engine::LayoutElement>()->preferredHeight = 60;
      row->AddComponent<engine::Image>()->SetColor(i % 2 ? engine::Color(0.95f, 0.65f, 0.1f, 1) : engine::Color(0.25f, 0.45f, 0.7f, 1));
      auto* label = engine::GameObject::Create("Label", &row->transform());
      label->AddComponent<engine::RectTransform>()->Fill();
      label->AddComponent<engine::Text>()->SetText("ROW " + std::to_string(i + 1));
    }
    scroll->SetVerticalNormalizedPosition(0.5f);
  }, [&] {
    ASSERT_EQ(rows.size(), 12u);
    // Stacked top to bottom, 70 units apart (60 high, 10 between).
    for (size_t i = 1; i < rows.size(); ++i)
      EXPECT_NEAR(rows[i - 1]->canvasRect().min.y - rows[i]->canvasRect().min.y, 70.0f, 0.5f) << i;
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-3f);
  });
  ASSERT_GT(picture.width, 0);
  // Both row colours show inside the view, one above the other, left of the labels.
  bool blue = false, orange = false;
  for (float y = 170; y < 550; y += 5) {
    const engine::Color32 c = picture.At(360, y);
    blue = blue || Near(c, 64, 115, 178, 20);
    orange = orange || Near(c, 242, 166, 26, 20);
  }
  EXPECT_TRUE(blue);
  EXPECT_TRUE(orange);
}

TEST(InterfaceSnapshot, TheSkillsPageDrawsEachSkillsBarsAndPrice) {
  const std::string file = (std::filesystem::path(TestTempDir()) / "skills.png").string();
  const Picture picture = SnapshotOfTheTitle(file, [] {
    auto* player = Main::SaveDataPlayer();
    player->SetSurgeModeTier(0);
    player->SetTruckTier(3);
    player->SetJumpTier(6);
    player->SetSurgePoints(40);
    cButton::PerformAction(cButton::eButton::SET_GAME_STATE, cGameManager::eState::TRAITS, "SkillsButton");
  });
  ASSERT_GT(picture.width, 0);
  // Cards at x 190, 490, 790, 1090; the bars' row 50 above each card's centre (y 380),
  // the first bar 105 left of it.
  const float barsY = 720.0f - (360.0f - 20.0f + 50.0f);
  EXPECT_TRUE(Near(picture.At(490 - 105, barsY), 0xE2, 0x4C, 0x3C)) << "the truck's first tier is lit";
  EXPECT_TRUE(Near(picture.At(490 + 105, barsY), 0x2A, 0x35, 0x50)) << "its sixth is not";
  EXPECT_TRUE(Near(picture.At(790 + 105, barsY), 0xFF, 0xD2, 0x4A)) << "the jump is maxed: gold";
  EXPECT_TRUE(Near(picture.At(190 - 105, barsY), 0x2A, 0x35, 0x50)) << "Surge mode at tier 0: none lit";
  // The locked spin shows no upgrade button: the card's own colour where it would be.
  EXPECT_TRUE(Near(picture.At(1090, 720.0f - (360.0f - 20.0f - 140.0f)), 0x22, 0x37, 0x5E));
}

}  // namespace
