/*
 * Runs the UI page manager in a bare engine, without the rest of the game. Nearly every test hands
 * StartPages a draw order, which builds the canvas and manager and runs one frame; the test then
 * shows and hides pages and steps time with Frames. Outcomes are read back from page flags, from
 * one test button's interactable state, and from the captured log and trace lines. The last test
 * stands apart: it starts no engine and checks the shipped pages.json against the known templates.
 */
#include "core/Main.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/ui/Button.h"
#include "ui/IAwake.h"
#include "ui/cButton.h"
#include "ui/cPageTemplates.h"
#include "ui/cUIManager.h"
#include "support/LogCapture.h"
#include "support/TraceCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using P = cPage::ePage;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Counts its wake-ups and whether the content was still on when it woke.
struct AwakeProbe : engine::Component, IAwake {
  int count = 0;
  bool contentActiveAtWake = false;
  void OnAwake() override {
    ++count;
    // The probe's own holder is inactive, so the parent is asked instead; PageWithButton makes
    // that parent the page's content object.
    contentActiveAtWake = transform().parent()->gameObject().activeSelf();
  }
};

// A page template for tests that need something to press. The button and the wake-up probe hang
// under the root's first child, which is taken to be the content, so both go on and off with it.
engine::GameObject* PageWithButton(P page) {
  auto* root = cPageTemplates::BuildStandardPage(page);
  auto* content = &root->transform().GetChild(0)->gameObject();
  auto* b = engine::GameObject::Create("Button", &content->transform());
  b->AddComponent<engine::Button>();
  auto* button = b->AddComponent<cButton>();
  // Interactable and the click test look the button up by this same value, so the three must
  // agree.
  button->m_Button = cButton::eButton::GAMEPLAY_PAUSE;
  button->m_bAccessButtonGlobally = true;
  auto* probeHolder = engine::GameObject::Create("Probe", &content->transform());
  probeHolder->SetActive(false);  // inactive components wake too
  probeHolder->AddComponent<AwakeProbe>();
  return root;
}

// The controller is cleared before the root is returned, so the caller of this template gets a
// page that never had one to offer.
engine::GameObject* PageWithoutController(P page) {
  auto* root = cPageTemplates::BuildStandardPage(page);
  root->GetComponent<cPage>()->m_AnimatorController = nullptr;
  return root;
}

class PageFrameworkTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The engine member already exists here, because gtest constructs the fixture before it calls
    // SetUp; the path only has to be set before StartPages builds pages.
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
  }
  void TearDown() override {
    // The time scale is static and outlives the fixture, so the test that freezes time would
    // otherwise freeze the ones after it.
    engine::Time::SetTimeScale(1.0f);
  }

  // The "UI" canvas and a page manager with this draw order; its start-up runs.
  void StartPages(std::vector<cUIManager::sPageResource> order) {
    {
      // The inner block closes this scope before the first frame runs. The draw order is assigned
      // inside it, so the manager already holds its list when its start-up needs it.
      engine::Engine::BuildScope scope;
      auto* ui = engine::GameObject::Create("UI");
      ui->AddComponent<engine::Canvas>();
      ui->AddComponent<engine::CanvasScaler>()->referenceResolution = {1280.0f, 720.0f};
      manager = engine::GameObject::Create("UIManager")->AddComponent<cUIManager>();
      manager->m_PageDrawOrder = std::move(order);
    }
    engine.Frame(1.0f / 60.0f);
  }
  // Passing {} as the template gives an entry with an empty one, which is how a missing prefab is
  // imitated.
  static cUIManager::sPageResource Entry(P page, cUIManager::PageTemplate t = cPageTemplates::BuildStandardPage,
                                         std::string name = "Page") {
    return {page, std::move(name), std::move(t)};
  }
  // Runs whole frames until their sum reaches the given time, so the time is rounded up: 0.11 s
  // takes 7 frames, since 6 only make 0.1 s. Zero runs none.
  void Frames(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) engine.Frame(1.0f / 60.0f);
  }
  // The page must be in the draw order, because the lookup result is used unchecked. False means
  // either that the button was not found or that it does not respond.
  bool Interactable(P page) {
    auto* b = manager->TryGetPage(page)->TryGetButton(static_cast<int>(cButton::eButton::GAMEPLAY_PAUSE));
    return b && b->m_ButtonComponent->interactable;
  }
  // Returns the page's events in the order they were traced since the fixture was made; nothing is
  // cleared between steps, so a test sees the whole history of the page.
  std::vector<std::string> PageEvents(P page) {
    std::vector<std::string> out;
    for (const auto& line : trace)
      if (line["kind"] == "page" && line["page"] == cPage::PageName(page)) out.push_back(line["event"]);
    return out;
  }

  // Both captures are declared before the engine, so they are constructed first and destroyed
  // after it, and can still receive what it writes while shutting down.
  LogCapture log;
  TraceCapture trace;
  engine::Engine engine;
  cUIManager* manager = nullptr;
};

