// The pages as drawn: the shipped art on the real pages of a headless game, read
// back as pixels, and touches pressing the button drawn under them.
#include "support/GameHarness.h"

#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/StandaloneInputModule.h"
#include "run/flow/cCountDown.h"
#include "run/flow/cGameModeManager.h"
#include "presentation/effects/cScrollyBackground.h"
#include "ui/cButton.h"
#include "ui/cPageArt.h"
#include "ui/cUIManager.h"
#include "ui/results/cLevelUpScreen.h"
#include "ui/results/cResultScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

using S = cGameManager::eState;
using P = cPage::ePage;

const nlohmann::json& ShippedArt() {
  static const auto art = engine::Resources::LoadJson(cPageArt::kArtFile);
  return *art;
}

// A member of an art entry, null when missing.
const nlohmann::json& Member(const nlohmann::json& entry, const std::string& key) {
  static const nlohmann::json none;
  return entry.is_object() && entry.contains(key) ? entry[key] : none;
}

const nlohmann::json& PageArt(const std::string& page) { return Member(Member(ShippedArt(), "pages"), page); }

engine::GameObject& Content(P page) { return *Main::UIManager->TryGetPage(page)->m_PageObject; }

bool Near(engine::Color32 a, engine::Color32 b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The interface as the screen shows it, over black (the 3D scene left out).
struct Screen {
  int width = engine::GraphicsDevice::screenWidth(), height = engine::GraphicsDevice::screenHeight();
  std::vector<engine::Color32> pixels;
  Screen() {
    engine::Graphics::SetRenderTarget(nullptr);
    engine::Graphics::Clear(true, true, engine::Color::black());
    engine::Canvas::RenderOverlays();
    pixels = engine::Graphics::ReadPixels(0, 0, width, height);
  }
  engine::Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Pixels near a colour inside [min, max), or outside it when `outside`.
  int Count(engine::Color32 colour, int tolerance, glm::ivec2 min, glm::ivec2 max, bool outside = false) const {
    int n = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const bool in = x >= min.x && y >= min.y && x < max.x && y < max.y;
        if (in != outside && Near(At(x, y), colour, tolerance)) ++n;
      }
    return n;
  }
};

engine::Color32 Colour(const nlohmann::json& hex) { return cPageArt::ReadColour(hex, engine::Color::clear()).ToColor32(); }

// A rectangle of the interface in screen pixels.
engine::UIRect Pixels(const engine::RectTransform& rect) {
  const float scale = rect.GetComponentInParent<engine::Canvas>()->scaleFactor();
  const engine::UIRect r = rect.canvasRect();
  return {r.min * scale, r.size * scale};
}

// Where the art puts a centred element (anchor and position, no pivot), in screen pixels.
glm::vec2 ArtCentre(const nlohmann::json& element, const engine::Canvas& canvas) {
  const glm::vec2 anchor(element["anchor"][0].get<float>(), element["anchor"][1].get<float>());
  const glm::vec2 position = element.contains("position")
                                 ? glm::vec2(element["position"][0].get<float>(), element["position"][1].get<float>())
                                 : glm::vec2(0.0f);
  // The position places the pivot; the centre lies half the size from it.
  const glm::vec2 pivot = element.contains("pivot") ? glm::vec2(element["pivot"][0].get<float>(), element["pivot"][1].get<float>())
                                                    : glm::vec2(0.5f);
  const glm::vec2 size(element["size"][0].get<float>(), element["size"][1].get<float>());
  return (anchor * canvas.size() + position + (glm::vec2(0.5f) - pivot) * size) * canvas.scaleFactor();
}

// The art is checked with the 3D view at the screen's own 1280 x 720 as well.
void DrawAtScreenSize() { engine::GraphicsDevice::SetResolution(0, 0); }

