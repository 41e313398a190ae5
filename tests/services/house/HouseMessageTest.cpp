// The house message's launch counts and gates, its page and its button, over the real
// advert library (opened by name as the game opens it) and the stored message as the
// content service keeps it.
#include "core/Main.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "progression/cGlobalData.h"
#include "services/AdFrameworkInterface.h"
#include "services/ZMMessageManager.h"
#include "services/cRemoteDataManager.h"
#include "services/cZMMessageButton.h"
#include "services/cZMMessageScreen.h"
#include "support/LogCapture.h"
#include "support/TestTempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace {

using R = cRemoteDataManager;

class HouseMessage : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Application::SetPersistentDataPath(TestTempDir());
    engine::PlayerPrefs::Reload();
    engine::PlayerPrefs::DeleteAll();
    engine::Engine::BuildScope build;
    adverts = engine::GameObject::Create("AdFrameworkInterface")->AddComponent<AdFrameworkInterface>();
    // The stored message's reader and writer; it never starts, so it polls nothing.
    engine::GameObject::Create("RemoteDataManager")->AddComponent<cRemoteDataManager>()->SetEnabled(false);
    manager = engine::GameObject::Create("ZMMessageManager")->AddComponent<ZMMessageManager>();
    manager->SetEnabled(false);  // its launch count is the test's
    adverts->SetNewData("{}");
  }
  void TearDown() override {
    // The library outlives the test: nothing of this test's stays on its screen.
    for (int i = 0; i < 200 && adverts->IsActive(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  // A message as the content service stores one it accepted.
  static void StoreMessage(const std::string& url, R::eZMMessageState state = R::STATE_GOT_NEW_MESSAGE) {
    engine::PlayerPrefs::SetInt("crc_zm_message_id_key", 8);
    engine::PlayerPrefs::SetString("crc_zm_message_title_key", "New from the studio");
    engine::PlayerPrefs::SetString("crc_zm_message_message_key", "Our next game is out.");
    engine::PlayerPrefs::SetString("crc_zm_message_url_key", url);
    engine::PlayerPrefs::SetInt("crc_zm_message_state_key", state);
  }
  static int StoredState() { return engine::PlayerPrefs::GetInt("crc_zm_message_state_key", -1); }
  static void SetRuns(int runs) { engine::PlayerPrefs::SetInt(cGlobalData::PREFS_KEY_RUNS_PER_SESSION, runs); }
  void Frames(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) engine.Frame(kFrame);
  }

  static constexpr float kFrame = 1.0f / 60.0f;
  engine::Engine engine;
  LogCapture logs;
  AdFrameworkInterface* adverts = nullptr;
  ZMMessageManager* manager = nullptr;
};

TEST_F(HouseMessage, LaunchesAreCountedFromZeroAndAfterTheFirstUpdateOnTheUpdatedCountForGood) {
  struct Launch {
    int build;
    int sessions;
    bool updated;
  };
  const std::vector<Launch> launches = {
      {100, 0, false}, {100, 1, false}, {100, 2, false},  // first install, then two more launches
      {101, 0, true},  {101, 1, true},                    // the first update starts its own count
      {102, 2, true},  {100, 3, true},                    // later builds go on with it
  };
  for (size_t i = 0; i < launches.size(); ++i) {
    manager->CountLaunch(launches[i].build);
    EXPECT_EQ(manager->m_nSessions, launches[i].sessions) << "launch " << i + 1;
    EXPECT_EQ(manager->m_bAppHasBeenUpdated, launches[i].updated) << "launch " << i + 1;
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ZMMessageManager::kLastP4Key, -1), launches[i].build);
  }
}

TEST_F(HouseMessage, AnUnforcedRequestPassesOnlyOnceItsLaunchRunAndMessageGatesAllHold) {
  // Tunables at their defaults: no runs, one launch, one launch after an update.
  struct Case {
    const char* name;
    int sessions;
    bool updated;
    int runs;
    int lastRunCount;
    bool newMessage;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"first launch after install", 0, false, 0, -1, true, false},
      {"second launch", 1, false, 0, -1, true, true},
      {"first launch of a new build", 0, true, 5, -1, true, false},
      {"second launch of a new build", 1, true, 0, -1, true, true},
      {"already asked at this run count", 1, false, 2, 2, true, false},
      {"asked at an earlier run count", 1, false, 3, 2, true, true},
      {"no stored message and the library has none", 3, false, 3, -1, false, false},
  };
  for (const Case& c : cases) {
    StoreMessage("https://studio.example.com", c.newMessage ? R::STATE_GOT_NEW_MESSAGE : R::STATE_DISPLAYED_MESSAGE);
    manager->m_nSessions = c.sessions;
    manager->m_bAppHasBeenUpdated = c.updated;
    manager->m_LastSessionRunCount = c.lastRunCount;
    SetRuns(c.runs);
    EXPECT_EQ(manager->CanShowInterstitial(false), c.expected) << c.name;
  }
}