TEST_F(PageFrameworkTest, DrawOrderGivesSortingOrderAndSkipsBadEntriesWithErrors) {
  // The two bad entries sit between good ones, so the checks below also show that a skipped entry
  // does not stop the pages after it from being built.
  StartPages({Entry(P::TITLE_SCREEN), Entry(P::CREDITS_SCREEN, {}, "Missing"), Entry(P::LEVEL_SELECT_SCREEN),
              Entry(P::NOT_SET, cPageTemplates::BuildStandardPage, "Nameless"), Entry(P::TOP_BAR_SCREEN)});
  EXPECT_THAT(log.Texts(), Contains("UI page prefab not found: CREDITS_SCREEN"));
  // With no page type to name, the message falls back on the prefab name.
  EXPECT_THAT(log.Texts(), Contains("Page enum on the Nameless was not set"));
  auto order = [&](P p) {
    return manager->TryGetPage(p)->m_PageObject->GetComponent<engine::Canvas>()->sortingOrder;
  };
  // Only the relation is checked, not the numbers, so gaps left by skipped entries are allowed.
  EXPECT_LT(order(P::TITLE_SCREEN), order(P::LEVEL_SELECT_SCREEN));
  EXPECT_LT(order(P::LEVEL_SELECT_SCREEN), order(P::TOP_BAR_SCREEN));
  EXPECT_EQ(manager->TryGetPage(P::CREDITS_SCREEN), nullptr);
  for (P p : {P::TITLE_SCREEN, P::LEVEL_SELECT_SCREEN, P::TOP_BAR_SCREEN}) {
    EXPECT_FALSE(manager->IsPageActive(p));
    EXPECT_FALSE(manager->TryGetPage(p)->enabled()) << "the page component switches itself off";
  }
}

TEST_F(PageFrameworkTest, PagesWakeTheirComponentsOnceBeforeTheContentGoesOff) {
  StartPages({Entry(P::TITLE_SCREEN, PageWithButton)});
  auto* probe = manager->TryGetPage(P::TITLE_SCREEN)->GetComponentInChildren<AwakeProbe>(true);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->count, 1);
  // Waking after the content was switched off would still give a count of one; this flag is what
  // pins the order.
  EXPECT_TRUE(probe->contentActiveAtWake);
}

TEST_F(PageFrameworkTest, ButtonsRespondOnlyOnceThePageIsFullyShown) {
  StartPages({Entry(P::GAMEPLAY_SCREEN, PageWithButton)});
  manager->ShowPage(P::GAMEPLAY_SCREEN);
  EXPECT_TRUE(manager->IsPageActive(P::GAMEPLAY_SCREEN));
  EXPECT_TRUE(manager->IsTransitioning());
  // 0.1 s lands inside the in-transition, and the 0.3 s that follow take it past the end.
  Frames(0.1f);
  EXPECT_FALSE(Interactable(P::GAMEPLAY_SCREEN));
  Frames(0.3f);
  EXPECT_TRUE(Interactable(P::GAMEPLAY_SCREEN));
  EXPECT_FALSE(manager->IsTransitioning());
  EXPECT_FALSE(manager->TryGetPageAnimator(P::GAMEPLAY_SCREEN)->enabled()) << "animator rests between transitions";
  manager->ShowPage(P::GAMEPLAY_SCREEN);  // already shown: nothing changes
  EXPECT_EQ(manager->GetPageShownCount(P::GAMEPLAY_SCREEN), 1);
  EXPECT_TRUE(Interactable(P::GAMEPLAY_SCREEN));
  manager->HidePage(P::GAMEPLAY_SCREEN);
  // No frame has run since HidePage, so the buttons must stop responding in the call itself and
  // not when the animation ends.
  EXPECT_FALSE(Interactable(P::GAMEPLAY_SCREEN));
  Frames(0.4f);
  EXPECT_FALSE(manager->IsPageActive(P::GAMEPLAY_SCREEN));
  // The list is compared whole, so it also proves that the second ShowPage traced no further
  // transition.
  EXPECT_EQ(PageEvents(P::GAMEPLAY_SCREEN),
            (std::vector<std::string>{"transition_in_started", "transition_in_ended", "transition_out_started",
                                      "transition_out_ended"}));
}