// A fresh game on its title page, fully shown (its buttons respond).
bool TitleShown(GameHarness& game) {
  const bool shown = game.started && game.ReachState(S::TITLE_SCREEN) && game.RunUntil([] {
    const cPage* title = Main::UIManager->TryGetPage(P::TITLE_SCREEN);
    return title && title->IsPageActive() && !title->IsInTransition();
  });
  DrawAtScreenSize();
  return shown;
}

TEST(PageArt, TitlePageInksItsTitleAndDrawsItsButtonsWhereTheArtPutsThem) {
  GameHarness game;
  ASSERT_TRUE(TitleShown(game));
  game.Frames(1);
  const Screen screen;
  ASSERT_EQ(screen.width, 1280);
  const nlohmann::json& art = PageArt("TITLE_SCREEN");
  // The title's panel lets the moving menu background through; here it lies over black.
  const engine::Color32 tint = Colour(art["panel"]);
  auto over = [&tint](int c) { return static_cast<uint8_t>(std::lround(c * tint.a / 255.0)); };
  const engine::Color32 panel{over(tint.r), over(tint.g), over(tint.b), 255};
  EXPECT_TRUE(Near(screen.At(4, 4), panel, 2)) << "the panel covers the page";

  // The title: white ink inside the box its text takes, and no white anywhere else
  // but in the settings button (its label is white too).
  auto* title = Content(P::TITLE_SCREEN).transform().Find("Title")->gameObject().GetComponent<engine::Text>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "TOUCHDOWN RUNNER");
  const engine::UIRect titleRect = Pixels(*title->GetComponent<engine::RectTransform>());
  const glm::vec2 textSize = title->preferredSize() * title->canvas()->scaleFactor();
  const glm::ivec2 textMin(titleRect.min + (titleRect.size - textSize) * 0.5f - 2.0f);
  const glm::ivec2 textMax(titleRect.min + (titleRect.size + textSize) * 0.5f + 2.0f);
  const engine::Color32 white = Colour(art["labels"][0]["colour"]);
  EXPECT_GT(screen.Count(white, 8, textMin, textMax), 5000);
  const engine::UIRect settings =
      Pixels(*Content(P::TITLE_SCREEN).transform().Find("SettingsButton")->gameObject().GetComponent<engine::RectTransform>());
  int strayWhite = screen.Count(white, 8, textMin, textMax, true);
  strayWhite -= screen.Count(white, 8, glm::ivec2(settings.min), glm::ivec2(settings.max()));
  // The top bar lies over the title with white counters of its own.
  const engine::UIRect topBar =
      Pixels(*Content(P::TOP_BAR_SCREEN).transform().Find("Bar")->gameObject().GetComponent<engine::RectTransform>());
  strayWhite -= screen.Count(white, 8, glm::ivec2(topBar.min), glm::ivec2(topBar.max()) + 1);
  // So does the friends board, with its rows' names and the game-service button's label.
  for (const char* board : {"FriendsBoard", "GooglePlayButton", "LeaderboardsButton"}) {
    const engine::UIRect r =
        Pixels(*Content(P::TITLE_SCREEN).transform().Find(board)->gameObject().GetComponent<engine::RectTransform>());
    strayWhite -= screen.Count(white, 8, glm::ivec2(r.min), glm::ivec2(r.max()) + 1);
  }
  EXPECT_EQ(strayWhite, 0);

  // Each button: the rectangle the art gives, its colour at the rim, its label's ink inside.
  const engine::Canvas& canvas = *title->canvas();
  for (const auto& [name, element] : art["buttons"].items()) {
    SCOPED_TRACE(name);
    auto* object = Content(P::TITLE_SCREEN).transform().Find(name);
    ASSERT_NE(object, nullptr);
    // SKILLS waits for the sign-up (the title flow presses it where it is drawn).
    if (name == "TraitsButton") {
      EXPECT_FALSE(object->gameObject().activeInHierarchy()) << "a new player's title";
      continue;
    }
    // The friends list lays its sign-in incentive out among its rows; the invite list
    // shows only while the player is logged in to the social network (its flow test
    // pictures it).
    if (name.starts_with("FriendsBoard/") || name.starts_with("InviteBoard/")) continue;
    const engine::UIRect drawn = Pixels(*object->gameObject().GetComponent<engine::RectTransform>());
    const glm::vec2 size = glm::vec2(element["size"][0].get<float>(), element["size"][1].get<float>()) * canvas.scaleFactor();
    EXPECT_NEAR(drawn.min.x + drawn.size.x / 2, ArtCentre(element, canvas).x, 0.5f);
    EXPECT_NEAR(drawn.min.y + drawn.size.y / 2, ArtCentre(element, canvas).y, 0.5f);
    EXPECT_NEAR(drawn.size.x, size.x, 0.5f);
    EXPECT_NEAR(drawn.size.y, size.y, 0.5f);
    const nlohmann::json& colourEntry = Member(element, "colour");
    const engine::Color32 colour =
        Colour(colourEntry.is_null() ? Member(Member(ShippedArt(), "button_style"), "colour") : colourEntry);
    for (const glm::ivec2 rim : {glm::ivec2(drawn.min) + 4, glm::ivec2(drawn.max()) - 5})
      EXPECT_TRUE(Near(screen.At(rim.x, rim.y), colour, 2)) << rim.x << "," << rim.y;
    const engine::Color32 ink = Colour(element.value("label_colour", nlohmann::json("#FFFFFF")));
    EXPECT_GT(screen.Count(ink, 8, glm::ivec2(drawn.min), glm::ivec2(drawn.max())), 300);
    EXPECT_TRUE(Near(screen.At(static_cast<int>(drawn.min.x) - 3, static_cast<int>(drawn.min.y) + 4), panel, 2))
        << "beside the button the panel shows";
  }
}

