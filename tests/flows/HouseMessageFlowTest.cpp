// The house message from a real content network (Debian's nginx on 127.0.0.1, a tree
// laid out by tools/publish): the first launch stores it, the second shows it on the
// way to the title. Skipped where nginx is not installed.
#include "engine/PlayerPrefs.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "services/cRemoteDataManager.h"
#include "services/cZMMessageScreen.h"
#include "support/GameHarness.h"
#include "support/Picture.h"
#include "support/TestHttps.h"
#include "support/TestTempDir.h"
#include "ui/cButton.h"
#include "ui/popup/cGenericPopupScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

using S = cGameManager::eState;
using P = cPage::ePage;
using B = cButton::eButton;

// Runs the command with its output discarded and returns what std::system gives back, so callers
// only compare it with 0 for success.
int Shell(const std::string& command) { return std::system((command + " > /dev/null 2>&1").c_str()); }

struct Link {
  const char* url;
  bool offersToOpen;
};

// Each case publishes its own message, serves it locally and then launches the game against that
// server. The launches of one case share a player folder, so what the first one stores is there
// for the second.
class HouseMessageFlow : public ::testing::TestWithParam<Link> {
protected:
  // The order matters: the message file must exist before the publish tool reads it, and the tree
  // must be built before the server starts on it. A failed ASSERT here ends the set-up, and gtest
  // then skips the test body.
  void SetUp() override {
    if (Shell("command -v nginx") != 0) GTEST_SKIP() << "nginx is not installed (scripts/packages.txt)";
    // The URL goes into the XML attribute unescaped, so a new case must not contain a quote, an
    // ampersand or an angle bracket. The ID of 8 is the value the test later waits for in the
    // player prefs.
    std::ofstream(dir + "/zm_message.xml") << R"(<MoreGames><GameNotification ID="8" Title="New from the studio" URL=")"
                                           << GetParam().url
                                           << R"(" Message="Our next game is out: a rally across the desert." /></MoreGames>)";
    // One string serves both as the root published into the tree and as the game's content root in
    // Launch, so the two cannot drift apart.
    root = "127.0.0.1:" + std::to_string(port);
    ASSERT_EQ(Shell(std::string(GAME_PUBLISH_TOOL) + " tree " + GAME_CONTENT_DIR + " " + dir + "/tree --root " + root +
                    " --set zm_message=" + dir + "/zm_message.xml"),
              0);
    ASSERT_EQ(Shell(Script() + " start " + dir + " " + std::to_string(port)), 0);
  }
  // gtest calls this even when SetUp skipped or failed, so the stop may find nothing running; its
  // status is ignored.
  void TearDown() override { Shell(Script() + " stop " + dir); }

  std::string Script() const { return std::string(GAME_SCRIPTS_DIR) + "/content_network.sh"; }
  std::unique_ptr<GameHarness> Launch(const std::string& script = "") {
    return std::make_unique<GameHarness>(script, dir + "/player", std::nullopt, [&](GameOptions& options) {
      options.network = true;
      options.contentRoots = {root};
      options.caFile = dir + "/pki/ca.pem";
    });
  }
  // Reads the prefs of the running game; -1 means the key was never written.
  static int StoredState() { return engine::PlayerPrefs::GetInt("crc_zm_message_state_key", -1); }
  // The shown button of the page with that id, if any.
  static cButton* ShownButton(B id) {
    // The page is used without a null check, so call this only once the message page exists. Both
    // layouts sit on the page with one hidden, which is why inactive buttons are fetched too and
    // activeInHierarchy decides.
    auto* page = Main::UIManager->TryGetPage(P::ZELMONT_MESSAGE_SCREEN);
    for (cButton* b : page->gameObject().GetComponentsInChildren<cButton>(true))
      if (b->m_Button == id && b->gameObject().activeInHierarchy()) return b;
    return nullptr;
  }

  std::string dir = TestTempDir();
  int port = RefusingPort();
  std::string root;
};

