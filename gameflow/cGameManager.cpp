/*
 * Runs the game's flow as a state machine: StartState leaves the old state, records the new one
 * and enters it, while Update moves on the states that end by time or when another manager has
 * finished. Entering or leaving a state mostly shows or hides UI pages, and page and scene
 * callbacks feed back in: the loading page being fully in starts the scene load, the loaded scene
 * raises a flag, and Update then starts the level. Entering a state may start another one at once,
 * so StartState calls can nest. Ways back from a run share BackFromGameScene, which lets the
 * stadium go, followed by BackToMenus, which restores the menu picture and music.
 */
#include "gameflow/cGameManager.h"

#include "core/EnumNames.h"
#include "core/save/DateTimeTicks.h"
#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "core/save/cSaveDataManager.h"
#include "core/app/ZelApp.h"
#include "core/app/cDeepLinkManager.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "gameflow/cSceneManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/input/Input.h"
#include "presentation/audio/cAudioManager.h"
#include "presentation/camera/cCameraManager.h"
#include "presentation/quality/cQualityManager.h"
#include "progression/ZelStore.h"
#include "progression/cExperienceManager.h"
#include "progression/sponsors/cSponsorCompleteScreen.h"
#include "progression/sponsors/cSponsorsManager.h"
#include "progression/cTweakablesManager.h"
#include "services/cRemoteDataManager.h"
#include "progression/cZelStoreManager.h"
#include "progression/freegift/cFreeGiftManager.h"
#include "run/flow/cCountDown.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTRVK.h"
#include "services/AdFrameworkManager.h"
#include "services/ZMMessageManager.h"
#include "services/cAnalyticsManager.h"
#include "services/cRateMeManager.h"
#include "services/cUserNotificationManager.h"
#include "ui/popup/cGenericPopupScreen.h"
#include "ui/dialogue/cFtueDialogueScreen.h"
#include "ui/cUIManager.h"
#include "ui/careermap/cLevelScrollMap.h"

#include <array>

namespace {
using S = cGameManager::eState;
using P = cPage::ePage;

// The initial coins' name in the balances file, which keeps the grants it was given.
constexpr const char* kInitialCoinsGrant = "initial_coins";

// A state's numeric value is its index here, so the order must follow eState exactly: 0 is
// LOADING, 9 TITLE_SCREEN, 11 PLAYING. A state added or moved in the enum needs the same change
// here, or the traces and StateFromName name the wrong one.
constexpr std::array<const char*, 27> kStateNames = {
    "LOADING",       "SHOWING_POPUP",    "CHARACTER_SELECT_DISPLAY",
    "ZMMESSAGE_SCREEN", "SHOWING_ADS",   "ADS_SHOW_INTERSTITIAL_THEN_CARRY_ON",
    "ADS_FOLLOW_ON_STATE", "TRANSITION", "FREE_GIFT_ENTER",
    "TITLE_SCREEN",  "LEVEL_STARTING",   "PLAYING",
    "PAUSED",        "LEVEL_COMPLETE",   "LEVEL_SELECT",
    "LEVEL_LOADING", "SETTINGS",         "CREDITS",
    "TRAITS",        "SPONSORS",         "DAILY_REWARDS",
    "CHARACTER_SELECT", "LEADERBOARD",   "YOU_WON_THE_GAME",
    "SPONSOR_COLLECTION", "PAUSE_AFTER_LOAD", "NONE",
};

// -1 not asked, 0 rated, 1 denied: what the player last answered to the rate prompt.
int RateStatus(const cRateMeManager& rateMe) {
  // A given rating is tested first, so it reads as 0 whatever the waiting flag says.
  if (rateMe.HasRatingBeenGiven()) return 0;
  return rateMe.IsWaitingToBeAsked() ? -1 : 1;
}

// Whether the house message may come now: no popup over the menus and, on the title,
// its page in and nothing moving; its own gates allow one per launch and run count.
bool HouseMessageDue(bool onTheTitle) {
  using P = cPage::ePage;
  cUIManager* ui = Main::UIManager.get();
  if (!Main::ZMMessageManager || !Main::GameManager || !Main::GameManager->CanShowPopup()) return false;
  if (onTheTitle) {
    // Without a UI manager the title counts as absent and the answer is no. Off the title only
    // CanShowPopup looks at the pages.
    const cPage* title = ui ? ui->TryGetPage(P::TITLE_SCREEN) : nullptr;
    if (!title || !title->IsPageActive() || ui->IsTransitioning()) return false;
    // Generic popups already queued go first; the message waits until their queue is empty.
    if (Main::m_GenericPopupScreen && Main::m_GenericPopupScreen->QueuedCount() > 0) return false;
  }
  return Main::ZMMessageManager->CanShowInterstitial(false);
}

// Today on the local wall clock.
std::chrono::year_month_day Today() { return DateTimeTicks::DateOf(DateTimeTicks::FromWallClock(DateTimeTicks::WallClock(engine::Clock::Now()))); }

using Ambient = cAudioManager::eAmbient;

void ChangeAmbient(Ambient ambient) {
  if (Main::AudioManager)
    Main::AudioManager->ChangeAmbient(ambient, 0.0f, cAudioManager::eAmbientTransitionType::FADE_IN_OUT);
}

void StopXpLoop() {
  if (Main::AudioManager) Main::AudioManager->StopSound(cAudioManager::eSound::UI_XP_LOOP);
}

bool IsOneOf(S state, std::initializer_list<S> states) {
  for (S s : states)
    if (s == state) return true;
  return false;
}
}  // namespace