TEST(PageArt, EveryButtonOfTheShippedPagesIsDrawnLabelledAndSized) {
  GameHarness game;
  ASSERT_TRUE(TitleShown(game));
  for (const auto& line : game.logs) EXPECT_EQ(line.text.find("Page art:"), std::string::npos) << line.text;
  int buttons = 0;
  for (const auto& page : Main::UIManager->GetPageList()) {
    const std::string pageName = cPage::PageName(page->m_Page);
    for (cButton* button : page->gameObject().GetComponentsInChildren<cButton>(true)) {
      // The art names a button by its path under the page's content.
      std::string path = button->name();
      for (const engine::Transform* up = button->transform().parent(); up && &up->gameObject() != page->m_PageObject;
           up = up->parent())
        path = up->gameObject().name() + "/" + path;
      SCOPED_TRACE(pageName + "/" + path);
      ++buttons;
      const nlohmann::json& element = Member(Member(PageArt(pageName), "buttons"), path);
      ASSERT_TRUE(element.is_object()) << "a button without art is neither seen nor touched";
      EXPECT_NE(button->GetComponent<engine::Image>(), nullptr);
      const auto* rect = button->GetComponent<engine::RectTransform>();
      EXPECT_EQ(rect->sizeDelta, glm::vec2(element["size"][0].get<float>(), element["size"][1].get<float>()));
      engine::Transform* label = button->transform().Find("Label");
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->gameObject().GetComponent<engine::Text>()->text(), element["label"].get<std::string>());
    }
  }
  EXPECT_GE(buttons, 11);
}

