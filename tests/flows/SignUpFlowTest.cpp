#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "presentation/quality/cQualityManager.h"
#include "run/level/cLevelManager.h"
#include "ui/cButton.h"
#include "ui/cUIManager.h"
#include "ui/popup/cGenericPopupScreen.h"
#include "ui/signup/cCharacterPreview.h"
#include "ui/signup/cCharacterSelectScreen.h"
#include "ui/signup/cUniformSelector.h"
#include "ui/topbar/cCollectableUiObjectAnimation.h"
#include "ui/topbar/cTopBarScreen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using S = cGameManager::eState;
using P = cPage::ePage;

// The title, then the sign-up page; the name is typed on its keyboard.
const char* kSignUpScript = R"(# title -> sign-up; the name field opens the keyboard and a name is typed
{"frame": 60, "kind": "button", "button": "SET_GAME_STATE", "state": "CHARACTER_SELECT"}
{"frame": 100, "kind": "button", "button": "CHARACTER_SELECT_SHOW_KEYBOARD"}
{"frame": 110, "kind": "text", "text": "Joe <Montana>"}
{"frame": 112, "kind": "text", "done": true}
)";

engine::Transform& Content(P page) { return Main::UIManager->TryGetPage(page)->m_PageObject->transform(); }

// Where a finger touches the middle of an element: the canvas is drawn at the render
// size, the touches come in the device's pixels.
glm::vec2 Centre(P page, const std::string& path) {
  const auto* rect = Content(page).Find(path)->gameObject().GetComponent<engine::RectTransform>();
  const float scale = rect->GetComponentInParent<engine::Canvas>()->scaleFactor();
  const engine::UIRect r = rect->canvasRect();
  const glm::vec2 target(engine::GraphicsDevice::screenWidth(), engine::GraphicsDevice::screenHeight());
  return (r.min + r.size * 0.5f) * scale * glm::vec2(engine::Input::screenSize()) / target;
}

// A finger down on the element and up again `frames` later, as the player taps it.
void Tap(GameHarness& game, P page, const std::string& path, int frames = 1) {
  engine::Input* input = engine::Input::Instance();
  const glm::vec2 at = Centre(page, path);
  input->PushTouch(0, engine::TouchPhase::Began, at, engine::Time::unscaledTimeAsDouble());
  game.Frames(frames);
  input->PushTouch(0, engine::TouchPhase::Ended, at, engine::Time::unscaledTimeAsDouble());
  game.Frames(2);
}

bool PageIn(P page) {
  const cPage* p = Main::UIManager ? Main::UIManager->TryGetPage(page) : nullptr;
  return p && p->IsPageActive() && !p->IsInTransition();
}