// The pointer leads into the manager's own member, so it is null before Awake has registered the
// manager and must not be kept beyond the manager's life.
cRunData* cGameManager::CurrentRunData() {
  cGameManager* flow = Main::GameManager.get();
  return flow ? &flow->m_RunData : nullptr;
}

std::string cGameManager::StateName(eState state) { return EnumNames::NameOf(kStateNames, static_cast<int>(state)); }

// A name outside the table gives nullopt, not a default state, so the caller has to handle it.
std::optional<cGameManager::eState> cGameManager::StateFromName(std::string_view name) {
  if (auto v = EnumNames::ValueOf(kStateNames, name)) return static_cast<eState>(*v);
  return std::nullopt;
}

// ---------------------------------------------------------------- life

void cGameManager::Awake() {
  // Stored settings outlive a launch, so the count per session has to be put back to 0 here;
  // entering PAUSED raises it.
  engine::PlayerPrefs::SetInt(kRunsPerSessionKey, 0);
  Main::Register(Main::GameManager, this, "GameManager");
  // The handler captures this, so its id is kept for OnDestroy to take it off the event again;
  // left on, a later link would call into a destroyed manager.
  m_nDeepLinkHandler = cDeepLinkManager::OnDeepLinkReceived.Add([this](const std::string& tag) { OnHandleDeepLink(tag); });
}

void cGameManager::OnDestroy() { cDeepLinkManager::OnDeepLinkReceived.Remove(m_nDeepLinkHandler); }

// The level index counts from 0, hence the + 1: with 50 levels, winning at index 49 gives 50 >=
// 50. This only raises m_GameBeaten. Entering YOU_WON_THE_GAME lowers it and stores the completion
// in the save, after which this check no longer raises it.
void cGameManager::CheckIfGameHasBeenCompleted() {
  const cSaveDataComponent_Stats::cSaveDataStats* stats = Main::SaveDataStats();
  const cLevelManager* levels = Main::LevelManager.get();
  const cGameModeManager* run = Main::GameModeManager.get();
  if (stats && !stats->GetHasCompletedTheGame() && levels && run && run->m_bWon &&
      levels->m_iCurrentLevelIndex + 1 >= cSaveDataComponent_Player::cSaveDataPlayer::NUM_LEVELS)
    m_GameBeaten = true;
}

// The fallback gives an answer even when the level map is not registered, so Start can compare
// against it at any time.
int cGameManager::TruckTraitFTUELevelUnlock() {
  const cLevelScrollMap* map = Main::m_LevelScrollMap.get();
  return map ? map->m_nTruckTraitFTUELevelUnlock : cLevelScrollMap::kDefaultTruckTraitFTUELevelUnlock;
}

void cGameManager::Start() {
  auto* stats = Main::SaveDataStats();
  if (stats) {
    // The stored count is of earlier launches, so a fresh save with 0 makes this launch number 1.
    // DivertTitleScreen reads the result and holds the daily reward back until launch 2.
    m_nBootCount = stats->GetNumberOfBootups() + 1;
    stats->SetNumberOfBootups(m_nBootCount);
  }
  engine::Log::Info("Boot Count: {0}", m_nBootCount);
  if (stats && m_nBootCount <= 1) stats->SetLastAllowNotificationsPopupDay(DateTimeTicks::DayOfYear(Today()));
  // The store set itself up in its own start, which comes first: the initial coins can go.
  RegisterForTweakablesUpdate();
  // A player already at the truck's upgrade stage who never saw its tutorial gets it now.
  if (const auto* player = Main::SaveDataPlayer();
      player && !player->GetHasShownTruckTraitUpgrade() &&
      player->GetLevelUnlockedIndex() >= TruckTraitFTUELevelUnlock() - 1)
    m_bTraitUpgradeFTUEActive = true;
  // This comes last because entering the title can divert at once to the daily reward, which
  // depends on the boot count set above.
  StartState(S::TITLE_SCREEN, false);
}

// ---------------------------------------------------------------- the machine

void cGameManager::StartState(eState newState, bool) {
  // A sponsor challenge waiting to be collected takes the place of the level select. The redirect
  // comes before the exit and the trace, so both see the real target, and
  // m_CollectionInteruptedState keeps where StartStateInteruptedByCollection goes on.
  if (newState == S::LEVEL_SELECT && Main::SponsorManager && Main::SponsorManager->CheckWaitingToBeCollected()) {
    m_CollectionInteruptedState = S::LEVEL_SELECT;
    newState = S::SPONSOR_COLLECTION;
  }
  // Counted from the entry of each state; LEVEL_LOADING relies on it for its minimum of two
  // seconds.
  m_fTimeInState = 0.0f;
  const eState previous = m_State;
  // The in-game HUD stays up behind the pause page.
  if (!(previous == S::PLAYING && newState == S::PAUSED)) ExitState(previous, newState);
  // The state must be set before EnterState, since entering may call StartState again. Going to
  // the title with a daily reward due, the inner call then sees TITLE_SCREEN as the state it
  // leaves, and the trace shows both steps in order.
  m_State = newState;
  engine::Trace::Write("game_state", {{"from", StateName(previous)}, {"to", StateName(newState)}});
  EnterState(newState, previous);
}

