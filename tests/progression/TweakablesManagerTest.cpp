/*
 * Checks that the tunables start from built-in values, are overlaid by whatever a remote XML set
 * names, and are passed on to the listeners. Most cases hand a set straight to
 * onRemoteDataProcessed through Apply and never run a frame. The last case goes through
 * cRemoteDataManager's static notifications instead, so it needs engine frames to start the
 * manager and later to destroy it. What a listener saw is compared as a sequence or a count, so an
 * extra or missing call fails as surely as a wrong value.
 */
#include "progression/ITweakable.h"
#include "progression/cTweakablesManager.h"

#include "core/Main.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "services/cRemoteDataManager.h"
#include "services/remote/cRemoteData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the tunable it reads each time it is told.
class Listener : public ITweakable {
public:
  explicit Listener(cTweakablesManager& manager) : m_Manager(manager) {}
  void RegisterForTweakablesUpdate() override { m_Manager.RegisterForTweakablesUpdate(this); }
  // The value is copied at the moment of the call, so the vector shows whether the manager had
  // already applied the set when it told the listener, and its length counts the calls.
  void UpdateTweakables() override { seenInitialCoins.push_back(m_Manager.m_nInitialCoins); }
  std::vector<int> seenInitialCoins;

private:
  cTweakablesManager& m_Manager;
};

class TweakablesManager : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Engine::BuildScope build;
    manager = engine::GameObject::Create("TweakablesManager")->AddComponent<cTweakablesManager>();
  }

  // Skips the content service, so it works even before the manager's first frame, when the service
  // does not reach it yet.
  void Apply(const char* text) {
    cRemoteData set("tweakables", cRemoteData::eFileType::XML);
    set.SetData(text);
    manager->onRemoteDataProcessed(set, "tweakables");
  }

  engine::Engine engine;
  // Not owned here: the component belongs to its game object, so the pointer must not be used once
  // a test has destroyed that object.
  cTweakablesManager* manager = nullptr;
};

TEST_F(TweakablesManager, StartsFromTheBuiltInDefaults) {
  EXPECT_EQ(manager->m_NumberOfRunsForRateMe, 5);
  EXPECT_EQ(manager->m_RateMeRewardAmount, 10);
  EXPECT_EQ(manager->m_NumberOfRunsBeforeZMMessage, 0);
  EXPECT_EQ(manager->m_NumberOfSessionsBeforeZMMessage, 1);
  EXPECT_EQ(manager->m_NumberOfPostUpdateSessionsBeforeZMMessage, 1);
  EXPECT_EQ(manager->m_DisableAdsPopupTime, 300);
  EXPECT_EQ(manager->m_nNumberOfRunsBeforeFirstInterstitial, 8);
  EXPECT_EQ(manager->m_FreeCoinsFirstThreshold, 10);
  EXPECT_EQ(manager->m_FreeCoinsWatchedOneVideoThreshold, 3);
  EXPECT_EQ(manager->m_FreeCoinsContinuingThreshold, 5);
  EXPECT_EQ(manager->m_nInitialCoins, 5);
  EXPECT_EQ(manager->m_nSponsorChallengeRefreshTimeMinutes, 1440);
  EXPECT_FLOAT_EQ(manager->m_fAndroidLowDeviceScore, 17.0f);
  EXPECT_FLOAT_EQ(manager->m_fAndroidHighDeviceScore, 19.5f);
  // Readers who go through Current() see the live manager, not a copy of its values. The cast
  // makes both sides the address of the same base type.
  EXPECT_EQ(&cTweakablesManager::Current(), static_cast<const sTweakables*>(manager));
}

