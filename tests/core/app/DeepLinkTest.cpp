/*
 * Follows a deep link tag from Facebook's launch link or a direct call to the listeners or to a
 * later read, and checks the store links. The fixture subscribes to a static event, then Make
 * creates the manager and runs one frame so that start-up happens. A launch link therefore has to
 * be set before Make. Tags set while running go to the announced list, and launch tags wait in the
 * manager until they are taken.
 */
#include "core/Main.h"
#include "core/app/URLBuilder.h"
#include "core/app/ZelApp.h"
#include "core/app/cDeepLinkManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "platform/facebook/FB.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

namespace {

class DeepLinkTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    platform::FB::Reset();
    // The event is static and outlives the fixture, while the lambda holds this. TearDown has to
    // remove it by the kept handle, or a later announcement would call into a destroyed test.
    handler = cDeepLinkManager::OnDeepLinkReceived.Add([this](const std::string& tag) { announced.push_back(tag); });
  }
  void TearDown() override {
    cDeepLinkManager::OnDeepLinkReceived.Remove(handler);
    platform::FB::Reset();
  }
  // The manager wakes and starts as it does in "Main"; Facebook answers at start-up.
  cDeepLinkManager& Make() {
    auto* manager = engine::GameObject::Create("DeepLinkManager")->AddComponent<cDeepLinkManager>();
    engine.Frame(1.0f / 60.0f);
    return *manager;
  }

  engine::Engine engine;
  std::vector<std::string> announced;
  int handler = 0;
};

TEST_F(DeepLinkTest, TagsWhileRunningAreAnnouncedAndLaunchTagsKept) {
  cDeepLinkManager& links = Make();
  EXPECT_EQ(Main::DeepLinkManager.get(), &links);
  links.SetDeepLinkTag("FreeGift", false);
  EXPECT_EQ(announced, std::vector<std::string>{"FreeGift"});
  EXPECT_EQ(links.GetDeepLinkTag(false), "");

  links.SetDeepLinkTag("FreeGift", true);
  EXPECT_EQ(announced.size(), 1u);
  // The argument decides whether reading also clears the tag: false only looks, true takes it, so
  // the second read with true finds an empty string.
  EXPECT_EQ(links.GetDeepLinkTag(false), "FreeGift");
  EXPECT_EQ(links.GetDeepLinkTag(true), "FreeGift");
  EXPECT_EQ(links.GetDeepLinkTag(true), "");
  links.SetDeepLinkTag("FreeGift", true);
  links.ResetDeepLinkTag();
  EXPECT_EQ(links.GetDeepLinkTag(true), "");
}

struct AppLinkCase {
  std::optional<std::string> link;
  const char* tag;
};

class AppLink : public DeepLinkTest, public ::testing::WithParamInterface<AppLinkCase> {};

TEST_P(AppLink, LaunchTagIsTheTextAfterTheLastSchemeMark) {
  platform::FB::SetLaunchAppLink(GetParam().link);
  cDeepLinkManager& links = Make();
  EXPECT_TRUE(platform::FB::IsInitialized());
  EXPECT_EQ(links.GetDeepLinkTag(true), GetParam().tag);
  EXPECT_TRUE(announced.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, AppLink,
                         ::testing::Values(AppLinkCase{"fb1234://FreeGift", "FreeGift"},
                                           AppLinkCase{"FreeGift", "FreeGift"},
                                           AppLinkCase{"touchdown://open/x://FreeGift/more?from=feed", "FreeGift/more?from=feed"},
                                           AppLinkCase{"touchdown://", ""}, AppLinkCase{"", ""},
                                           AppLinkCase{std::nullopt, ""}));

TEST_F(DeepLinkTest, AnEmptyAppLinkLeavesANotificationLaunchTag) {
  auto* manager = engine::GameObject::Create("DeepLinkManager")->AddComponent<cDeepLinkManager>();
  manager->SetDeepLinkTag("FreeGift", true);  // a tapped notification, before start-up
  // The tag is already stored when this frame runs the start-up, which must not replace it with
  // the empty result of the app link.
  engine.Frame(1.0f / 60.0f);
  EXPECT_EQ(manager->GetDeepLinkTag(true), "FreeGift");
}

TEST(URLBuilder, StoreLinksCarryTheBundleIdentifierAsItIs) {
  engine::Application::SetContentPath(GAME_CONTENT_DIR);
  const std::string id = ZelApp::GetBundleIdentifier();
  ASSERT_EQ(id, "com.zelmont.touchdownrunner");
  EXPECT_EQ(URLBuilder::GetAppInStoreURL(nullptr), "market://details?id=" + id);
  EXPECT_EQ(URLBuilder::GetShareAppURL(nullptr), "http://play.google.com/store/apps/details?id=" + id);

  TraceCapture trace;
  ZelApp::OpenZelmontOnAppStore();
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0]["url"], "market://search?q=pub:Zelmont");
}

}  // namespace