// Takes down what the state being left had put up. The state being entered serves only the
// warning; the rules that depend on where the flow came from are in EnterState.
void cGameManager::ExitState(eState leaving, eState entering) {
  switch (leaving) {
    case S::LOADING:
    case S::LEVEL_LOADING:
      break;
    case S::CHARACTER_SELECT_DISPLAY:
      cUIManager::Hide(P::CHARACTER_SELECT_SCREEN);
      cUIManager::Hide(P::CHARACTER_WON_SCREEN);
      break;
    case S::FREE_GIFT_ENTER: cUIManager::Hide(P::FREE_GIFT_SCREEN); break;
    case S::TITLE_SCREEN: cUIManager::Hide(P::TITLE_SCREEN); break;
    case S::LEVEL_STARTING: ChangeAmbient(Ambient::CROWD_LOOP); break;
    case S::PLAYING: cUIManager::Hide(P::GAMEPLAY_SCREEN); break;
    case S::PAUSED:
      cUIManager::Hide(P::CONTINUE_SCREEN);
      // Entering PAUSED stops time, and the scale is restored here and not in PLAYING, so quitting
      // from the pause to a menu restarts time as well.
      engine::Time::SetTimeScale(1.0f);
      break;
    case S::LEVEL_COMPLETE:
      cUIManager::Hide(P::RESULTS_SCREEN);
      cUIManager::Hide(P::GAME_OVER_SCREEN);
      cUIManager::Hide(P::TOP_BAR_SCREEN);
      break;
    case S::LEVEL_SELECT:
      // A retry flag set before the player leaves the level select does not reach the level picked
      // there, so that run gets its tap-to-skip page.
      m_bRetryLevel = false;
      cUIManager::Hide(P::LEVEL_SELECT_SCREEN);
      break;
    case S::SETTINGS: cUIManager::Hide(P::SETTINGS_SCREEN); break;
    case S::CREDITS: cUIManager::Hide(P::CREDITS_SCREEN); break;
    case S::TRAITS: cUIManager::Hide(P::TRAITS_SCREEN); break;
    case S::SPONSORS: cUIManager::Hide(P::SPONSORS_SCREEN); break;
    case S::DAILY_REWARDS:
      cUIManager::Hide(P::DAILY_REWARD_SCREEN);
      // The login date and daily count that DivertTitleScreen put in the player record are saved
      // here, together with what the reward page changed.
      if (Main::SaveDataManager) Main::SaveDataManager->SaveGame();
      break;
    case S::CHARACTER_SELECT: cUIManager::Hide(P::CHARACTER_SELECT_SCREEN); break;
    case S::LEADERBOARD:
      cUIManager::Hide(P::LEADERBOARD_SCREEN);
      cUIManager::Hide(P::NARRATIVE_SCREEN);
      break;
    case S::YOU_WON_THE_GAME: cUIManager::Hide(P::YOU_WON_THE_GAME_SCREEN); break;
    case S::SPONSOR_COLLECTION: cUIManager::Hide(P::OBJECTIVE_COMPLETE_SCREEN); break;
    default:
      engine::Log::Warning("[GameManager - StartState] Unhandled previous state '{0}'! ({1} -> {2})",
                           StateName(leaving), StateName(leaving), StateName(entering));
      break;
  }
}

