/*
 * Turns game happenings into named analytics events with lists of keys and values, and keeps the
 * total play time that many of them carry as a range. The log methods build the list and hand it
 * to a send method, which drops it while no interface is set. Store and social signals come in
 * through handlers attached in Start and removed in OnDestroy. Play time is measured from a mark
 * set in Awake and on resume, and is banked in the stored settings on pause and on destruction.
 * Some events keep a stored key that limits how often they, or parts of them, are sent.
 */
#include "services/cAnalyticsManager.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "platform/virtualgoods/StoreEvents.h"
#include "platform/virtualgoods/StoreInventory.h"
#include "progression/cZelStoreManager.h"
#include "progression/freegift/cFreeGiftManager.h"
#include "progression/freegift/cFreeGiftScreen.h"
#include "run/flow/cGameModeManager.h"
#include "run/level/cLevelManager.h"
#include "social/cNativeSocial.h"
#include "social/cNativeSocialManager.h"
#include "ui/results/cResultScreen.h"

#include <charconv>
#include <cmath>

using platform::virtualgoods::StoreEvents;
using platform::virtualgoods::StoreInventory;
using platform::virtualgoods::VirtualItem;

// Paired by index with m_TimeBoundaries, and the last name takes every total no boundary exceeds.
// Adding or moving a range means changing both tables together.
const std::array<const char*, 24> cAnalyticsManager::m_TimeRangeNames = {
    "< 15 seconds", "15-30 seconds", "30-60 seconds", "1-2 mins",    "2-3 mins",    "3-4 mins",
    "4-5 mins",     "5-10 mins",     "10-15 mins",    "15-20 mins",  "20-30 mins",  "30-45 mins",
    "45-60 mins",   "1-2 hours",     "2-4 hours",     "4-6 hours",   "6-8 hours",   "8-10 hours",
    "10-15 hours",  "15-20 hours",   "20-24 hours",   "1-2 days",    "2-3 days",    "3+ days"};

namespace {
// Indexed by the numeric value of eTrait, so the order here has to follow that enum.
const char* kTraitNames[] = {"JUMP", "SURGE_MODE", "TRUCK", "SPIN"};
// Indexed by the numeric value of eAdvertRemoval in the same way.
const char* kAdvertRemovalNames[] = {"Enable", "Video", "IAP"};

std::string N(long long value) { return std::to_string(value); }
}  // namespace

// ---------------------------------------------------------------- lifecycle

void cAnalyticsManager::Awake() {
  Main::Register(Main::AnalyticsManager, this, "AnalyticsManager");
  StartSession();
}

void cAnalyticsManager::Start() {
  // The lambdas capture this, so each returned number is kept: OnDestroy needs it to remove the
  // handler before the object is gone.
  m_nSocialHandler = cNativeSocialManager::OnFirstEverAuthenticatedSuccess.Add([this] { LogInfirstTimeNativeService(); });
  m_nGiveCurrencyHandler = cZelStoreManager::OnGiveCurrencyForFree.Add(
      [this](const std::string& id, int amount, const std::string& why) { GiveCurrencyForFree(id, amount, why); });
  m_nGiveItemHandler = cZelStoreManager::OnGiveItemForFree.Add(
      [this](const std::string& id, const std::string& why, bool silent) { GiveItemForFree(id, why, silent); });
  m_nPurchaseHandler = StoreEvents::OnItemPurchased.Add(
      [this](const VirtualItem& item, const std::string& payload) { onItemPurchased(item, payload); });
  m_bHandlersAttached = true;
}

void cAnalyticsManager::OnDestroy() {
  // An object destroyed before Start ran has attached nothing, and its handler numbers must not be
  // passed to Remove.
  if (m_bHandlersAttached) {
    cNativeSocialManager::OnFirstEverAuthenticatedSuccess.Remove(m_nSocialHandler);
    cZelStoreManager::OnGiveCurrencyForFree.Remove(m_nGiveCurrencyHandler);
    cZelStoreManager::OnGiveItemForFree.Remove(m_nGiveItemHandler);
    StoreEvents::OnItemPurchased.Remove(m_nPurchaseHandler);
    m_bHandlersAttached = false;
  }
  IncreasePlayTime();
}