TEST(SignUpFlow, ANewPlayerSignsUpBuysAKitWithSurgePointsAndStartsTheFirstLevelInIt) {
  std::string dataDir;
  int team = -1, boughtTeam = -1;
  {
    GameHarness game(kSignUpScript);
    ASSERT_TRUE(game.started);
    dataDir = game.dataDir();
    // On the title the top bar shows the scrolling title band and no home button.
    ASSERT_TRUE(game.RunUntil([] { return PageIn(P::TITLE_SCREEN) && PageIn(P::TOP_BAR_SCREEN); }, 60));
    EXPECT_TRUE(Main::m_TopBarScreen->m_TextScrollMask->activeSelf());
    EXPECT_FALSE(Main::m_TopBarScreen->IsHomeButtonActive());
    EXPECT_EQ(Main::m_TopBarScreen->m_GameStateTopText->text(), "MAIN MENU");
    ASSERT_TRUE(game.ReachState(S::CHARACTER_SELECT, 200));
    ASSERT_TRUE(game.RunUntil([] { return engine::Time::frameCount() > 115; }));
    cCharacterSelectScreen* signUp = Main::m_CharacterSelectScreen.get();
    ASSERT_NE(signUp, nullptr);
    EXPECT_EQ(signUp->m_Name, "Joe Montana") << "the less-than and greater-than signs are dropped";
    EXPECT_TRUE(signUp->CanSign());
    EXPECT_FALSE(Main::UIManager->IsPageActive(P::TOP_BAR_SCREEN)) << "the sign-up page takes the whole screen";

    // The number arrows, one tap a step, the shorter way round to 7.
    for (int taps = 0; signUp->m_nTeamNumber != 7 && taps < 60; ++taps) {
      const int up = (7 - signUp->m_nTeamNumber + 99) % 99;
      Tap(game, P::CHARACTER_SELECT_SCREEN, up <= 49 ? "NumberField/RightArrow" : "NumberField/LeftArrow");
    }
    ASSERT_EQ(signUp->m_nTeamNumber, 7);
    EXPECT_EQ(Content(P::CHARACTER_SELECT_SCREEN).Find("NumberField/Number")->gameObject().GetComponent<engine::Text>()->text(), "07");
    Tap(game, P::CHARACTER_SELECT_SCREEN, "TeamField/RightArrow");
    team = signUp->m_nTeamIconIndex;

    Tap(game, P::CHARACTER_SELECT_SCREEN, "SignButton");
    ASSERT_TRUE(game.ReachState(S::LEVEL_SELECT, 200));
    const auto* record = Main::SaveDataPlayer();
    EXPECT_TRUE(record->GetIsPlayerCreated());
    EXPECT_TRUE(record->GetTeamUnlocked(team)) << "signing gives the team's kit";

    // The top bar over the career map shows who signed.
    ASSERT_TRUE(game.RunUntil([] { return PageIn(P::TOP_BAR_SCREEN) && PageIn(P::LEVEL_SELECT_SCREEN); }, 120));
    cTopBarScreen* bar = Main::m_TopBarScreen.get();
    EXPECT_EQ(bar->m_PlayerName->text(), "Joe Montana");
    EXPECT_EQ(bar->m_TeamNumberText->text(), "#07");
    EXPECT_TRUE(bar->IsHomeButtonActive());
    EXPECT_EQ(bar->m_GameStateIndentedText->text(), "CAREER");

    // Showing a page that is up still sets the bar: a stage title, and no home button
    // while the skill tutorial holds the player.
    cPage* map = Main::UIManager->TryGetPage(P::LEVEL_SELECT_SCREEN);
    const std::string mapTitle = map->m_TopBarTextMessage;
    map->m_TopBarTextMessage = "STAGE [stage]";
    ASSERT_TRUE(Main::LevelManager->SetLevel(4));
    Main::GameManager->m_bTraitUpgradeFTUEActive = true;
    Main::UIManager->ShowPage(P::LEVEL_SELECT_SCREEN);
    EXPECT_EQ(bar->m_GameStateText->text(), "STAGE 5");
    EXPECT_FALSE(bar->IsHomeButtonActive());
    Main::GameManager->m_bTraitUpgradeFTUEActive = false;
    map->m_TopBarTextMessage = mapTitle;
    Main::UIManager->ShowPage(P::LEVEL_SELECT_SCREEN);
    EXPECT_TRUE(bar->IsHomeButtonActive());
    EXPECT_EQ(bar->m_GameStateIndentedText->text(), "CAREER");

    // A reward's Surge points fly to the counter: enough for the next locked kit.
    const int locked = (team + 1) % cCharacterPreview::TeamCount();
    const int price = cCharacterPreview::Team(locked)->m_TeamPrice;
    bar->AddSurgePoints(price + 3, true);
    EXPECT_GT(bar->m_SurgePointCollectionAnim->GetActiveParticleCount(), 0);

    cButton::PerformAction(cButton::eButton::SET_GAME_STATE, S::TRAITS, "test");
    ASSERT_TRUE(game.RunUntil([] { return PageIn(P::TRAITS_SCREEN); }, 120));
    EXPECT_EQ(bar->m_GameStateIndentedText->text(), "SKILLS");
    cUniformSelector* kits = Main::m_TraitUniformSelector.get();
    EXPECT_EQ(kits->m_nSelectedTeamIndex, team);
    Tap(game, P::TRAITS_SCREEN, "UniformSelector/RightArrow");
    ASSERT_EQ(kits->m_nSelectedTeamIndex, locked);
    EXPECT_TRUE(kits->m_LockedHolder->activeSelf());
    Tap(game, P::TRAITS_SCREEN, "UniformSelector/Locked/BuyButton");
    ASSERT_TRUE(game.RunUntil([] { return PageIn(P::RATE_ME_SCREEN); }, 120));
    EXPECT_EQ(Main::m_GenericPopupScreen->m_State, cGenericPopupScreen::eState::KitPurchase);
    Tap(game, P::RATE_ME_SCREEN, "YesButton");
    EXPECT_TRUE(Main::SaveDataPlayer()->GetTeamUnlocked(locked));
    EXPECT_EQ(Main::SaveDataPlayer()->GetSurgePoints(), 3);
    EXPECT_EQ(bar->m_SurgePointText->text(), "3");
    boughtTeam = locked;

    // Leaving the selector on the bought kit puts it on; then the first level.
    cButton::PerformAction(cButton::eButton::SET_GAME_STATE, S::LEVEL_SELECT, "test");
    ASSERT_TRUE(game.RunUntil([] { return !Main::UIManager->IsPageActive(P::TRAITS_SCREEN); }, 120));
    EXPECT_EQ(Main::SaveDataPlayer()->GetPlayerTeam(), boughtTeam);
    ASSERT_TRUE(Main::LevelManager->SetLevel(0));
    cButton::PerformAction(cButton::eButton::SET_GAME_STATE, S::LEVEL_LOADING, "test");
    EXPECT_FALSE(bar->IsHomeButtonActive()) << "no way home while a level loads";
    ASSERT_TRUE(game.ReachState(S::PLAYING, 600));
    game.Frames(5);

    bool freeKit = false, bought = false;
    for (const auto& l : game.Lines("analytics")) {
      freeKit |= l["call"] == "LogFreeKit" && l["kit"] == cCharacterPreview::Team(team)->m_DisplayName;
      bought |= l["call"] == "LogKitPurchase" && l["kit"] == cCharacterPreview::Team(locked)->m_DisplayName && l["cost"] == price;
    }
    EXPECT_TRUE(freeKit);
    EXPECT_TRUE(bought);
  }

  // What was saved comes back on the next launch.
  GameHarness again("", dataDir);
  ASSERT_TRUE(again.started);
  ASSERT_TRUE(again.RunUntil([] { return Main::GameManager && Main::GameManager->m_State != S::LOADING; }));
  const auto* record = Main::SaveDataPlayer();
  EXPECT_EQ(record->GetPlayerName(), "Joe Montana");
  EXPECT_EQ(record->GetPlayerNumber(), 7);
  EXPECT_EQ(record->GetPlayerTeam(), boughtTeam);
  EXPECT_TRUE(record->GetTeamUnlocked(team));
  EXPECT_TRUE(record->GetTeamUnlocked(boughtTeam));
  EXPECT_TRUE(record->GetIsPlayerCreated());
}