// The pages shown under the top bar keep every line of their text clear of it: a title
// set too high would be drawn cut off under the bar.
TEST(PageArt, ThePagesUnderTheTopBarKeepTheirTextBelowIt) {
  GameHarness game;
  ASSERT_TRUE(TitleShown(game));
  engine::Transform* bar = Content(P::TOP_BAR_SCREEN).transform().Find("Bar");
  ASSERT_NE(bar, nullptr);
  const float barBottom = bar->gameObject().GetComponent<engine::RectTransform>()->canvasRect().min.y;
  auto font = engine::Font::GetDefault();
  for (P page : {P::RESULTS_SCREEN, P::GAME_OVER_SCREEN, P::LEVEL_UP_SCREEN}) {
    int labels = 0;
    for (engine::Text* text : Content(page).GetComponentsInChildren<engine::Text>(true)) {
      if (text->text().empty()) continue;
      const engine::UIRect r = text->GetComponent<engine::RectTransform>()->canvasRect();
      const float top = r.min.y + r.size.y * 0.5f + font->MeasureText(text->text(), text->fontSize()).y * 0.5f;
      EXPECT_LE(top, barBottom) << cPage::PageName(page) << " " << text->name() << " \"" << text->text() << "\"";
      ++labels;
    }
    EXPECT_GE(labels, 2) << cPage::PageName(page);
  }
}

// The in-run challenge bar slides in over the HUD's top row: it stays between the score
// box and PAUSE, so the score's multiplier and the pause button are never covered, and its
// title ends before the reward's icon.
TEST(PageArt, TheInRunChallengeBarKeepsClearOfTheScoreBoxAndPause) {
  GameHarness game;
  ASSERT_TRUE(TitleShown(game));
  auto rect = [](P page, const char* path) {
    engine::Transform* found = Content(page).transform().Find(path);
    return found ? found->gameObject().GetComponent<engine::RectTransform>()->canvasRect() : engine::UIRect{};
  };
  const engine::UIRect bar = rect(P::OBJECTIVE_PROGRESS_SCREEN, "Bar");
  const engine::UIRect title = rect(P::OBJECTIVE_PROGRESS_SCREEN, "Bar/ChallengeText");
  const engine::UIRect icon = rect(P::OBJECTIVE_PROGRESS_SCREEN, "Bar/FansIcon");
  const engine::UIRect score = rect(P::GAMEPLAY_SCREEN, "ScoreDisplay");
  const engine::UIRect pause = rect(P::GAMEPLAY_SCREEN, "PauseButton");
  ASSERT_GT(bar.size.x, 0.0f);
  ASSERT_GT(score.size.x, 0.0f);
  ASSERT_GT(pause.size.x, 0.0f);
  EXPECT_GT(bar.min.x, score.max().x) << "over the score box";
  EXPECT_LT(bar.max().x, pause.min.x) << "over PAUSE";
  EXPECT_LE(title.max().x, icon.min.x) << "the title runs under the reward";
}

// The level-up page comes over the results: where its number stands, nothing of the
// results' own big score shows through its panel.
TEST(PageArt, TheLevelUpPageHidesTheResultsScoreUnderItsNumber) {
  GameHarness game;
  ASSERT_TRUE(TitleShown(game));
  Main::m_ResultScreen->m_Tally.m_ScoreDisplayText->SetText("8888");
  for (P page : {P::RESULTS_SCREEN, P::LEVEL_UP_SCREEN}) Content(page).SetActive(true);
  cLevelUpScreen& levelUp = *Main::m_LevelUpScreen;
  // Only the panel is looked at: its own number is left out.
  levelUp.m_LevelNumberText->SetEnabled(false);
  levelUp.m_LevelNumberGhostText->SetEnabled(false);
  const engine::UIRect number =
      Pixels(*levelUp.m_LevelNumberText->transform().parent()->gameObject().GetComponent<engine::RectTransform>());
  const engine::Color32 panel = Colour(PageArt("LEVEL_UP_SCREEN")["panel"]);
  const Screen screen;
  int worst = 0;
  for (int y = static_cast<int>(number.min.y); y < static_cast<int>(number.max().y); ++y)
    for (int x = static_cast<int>(number.min.x); x < static_cast<int>(number.max().x); ++x) {
      const engine::Color32 p = screen.At(x, y);
      worst = std::max({worst, std::abs(p.r - panel.r), std::abs(p.g - panel.g), std::abs(p.b - panel.b)});
    }
  EXPECT_LE(worst, 2) << "the results' score shows through the level-up page";
}