// A launch that is paused and never comes back (swiped away, killed) keeps its play
// time; the background does not count as played.
void cAnalyticsManager::OnApplicationPause(bool paused) {
  if (paused) {
    IncreasePlayTime();
    engine::PlayerPrefs::Save();
  } else {
    // The new mark also drops the fraction of a second that banking left over at the pause.
    StartSession();
  }
}

// ---------------------------------------------------------------- send paths

bool cAnalyticsManager::HasInterface() {
  // Tested on every call, so events start to flow as soon as an interface is set; only the warning
  // is limited to once.
  if (m_Interface) return true;
  if (!m_bWarnedNoInterface) engine::Log::Warning("[cAnalyticsManager] (LogEvent) No analytics interface set: events are dropped");
  m_bWarnedNoInterface = true;
  return false;
}

void cAnalyticsManager::LogEvent(const std::string& eventName, const Args& args) {
  if (HasInterface()) m_Interface->LogEvent(eventName, args);
}

// The plain event call has no place for a sum, so this overload sends two calls: Flurry gets the
// list alone, Countly gets it with a count of 1 and the sum. Callers passing an int amount land
// here too, as it converts to double.
void cAnalyticsManager::LogEvent(const std::string& eventName, double sum, const Args& args) {
  if (!HasInterface()) return;
  m_Interface->LogEventFlurry(eventName, args);
  m_Interface->LogEventCountly(eventName, 1, sum, args);
}

void cAnalyticsManager::LogEventBegin(const std::string& eventName, const Args& args) {
  if (HasInterface()) m_Interface->LogEventBegin(eventName, args);
}
void cAnalyticsManager::LogEventEnd(const std::string& eventName, const Args& args) {
  if (HasInterface()) m_Interface->LogEventEnd(eventName, args);
}
void cAnalyticsManager::LogEventFlurry(const std::string& eventName, const Args& args) {
  if (HasInterface()) m_Interface->LogEventFlurry(eventName, args);
}
void cAnalyticsManager::LogEventFlurryBegin(const std::string& eventName, const Args& args) {
  if (HasInterface()) m_Interface->LogEventFlurryBegin(eventName, args);
}
void cAnalyticsManager::LogEventFlurryEnd(const std::string& eventName, const Args& args) {
  if (HasInterface()) m_Interface->LogEventFlurryEnd(eventName, args);
}
void cAnalyticsManager::LogEventCountly(const std::string& eventName, int count, double sum, const Args& args) {
  if (HasInterface()) m_Interface->LogEventCountly(eventName, count, sum, args);
}

// ---------------------------------------------------------------- time played

void cAnalyticsManager::StartSession() { m_StartSessionTime = engine::Time::unscaledTimeAsDouble(); }

int64_t cAnalyticsManager::GetSessionPlayTime() const {
  const double played = engine::Time::unscaledTimeAsDouble() - m_StartSessionTime;
  // Rounded down to whole seconds, and 0 when the clock stands at or before the mark, so banking
  // can never lower the stored total.
  return played > 0.0 ? static_cast<int64_t>(std::floor(played)) : 0;
}

// Adds the unbanked seconds to the stored ones, so banking does not change the answer: 100 stored
// with 20 running and 120 stored with 0 running both give 120.
int64_t cAnalyticsManager::GetTotalPlayTime() const { return RestoreLong(PREFS_PLAY_TIME, 0) + GetSessionPlayTime(); }

// Banks the session: the whole seconds are stored and the session goes on from the
// fraction left, so banking twice never counts a second twice.
void cAnalyticsManager::IncreasePlayTime() {
  // Read once, so that the store grows by exactly what the mark moves. With the mark at 10.0 and
  // the clock at 75.6, 65 seconds are stored and the mark goes to 75.0, leaving 0.6 for the next
  // banking.
  const int64_t session = GetSessionPlayTime();
  BackupLong(PREFS_PLAY_TIME, RestoreLong(PREFS_PLAY_TIME, 0) + session);
  m_StartSessionTime += static_cast<double>(session);
}

std::string cAnalyticsManager::TimePlayedCategory(int64_t totalSeconds) {
  // The first boundary above the total wins, so the boundaries must ascend. A total equal to a
  // boundary belongs to the range after it.
  for (size_t i = 0; i < m_TimeBoundaries.size(); ++i)
    if (totalSeconds < m_TimeBoundaries[i]) return m_TimeRangeNames[i];
  return m_TimeRangeNames.back();
}