// Sets up the pages, sound and run data for the state just recorded. Some cases start a further
// state, so m_State may already be another one when this returns, and nothing after such a call
// should assume the state it was given.
void cGameManager::EnterState(eState entering, eState previous) {
  switch (entering) {
    case S::CHARACTER_SELECT_DISPLAY: cUIManager::Show(P::CHARACTER_SELECT_SCREEN); break;
    case S::ZMMESSAGE_SCREEN:
      if (Main::ZMMessageManager) Main::ZMMessageManager->ShowInterstitial(false);
      break;
    case S::SHOWING_ADS: cUIManager::Show(P::DISABLE_ADS_SCREEN); break;
    // Hiding the page is what sets the advert off: PageTransitionOutEnded shows it once the page
    // is gone, and Update waits for its end.
    case S::ADS_SHOW_INTERSTITIAL_THEN_CARRY_ON: cUIManager::Hide(P::DISABLE_ADS_SCREEN); break;
    case S::ADS_FOLLOW_ON_STATE:
      cUIManager::Hide(P::DISABLE_ADS_SCREEN);
      // This state is passed straight through within one call, so Update never runs in it.
      StartState(m_AdsFollowOnState, false);
      break;
    case S::TRANSITION: ChangeAmbient(Ambient::NOT_SET); break;
    case S::FREE_GIFT_ENTER: cUIManager::Show(P::FREE_GIFT_SCREEN); break;
    case S::TITLE_SCREEN: EnterTitleScreen(previous); break;
    case S::LEVEL_STARTING:
      // The run data starts afresh before the SetupGame routine is started, so what the set-up
      // records belongs to the new run.
      m_RunData.StartNewRun();
      cUIManager::Hide(P::TOP_BAR_SCREEN);
      if (Main::AudioManager) Main::AudioManager->StopMusic();
      if (Main::m_GameplayScreenCountDown) Main::m_GameplayScreenCountDown->SetCountdownState(cCountDown::eState::OFF);
      if (Main::GameModeManager) StartRoutine(Main::GameModeManager->SetupGame());
      break;
    case S::PLAYING:
      cUIManager::Hide(P::LEVEL_LOADING_SCREEN);
      cUIManager::Hide(P::VIDEO_BACKGROUND_SCREEN);
      cUIManager::Hide(P::REPLAY_SCREEN);
      if (Main::SponsorManager) Main::SponsorManager->GetRunChallengeData(false);
      // Leaves before the tap-to-skip page, which belongs to the start of a run and not to its
      // resumption.
      if (previous == S::PAUSED) {  // back from the pause: the run carries on
        ChangeAmbient(Ambient::CROWD_LOOP);
        break;
      }
      // A retry gets no tap-to-skip page and leaves m_bTappedToSkip as it was; otherwise the reset
      // lets Update take one touch for the new intro.
      if (!m_bRetryLevel) {
        if (!Main::UIManager || !Main::UIManager->IsPageActive(P::TAP_TO_SKIP_SCREEN)) cUIManager::Show(P::TAP_TO_SKIP_SCREEN);
        m_bTappedToSkip = false;
      }
      break;
    case S::PAUSED:
      cUIManager::Show(P::CONTINUE_SCREEN);
      engine::Time::SetTimeScale(0.0f);
      ChangeAmbient(Ambient::NOT_SET);
      engine::PlayerPrefs::SetInt(kRunsPerSessionKey, engine::PlayerPrefs::GetInt(kRunsPerSessionKey, 0) + 1);
      // Saved, but not counted: only a run that ends counts as completed (at LEVEL_COMPLETE).
      if (Main::SaveDataComponentStats) Main::SaveDataComponentStats->CommitStatsToSaveData();
      break;
    case S::LEVEL_COMPLETE:
      cUIManager::Hide(P::GAMEPLAY_SCREEN);
      cUIManager::Hide(P::REPLAY_SCREEN);
      cUIManager::Show(P::TOP_BAR_SCREEN);
      {
        // Without a game mode manager the run counts as lost.
        const bool won = Main::GameModeManager && Main::GameModeManager->GetWon();
        cAudioManager::Play(won ? cAudioManager::eSound::STAGE_COMPLETE : cAudioManager::eSound::STAGE_FAILED);
        cUIManager::Show(won ? P::RESULTS_SCREEN : P::GAME_OVER_SCREEN);
        if (Main::AnalyticsManager) Main::AnalyticsManager->LogResultsScreen(won);
      }
      if (Main::GameModeManager) {
        // The trace is written before RunComplete, so it holds the counters as the run left them,
        // whatever RunComplete does to them.
        nlohmann::json result = Main::GameModeManager->ResultToJson();
        result["counters"] = m_RunData.CountersToJson();
        engine::Trace::Write("run_result", std::move(result));
      }
      m_RunData.RunComplete();
      if (Main::CameraManager) Main::CameraManager->SetNoTrackTarget();
      break;
    case S::LEVEL_SELECT: {
      ChangeAmbient(Ambient::NOT_SET);
      cUIManager::Show(P::LEVEL_SELECT_SCREEN);
      cUIManager::Show(P::TOP_BAR_SCREEN);
      const auto fromRun = {S::LEVEL_COMPLETE, S::LEADERBOARD, S::YOU_WON_THE_GAME, S::SPONSOR_COLLECTION};
      // A run can be behind the player in three ways: the previous state belongs to it, a
      // transition started in such a state or in the pause, or its scene or level features are
      // still there. After a transition the previous state is only TRANSITION, hence the look at
      // m_TransitionFromState. It is cleared afterwards, so that a later visit from the menus does
      // not tear down again.
      if (IsOneOf(previous, fromRun) || IsOneOf(m_TransitionFromState, fromRun) || m_TransitionFromState == S::PAUSED ||
          HoldsGameScene()) {
        BackFromGameScene();
        BackToMenus();
        m_TransitionFromState = S::NONE;
        QueueMenuPopups(false);
      }
      break;
    }
    case S::LEVEL_LOADING:
      if (Main::GameModeManager) Main::GameModeManager->m_bNeedsReplay = false;
      // Must be down before the loading page comes up. Left true from the last level, it would let
      // Update start the run after two seconds with the new scene not yet loaded.
      m_bLevelLoadingComplete = false;
      cUIManager::Hide(P::TOP_BAR_SCREEN);
      cUIManager::Show(P::LEVEL_LOADING_SCREEN);
      break;
    case S::SETTINGS: cUIManager::Show(P::SETTINGS_SCREEN); break;
    case S::CREDITS: cUIManager::Show(P::CREDITS_SCREEN); break;
    case S::TRAITS: cUIManager::Show(P::TRAITS_SCREEN); break;
    case S::SPONSORS: cUIManager::Show(P::SPONSORS_SCREEN); break;
    case S::DAILY_REWARDS:
      cUIManager::Show(P::TOP_BAR_SCREEN);
      cUIManager::Show(P::DAILY_REWARD_SCREEN);
      break;
    case S::CHARACTER_SELECT:
      cUIManager::Show(P::CHARACTER_SELECT_SCREEN);
      // From the title, directly or through a transition, the menu picture is already up and needs
      // no rebuilding, unless a stadium is still held.
      if ((previous != S::TITLE_SCREEN && m_TransitionFromState != S::TITLE_SCREEN) || HoldsGameScene()) {
        BackFromGameScene();
        BackToMenus();
      }
      break;
    case S::LEADERBOARD:
      // The pages come through CanShowDialogue once the page being hidden is gone.
      if (Main::GameModeManager) Main::GameModeManager->m_bNarrativeWaiting = true;
      break;
    case S::YOU_WON_THE_GAME:
      cUIManager::Show(P::VIDEO_BACKGROUND_SCREEN);
      cUIManager::Show(P::YOU_WON_THE_GAME_SCREEN);
      m_GameBeaten = false;
      if (auto* stats = Main::SaveDataStats()) stats->SetHasCompletedTheGame(true);
      break;
    case S::SPONSOR_COLLECTION:
      if (Main::m_SponsorCompleteScreen) Main::m_SponsorCompleteScreen->UpdateSponsorScreen();
      cUIManager::Show(P::TOP_BAR_SCREEN);
      cUIManager::Show(P::OBJECTIVE_COMPLETE_SCREEN);
      break;
    case S::PAUSE_AFTER_LOAD:
      cUIManager::Show(P::VIDEO_BACKGROUND_SCREEN);
      // The wait before the title is 0.15 s on HIGH, 0.35 s on LOW and 0.25 s on other settings or
      // without a quality manager; Update counts it down.
      m_fGameFinishingLoadTimer = 0.25f;
      if (Main::QualityManager) {
        const auto quality = Main::QualityManager->m_CurrentQuality;
        if (quality == cQualityManager::eQuality::HIGH) m_fGameFinishingLoadTimer = 0.15f;
        if (quality == cQualityManager::eQuality::LOW) m_fGameFinishingLoadTimer = 0.35f;
      }
      break;
    case S::LOADING:
    case S::SHOWING_POPUP:
    case S::NONE:
      break;
  }
}