TEST_F(PageFrameworkTest, HideDuringTheInTransitionGoesStraightOutAndNeverReportsShown) {
  StartPages({Entry(P::TITLE_SCREEN, PageWithButton)});
  manager->ShowPage(P::TITLE_SCREEN);
  Frames(0.1f);
  manager->HidePage(P::TITLE_SCREEN);
  cPage* page = manager->TryGetPage(P::TITLE_SCREEN);
  // Both flags must have swapped inside HidePage, as no frame runs between the call and these
  // checks.
  EXPECT_FALSE(page->m_bIsTransitioningIN);
  EXPECT_TRUE(page->m_bIsTransitioningOUT);
  Frames(0.5f);
  EXPECT_FALSE(manager->IsPageActive(P::TITLE_SCREEN));
  EXPECT_FALSE(Interactable(P::TITLE_SCREEN));
  EXPECT_THAT(PageEvents(P::TITLE_SCREEN), Not(Contains("transition_in_ended")));
  EXPECT_THAT(PageEvents(P::TITLE_SCREEN), Contains("transition_out_ended"));
}

TEST_F(PageFrameworkTest, ShowDuringTheOutTransitionTurnsItBackIn) {
  StartPages({Entry(P::TITLE_SCREEN, PageWithButton)});
  manager->ShowPage(P::TITLE_SCREEN);
  Frames(0.5f);
  manager->HidePage(P::TITLE_SCREEN);
  Frames(0.1f);
  manager->ShowPage(P::TITLE_SCREEN);
  cPage* page = manager->TryGetPage(P::TITLE_SCREEN);
  EXPECT_TRUE(page->m_bIsTransitioningIN);
  EXPECT_FALSE(page->m_bIsTransitioningOUT);
  // Turning a leaving page back counts as another showing, whereas ShowPage on a fully shown page
  // leaves the count alone.
  EXPECT_EQ(page->GetShownCount(), 2);
  Frames(0.5f);
  EXPECT_TRUE(manager->IsPageActive(P::TITLE_SCREEN));
  EXPECT_TRUE(Interactable(P::TITLE_SCREEN));
  EXPECT_THAT(PageEvents(P::TITLE_SCREEN), Not(Contains("transition_out_ended")));
}

TEST_F(PageFrameworkTest, PagesAnimateInUnscaledTime) {
  StartPages({Entry(P::CONTINUE_SCREEN, PageWithButton)});
  // Set after the start-up frame and before the show, so the whole in-transition runs with scaled
  // time standing still.
  engine::Time::SetTimeScale(0.0f);
  manager->ShowPage(P::CONTINUE_SCREEN);
  Frames(0.4f);
  EXPECT_TRUE(Interactable(P::CONTINUE_SCREEN));
}

TEST_F(PageFrameworkTest, AnyTransitioningPageMakesTheManagerTransitioning) {
  StartPages({Entry(P::TITLE_SCREEN), Entry(P::TOP_BAR_SCREEN)});
  manager->ShowPage(P::TITLE_SCREEN);
  Frames(0.5f);
  EXPECT_FALSE(manager->IsTransitioning());
  manager->ShowPage(P::TOP_BAR_SCREEN);
  EXPECT_TRUE(manager->IsTransitioning());
  Frames(0.5f);
  // One page goes out while the other stays fully shown, so a single moving page is enough in
  // either direction. The final count of 1 is the top bar alone.
  manager->HidePage(P::TITLE_SCREEN);
  EXPECT_TRUE(manager->IsTransitioning());
  Frames(0.5f);
  EXPECT_FALSE(manager->IsTransitioning());
  EXPECT_EQ(manager->GetActivePageCount(), 1);
}