// Kept as decimal text, which holds the full int64_t range.
void cAnalyticsManager::BackupLong(const std::string& key, int64_t value) { engine::PlayerPrefs::SetString(key, N(value)); }

int64_t cAnalyticsManager::RestoreLong(const std::string& key, int64_t defaultValue) {
  // A missing key yields the default's own text, which then parses back to the default.
  const std::string text = engine::PlayerPrefs::GetString(key, N(defaultValue));
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number that fits: an empty text, "12x" or an overflowing value gives
  // the default, not a partial result.
  return error == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}

std::string cAnalyticsManager::GetOnlineStatusString(ZelApp::eOnlineStatus status) {
  switch (status) {
    case ZelApp::ONLINE_STATUS_WIFI: return "Wifi";
    case ZelApp::ONLINE_STATUS_3G: return "3G";
    // Covers ONLINE_STATUS_NONE, which LogVideo passes when there is no app object, and any other
    // status.
    default: return "Offline";
  }
}

std::string cAnalyticsManager::GetScoreRange(int score) {
  // Each pair holds an exclusive upper limit and the name for scores under it, so the pairs must
  // stay in ascending order. A score of 100 fails the first test and gives "100 - 499"; a negative
  // one gives "0 - 99".
  static constexpr std::pair<int, const char*> kRanges[] = {
      {100, "0 - 99"},           {500, "100 - 499"},       {1000, "500 - 999"},      {3000, "1000 - 2999"},
      {6000, "3000 - 5999"},     {10000, "6000 - 9999"},   {20000, "10000 - 19999"}, {35000, "20000 - 34999"},
      {50000, "35000 - 49999"}};
  for (const auto& [below, text] : kRanges)
    if (score < below) return text;
  return "50000+";
}

// ---------------------------------------------------------------- helpers

bool cAnalyticsManager::FirstTime(const char* key) {
  // Asking also marks: the first call for a key answers true and later ones false, so call it only
  // while building the event it belongs to.
  if (engine::PlayerPrefs::HasKey(key)) return false;
  engine::PlayerPrefs::SetInt(key, 1);
  // Saved at once, so that an app killed soon afterwards does not report a first time again on its
  // next launch.
  engine::PlayerPrefs::Save();
  return true;
}

int cAnalyticsManager::CurrentLevelNumber() {
  const cLevelManager* levels = Main::LevelManager.get();
  // One more than the zero-based index. Without a level manager it is 0, so callers that subtract
  // one to get an index back then hold -1.
  return levels ? levels->m_iCurrentLevelIndex + 1 : 0;
}

std::string cAnalyticsManager::ItemClass(const VirtualItem* item, const std::string& itemId) {
  // An upgrade is classed by the good it upgrades, not by its own id. A null item simply keeps the
  // id it was asked with.
  const std::string good = item && item->IsUpgrade() && !item->GoodItemId.empty() ? item->GoodItemId : itemId;
  const auto* category = StoreInventory::IsInitialized() ? StoreInventory::GetCategoryForGood(good) : nullptr;
  // The good's id stands in for the class when the inventory is not ready or the good has no
  // category, so the result is a usable key either way.
  return category ? category->Name : good;
}

// ---------------------------------------------------------------- the catalogue

void cAnalyticsManager::LogProgression(int levelIndex) {
  engine::Trace::Write("analytics", {{"call", "LogProgression"}, {"level", levelIndex + 1}});
  // Shares its event name with LogLevelProgression; the key "Level" or "Player Level" tells them
  // apart. This method takes a zero-based index, the other sends its number as given.
  LogEvent("Progression", {"Level", N(levelIndex + 1)});
}