void cGameManager::EnterTitleScreen(eState previous) {
  // The run is let go before any diversion: the daily reward or the challenge collection
  // comes back to the title from its own state, which would keep the stadium forever.
  const bool fromRun = previous == S::LEVEL_COMPLETE || m_TransitionFromState == S::PAUSED || HoldsGameScene();
  // The first title of the session has no run to let go; its menus are set up further down, once
  // no diversion has taken over.
  if (fromRun && !m_bTitleScreenfirstTimeThisSession) {
    BackFromGameScene();
    BackToMenus();
    m_TransitionFromState = S::NONE;
  }
  bool popupQueued = false;
  // True means another state has already been started, so no title page may be shown over it. A
  // first title diverted here keeps its first-time flag, and the menus are set up when the flow
  // comes back.
  if (DivertTitleScreen(popupQueued)) return;
  if (m_bTitleScreenfirstTimeThisSession) {
    BackToMenus();
    m_bTitleScreenfirstTimeThisSession = false;
  }
  // The house message comes on the way to the title when nothing else is up; otherwise
  // the title's frames bring it once the title is free (HouseMessageDue).
  if (!popupQueued && HouseMessageDue(false)) {
    // The title's pages are not shown on this pass. Update starts TITLE_SCREEN again once the
    // message and any advert are over.
    StartState(S::ZMMESSAGE_SCREEN, false);
    return;
  }
  cUIManager::Show(P::TITLE_SCREEN);
  cUIManager::Show(P::TOP_BAR_SCREEN);
}

// Checks in a fixed order: the daily reward, then a waiting challenge collection, then the popups.
// The first two start their own state and return true; only when neither applies is popupQueued
// set.
bool cGameManager::DivertTitleScreen(bool& popupQueued) {
  auto* player = Main::SaveDataPlayer();
  if (player && m_nBootCount >= 2) {
    const auto last = DateTimeTicks::DateOf(player->GetLastDailyLoginDate());
    const auto now = DateTimeTicks::WallClock(engine::Clock::Now());
    // A date never stored is 1 January of year 1, which is day 1 of its year. On a real 1 January
    // the two day numbers would be equal, so only the test for a year before 2000 lets that first
    // login through.
    const auto today = DateTimeTicks::DateOf(DateTimeTicks::FromWallClock(now));
    // Only the day of the year counts; a login never stored reads as the year 1.
    if (DateTimeTicks::DayOfYear(today) != DateTimeTicks::DayOfYear(last) || last.year() < std::chrono::year(2000)) {
      // The date is stored before the state changes. When the reward leads back to the title on
      // the same day, the days are equal and the title is not diverted again.
      player->SetLastDailyLoginDate(DateTimeTicks::FromWallClock(now));
      player->SetDailyCount(player->GetDailyCount() + 1);
      engine::Log::Info("Daily login: day {0}!", player->GetDailyCount());
      StartState(S::DAILY_REWARDS, false);
      return true;
    }
  }
  if (Main::SponsorManager && Main::SponsorManager->CheckWaitingToBeCollected()) {
    m_CollectionInteruptedState = S::TITLE_SCREEN;
    StartState(S::SPONSOR_COLLECTION, false);
    return true;
  }
  popupQueued = QueueMenuPopups(true);
  return false;
}

// Shows at most one popup and tells whether it did. The notification request comes before the rate
// prompt; both use the RATE_ME_SCREEN page, so its content is set up before it is shown.
bool cGameManager::QueueMenuPopups(bool consultRateStatus) {
  if (!Main::UserNotificationManager || !Main::RateMeManager) return false;
  // The title passes true, so there a rate prompt still to be asked holds the notification request
  // back; the level select passes false and lets the request come first.
  if (Main::UserNotificationManager->ShowLocalNotificationRequestPopup() &&
      (!consultRateStatus || !Main::RateMeManager->IsWaitingToBeAsked())) {
    if (Main::m_GenericPopupScreen) Main::m_GenericPopupScreen->SetupNotificationPopup();
    cUIManager::Show(P::RATE_ME_SCREEN);
    return true;
  }
  if (!Main::RateMeManager->TryShowRateMePopupAndClearConditions()) return false;
  // When the native review takes over, no page of the game is up, so the answer is false and the
  // house message may still follow. m_RateMeStatusWhenAsked stays unset, so this path pays no
  // reward.
  if (Main::ZelApp && Main::ZelApp->RequestNativeAppReview()) {
    if (auto* stats = Main::SaveDataStats()) stats->SetLastRateMePopupDay(DateTimeTicks::DayOfYear(Today()));
    Main::RateMeManager->PlayerResponse_DontRateMe();
    return false;
  }
  // The reward is for the answer to this popup, so remember what the status was.
  m_RateMeStatusWhenAsked = RateStatus(*Main::RateMeManager);
  if (Main::m_GenericPopupScreen) Main::m_GenericPopupScreen->SetupRateMe();
  cUIManager::Show(P::RATE_ME_SCREEN);
  return true;
}