TEST_F(HouseMessage, OneUnforcedMessagePerRunCountAndTheLibrarysOwnMessageComesFirst) {
  StoreMessage("https://studio.example.com");
  manager->m_nSessions = 1;
  SetRuns(0);
  EXPECT_TRUE(manager->ShowInterstitial(false)) << "the stored message's page";
  EXPECT_EQ(manager->m_LastSessionRunCount, 0);
  EXPECT_FALSE(manager->ShowInterstitial(false)) << "the same run count again";
  SetRuns(1);
  EXPECT_TRUE(manager->CanShowInterstitial(false)) << "one more run";

  // The library has a message of its own: it shows that one, and the stored one waits.
  adverts->SetNewData(R"({"zmmessage": {"fill": true, "duration": 0.3}})");
  EXPECT_TRUE(manager->ShowInterstitial(false));
  EXPECT_TRUE(adverts->IsActive());
  EXPECT_EQ(StoredState(), R::STATE_GOT_NEW_MESSAGE);
}

TEST_F(HouseMessage, AForcedRequestSkipsTheGatesButNeverOpensThePageForAStoredMessage) {
  StoreMessage("https://studio.example.com");
  manager->m_nSessions = 0;  // the first launch: an unforced request is refused
  SetRuns(0);
  EXPECT_FALSE(manager->CanShowInterstitial(false));
  EXPECT_TRUE(manager->CanShowInterstitial(true)) << "the library can show its message";
  EXPECT_TRUE(manager->ShowInterstitial(true)) << "the library's own message";
  // With the library busy on screen, a forced request has nothing to show: the button's
  // press then opens the maker's store page, and the stored message stays new.
  adverts->SetNewData(R"({"zmmessage": {"fill": true, "duration": 0.5}})");
  for (int i = 0; i < 100 && adverts->IsActive(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(adverts->ShowZMMessage(false));
  EXPECT_FALSE(manager->ShowInterstitial(true));
  EXPECT_EQ(StoredState(), R::STATE_GOT_NEW_MESSAGE);
}

TEST_F(HouseMessage, ThePageOffersToOpenOnlyAWebOrStoreLinkAndMarksTheMessageShown) {
  const std::vector<std::pair<std::string, bool>> links = {
      {"https://studio.example.com/news", true},
      {"http://studio.example.com", true},
      {"HTTPS://STUDIO.EXAMPLE.COM", true},
      {"market://details?id=com.studio.next", true},
      {"", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"studio.example.com", false},
  };
  auto* content = engine::GameObject::Create("Content");
  content->SetActive(false);
  cZMMessageScreen* screen = cZMMessageScreen::Build(*content);
  for (const auto& [url, opens] : links) {
    StoreMessage(url);
    engine::PlayerPrefs::SetInt("crc_zm_message_shown_time_key", -1);
    content->SetActive(true);
    EXPECT_EQ(screen->m_TwoButtonLayout->activeSelf(), opens) << url;
    EXPECT_EQ(screen->m_OneButtonLayout->activeSelf(), !opens) << url;
    EXPECT_EQ(screen->m_Title->text(), "New from the studio");
    EXPECT_EQ(screen->m_Body->text(), "Our next game is out.");
    EXPECT_EQ(StoredState(), R::STATE_DISPLAYED_MESSAGE) << "shown, even if closed at once";
    EXPECT_GT(engine::PlayerPrefs::GetInt("crc_zm_message_shown_time_key", -1), 0);
    content->SetActive(false);
  }
}

TEST_F(HouseMessage, TheButtonLooksAgainOnceASecondOfRealTimeAlsoWhileTheGameIsPaused) {
  engine::Time::SetTimeScale(0.0f);
  cZMMessageButton* button = nullptr;
  {
    engine::Engine::BuildScope build;
    auto* holder = engine::GameObject::Create("Holder");
    button = cZMMessageButton::Create(holder->transform(), "ZMMessageButton");
  }
  Frames(0.2f);  // the first look, a tenth of a second after it came on
  EXPECT_EQ(button->CurrentTrigger(), "Normal");
  EXPECT_TRUE(button->m_Button->interactable);

  // The library's message comes on screen: the button finds out at its next look.
  adverts->SetNewData(R"({"zmmessage": {"fill": true, "duration": 1.0}})");
  ASSERT_TRUE(adverts->ShowZMMessage(false));
  Frames(0.7f);
  EXPECT_EQ(button->CurrentTrigger(), "Normal") << "not looked again yet";
  Frames(0.3f);
  EXPECT_EQ(button->CurrentTrigger(), "Darken");
  EXPECT_FALSE(button->m_Button->interactable);

  for (int i = 0; i < 200 && adverts->IsActive(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  Frames(1.0f);
  EXPECT_EQ(button->CurrentTrigger(), "Normal");
  EXPECT_TRUE(button->m_Button->interactable);
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