TEST_F(TweakablesManager, ASetWithOnlyInitialCoinsChangesThatTunableAndTellsEachListenerOnce) {
  Listener first(*manager), second(*manager);
  first.RegisterForTweakablesUpdate();
  second.RegisterForTweakablesUpdate();
  EXPECT_EQ(first.seenInitialCoins, std::vector<int>{5}) << "a listener is told as it registers";

  Apply("<tweakables><initialCoins>12</initialCoins></tweakables>");
  EXPECT_EQ(manager->m_nInitialCoins, 12);
  EXPECT_EQ(manager->m_NumberOfRunsForRateMe, 5);
  EXPECT_EQ(manager->m_nNumberOfRunsBeforeFirstInterstitial, 8);
  EXPECT_FLOAT_EQ(manager->m_fAndroidHighDeviceScore, 19.5f);
  // The 5 comes from registering and the 12 from the set: one call for the set, however many
  // tunables it names.
  EXPECT_EQ(first.seenInitialCoins, (std::vector<int>{5, 12}));
  EXPECT_EQ(second.seenInitialCoins, (std::vector<int>{5, 12}));

  // The same set reported again as unchanged: read again, listeners told again.
  Apply("<tweakables><initialCoins>12</initialCoins></tweakables>");
  EXPECT_EQ(first.seenInitialCoins, (std::vector<int>{5, 12, 12}));

  Listener late(*manager);
  late.RegisterForTweakablesUpdate();
  EXPECT_EQ(late.seenInitialCoins, std::vector<int>{12}) << "a late listener starts from the remote values";
}

TEST_F(TweakablesManager, ATunableWhoseTextDoesNotParseKeepsItsValue) {
  Apply("<tweakables><numberOfRunsForRateMe>7</numberOfRunsForRateMe></tweakables>");
  // One readable value sits between two unreadable ones, so a bad element must not stop the rest.
  // The earlier 7 matters: a parser that took the leading digits of 5.5 would give 5, which is
  // also the built-in value and would hide the mistake.
  Apply(
      "<tweakables><numberOfRunsForRateMe>5.5</numberOfRunsForRateMe>"
      "<androidLowDeviceScore>16.5</androidLowDeviceScore><rateMeReward>lots</rateMeReward></tweakables>");
  EXPECT_EQ(manager->m_NumberOfRunsForRateMe, 7) << "not a whole number: the earlier value stays";
  EXPECT_FLOAT_EQ(manager->m_fAndroidLowDeviceScore, 16.5f);
  EXPECT_EQ(manager->m_RateMeRewardAmount, 10);
}

TEST_F(TweakablesManager, ASetWithoutTheElementOrOfAnotherNameChangesNothingButStillTellsListeners) {
  Listener listener(*manager);
  listener.RegisterForTweakablesUpdate();
  // The set's name is right but its root element is not, so no value is read; the second call
  // still arrives.
  Apply("<config><initialCoins>12</initialCoins></config>");
  EXPECT_EQ(manager->m_nInitialCoins, 5);
  EXPECT_EQ(listener.seenInitialCoins.size(), 2u);

  // Now the contents are right and the name is wrong. The count stays at 2, so the name is checked
  // before anything is read or told.
  cRemoteData other("config", cRemoteData::eFileType::XML);
  other.SetData("<tweakables><initialCoins>12</initialCoins></tweakables>");
  manager->onRemoteDataProcessed(other, "config");
  EXPECT_EQ(manager->m_nInitialCoins, 5);
  EXPECT_EQ(listener.seenInitialCoins.size(), 2u) << "another set is not for this manager";
}

TEST_F(TweakablesManager, HearsTheSetFromTheContentServiceFromItsStartUntilItIsDestroyed) {
  Listener listener(*manager);
  listener.RegisterForTweakablesUpdate();
  cRemoteData set("tweakables", cRemoteData::eFileType::XML);
  set.SetData("<tweakables><initialCoins>12</initialCoins></tweakables>");
  cRemoteDataManager::NotifyRemoteDataProcessed(set, "tweakables");
  EXPECT_EQ(manager->m_nInitialCoins, 5) << "not registered before its start";

  // The first frame starts the manager, and from then on the service reaches it; the same
  // notification had no effect before.
  engine.Frame(1.0f / 60.0f);
  cRemoteDataManager::NotifyRemoteDataProcessed(set, "tweakables");
  EXPECT_EQ(manager->m_nInitialCoins, 12);
  cRemoteDataManager::OnFirstPollSettled();  // the first poll's end tells the listeners again
  EXPECT_EQ(listener.seenInitialCoins, (std::vector<int>{5, 12, 12}));

  // The frame lets the destruction take effect. After it only the listener's own vector is read; a
  // call that still got through would add a fourth entry.
  engine::Destroy(&manager->gameObject());
  engine.Frame(1.0f / 60.0f);
  cRemoteDataManager::NotifyRemoteDataProcessed(set, "tweakables");
  cRemoteDataManager::OnFirstPollSettled();
  EXPECT_EQ(listener.seenInitialCoins.size(), 3u);
}

}  // namespace