void cGameManager::TransitionToState(eState nextState) {
  if (m_State == S::LEVEL_SELECT) cUIManager::Hide(P::LEVEL_SELECT_SCREEN);
  if (m_State == S::PAUSED) cUIManager::Show(P::TOP_BAR_SCREEN);
  if (m_State == S::TITLE_SCREEN) cUIManager::Hide(P::TITLE_SCREEN);
  m_TransitionToState = nextState;
  // Kept before StartState replaces m_State with TRANSITION, because the next state's entry would
  // otherwise not know whether the player came from a run or from the title.
  m_TransitionFromState = m_State;
  StartState(S::TRANSITION, false);
  m_TransitionTimer = m_TransitionTime;
  cUIManager::Show(P::TRANSITION_SCREEN);
  cAudioManager::Play(cAudioManager::eSound::UI_SCREEN_TRANSITION);
}

void cGameManager::StartStateInteruptedByCollection() {
  const eState resume = m_CollectionInteruptedState;
  // Cleared before StartState, not after: with another challenge waiting, starting LEVEL_SELECT or
  // the title sets this field again, and a later clear would lose the way back.
  m_CollectionInteruptedState = S::NONE;
  StartState(resume, false);
}

// Polls what the current state is waiting for, then tries the pending popups in any state. A state
// started inside the switch gets its own step only on the next frame, but the popups below already
// see its pages.
void cGameManager::Update() {
  m_fTimeInState += engine::Time::deltaTime();
  switch (m_State) {
    case S::TITLE_SCREEN:
      if (HouseMessageDue(true)) StartState(S::ZMMESSAGE_SCREEN, false);
      break;
    case S::ZMMESSAGE_SCREEN: {
      // A manager that does not exist counts as finished, so the game cannot get stuck here
      // without one.
      const bool busy = Main::ZMMessageManager && Main::ZMMessageManager->IsBusy();
      const bool advert = Main::AdFrameworkManager && Main::AdFrameworkManager->IsActive();
      if (!busy && !advert) StartState(S::TITLE_SCREEN, false);
      break;
    }
    case S::ADS_SHOW_INTERSTITIAL_THEN_CARRY_ON: {
      const bool advert = Main::AdFrameworkManager && Main::AdFrameworkManager->IsActive();
      const bool transitioning = Main::UIManager && Main::UIManager->IsTransitioning();
      // The advert starts only when the page has finished moving out, so the transition check
      // keeps the flow from carrying on in the frames before it begins.
      if (!advert && !transitioning) StartState(m_AdsFollowOnState, false);
      break;
    }
    case S::TRANSITION:
      // Cleanup starts the unloading and this polls it; with no operation to wait for it counts as
      // done.
      if (m_Cleanup == eCleanup::UNLOAD_RESOURCES && (!m_AsyncUnloadResources || m_AsyncUnloadResources->isDone()))
        m_Cleanup = eCleanup::DONE;
      // Unscaled: the transition also completes while time is stopped.
      m_TransitionTimer = std::max(0.0f, m_TransitionTimer - engine::Time::unscaledDeltaTime());
      // The clamp makes the comparison with exactly 0 sound: 0.01 s left and a frame of 0.016 s
      // give 0, not -0.006. The transition page also stays up for as long as the cleanup takes,
      // even past its time.
      if (m_TransitionTimer == 0.0f && m_Cleanup == eCleanup::DONE) {
        cUIManager::Hide(P::TRANSITION_SCREEN);
        StartState(m_TransitionToState, false);
      }
      break;
    case S::PLAYING: {
      // A touch during the intro camera skips it through the fade.
      const bool intro = Main::CameraManager &&
                         Main::CameraManager->GetCameraMode() == cCameraManager::eCameraMode::IntroCamera;
      const bool countdown = Main::m_GameplayScreenCountDown && Main::m_GameplayScreenCountDown->gameObject().activeInHierarchy();
      // The flag limits this to one fade, since a finger held down would otherwise ask for the
      // page on every frame. Touches during the countdown do not count.
      if (intro && !countdown && engine::Input::touchCount() > 0 && !m_bTappedToSkip) {
        cUIManager::Show(P::FADE_TO_BLACK_SCREEN);
        m_bTappedToSkip = true;
      }
      break;
    }
    case S::LEVEL_LOADING:
      // Both conditions count: a scene ready after 0.8 s still waits until 2 s have passed, while
      // one that takes 5 s starts as soon as it is ready.
      if (m_fTimeInState > 2.0f && m_bLevelLoadingComplete) StartState(S::LEVEL_STARTING, false);
      break;
    case S::PAUSE_AFTER_LOAD:
      // The title starts on the frame after the timer runs out. With 0.25 s and frames of 0.1 s it
      // goes to 0.15, 0.05 and -0.05, and the fourth frame starts it.
      if (m_fGameFinishingLoadTimer > 0.0f) {
        m_fGameFinishingLoadTimer -= engine::Time::deltaTime();
      } else {
        m_fGameFinishingLoadTimer = 0.0f;
        StartState(S::TITLE_SCREEN, false);
      }
      break;
    default:
      break;
  }
  // Equal from and to levels mean no level was gained, so there is nothing to show.
  if (m_LevelUpPopupPending && CanShowPopup() && Main::m_ExperienceManager &&
      Main::m_ExperienceManager->m_nLevelUpScreenFromLevel != Main::m_ExperienceManager->m_nLevelUpScreenToLevel) {
    cUIManager::Show(P::LEVEL_UP_SCREEN);
    StopXpLoop();
  }
  // The request stays pending while another popup is up and is dropped once shown, so it is
  // delayed but not lost or repeated.
  if (m_NarrativePopupPending && CanShowPopup()) {
    cUIManager::Show(P::NARRATIVE_SCREEN);
    m_NarrativePopupPending = false;
  }
}