// The previews' figures stay on screen: the sign-up page's and the kit strip's, read off
// the drawn screen every sixth of a second for two seconds, at the lowest and the highest
// quality. Each shows a figure over most of its rectangle's height, in a texture as big
// as the rectangle is on the screen.
struct PreviewCase {
  cQualityManager::eQuality quality;
  P page;
  S state;
};

class PreviewOnScreen : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(PreviewOnScreen, TheFigureIsDrawnOverTwoSeconds) {
  const PreviewCase c = GetParam();
  GameHarness game;
  ASSERT_TRUE(game.ReachState(S::TITLE_SCREEN));
  Main::QualityManager->SetQualityLevel(c.quality);
  if (c.state == S::TRAITS) Main::SaveDataPlayer()->SetIsPlayerCreated(true);
  cButton::PerformAction(cButton::eButton::SET_GAME_STATE, c.state, "test");
  ASSERT_TRUE(game.RunUntil([&c] { return PageIn(c.page); }, 200));
  cCharacterPreview* preview = c.page == P::TRAITS_SCREEN ? Main::m_TraitUniformSelector->m_Character
                                                          : Main::m_CharacterSelectScreen->m_CharacterRefs;
  ASSERT_NE(preview, nullptr);
  const auto* rect = preview->GetComponent<engine::RectTransform>();
  const float scale = rect->GetComponentInParent<engine::Canvas>()->scaleFactor();
  const engine::UIRect area{rect->canvasRect().min * scale, rect->canvasRect().size * scale};
  const int w = engine::GraphicsDevice::screenWidth();
  for (int sample = 0; sample < 12; ++sample) {
    game.Frames(10);
    engine::RenderModule::RenderFrame();
    engine::Graphics::SetRenderTarget(nullptr);
    const auto pixels = engine::Graphics::ReadPixels(0, 0, w, engine::GraphicsDevice::screenHeight());
    ASSERT_TRUE(preview->m_Texture);
    EXPECT_NEAR(preview->m_Texture->width(), area.size.x, 1.0f) << "sample " << sample;
    EXPECT_NEAR(preview->m_Texture->height(), area.size.y, 1.0f) << "sample " << sample;
    // The page's panel lies round the figure; the rows and columns that differ from it
    // are the figure's.
    const engine::Color32 panel = pixels[static_cast<size_t>(area.min.y) * w + static_cast<size_t>(area.min.x)];
    int top = -1, bottom = -1, left = w, right = -1;
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max().y); ++y)
      for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max().x); ++x) {
        const engine::Color32 p = pixels[static_cast<size_t>(y) * w + static_cast<size_t>(x)];
        if (std::abs(p.r - panel.r) + std::abs(p.g - panel.g) + std::abs(p.b - panel.b) < 24) continue;
        if (bottom < 0) bottom = y;
        top = y;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    ASSERT_GE(top, 0) << "sample " << sample << ": nothing drawn";
    EXPECT_GT(top - bottom, area.size.y * 0.6f) << "sample " << sample << ": the figure stands most of the height";
    EXPECT_GT(right - left, area.size.x * 0.3f) << "sample " << sample << ": and is more than a sliver";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PreviewOnScreen,
    ::testing::Values(PreviewCase{cQualityManager::eQuality::LOW, P::CHARACTER_SELECT_SCREEN, S::CHARACTER_SELECT},
                      PreviewCase{cQualityManager::eQuality::HIGH, P::CHARACTER_SELECT_SCREEN, S::CHARACTER_SELECT},
                      PreviewCase{cQualityManager::eQuality::LOW, P::TRAITS_SCREEN, S::TRAITS},
                      PreviewCase{cQualityManager::eQuality::HIGH, P::TRAITS_SCREEN, S::TRAITS}),
    [](const auto& info) {
      return cQualityManager::QualityName(info.param.quality) +
             (info.param.page == P::TRAITS_SCREEN ? std::string("KitStrip") : std::string("SignUp"));
    });

}  // namespace