void cAnalyticsManager::LogLevelProgression(int level) {
  engine::Trace::Write("analytics", {{"call", "LogLevelProgression"}, {"level", level}});
  // The key holds the lowest level still worth sending. It is absent at first, so the first call
  // sends whatever the level; after 10 was sent, 11 to 19 stop here.
  if (engine::PlayerPrefs::HasKey(PREFS_NEXT_LOG_LEVELPROG) && level < engine::PlayerPrefs::GetInt(PREFS_NEXT_LOG_LEVELPROG)) return;
  LogEvent("Progression", {"Player Level", N(level)});
  // Every level up to 10, then every tenth, then every fiftieth from 100.
  const int next = level < 10 ? level + 1 : level < 100 ? level + 10 - level % 10 : level + 50 - level % 50;
  // Worked out from the level just sent, so skipped levels do no harm: 9 stores 10, 25 stores 30,
  // 99 stores 100, and both 100 and 120 store 150.
  engine::PlayerPrefs::SetInt(PREFS_NEXT_LOG_LEVELPROG, next);
  engine::PlayerPrefs::Save();
}

void cAnalyticsManager::LogResultsScreen(bool passed) {
  engine::Trace::Write("analytics", {{"call", "LogResultsScreen"}, {"won", passed}});
  // The number is part of the name, so every level has an event of its own.
  const std::string name = "Results - " + N(CurrentLevelNumber());
  const cResultScreen* results = Main::m_ResultScreen.get();
  if (passed) {
    const std::string stars = N(results ? results->m_nStarsWon : 0);
    // A repeated win sends the short form; attempts and time go only with a win whose level was
    // not passed already.
    if (results && results->m_bAlreadyPassed) {
      LogEvent(name, {"Stars Earned", stars, "Already Passed", "Yes"});
      return;
    }
    const auto* player = Main::SaveDataPlayer();
    const int index = CurrentLevelNumber() - 1;
    // The total comes from the same method, called with -1 in place of a level index.
    LogEvent(name, {"Stars Earned", stars, "Already Passed", "No", "Attempts", N(player ? player->GetAttemptCount(index) : 0),
                    "Total Attempts", N(player ? player->GetAttemptCount(-1) : 0), "Time Taken", GetTimePlayedCategory()});
    return;
  }
  // A lost run shows the game-over page, which leaves the results page's flag at the
  // last won level shown: whether this level was passed before comes from the save.
  std::optional<std::string> reason;
  // With no game mode manager or an empty text the reason stays unset. The interface passes that
  // on as a null in the value's place, which keeps the later keys and values in step.
  if (Main::GameModeManager && !Main::GameModeManager->m_DeathReason.empty()) reason = Main::GameModeManager->m_DeathReason;
  const auto* player = Main::SaveDataPlayer();
  // Without a save there is nothing to dereference, and the level is reported as not passed
  // before.
  const bool passedBefore = player && cResultScreen::WasLevelPassedBefore(*player, CurrentLevelNumber() - 1);
  LogEvent(name, {"Fail Reason", reason, "Stars Earned", "0", "Already Passed", passedBefore ? "Yes" : "No"});
}

void cAnalyticsManager::LogReachedBlockerLevel(int nLevel, int nRequiredStars) {
  // Only the latest blocker is remembered. Meeting the same one again sends nothing, but the
  // sequence 5, 9, 5 sends three events.
  if (engine::PlayerPrefs::HasKey(PREFS_FIRST_TIME_BLOCKER) && engine::PlayerPrefs::GetInt(PREFS_FIRST_TIME_BLOCKER) == nLevel) return;
  engine::PlayerPrefs::SetInt(PREFS_FIRST_TIME_BLOCKER, nLevel);
  engine::PlayerPrefs::Save();
  engine::Trace::Write("analytics", {{"call", "LogReachedBlockerLevel"}, {"level", nLevel + 1}, {"stars", nRequiredStars}});
  // The level is in the key and the stars are the value: index 9 with 20 stars sends "10 - Stars
  // Needed" and "20".
  LogEvent("Blockers", {N(nLevel + 1) + " - Stars Needed", N(nRequiredStars)});
}

void cAnalyticsManager::LogFTUE(cFtueDialogue::eType type) {
  const std::string typeName = cFtueDialogue::TypeName(type);
  engine::Trace::Write("analytics", {{"call", "LogFTUE"}, {"type", typeName}, {"level", CurrentLevelNumber()}});
  // The second key repeats the stage, so the levels can be told apart per stage.
  LogEvent("FTUE", {"Stage", typeName, typeName + " - Level", N(CurrentLevelNumber())});
}