// Behind the title the menu background's stadium panoramas pan and cross-fade: the
// picture behind the buttons moves from one second to the next.
TEST(PageArt, TheMenusMovingBackgroundShowsBehindTheTitle) {
  GameHarness game;
  ASSERT_TRUE(TitleShown(game));
  auto* background = Content(P::VIDEO_BACKGROUND_SCREEN).GetComponentInChildren<cScrollyBackground>();
  ASSERT_NE(background, nullptr);
  auto draw = [] {
    engine::RenderModule::RenderFrame();
    engine::Graphics::SetRenderTarget(nullptr);
    return engine::Graphics::ReadPixels(0, 0, 1280, 720);
  };
  const auto first = draw();
  game.Frames(60);
  const auto later = draw();
  // Rows across the left of the screen, beside the title's buttons, below the top bar.
  int moved = 0, textured = 0;
  const engine::Color32 corner = first[static_cast<size_t>(150) * 1280 + 40];
  for (int y = 150; y <= 550; y += 100)
    for (int x = 0; x < 400; x += 2) {
      const size_t at = static_cast<size_t>(y) * 1280 + static_cast<size_t>(x);
      moved += !Near(first[at], later[at], 3);
      textured += !Near(first[at], corner, 6);
    }
  EXPECT_GT(moved, 40) << "the panorama pans";
  EXPECT_GT(textured, 40) << "and is a picture, not a plain panel";
  EXPECT_NE(background->m_LayerASlot, background->m_LayerBSlot);
}

TEST(PageArt, TheMenusBackgroundPageStartsItsClipWhenTheInterfaceIsBuilt) {
  GameHarness game;
  ASSERT_TRUE(TitleShown(game));
  const auto videos = game.Lines("video");
  ASSERT_EQ(videos.size(), 1u);
  const std::string url = videos[0]["url"];
  EXPECT_EQ(url, engine::Application::streamingAssetsPath() + "/" +
                     PageArt("VIDEO_BACKGROUND_SCREEN")["video"].get<std::string>());
}

TEST(PageArt, TheTopmostDrawnGraphicTakesTheTouch) {
  GameHarness game;
  ASSERT_TRUE(TitleShown(game));
  auto centre = [](P page, const char* name) {
    const engine::UIRect r = Pixels(*Content(page).transform().Find(name)->gameObject().GetComponent<engine::RectTransform>());
    return r.min + r.size * 0.5f;
  };
  using engine::StandaloneInputModule;
  auto nameAt = [](glm::vec2 p) {
    engine::Button* b = StandaloneInputModule::ButtonAt(p);
    return b ? b->name() : std::string("none");
  };
  // The label in the middle of a button belongs to the button; the title label to none.
  EXPECT_EQ(nameAt(centre(P::TITLE_SCREEN, "CareerButton")), "CareerButton");
  EXPECT_EQ(nameAt(centre(P::TITLE_SCREEN, "Title")), "none");
  // The pause page over the title: its buttons over the career and settings buttons take
  // the touch, its panel keeps touches off the skills button in the corner.
  Content(P::TITLE_SCREEN).transform().Find("TraitsButton")->gameObject().SetActive(true);
  Main::UIManager->ShowPage(P::CONTINUE_SCREEN);
  game.Frames(1);
  EXPECT_EQ(nameAt(centre(P::TITLE_SCREEN, "CareerButton")), "ResumeButton");
  EXPECT_EQ(nameAt(centre(P::TITLE_SCREEN, "SettingsButton")), "ForfeitButton");
  EXPECT_EQ(nameAt(centre(P::TITLE_SCREEN, "TraitsButton")), "none");
  Main::UIManager->HidePage(P::CONTINUE_SCREEN);
  ASSERT_TRUE(game.RunUntil([] { return !Main::UIManager->IsPageActive(P::CONTINUE_SCREEN); }, 60));
  EXPECT_EQ(nameAt(centre(P::TITLE_SCREEN, "SettingsButton")), "SettingsButton");
}

