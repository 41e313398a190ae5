#pragma once
// The game-flow controller: the 27-state machine that decides which pages show,
// when a level scene is loaded and when a run begins and ends. Every change of state
// goes through StartState, which runs the old state's exit block and then the new
// state's entry block. Pages report their transitions back here.
#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "progression/ITweakable.h"
#include "run/flow/cRunData.h"
#include "ui/cPage.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class cGameManager : public engine::Component, public ITweakable {
public:
  enum class eState : int {
    LOADING = 0,
    SHOWING_POPUP = 1,
    CHARACTER_SELECT_DISPLAY = 2,
    ZMMESSAGE_SCREEN = 3,
    SHOWING_ADS = 4,
    ADS_SHOW_INTERSTITIAL_THEN_CARRY_ON = 5,
    ADS_FOLLOW_ON_STATE = 6,
    TRANSITION = 7,
    FREE_GIFT_ENTER = 8,
    TITLE_SCREEN = 9,
    LEVEL_STARTING = 10,
    PLAYING = 11,
    PAUSED = 12,
    LEVEL_COMPLETE = 13,
    LEVEL_SELECT = 14,
    LEVEL_LOADING = 15,
    SETTINGS = 16,
    CREDITS = 17,
    TRAITS = 18,
    SPONSORS = 19,
    DAILY_REWARDS = 20,
    CHARACTER_SELECT = 21,
    LEADERBOARD = 22,
    YOU_WON_THE_GAME = 23,
    SPONSOR_COLLECTION = 24,
    PAUSE_AFTER_LOAD = 25,
    NONE = 26,
  };
  enum class eCleanup : int { DONE = 0, UNLOAD_RESOURCES = 1 };
  using DateTime = std::chrono::system_clock::time_point;

  static std::string StateName(eState state);
  // The run counters of the registered game manager; none when there is no manager.
  static cRunData* CurrentRunData();
  static std::optional<eState> StateFromName(std::string_view name);

  static constexpr float SHADOW_DISTANCE_IN_GAME = 10.0f;
  static constexpr float SHADOW_DISTANCE_MENU = 34.0f;
  static constexpr const char* kRunsPerSessionKey = "prefs_key_runs_per_session";
  // The stadium every level plays in until levels name their own scenes.
  static constexpr const char* kStadiumScene = "DefaultStadium_Day";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void StartState(eState newState, bool bAfterAds = false);
  void TransitionToState(eState nextState);
  void StartStateAfterAds(const std::string& location, eState followOnState);
  void StartStateInteruptedByCollection();
  void RetryLevel(bool retry) { m_bRetryLevel = retry; }
  bool IsTransitioning() const { return m_TransitionTimer > 0.0f; }
  bool CanShowPopup() const;
  // After a page has hidden while a result dialogue waits: the league table and the dialogue.
  void CanShowDialogue();
  void SetupChallengeCollect();
  void BackToMenus();
  void BackFromGameScene();
  void Cleanup();
  // Marks the game beaten when this run won the last level.
  void CheckIfGameHasBeenCompleted();
  bool ShouldShowAdverts() const;
  void SetAdsPageClosedTime();
  bool HasShownAds() const { return m_bShowedAds; }

  // Called by the scene loader once every pending load and unload has finished.
  void OnSceneLoaded();

  // Page hooks, called by the page framework.
  void PageTransitionInStarted(cPage::ePage page);
  void PageTransitionInEnded(cPage::ePage page);
  void PageTransitionOutStarted(cPage::ePage page);
  void PageTransitionOutEnded(cPage::ePage page);

  void OnHandleDeepLink(const std::string& tag);
  bool HandleDeepLink(const std::string& tag);

  // ITweakable
  void RegisterForTweakablesUpdate() override;
  void UpdateTweakables() override;

  eState m_State = eState::LOADING;
  DateTime m_BlockAdsPopupShownTime{};  // 1970-01-01 00:00
  std::string m_AdsLocation;
  eState m_AdsFollowOnState = eState::LOADING;
  bool m_bShowedAds = false;
  bool m_bTitleScreenfirstTimeThisSession = true;
  bool m_bRetryLevel = false;
  float m_TransitionTime = 1.0f;
  float m_TransitionTimer = 0.0f;
  eState m_TransitionToState = eState::NONE;
  eState m_TransitionFromState = eState::NONE;
  eState m_CollectionInteruptedState = eState::NONE;
  int m_nBootCount = -1;
  float m_fGameFinishingLoadTimer = 0.0f;
  bool m_bTappedToSkip = false;
  bool m_bTraitUpgradeFTUEActive = false;
  // The career level (1-based) whose arrival arms the truck-upgrade tutorial: the
  // career map's setting (its default when the map is not there).
  static int TruckTraitFTUELevelUnlock();
  bool m_bLevelLoadingComplete = false;
  bool m_LevelUpPopupPending = false;
  bool m_NarrativePopupPending = false;
  bool m_GameBeaten = false;
  bool m_bLevelCompletedAndRetried = false;
  cRunData m_RunData;  // the run counters, kept for the life of the app
  float m_fTimeInState = 0.0f;
  eCleanup m_Cleanup = eCleanup::DONE;
  std::shared_ptr<engine::AsyncOperation> m_AsyncUnloadResources;
  // The rate status (-1 not asked, 0 rated, 1 denied) when the rate popup was queued;
  // empty when it is not waiting for an answer.
  std::optional<int> m_RateMeStatusWhenAsked;

  int GetSceneLoadedCount() const { return m_nSceneLoadedCount; }
  // The current level's stadium scene (the default stadium when it names none).
  std::string CurrentLevelSceneName() const;

private:
  void ExitState(eState leaving, eState entering);
  void EnterState(eState entering, eState previous);
  void EnterTitleScreen(eState previous);
  // True when the title gave way to another state; `popupQueued` says whether a popup
  // was queued over it.
  bool DivertTitleScreen(bool& popupQueued);
  // True when a popup was queued.
  bool QueueMenuPopups(bool consultRateStatus);
  // The stadium or the level's features are still there from a run.
  bool HoldsGameScene() const;

  int m_nSceneLoadedCount = 0;
  int m_nDeepLinkHandler = 0;
};