void cAnalyticsManager::LogZMMessage() {
  engine::Trace::Write("analytics", {{"call", "LogZMMessage"}});
  // Taken once, so "Time" and "First Time" agree even if the total crosses a boundary meanwhile.
  const std::string bucket = GetTimePlayedCategory();
  Args args = {"Time", bucket};
  if (FirstTime(PREFS_FIRST_TIME_ZMMESSAGE)) args.insert(args.end(), {"First Time", bucket});
  LogEvent("ZM Message Press", args);
}

void cAnalyticsManager::LogDailyPlay(int nDay) {
  engine::Trace::Write("analytics", {{"call", "LogDailyPlay"}, {"day", nDay}});
  // Days arrive counted from zero: day 0 sends "Day" with "1", and "Day 1" with the play time
  // range.
  const std::string day = N(nDay + 1);
  LogEvent("Daily Play", {"Day", day, "Day " + day, GetTimePlayedCategory()});
}

void cAnalyticsManager::LogFreeGift() {
  engine::Trace::Write("analytics", {{"call", "LogFreeGift"}});
  const std::string bucket = GetTimePlayedCategory();
  Args args = {"Time", bucket};
  if (FirstTime(PREFS_FIRST_TIME_FREE_GIFT)) args.insert(args.end(), {"First Time", bucket});
  const cFreeGiftManager* gifts = Main::FreeGiftManager.get();
  // The manager and its screen may each be missing; either case is reported as "NO".
  const bool doubled = gifts && gifts->m_FreeGiftScreen && gifts->m_FreeGiftScreen->HasDoubleReward();
  args.insert(args.end(), {"Watched Video", doubled ? "YES" : "NO"});
  // The sum sent with this event is the coin balance at this moment, not the size of the gift, and
  // 0 when there is no store manager.
  const int coins = Main::ZelStoreManager ? Main::ZelStoreManager->GetItemBalance("currency_coins") : 0;
  LogEvent("Locker Screen", coins, args);
}

void cAnalyticsManager::LogAdvertRemovalScreen(eAdvertRemoval choice) {
  // As an unsigned index a negative value turns huge, so the one bound test below catches it too.
  // A choice outside the table is reported as its number.
  const auto index = static_cast<size_t>(choice);
  const std::string name = index < std::size(kAdvertRemovalNames) ? kAdvertRemovalNames[index] : N(static_cast<int>(choice));
  engine::Trace::Write("analytics", {{"call", "LogAdvertRemovalScreen"}, {"choice", name}});
  LogEvent("Ads Popup", {"Choice", name, name + " - Time", GetTimePlayedCategory()});
}

void cAnalyticsManager::LogVideo(const char* eventName, const char* call, const std::string& location) {
  engine::Trace::Write("analytics", {{"call", call}, {"location", location}});
  const auto status = Main::ZelApp ? Main::ZelApp->GetOnlineStatus() : ZelApp::ONLINE_STATUS_NONE;
  // The location goes out twice, first as the value of "Location", then as a key whose value is
  // the connection, so connections can be split by location.
  LogEvent(eventName, {"Location", location, location, GetOnlineStatusString(status)});
}
void cAnalyticsManager::LogVideoUnavailable(const std::string& location) {
  LogVideo("Video Unavailable", "LogVideoUnavailable", location);
}
void cAnalyticsManager::LogVideoWatched(const std::string& location) { LogVideo("Video Watched", "LogVideoWatched", location); }
void cAnalyticsManager::LogVideoNotComplete(const std::string& location) {
  LogVideo("Video Not Complete", "LogVideoNotComplete", location);
}

void cAnalyticsManager::LogFreeKit(const std::string& strKit) {
  engine::Trace::Write("analytics", {{"call", "LogFreeKit"}, {"kit", strKit}});
  // Board unlocks and store gifts use the same event name; "Type" says which kind of item it was.
  LogEvent("Free IG Item", {"Type", "Kit", "Kit", strKit, "Reason", "Character Creation"});
}

void cAnalyticsManager::LogUnlockSnowboard(const std::string& boardName) {
  LogEvent("Free IG Item", {"Type", "Board", "Board", boardName, "Reason", "Mission"});
}