struct TouchCase {
  const char* label;
  const char* downOn;  // a title button, or "" for the panel
  const char* upOn;
  S expected;
  // Window points per screen-target pixel: 0.5 on a high-density display, where the
  // window reports touches in points and the frame has twice as many pixels.
  float windowScale = 1.0f;
};

void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.label; }

class TitleTouchTest : public ::testing::TestWithParam<TouchCase> {};

// A point of the button near its top-right corner (outside a button of the default
// 100 x 100 size), or a spot of bare panel.
glm::vec2 TouchPoint(const char* button) {
  const engine::Canvas& canvas = *Content(P::TITLE_SCREEN).GetComponent<engine::Canvas>();
  if (!*button) return glm::vec2(60.0f, 60.0f) * canvas.scaleFactor();
  const nlohmann::json& element = PageArt("TITLE_SCREEN")["buttons"][button];
  const glm::vec2 half = glm::vec2(element["size"][0].get<float>(), element["size"][1].get<float>()) * 0.5f;
  return ArtCentre(element, canvas) + half * 0.9f * canvas.scaleFactor();
}

TEST_P(TitleTouchTest, ATouchPressesTheButtonDrawnUnderIt) {
  const TouchCase& c = GetParam();
  GameHarness game;
  ASSERT_TRUE(TitleShown(game));
  // A player who has had the welcome: CAREER goes straight to the career map.
  Main::SaveDataPlayer()->SetHasShownKelvarWelcomeDialogue(true);
  const glm::vec2 down = TouchPoint(c.downOn), up = TouchPoint(c.upOn);
  if (*c.downOn) {
    engine::Button* under = engine::StandaloneInputModule::ButtonAt(down);
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->name(), c.downOn);
  }
  engine::Input* input = engine::Input::Instance();
  ASSERT_NE(input, nullptr);
  const glm::ivec2 target(engine::GraphicsDevice::screenWidth(), engine::GraphicsDevice::screenHeight());
  input->SetScreen(glm::ivec2(glm::vec2(target) * c.windowScale), engine::Input::screenDpi());
  const double now = engine::Time::unscaledTimeAsDouble();
  input->PushTouch(1, engine::TouchPhase::Began, down * c.windowScale, now);
  game.Frames(1);
  EXPECT_EQ(Main::GameManager->m_State, S::TITLE_SCREEN) << "nothing happens before the finger lifts";
  input->PushTouch(1, engine::TouchPhase::Ended, up * c.windowScale, now + 0.1);
  game.Frames(2);
  EXPECT_EQ(cGameManager::StateName(Main::GameManager->m_State), cGameManager::StateName(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Title, TitleTouchTest,
    ::testing::Values(TouchCase{"TapOnCareer", "CareerButton", "CareerButton", S::LEVEL_SELECT},
                      TouchCase{"TapOnSettings", "SettingsButton", "SettingsButton", S::SETTINGS},
                      TouchCase{"TapOnSettingsInAHighDensityWindow", "SettingsButton", "SettingsButton", S::SETTINGS, 0.5f},
                      TouchCase{"DownOnCareerUpOnThePanel", "CareerButton", "", S::TITLE_SCREEN},
                      TouchCase{"DownOnThePanelUpOnCareer", "", "CareerButton", S::TITLE_SCREEN},
                      TouchCase{"TapOnThePanel", "", "", S::TITLE_SCREEN}),
    [](const ::testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.label); });