TEST_F(PageFrameworkTest, APageWithoutControllerIsReportedAndShowsAndHidesAtOnce) {
  StartPages({Entry(P::SETTINGS_SCREEN, PageWithoutController)});
  // Both reports come from start-up, before the page is ever shown.
  EXPECT_EQ(log.Count("Page SETTINGS_SCREEN Animator not assigned!"), 2);
  manager->ShowPage(P::SETTINGS_SCREEN);
  EXPECT_FALSE(manager->IsTransitioning()) << "nothing would end its transition: it must not lock the interface";
  EXPECT_TRUE(manager->IsPageActive(P::SETTINGS_SCREEN));
  manager->HidePage(P::SETTINGS_SCREEN);
  EXPECT_FALSE(manager->IsTransitioning());
  EXPECT_FALSE(manager->IsPageActive(P::SETTINGS_SCREEN));
  // The same four events as for an animated page, in the same order, though no frame has run since
  // the first ShowPage.
  EXPECT_EQ(PageEvents(P::SETTINGS_SCREEN),
            (std::vector<std::string>{"transition_in_started", "transition_in_ended", "transition_out_started",
                                      "transition_out_ended"}));
}

TEST_F(PageFrameworkTest, AClickDuringAPageTransitionDoesNothing) {
  StartPages({Entry(P::GAMEPLAY_SCREEN, PageWithButton)});
  auto* button = manager->TryGetPage(P::GAMEPLAY_SCREEN)
                     ->TryGetButton(static_cast<int>(cButton::eButton::GAMEPLAY_PAUSE))
                     ->GetComponent<engine::Button>();
  int clicks = 0;
  button->AddListener([&] { ++clicks; });
  manager->ShowPage(P::GAMEPLAY_SCREEN);
  Frames(0.1f);
  EXPECT_FALSE(button->Click());
  Frames(0.3f);
  EXPECT_TRUE(button->Click());
  manager->HidePage(P::GAMEPLAY_SCREEN);
  EXPECT_FALSE(button->Click());
  // Three clicks were tried and only the middle one, on the fully shown page, reached the
  // listener.
  EXPECT_EQ(clicks, 1);
}

TEST_F(PageFrameworkTest, UnknownPagesAreLoggedAndAnsweredEmpty) {
  StartPages({Entry(P::TITLE_SCREEN)});
  manager->ShowPage(P::CREDITS_SCREEN);
  EXPECT_FALSE(manager->IsPageActive(P::CREDITS_SCREEN));
  // Taken after ShowPage and IsPageActive have logged their messages, so only HidePage is
  // measured.
  const size_t before = log.size();
  manager->HidePage(P::CREDITS_SCREEN);
  EXPECT_EQ(log.size(), before) << "hiding an unknown page is silent";
  EXPECT_THAT(log.Texts(), Contains("[ShowPage] Page CREDITS_SCREEN doesn't exist in the scene!"));
  EXPECT_THAT(log.Texts(), Contains("[IsPageActive] Page CREDITS_SCREEN doesn't exist in the scene!"));
  EXPECT_EQ(manager->GetPageShownCount(P::CREDITS_SCREEN), 0);
  EXPECT_EQ(manager->TryGetPageAnimator(P::CREDITS_SCREEN), nullptr);
}

TEST(PageDrawOrderTest, AuthoredListNamesEveryPageOnceWithAKnownTemplate) {
  engine::Application::SetContentPath(GAME_CONTENT_DIR);
  nlohmann::json json;
  std::ifstream file(std::string(GAME_CONTENT_DIR) + "/ui/pages.json");
  ASSERT_TRUE(file);
  file >> json;
  // The reader resolves each template name through Find; a name it cannot resolve would show up
  // below as an empty m_Prefab.
  auto order = cUIManager::ReadPageDrawOrder(json, cPageTemplates::Find);
  std::set<P> seen;
  for (const auto& entry : order) {
    EXPECT_NE(entry.m_Type, P::NOT_SET) << entry.m_PrefabName;
    EXPECT_TRUE(entry.m_Prefab) << entry.m_PrefabName;
    // insert reports false in second when the page is already in the set, so a duplicate is named
    // here.
    EXPECT_TRUE(seen.insert(entry.m_Type).second) << cPage::PageName(entry.m_Type);
  }
  // Duplicates do not enlarge the set, so this counts distinct pages. Adding a page to the list or
  // removing one means changing this number too.
  EXPECT_EQ(seen.size(), 53u);
}

}  // namespace