void cAnalyticsManager::LogTraitPurchase(eTrait trait, int cost) {
  const auto index = static_cast<size_t>(trait);
  // A trait outside the table is still reported, with its cost and an empty name.
  const std::string name = index < std::size(kTraitNames) ? kTraitNames[index] : "";
  engine::Trace::Write("analytics", {{"call", "LogTraitPurchase"}, {"trait", name}, {"cost", cost}});
  // The cost picks the overload with a sum, so Countly receives it as a number; it is not in the
  // list that Flurry gets.
  LogEvent("Virtual Purchase - Surge Points", cost, {"Type", "Trait", "Trait", name, "Time", GetTimePlayedCategory()});
}

void cAnalyticsManager::LogKitPurchase(const std::string& strKit, int cost) {
  engine::Trace::Write("analytics", {{"call", "LogKitPurchase"}, {"kit", strKit}, {"cost", cost}});
  LogEvent("Virtual Purchase - Surge Points", cost, {"Type", "Kit", "Kit", strKit, "Time", GetTimePlayedCategory()});
}

void cAnalyticsManager::LogReceivedSurgePoints(int nPoints, const std::string& reason) {
  engine::Trace::Write("analytics", {{"call", "LogReceivedSurgePoints"}, {"points", nPoints}, {"reason", reason}});
  LogEvent("Received IGC - Surge Points", nPoints, {"Type", reason});
}

void cAnalyticsManager::LogSpentMoneyEvent(const std::string& currencyName, int amount, const std::string& reason) {
  LogEvent("Spent IGC - " + currencyName, amount, {"Type", reason});
}

void cAnalyticsManager::RecievedCurrency(const std::string& currencyId, int amount, const std::string& why) {
  LogEvent("Recieved IGC - " + currencyId, amount, {"Type", why});
}

void cAnalyticsManager::OnLogInSocialFirstTime(const std::string& socialName) {
  LogEvent("Social", {"Type", socialName, "Time", GetTimePlayedCategory()});
}

// Runs from the handler attached in Start, when the social service reports its first successful
// sign-in.
void cAnalyticsManager::LogInfirstTimeNativeService() { OnLogInSocialFirstTime(cNativeSocial::Agent().SocialName()); }

void cAnalyticsManager::OnShareSuccess() {
  LogEvent("Social", {"Facebook Interaction", "Share", "Time", GetTimePlayedCategory()});
}

// ---------------------------------------------------------------- store handlers

void cAnalyticsManager::GiveItemForFree(const std::string& itemId, const std::string& why, bool bSilent) {
  // A silent gift leaves no event at all.
  if (bSilent) return;
  // May be null before the inventory is ready or for an unknown id; ItemClass accepts that and
  // falls back on the id.
  const VirtualItem* item = StoreInventory::IsInitialized() ? StoreInventory::FindItem(itemId) : nullptr;
  const std::string itemClass = ItemClass(item, itemId);
  // The class is both the value of "Type" and the next key. An item "x" in a category "Boards"
  // sends "Type" with "Boards", then "Boards" with "Boards - x".
  LogEvent("Free IG Item", {"Type", itemClass, itemClass, itemClass + " - " + itemId, "Reason", why});
}

void cAnalyticsManager::GiveCurrencyForFree(const std::string& currencyId, int amount, const std::string& why) {
  LogEvent("Free IGC - " + currencyId, amount, {"Type", why});
  // Free currency is reported a second time as received, so the received event covers gifts as
  // well as the amounts reported to it directly.
  RecievedCurrency(currencyId, amount, why);
}

// Only what is paid in a catalogue currency is reported; the payload is not used.
void cAnalyticsManager::onItemPurchased(const VirtualItem& item, const std::string&) {
  if (!item.HasVirtualPrice()) return;
  const std::string& currency = item.Price.CurrencyItemId;
  const int amount = item.Price.Amount;
  const std::string itemClass = ItemClass(&item, item.ItemId);
  // An upgrade is grouped under its good's class, but the value sent is the id of the upgrade
  // itself.
  LogEvent("Virtual Purchase - " + currency, amount, {"Type", itemClass, itemClass, item.ItemId, "Time", GetTimePlayedCategory()});
  // The same amount goes out again per currency, with the item's class as the reason for spending
  // it.
  LogSpentMoneyEvent(currency, amount, itemClass);
  // Comes last, so both events of this purchase are sent before anything this call sets off.
  OnAfterItemPurchasedEvent(item);
}