TEST_P(HouseMessageFlow, TheSecondLaunchShowsTheServedMessageOnceAndOpensOnlyAWebLink) {
  {
    // The block destroys the first game before the second opens the same player folder.
    auto first = Launch();
    ASSERT_TRUE(first->started);
    // The limit counts frames, and each check sleeps 2 ms, so 5000 of them leave the download at
    // least 10 seconds of real time. Without the sleep the frames could run out before the server
    // answers.
    ASSERT_TRUE(first->RunUntil([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the network runs in real time
      return engine::PlayerPrefs::GetInt("crc_zm_message_id_key", 0) == 8;
    }, 5000)) << "the message was never stored";
    EXPECT_EQ(StoredState(), cRemoteDataManager::STATE_GOT_NEW_MESSAGE);
    first->Frames(60);
    EXPECT_FALSE(Main::UIManager->IsPageActive(P::ZELMONT_MESSAGE_SCREEN)) << "not on the first launch";
    EXPECT_EQ(Main::GameManager->m_State, S::TITLE_SCREEN);
  }
  // The second launch claims its daily reward; the title then gives way to the message.
  auto second = Launch(R"({"frame": 60, "kind": "button", "button": "DAILY_REWARD_CLAIM"})");
  // The fans of the reward raise a level, and its Surge points come with a notice: the
  // message waits until the player has answered whatever popup is over the title.
  ASSERT_TRUE(second->ReachState(S::DAILY_REWARDS));
  // Each turn ends at the message or at a popup, and a popup is answered before looking again.
  // Four turns bound the loop, so a popup that keeps returning fails the assertion below instead
  // of hanging.
  for (int i = 0; i < 4 && Main::GameManager->m_State != S::ZMMESSAGE_SCREEN; ++i) {
    second->RunUntil([] {
      return Main::GameManager->m_State == S::ZMMESSAGE_SCREEN || GameHarness::PageIn(P::RATE_ME_SCREEN);
    }, 1200);
    if (!GameHarness::PageIn(P::RATE_ME_SCREEN)) continue;
    EXPECT_NE(Main::GameManager->m_State, S::ZMMESSAGE_SCREEN) << "not over a popup";
    cGenericPopupScreen* popup = Main::m_GenericPopupScreen.get();
    // Popups differ in their buttons: OK is pressed where it is showing, otherwise No.
    cButton* answer = popup->m_OkButton->gameObject().activeSelf() ? popup->m_OkButton : popup->m_NoButton;
    answer->GetComponent<engine::Button>()->Click();
    second->Frames(10);
  }
  ASSERT_EQ(Main::GameManager->m_State, S::ZMMESSAGE_SCREEN);
  // The state changes before the page has finished coming in, so the page is awaited separately
  // before its contents are read.
  ASSERT_TRUE(second->RunUntil([] { return GameHarness::PageIn(P::ZELMONT_MESSAGE_SCREEN); }, 120));
  auto* screen = Main::UIManager->TryGetPage(P::ZELMONT_MESSAGE_SCREEN)->GetComponentInChildren<cZMMessageScreen>(true);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->m_Title->text(), "New from the studio");
  EXPECT_EQ(screen->m_Body->text(), "Our next game is out: a rally across the desert.");
  EXPECT_EQ(StoredState(), cRemoteDataManager::STATE_DISPLAYED_MESSAGE);
  EXPECT_EQ(screen->m_TwoButtonLayout->activeSelf(), GetParam().offersToOpen);
  EXPECT_EQ(screen->m_OneButtonLayout->activeSelf(), !GetParam().offersToOpen);

  // As drawn: the panel, and OK beside CLOSE for a link it opens, else OK alone.
  const std::string file = dir + "/house_message.png";
  ASSERT_TRUE(second->Snapshot(file));
  const Picture picture = Picture::Read(file);
  ASSERT_GT(picture.width, 0);
  // The pixel checks tie the active layout to what is drawn: a web link gives the button colour at
  // x 930 and not at x 500, and the other links give the reverse.
  EXPECT_TRUE(Near(picture.At(205, 360), 0x16, 0x21, 0x3A)) << "panel";
  EXPECT_EQ(Near(picture.At(930, 500), 0xF2, 0xA5, 0x1A), GetParam().offersToOpen) << "OK on the right";
  EXPECT_EQ(Near(picture.At(500, 500), 0xF2, 0xA5, 0x1A), !GetParam().offersToOpen) << "OK in the middle";

  // Counted before the click, so that only an open_url caused by it makes a difference.
  const size_t opened = second->Lines("open_url").size();
  // In the one-button layout the lone button drawn as OK carries the ZM_MESSAGE_CLOSE id, so
  // pressing it only dismisses the message.
  cButton* ok = ShownButton(GetParam().offersToOpen ? B::ZM_MESSAGE_OK : B::ZM_MESSAGE_CLOSE);
  ASSERT_NE(ok, nullptr);
  if (!GetParam().offersToOpen) {
    EXPECT_EQ(ShownButton(B::ZM_MESSAGE_OK), nullptr) << "nothing offers to open it";
  }
  ASSERT_TRUE(ok->GetComponent<engine::Button>()->Click());
  const auto urls = second->Lines("open_url");
  if (GetParam().offersToOpen) {
    ASSERT_EQ(urls.size(), opened + 1);
    EXPECT_EQ(urls.back()["url"], GetParam().url);
  } else {
    EXPECT_EQ(urls.size(), opened) << "opens nothing";
  }
  ASSERT_TRUE(second->RunUntil([] { return GameHarness::PageIn(P::TITLE_SCREEN); }, 120));
  EXPECT_EQ(Main::GameManager->m_State, S::TITLE_SCREEN);
  EXPECT_FALSE(Main::UIManager->IsPageActive(P::ZELMONT_MESSAGE_SCREEN));

  // Shown once: back on the title after the settings, it does not come again.
  cButton::PerformAction(B::SET_GAME_STATE, S::SETTINGS, "test");
  second->Frames(60);
  cButton::PerformAction(B::SET_GAME_STATE, S::TITLE_SCREEN, "test");
  second->Frames(60);
  EXPECT_EQ(Main::GameManager->m_State, S::TITLE_SCREEN);
  EXPECT_FALSE(Main::UIManager->IsPageActive(P::ZELMONT_MESSAGE_SCREEN));
}

INSTANTIATE_TEST_SUITE_P(Links, HouseMessageFlow,
                         ::testing::Values(Link{"https://studio.example.com/rally", true},
                                           Link{"javascript:alert(document.cookie)", false},
                                           Link{"file:///etc/passwd", false}),
                         [](const ::testing::TestParamInfo<Link>& info) {
                           // gtest needs unique names, and two cases share a prefix, so the index
                           // is added: WebLink0, UnsafeLink1, UnsafeLink2.
                           return std::string(info.param.offersToOpen ? "WebLink" : "UnsafeLink") +
                                  std::to_string(info.index);
                         });

}  // namespace