// ---------------------------------------------------------------- helpers of the flow

bool cGameManager::CanShowPopup() const {
  if (!Main::UIManager) return true;
  // These pages exclude one another. RATE_ME_SCREEN stands for the notification request too, as
  // both use that page.
  for (P page : {P::CHARACTER_SELECT_SCREEN, P::OBJECTIVE_COMPLETE_SCREEN, P::NARRATIVE_SCREEN, P::LEVEL_UP_SCREEN,
                 P::RATE_ME_SCREEN})
    if (Main::UIManager->IsPageActive(page)) return false;
  return true;
}

void cGameManager::SetupChallengeCollect() {
  if (!Main::SponsorManager || Main::SponsorManager->CheckChallengeWaitingCount() <= 0 || !CanShowPopup()) return;
  if (Main::m_SponsorCompleteScreen) Main::m_SponsorCompleteScreen->UpdateSponsorScreen();
  cUIManager::Show(P::OBJECTIVE_COMPLETE_SCREEN);
  StopXpLoop();
}

// Changes only the picture, camera and music. After a run, BackFromGameScene has to go first, as
// nothing here unloads the stadium.
void cGameManager::BackToMenus() {
  cUIManager::Show(P::VIDEO_BACKGROUND_SCREEN);
  cUIManager::Hide(P::OBJECTIVE_PROGRESS_SCREEN);
  if (Main::CameraManager) Main::CameraManager->TeleportToTitleScreenAnchor();
  if (Main::AudioManager) Main::AudioManager->PlayMusic(cAudioManager::eMusic::MAIN_MENU);
}

// The leaderboard and the result dialogue are independent: a level may bring both, one or neither.
void cGameManager::CanShowDialogue() {
  const cLevelManager* levels = Main::LevelManager.get();
  const cLevelTRVK* level = levels ? levels->m_currentLevel.get() : nullptr;
  if (!level) return;
  if (level->m_bShowLeaderboard) {
    cUIManager::Show(P::LEADERBOARD_SCREEN);
    cUIManager::Show(P::VIDEO_BACKGROUND_SCREEN);
  }
  if (!level->m_ResultDialogue.empty()) {
    // Lowered before Setup is tried, so a dialogue that cannot be set up does not leave the flow
    // waiting for it.
    if (Main::GameModeManager) Main::GameModeManager->m_bNarrativeWaiting = false;
    // A result dialogue that is not there ends at once, as a dismissed one does.
    cFtueDialogueScreen* dialogue = Main::m_FtueDialogueScreen.get();
    if (!dialogue || !dialogue->Setup(level->m_ResultDialogue, cFtueDialogue::eType::LevelResult)) return;
    cUIManager::Show(P::NARRATIVE_SCREEN);
    cUIManager::Show(P::VIDEO_BACKGROUND_SCREEN);
  }
}

std::string cGameManager::CurrentLevelSceneName() const {
  // Levels that name no stadium of their own play in the default one.
  std::string name = Main::LevelManager ? Main::LevelManager->GetCurrentSceneName() : std::string();
  return name.empty() ? kStadiumScene : name;
}

void cGameManager::BackFromGameScene() {
  // The scene may already be gone or may never have loaded, so only a loaded one is unloaded; the
  // steps after it run either way.
  if (engine::SceneManager::GetSceneByName(CurrentLevelSceneName())) {
    if (Main::LevelManager) Main::LevelManager->UnloadGameplayLevel();
    else if (Main::SceneManager) Main::SceneManager->UnloadScene(CurrentLevelSceneName());
  }
  // Not every way back passes the results' continue, which ends the run itself.
  if (Main::GameModeManager) Main::GameModeManager->EndRun();
  if (Main::LevelManager) Main::LevelManager->CleanupLevelFeatures();
  // Last, so that the unloading of unused assets also covers what the scene, the run and the level
  // features have just let go.
  Cleanup();
}

// Looks at what is really loaded and not at the states passed through, which catches ways back
// that the entry conditions do not list. Level features count even when the scene itself is gone.
bool cGameManager::HoldsGameScene() const {
  const bool features = Main::LevelManager && Main::LevelManager->GetContainerObject();
  return features || engine::SceneManager::GetSceneByName(CurrentLevelSceneName()) != nullptr;
}

// Only starts the unloading; Update looks at its progress in TRANSITION alone. A second call
// replaces the operation, so a transition waits for the latest one.
void cGameManager::Cleanup() {
  m_Cleanup = eCleanup::UNLOAD_RESOURCES;
  m_AsyncUnloadResources = engine::Resources::UnloadUnusedAssets();
}

void cGameManager::OnSceneLoaded() {
  ++m_nSceneLoadedCount;
  // Only a scene that arrives during LEVEL_LOADING is taken for the level; after any other load
  // the "Main" scene becomes the active one.
  if (m_State == S::LEVEL_LOADING) {
    engine::SceneManager::SetActiveScene(CurrentLevelSceneName());
    m_bLevelLoadingComplete = true;
  } else {
    engine::SceneManager::SetActiveScene("Main");
  }
}