TEST(PageArt, CountdownNumberShowsInItsDiscInTheMiddleOfTheHud) {
  GameHarness game(R"({"frame": 30, "kind": "button", "button": "LEVEL_SELECT_NODE_PLAY", "level": 1})");
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(game.ReachState(S::PLAYING, 1200));
  DrawAtScreenSize();
  cGameModeManager* run = Main::GameModeManager.get();
  using Run = cGameModeManager::InGameState;
  // Level 1 teaches first.
  ASSERT_TRUE(game.RunUntil([] { return Main::UIManager->IsPageActive(P::NARRATIVE_SCREEN); }, 1200));
  ASSERT_TRUE(game.TapThroughDialogue());
  // The end of the intro camera starts the countdown and brings the HUD in.
  ASSERT_TRUE(game.RunUntil([run] { return run->GetGameState() == Run::Countdown; }, 1200));
  EXPECT_TRUE(Main::UIManager->IsPageActive(P::GAMEPLAY_SCREEN));
  cCountDown* countdown = Main::m_GameplayScreenCountDown.get();
  ASSERT_NE(countdown, nullptr);

  const nlohmann::json& widgets = PageArt("GAMEPLAY_SCREEN")["widgets"];
  const engine::Color32 gold = Colour(widgets["CountDown/Number"]["colour"]);
  const engine::UIRect box = Pixels(*countdown->GetComponent<engine::RectTransform>());
  const glm::ivec2 min(box.min), max(box.max());
  const glm::vec2 centre = box.min + box.size * 0.5f;
  EXPECT_NEAR(centre.x, engine::GraphicsDevice::screenWidth() / 2.0f, 0.5f);
  EXPECT_NEAR(centre.y, engine::GraphicsDevice::screenHeight() / 2.0f, 0.5f);
  // Ink of the number: gold, a little faded at the start of its step.
  auto numberInk = [&](const Screen& s, bool outside) { return s.Count(gold, 40, min, max, outside); };

  ASSERT_TRUE(game.RunUntil([countdown] { return countdown->m_State == cCountDown::eState::DELAY; }, 10));
  game.Frames(1);
  EXPECT_EQ(numberInk(Screen(), false), 0) << "no number during the silent delay";

  ASSERT_TRUE(game.RunUntil([countdown] { return countdown->m_State == cCountDown::eState::THREE; }, 600));
  game.Frames(2);
  EXPECT_EQ(countdown->m_CountDownText->text(), "3");
  const Screen three;
  EXPECT_GT(numberInk(three, false), 1500);
  EXPECT_EQ(numberInk(three, true), 0) << "the number stays inside its disc";
  // The disc: navy (fading with the number) left of the digit, black in the corner outside the round.
  const engine::Color32 disc = three.At(static_cast<int>(box.min.x + box.size.x * 0.15f), static_cast<int>(centre.y));
  EXPECT_GT(disc.b, 30);
  EXPECT_GT(disc.b, disc.r);
  EXPECT_TRUE(Near(three.At(min.x + 3, min.y + 3), {0, 0, 0, 255}, 2));
}

}  // namespace

// Badges sit on pages a headless run may never draw: each is painted when first read or
// drawn, a disc of its colour with its word inked across the middle.
TEST(PageArt, ABadgeIsPaintedWhenFirstReadAsADiscWithItsWordAcrossIt) {
  const std::string content = engine::Application::contentPath();
  engine::Application::SetContentPath(GAME_CONTENT_DIR);
  const auto badge = cPageArt::Badge(engine::Color(1.0f, 0.0f, 0.0f, 1.0f), engine::Color(0.0f, 0.0f, 1.0f, 1.0f), "GO");
  auto* texture = dynamic_cast<engine::Texture2D*>(badge->texture.get());
  ASSERT_NE(texture, nullptr);
  EXPECT_TRUE(texture->HasDeferredFill());
  EXPECT_EQ(texture->GetPixel(0, 0).a, 0) << "outside the disc";
  EXPECT_FALSE(texture->HasDeferredFill());
  EXPECT_TRUE(Near(texture->GetPixel(texture->width() / 2, 4), engine::Color32(255, 0, 0, 255), 1)) << "inside its rim";
  int ink = 0;
  for (int x = 0; x < texture->width(); ++x) ink += Near(texture->GetPixel(x, texture->height() / 2), {0, 0, 255, 255}, 60);
  EXPECT_GT(ink, 4) << "the word across the middle";
  engine::Application::SetContentPath(content);
}