// The flow acts only when a page has finished moving, so the two start callbacks do nothing.
void cGameManager::PageTransitionInStarted(cPage::ePage) {}
void cGameManager::PageTransitionOutStarted(cPage::ePage) {}

void cGameManager::PageTransitionInEnded(cPage::ePage page) {
  // The load waits until the loading page is fully in, so the change of scene happens behind it.
  // OnSceneLoaded then raises the flag Update waits for.
  if (page != P::LEVEL_LOADING_SCREEN) return;
  cUIManager::Hide(P::VIDEO_BACKGROUND_SCREEN);
  Cleanup();
  if (Main::SceneManager) Main::SceneManager->LoadScene(CurrentLevelSceneName());
}

void cGameManager::PageTransitionOutEnded(cPage::ePage page) {
  if (page == P::DISABLE_ADS_SCREEN) {
    if (Main::AdFrameworkManager && Main::AdFrameworkManager->IsActive()) return;
    // The page is also hidden on the way to ADS_FOLLOW_ON_STATE, so the state decides whether an
    // advert follows; the closing time is noted in either case.
    if (m_State == S::ADS_SHOW_INTERSTITIAL_THEN_CARRY_ON && !m_AdsLocation.empty() && Main::AdFrameworkManager)
      Main::AdFrameworkManager->ShowInterstitial(m_AdsLocation);
    SetAdsPageClosedTime();
  } else if (page == P::RATE_ME_SCREEN && m_RateMeStatusWhenAsked && Main::RateMeManager) {
    // The page carries every generic popup: pay only when the rate popup was answered
    // with a rating, and only once for it.
    const int status = RateStatus(*Main::RateMeManager);
    if (status == *m_RateMeStatusWhenAsked) return;  // not answered yet: another popup closed
    // Forgotten for a denial as well as a rating. Asked at -1 and closed at 0 pays the coins,
    // closed at 1 pays nothing, and the next popup to close on this page finds no value and does
    // not pay again.
    m_RateMeStatusWhenAsked.reset();
    if (status == 0 && Main::ZelStoreManager)
      Main::ZelStoreManager->GiveItemForFree(
          "currency_coins", cTweakablesManager::Current().m_RateMeRewardAmount,
          "Rate Me Reward", false);
  }
}

// ---------------------------------------------------------------- deep links

void cGameManager::OnHandleDeepLink(const std::string& tag) {
  // A link that arrives in another state or while pages are moving is dropped, not kept for later.
  // HandleDeepLink itself does not check this, so a direct caller has to.
  if (m_State != S::TITLE_SCREEN || (Main::UIManager && Main::UIManager->IsTransitioning())) return;
  HandleDeepLink(tag);
}

// True means the tag has changed the state; an empty, unknown or not yet allowed tag gives false
// and leaves the flow as it is. The match is exact, including upper and lower case.
bool cGameManager::HandleDeepLink(const std::string& tag) {
  if (tag.empty()) return false;
  if (tag == "FreeGift") {
    // A link is outside input: it opens the gift only when the gift may be had.
    if (!Main::FreeGiftManager || !Main::FreeGiftManager->IsFreeGiftReady()) {
      engine::Log::Info("Deep Link: {0} (the gift is not ready)", tag);
      return false;
    }
    cUIManager::Hide(P::TITLE_SCREEN);
    StartState(S::FREE_GIFT_ENTER, false);
    return true;
  }
  // A tag the game does not act on is outside text: logged, never shown to the player.
  engine::Log::Info("Deep Link: {0}", tag);
  return false;
}

// ---------------------------------------------------------------- tunables

void cGameManager::RegisterForTweakablesUpdate() {
  if (Main::TweakablesManager) Main::TweakablesManager->RegisterForTweakablesUpdate(this);
}

// Can run any number of times: each check that fails leaves everything untouched for the next
// update, and once the player's flag is set the first check ends it.
void cGameManager::UpdateTweakables() {
  auto* player = Main::SaveDataPlayer();
  if (!Main::TweakablesManager || Main::TweakablesManager->m_nInitialCoins <= 0 || !player ||
      player->GetPlayerSetting(cSaveDataComponent_Player::PLAYER_HAS_RECEIVED_INITIAL_COINS))
    return;
  // A new player's coins wait for this launch's first word from the content network,
  // so the amount it sets is the one given; offline that word comes once every root
  // has failed, and the built-in amount goes.
  if (Main::RemoteDataManager && !Main::RemoteDataManager->HasSettledFirstPoll()) return;
  cZelStoreManager* store = Main::ZelStoreManager.get();
  if (!store) return;
  // The balances file and the player record have writers of their own: the coins and the
  // mark that they were given are one write of the balances file, on disk before the flag
  // is set, so a game killed at any moment gives them once. A store that could not give
  // (no coin item) leaves the flag off, so the next update gives them.
  const bool given = store->GiveCurrencyForFreeOnce(kInitialCoinsGrant, ZelStore::COINS_CURRENCY_ITEM_ID,
                                                    Main::TweakablesManager->m_nInitialCoins, "Initial coins");
  // Two cases pass: the coins were given just now, or an earlier launch gave them and ended before
  // setting the flag. The second sets the flag without paying again.
  if (!given && !store->HasGivenForFree(kInitialCoinsGrant)) return;
  player->SetPlayerSetting(cSaveDataComponent_Player::PLAYER_HAS_RECEIVED_INITIAL_COINS, true);
  // A counter holding an amount for a flight shows the new coins at the next change.
  if (given && Main::UIManager) Main::UIManager->RefreshCoinsDisplayAfterPurchase();
}
