/*
 * Turns two tables, schedules and notification definitions, into local notifications each time the
 * app goes to the background. ScheduleFromTables asks each schedule for a wait, keeps the
 * definitions whose group and rules fit, draws one of them at random and hands it to
 * LocalNotificationAgent. Coming back passes on the deep link of a tapped notification and clears
 * what was set. Other code can schedule a single notification directly, and both ways pass the
 * same permission gate. The permission answer and the time of the last request live in
 * PlayerPrefs; the status member is refreshed from there before it is relied on.
 */
#include "services/cUserNotificationManager.h"

#include "core/Main.h"
#include "core/cUtils.h"
#include "core/app/ZelApp.h"
#include "core/app/cDeepLinkManager.h"
#include "core/save/DateTimeTicks.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "platform/localisation/Localisation.h"
#include "services/cLocalNotificationManagerRules.h"
#include "services/notifications/LocalNotificationAgent.h"
#include "social/cSocialPlayer.h"
#include "social/cSocialPlayerManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using Manager = cUserNotificationManager;
using namespace std::chrono;

// Seconds since midnight. The floor rounds down also for times before the epoch, so the result is
// at least 0 and below 86400.
seconds TimeOfDay(sys_seconds t) { return t - floor<days>(t); }

int Hour(sys_seconds t) { return static_cast<int>(duration_cast<hours>(TimeOfDay(t)).count()); }

int Minute(sys_seconds t) { return static_cast<int>(duration_cast<minutes>(TimeOfDay(t)).count() % 60); }

// Negative when the second time is the earlier one; drawUpTo relies on that to recognise an empty
// span.
int WholeSeconds(sys_seconds from, sys_seconds to) { return static_cast<int>((to - from).count()); }

std::string ServiceName(const cSocialPlayer& player, eSocialType type) { return player.GetFirstName(type); }

// Each editor value by name: "DONT_SHOW_BEFORE", "_0900", "REQUIRE_FACEBOOK_LOGIN".
std::optional<int> ScheduleRuleOf(const std::string& name) {
  // ReadTables casts these numbers straight to eScheduleRule, so they have to stay equal to the
  // enum's values. It also tests for 2 to tell a length of time from a time of day.
  static const std::map<std::string, int> kRules = {{"DONT_SHOW_BEFORE", 0}, {"DONT_SHOW_AFTER", 1}, {"DONT_SHOW_WITHIN", 2}};
  auto it = kRules.find(name);
  return it == kRules.end() ? std::nullopt : std::optional<int>(it->second);
}

// A time of day in seconds since midnight. An integer is taken as it is; text is an underscore,
// two digits of hour and two of minute, on the half hour only. "_0930" gives 9 * 3600 + 30 * 60 =
// 34200, while "_0915" and "_2400" give none.
std::optional<int> TimeOfDayOf(const nlohmann::json& value) {
  if (value.is_number_integer()) return value.get<int>();
  if (!value.is_string()) return std::nullopt;
  const std::string text = value.get<std::string>();
  if (text.size() != 5 || text[0] != '_') return std::nullopt;
  const int hh = std::stoi(text.substr(1, 2)), mm = std::stoi(text.substr(3, 2));
  if (hh > 23 || (mm != 0 && mm != 30)) return std::nullopt;
  return hh * 3600 + mm * 60;
}

// The position in the list is the value cast to eNotificationRule: "REQUIRE_ANY_SOCIAL_LOGIN"
// gives 2. A new rule needs the same place here as in the enum, or the tables select a different
// rule. The match is exact, so a name has to be spelled in the table as it is here.
std::optional<int> NotificationRuleOf(const std::string& name) {
  static const std::vector<std::string> kNames = {
      "REQUIRE_NO_FACEBOOK_LOGIN",          "REQUIRE_FACEBOOK_LOGIN",
      "REQUIRE_ANY_SOCIAL_LOGIN",           "REQUIRE_NO_SOCIAL_LOGIN",
      "REQUIRE_WEEKLY_TOURNAMENT",          "REQUIRE_NO_FRIENDS_ON_FACEBOOK",
      "REQUIRE_AT_LEAST_1_FACEBOOK_FRIEND", "REQUIRE_NO_FRIENDS_AT_ALL_IN_ANY_SERVICE",
      "REQUIRE_AT_LEAST_1_FRIEND_ON_ANY_SERVICE", "REQUIRE_TOP_OF_FACEBOOK_LEADERBOARD",
      "REQUIRE_NOT_TOP_OF_FACEBOOK_LEADERBOARD",  "REQUIRE_TOP_OF_LEADEROARD",
      "REQUIRE_NOT_TOP_OF_LEADERBOARD"};
  auto it = std::find(kNames.begin(), kNames.end(), name);
  return it == kNames.end() ? std::nullopt : std::optional<int>(static_cast<int>(it - kNames.begin()));
}

}  // namespace

// ---------------------------------------------------------------- schedules

int Manager::cLocalNotificationSchedule::TimeToSeconds() const {
  return m_Weeks * 604800 + m_Days * 86400 + m_Hours * 3600 + m_Minutes * 60 + m_Seconds;
}

// The form used in play: it supplies the wall clock and the engine's random draw, while the other
// overload takes both as arguments and so gives repeatable results.
bool Manager::cLocalNotificationSchedule::GetTimeTillDisplayed(int& seconds) const {
  return GetTimeTillDisplayed(seconds, DateTimeTicks::WallClock(engine::Clock::Now()),
                              [](int n) { return engine::Random::Range(0, n); });
}

// Seconds until the notification shows, or false with a result of 0 when the schedule gives no
// time now. Without rules the wait is the plain delay. With rules, the delay picks a day and the
// moment is drawn from that day's window. With a window from 09:00 to 21:00, at 10:00 and a delay
// of 7200, the start is 12:00 and up to nine hours are drawn on top, so the result is at least
// 7200.
bool Manager::cLocalNotificationSchedule::GetTimeTillDisplayed(int& result, sys_seconds now,
                                                              const std::function<int(int)>& draw) const {
  const int delay = TimeToSeconds();
  result = 0;
  if (m_Rules.empty()) {
    result = delay;
    return true;
  }
  sys_seconds fire = now + seconds(delay);
  // The window belongs to the day on which the delay ends, not to today. Until a rule narrows it,
  // it covers that whole day.
  const sys_seconds day = floor<days>(fire);
  sys_seconds start = day, end = day + days(1);
  int within = 0;
  // Each kind of rule sets its own bound, so the order of different kinds does not matter; of two
  // rules of the same kind the later one wins.
  for (const cScheduleRules& rule : m_Rules) {
    if (rule.m_Rule == eScheduleRule::DONT_SHOW_BEFORE) start = day + seconds(rule.m_Time);
    else if (rule.m_Rule == eScheduleRule::DONT_SHOW_AFTER) end = day + seconds(rule.m_Time);
    else within = rule.m_Time;
  }
  // The branches below compare times of day, and an end at the next midnight would read as 0,
  // before everything else. One second less makes it 23:59:59. The start is moved to 00:00:01 in
  // the same way.
  if (Hour(start) == 0 && Minute(start) == 0) start += seconds(1);
  if (Hour(end) == 0 && Minute(end) == 0) end -= seconds(1);
  // With a wait of a day or more the exact hour no longer matters, so the moment goes back to the
  // opening and the whole window can be drawn. At 10:00 with a delay of one day and a window from
  // 09:00, it becomes 09:00 tomorrow, a wait of 23 hours or more. Only hours are compared: 09:30
  // against 09:00 stays.
  if (fire - now >= days(1) && Hour(start) < Hour(fire)) fire = start;
  const sys_seconds limit = now + seconds(within);
  auto drawUpTo = [&draw](sys_seconds from, sys_seconds to) {
    // An empty or reversed span adds nothing and makes no draw, so the random function is never
    // asked for a range without numbers.
    const int span = WholeSeconds(from, to);
    return span > 0 ? draw(span) : 0;
  };
  // The delay ends before the window opens: the draw starts at the opening, or at the limit if
  // that is later. At 07:00 with a delay of 3600, a window from 09:00 to 21:00 and a
  // DONT_SHOW_WITHIN of 10800, the limit is 10:00, so the draw covers 10:00 to 21:00.
  if (TimeOfDay(fire) <= TimeOfDay(start)) {
    if (end < limit) return false;
    if (start <= limit) start = limit;
    fire = start + seconds(drawUpTo(start, end));
  } else if (TimeOfDay(fire) <= TimeOfDay(end)) {
    if (end < limit) return false;
    fire = fire + seconds(drawUpTo(fire, end));
  } else {
    // Past the closing time the schedule is dropped for this pass, not moved to the next day: a
    // delay ending at 22:00 with a window closing at 21:00 gives nothing.
    return false;
  }
  result = WholeSeconds(now, fire);
  return true;
}

// ---------------------------------------------------------------- definitions and their rules

int Manager::cNotificationRule::GetNumberOfConnectedServices() {
  const cSocialPlayerManager* registry = Main::SocialPlayerManager.get();
  return registry && registry->GetMe() ? registry->GetMe()->GetNumberOfSocialServices() : 0;
}

// Tests one rule against the social registry and may hand back names for the text. A name is
// written only by a rule that passes and has one to offer; otherwise the caller's strings stay as
// they were. That lets several rules of one definition fill the player and the friend between
// them.
bool Manager::cNotificationRule::PassRule(const std::string& leaderboardName, std::string& playerName,
                                          std::string& friendName) const {
  cSocialPlayerManager* registry = Main::SocialPlayerManager.get();
  const SocialPlayerPtr me = registry ? registry->GetMe() : nullptr;
  // True only with a registry and a leaderboard of that name. The cases that test it first may
  // therefore use the registry without a check of their own, and so may sorted.
  const bool board = registry && registry->GetLeaderboardMode(leaderboardName);
  const int services = GetNumberOfConnectedServices();
  auto hasFacebook = [](const SocialPlayerPtr& p) { return p && p->IsConnectedToSocialService(SOCIAL_FACEBOOK); };
  auto players = [&registry] {
    std::vector<SocialPlayerPtr> list;
    for (int i = 0; registry && i < registry->GetNumberOfSocialPlayers(); ++i) list.push_back(registry->GetPlayerAtIndex(i));
    return list;
  };
  // Sorts the registry's own list and then copies it, so the new order remains in the registry
  // afterwards. Needs a registry; it is called only after the board test.
  auto sorted = [&] {
    registry->SortListByScore(leaderboardName, 0, eEqualResult::ME_FIRST);
    return players();
  };
  auto facebookPlayers = [&](const std::vector<SocialPlayerPtr>& list) {
    std::vector<SocialPlayerPtr> out;
    for (const auto& p : list)
      if (hasFacebook(p)) out.push_back(p);
    return out;
  };
  // Prefers the Facebook name and otherwise takes the native one without asking whether it exists.
  // Callers check hasAnyName first, which also rules out a null player.
  auto nameOf = [](const SocialPlayerPtr& p) {
    return p->IsConnectedToSocialService(SOCIAL_FACEBOOK) ? ServiceName(*p, SOCIAL_FACEBOOK) : ServiceName(*p, SOCIAL_NATIVE);
  };
  auto hasAnyName = [](const SocialPlayerPtr& p) {
    return p && (p->IsConnectedToSocialService(SOCIAL_FACEBOOK) || p->IsConnectedToSocialService(SOCIAL_NATIVE));
  };
  using R = eNotificationRule;
  switch (m_Rules) {
    case R::REQUIRE_NO_FACEBOOK_LOGIN: return !registry || !hasFacebook(me);
    case R::REQUIRE_FACEBOOK_LOGIN:
      if (!registry || !hasFacebook(me)) return false;
      playerName = ServiceName(*me, SOCIAL_FACEBOOK);
      return true;
    case R::REQUIRE_ANY_SOCIAL_LOGIN:
      // Two services are the threshold: a player connected to just one still counts as having no
      // social login, here and in REQUIRE_NO_SOCIAL_LOGIN.
      if (services < 2) return false;
      if (hasFacebook(me)) playerName = ServiceName(*me, SOCIAL_FACEBOOK);
      else if (me && me->IsConnectedToSocialService(SOCIAL_NATIVE)) playerName = ServiceName(*me, SOCIAL_NATIVE);
      return true;
    case R::REQUIRE_NO_SOCIAL_LOGIN: return services < 2;
    case R::REQUIRE_WEEKLY_TOURNAMENT: return board && registry->GetLeaderboardMode(leaderboardName)->IsWeeklyTournament();
    // The count includes the local player when connected, hence exactly 1 for no friends and more
    // than 1 for a friend. A list with no Facebook player at all passes neither rule.
    case R::REQUIRE_NO_FRIENDS_ON_FACEBOOK: return board && facebookPlayers(players()).size() == 1;
    case R::REQUIRE_AT_LEAST_1_FACEBOOK_FRIEND: return board && facebookPlayers(players()).size() > 1;
    case R::REQUIRE_NO_FRIENDS_AT_ALL_IN_ANY_SERVICE: return !board || registry->GetNumberOfSocialPlayers() <= 1;
    case R::REQUIRE_AT_LEAST_1_FRIEND_ON_ANY_SERVICE: return board && registry->GetNumberOfSocialPlayers() > 1;
    case R::REQUIRE_TOP_OF_FACEBOOK_LEADERBOARD: {
      if (!board) return false;
      const auto fb = facebookPlayers(sorted());
      // Being first needs somebody to be ahead of: alone on the list, the rule fails. The friend
      // named is the runner-up, whereas the opposite rule names the leader.
      if (fb.size() <= 1 || fb[0] != me) return false;
      friendName = ServiceName(*fb[1], SOCIAL_FACEBOOK);
      return true;
    }
    case R::REQUIRE_NOT_TOP_OF_FACEBOOK_LEADERBOARD: {
      if (!board) return false;
      const auto fb = facebookPlayers(sorted());
      if (fb.empty() || fb[0] == me) return false;
      friendName = ServiceName(*fb[0], SOCIAL_FACEBOOK);
      return true;
    }
    case R::REQUIRE_TOP_OF_LEADEROARD: {
      if (!board) return false;
      const auto list = sorted();
      if (list.size() < 2 || list[0] != me || !hasAnyName(list[1])) return false;
      friendName = nameOf(list[1]);
      return true;
    }
    case R::REQUIRE_NOT_TOP_OF_LEADERBOARD: {
      if (!board) return false;
      const auto list = sorted();
      if (list.empty() || list[0] == me || !hasAnyName(list[0])) return false;
      friendName = nameOf(list[0]);
      return true;
    }
  }
  return false;
}

// All rules have to pass, and the first failure ends the check. Names already written by earlier
// rules remain in the arguments then, so callers use them only after a true result. Refusing a
// definition without texts also guarantees GetNotificationText an entry to pick.
bool Manager::cLocalNotification::IsValid(std::string& playerName, std::string& friendName) const {
  if (m_TextOptions.empty()) return false;
  for (const cNotificationRule& rule : m_Rules)
    if (!rule.PassRule(m_RulesLeaderboardName, playerName, friendName)) return false;
  return true;
}

// Only the largest unit is shown, rounded down: 172799 seconds read "1 day" and 7200 read "2
// hours". Negative values count as zero and give "0 minutes".
std::string Manager::cLocalNotification::FormatTimeLeftTillEndOfTournament(const std::string& text, int seconds) {
  std::string duration;
  if (seconds >= 86400) duration = std::to_string(seconds / 86400) + (seconds / 86400 == 1 ? " day" : " days");
  else if (seconds >= 3600) duration = std::to_string(seconds / 3600) + (seconds / 3600 == 1 ? " hour" : " hours");
  else duration = std::to_string(std::max(0, seconds) / 60) + " minutes";
  std::string out = text;
  cUtils::ReplaceAll(out, "[TimeLeft]", duration);
  return out;
}

// Needs at least one text option, which IsValid ensures. A member of a group draws one option at
// random, title and body together; any other uses the first. An empty name leaves its placeholder
// in the text.
void Manager::cLocalNotification::GetNotificationText(std::string& title, std::string& body, const std::string& playerName,
                                                      const std::string& friendName, int /*secondsTillShown*/) const {
  const size_t pick = IsMemberOfAGroup() ? static_cast<size_t>(engine::Random::Range(0, static_cast<int>(m_TextOptions.size()))) : 0;
  title = m_TextOptions[pick].m_NotificationTitle;
  body = m_TextOptions[pick].m_NotificationBody;
  for (std::string* text : {&title, &body}) {
    if (!playerName.empty()) cUtils::ReplaceAll(*text, "[Player]", playerName);
    if (!friendName.empty()) cUtils::ReplaceAll(*text, "[Friend]", friendName);
    // No tournament end is known: the time left counts from now, which is none.
    *text = FormatTimeLeftTillEndOfTournament(*text, 0);
  }
}

// ---------------------------------------------------------------- the manager

void Manager::Awake() {
  Main::Register(Main::UserNotificationManager, this, "UserNotificationManager");
  m_Rules = gameObject().GetComponent<cLocalNotificationManagerRules>();
  if (auto json = engine::Resources::LoadJson(kTablePath)) ReadTables(*json, kTablePath);
  CancelAllNotifications();
}

void Manager::Start() {
  // A stored 0 stands for never asked, which makes GetTimeSinceLastAsked return the whole Unix
  // time, so a new player counts as asked very long ago.
  if (!engine::PlayerPrefs::HasKey(m_TimeLastAskedKey)) engine::PlayerPrefs::SetInt(m_TimeLastAskedKey, 0);
  m_TimeLastAsked = engine::PlayerPrefs::GetInt(m_TimeLastAskedKey);
  if (!m_RequestPermissionsBeforeShowing) RegisterForUserNotification(false);
  else RefreshPermissionStatus();
  HandleIncomingNotificationLinks(true);
}

// Notifications are set on leaving, with waits counted from that moment, and withdrawn on return.
// Each trip to the background thus starts from a fresh draw and the current scores.
void Manager::OnApplicationPause(bool paused) {
  if (paused) ScheduleFromTables();
  else HandleIncomingNotificationLinks(false);
}

// All or nothing: both tables are built in local lists and moved into the members only after the
// last entry was read. An unknown rule or a value of the wrong JSON type logs the reason, returns
// false and leaves the earlier tables in force. Absent keys take the defaults given here.
bool Manager::ReadTables(const nlohmann::json& json, const std::string& source) {
  auto refuse = [&source](const std::string& why) {
    engine::Log::Error("[cUserNotificationManager] (ReadTables) {0}: {1}", source, why);
    return false;
  };
  std::vector<cLocalNotificationSchedule> schedules;
  std::vector<cLocalNotification> definitions;
  try {
    for (const auto& s : json.value("schedules", nlohmann::json::array())) {
      cLocalNotificationSchedule schedule;
      schedule.m_ScheduleName = s.value("name", "");
      schedule.m_ChooseFromGroups = s.value("groups", std::vector<std::string>{});
      schedule.m_SetBadgeNumber = s.value("badge", false);
      schedule.m_Weeks = s.value("weeks", 0);
      schedule.m_Days = s.value("days", 0);
      schedule.m_Hours = s.value("hours", 0);
      schedule.m_Minutes = s.value("minutes", 0);
      schedule.m_Seconds = s.value("seconds", 0);
      for (const auto& r : s.value("rules", nlohmann::json::array())) {
        const auto rule = ScheduleRuleOf(r.value("rule", ""));
        // For DONT_SHOW_WITHIN the time is a length in seconds, 0 when absent; the other two need
        // a time of day. An unknown rule name takes the second path and is refused on the next
        // line.
        const auto time = rule == 2 ? std::optional<int>(r.value("time", 0)) : TimeOfDayOf(r.value("time", nlohmann::json()));
        if (!rule || !time) return refuse("schedule " + schedule.m_ScheduleName + " has a rule it cannot read");
        schedule.m_Rules.push_back({static_cast<eScheduleRule>(*rule), *time});
      }
      schedules.push_back(std::move(schedule));
    }
    for (const auto& d : json.value("notifications", nlohmann::json::array())) {
      cLocalNotification definition;
      definition.m_NotificationGroupName = d.value("group", "");
      definition.m_SoundName = d.value("sound", "");
      definition.m_LaunchImage = d.value("launch_image", "");
      definition.m_RulesLeaderboardName = d.value("leaderboard", "Main");
      for (const auto& t : d.value("texts", nlohmann::json::array()))
        definition.m_TextOptions.push_back({t.value("title", ""), t.value("body", "")});
      for (const auto& r : d.value("rules", std::vector<std::string>{})) {
        const auto rule = NotificationRuleOf(r);
        if (!rule) return refuse("notification rule " + r + " is unknown");
        definition.m_Rules.push_back({static_cast<eNotificationRule>(*rule)});
      }
      definitions.push_back(std::move(definition));
    }
  } catch (const nlohmann::json::exception& e) {
    return refuse(e.what());
  }
  m_LocalNotificationSchedule = std::move(schedules);
  m_LocalNotifications = std::move(definitions);
  return true;
}

// Also called on each return to the app, so the setting governs both moments: when it is off,
// pending notifications survive the return too.
void Manager::CancelAllNotifications() {
  if (m_CancelAllScheduledNotificationsOnGameStart) LocalNotificationAgent::CancelAll();
}

void Manager::RegisterForUserNotification(bool respond) {
  if (Main::ZelApp) Main::ZelApp->RegisterUserNotificationService(respond);
}

// The stored number decides: 1 is granted, 0 denied, anything else not requested, with -1 written
// on first use. Whoever changes the status has to store it as well, or the next refresh brings
// back the old one.
void Manager::RefreshPermissionStatus() {
  if (!engine::PlayerPrefs::HasKey(m_PermissionsKey)) engine::PlayerPrefs::SetInt(m_PermissionsKey, -1);
  const int stored = engine::PlayerPrefs::GetInt(m_PermissionsKey, -1);
  m_PermissionsGranted = stored == 1 ? ePermissionStatus::GRANTED : stored == 0 ? ePermissionStatus::DENIED
                                                                                 : ePermissionStatus::NOT_REQUESTED;
}

// Reads the link under the same "deepLink" key that ScheduleNotification writes. The flag tells
// the link manager whether the app was just launched or only resumed.
void Manager::HandleIncomingNotificationLinks(bool onLaunch) {
  if (const auto info = LocalNotificationAgent::GetTriggeredNotificationUserInfo()) {
    const auto link = info->find("deepLink");
    if (link != info->end() && Main::DeepLinkManager) Main::DeepLinkManager->SetDeepLinkTag(link->second, onLaunch);
  }
  CancelAllNotifications();
  LocalNotificationAgent::ClearAllNotifications();
}

// The stored answer counts only when the game is set to ask before showing; otherwise scheduling
// is allowed whatever the status.
bool Manager::CanScheduleNotifications() {
  RefreshPermissionStatus();
  return !m_RequestPermissionsBeforeShowing || m_PermissionsGranted == ePermissionStatus::GRANTED;
}

// True only once the agent has accepted the notification. Missing permission, a wait of zero or
// less and an error from the agent all return false, the last one caught here so that it does not
// reach the caller.
bool Manager::ScheduleNotification(const std::string& title, const std::string& message, int timeTillShown, bool addBadge,
                                   const std::string& deepLinkTag) {
  if (!CanScheduleNotifications()) return false;
  // A time already reached would show at once, while the player is still here.
  if (timeTillShown <= 0) {
    engine::Log::Warning("[cUserNotificationManager] (ScheduleNotification) Not scheduled: {0} s from now", timeTillShown);
    return false;
  }
  LocalNotification notification;
  notification.alertAction = title;
  notification.alertBody = message;
  notification.applicationIconBadgeNumber = addBadge ? 1 : 0;
  if (!deepLinkTag.empty()) notification.userInfo["deepLink"] = deepLinkTag;
  notification.fireDate = engine::Clock::Now() + seconds(timeTillShown);
  try {
    LocalNotificationAgent::Schedule(notification);
  } catch (const LocalNotificationError& e) {
    engine::Log::Error("[cUserNotificationManager] (ScheduleNotification) {0}", e.what());
    return false;
  }
  return true;
}

// Tries the lookup that reports success first, then the plain one, and treats an empty text from
// either as no translation.
std::optional<std::string> Manager::Translate(const std::string& term) {
  std::string text;
  if (platform::Localisation::TryGetTranslation(term, text) && !text.empty()) return text;
  text = platform::Localisation::GetTranslation(term);
  if (text.empty()) return std::nullopt;
  return text;
}

// With translation switched off the key itself is the message. Without a manager the key is still
// looked up. A key with no text is logged and gives an empty string.
std::string Manager::GetTranslatedMessage(const std::string& key) {
  const Manager* manager = Main::UserNotificationManager.get();
  if (manager && !manager->m_UseLocTransalation) return key;
  engine::Log::Info("ScheduleNotification - localisation key: {0}", key);
  if (auto text = Translate(key)) return *text;
  engine::Log::Error("ScheduleNotification - Could not find localisation key: {0}", key);
  return {};
}

cLocalNotificationManagerRules* Manager::GetLocalNotificationRules() const {
  return Main::UserNotificationManager ? m_Rules : nullptr;
}

// Uses the status as last refreshed, so callers refresh it first. Only a player who has given no
// answer passes; after a denial this request does not come up again.
bool Manager::CheckRules() {
  return m_PermissionsGranted == ePermissionStatus::NOT_REQUESTED && m_Rules && m_Rules->PassRulesForFirstRequest();
}

bool Manager::ShowLocalNotificationRequestPopup() {
  if (!Main::UserNotificationManager || !m_Rules) return false;
  RefreshPermissionStatus();
  if (!m_RequestPermissionsBeforeShowing || m_PermissionsGranted == ePermissionStatus::GRANTED || !CheckRules()) return false;
  if (m_RequestPermissionAction) m_RequestPermissionAction();
  UpdateTimeAsked();
  return true;
}

// The refresh comes first so that a permission already stored does not lead to a second
// registration. Status and stored value are then set together.
void Manager::PlayerResponse_AllowNotifications() {
  RefreshPermissionStatus();
  if (m_PermissionsGranted != ePermissionStatus::GRANTED) RegisterForUserNotification(true);
  m_PermissionsGranted = ePermissionStatus::GRANTED;
  engine::PlayerPrefs::SetInt(m_PermissionsKey, 1);
}

void Manager::PlayerResponse_DenyNotifications() {
  m_PermissionsGranted = ePermissionStatus::DENIED;
  engine::PlayerPrefs::SetInt(m_PermissionsKey, 0);
}

void Manager::UpdateTimeAsked() {
  m_TimeLastAsked = static_cast<int>(engine::Clock::UnixSeconds());
  engine::PlayerPrefs::SetInt(m_TimeLastAskedKey, m_TimeLastAsked);
}

int Manager::GetTimeSinceLastAsked() const { return static_cast<int>(engine::Clock::UnixSeconds()) - m_TimeLastAsked; }

// One pass over the schedules, each adding at most one notification. The wait is worked out once
// per schedule and shared by its candidates, and a schedule without a time is skipped before any
// definition is tested.
void Manager::ScheduleFromTables() {
  if (!CanScheduleNotifications()) return;
  for (const cLocalNotificationSchedule& schedule : m_LocalNotificationSchedule) {
    int delay = 0;
    if (!schedule.GetTimeTillDisplayed(delay)) continue;
    std::vector<LocalNotification> candidates;
    const auto& groups = schedule.m_ChooseFromGroups;
    for (size_t i = 0; i < m_LocalNotifications.size(); ++i) {
      const cLocalNotification& definition = m_LocalNotifications[i];
      // Only definitions from the groups the schedule names take part; a schedule without groups
      // therefore ends up with no candidates.
      if (std::find(groups.begin(), groups.end(), definition.m_NotificationGroupName) == groups.end()) continue;
      std::string player, friendName;
      if (!definition.IsValid(player, friendName)) continue;
      std::string title, body;
      definition.GetNotificationText(title, body, player, friendName, delay);
      if (m_UseLocTransalation) {
        engine::Log::Info("[cUserNotificationManager] (Schedule) title {0}, body {1}", title, body);
        const auto translatedBody = Translate(body);
        // The texts serve as localisation keys here. A missing body or title drops only this
        // definition, and the others stay in the draw.
        if (!translatedBody) {
          engine::Log::Error("[cUserNotificationManager] (Schedule) No text for body {0} (title {1}) of notification {2} in {3}",
                             body, title, i, definition.m_NotificationGroupName);
          continue;
        }
        const auto translatedTitle = Translate(title);
        if (!translatedTitle) {
          engine::Log::Error("[cUserNotificationManager] (Schedule) No text for title {0} of notification {1} in {2}", title, i,
                             definition.m_NotificationGroupName);
          continue;
        }
        title = *translatedTitle;
        body = *translatedBody;
      }
      LocalNotification candidate;
      candidate.alertAction = title;
      candidate.alertBody = body;
      candidate.applicationIconBadgeNumber = schedule.m_SetBadgeNumber ? 1 : 0;
      candidate.fireDate = engine::Clock::Now() + seconds(delay);
      candidate.alertLaunchImage = definition.m_LaunchImage;
      candidate.soundName = definition.m_SoundName;
      candidates.push_back(std::move(candidate));
    }
    // Naming kNothing as a group adds one blank candidate, giving the schedule a chance to stay
    // silent: with three valid definitions, one draw in four shows nothing. The title marks the
    // blank, and the check after the draw looks for it.
    if (std::find(groups.begin(), groups.end(), kNothing) != groups.end()) {
      LocalNotification nothing;
      nothing.alertAction = nothing.alertBody = kNothing;
      candidates.push_back(std::move(nothing));
    }
    // The draw below needs at least one candidate, since its result is used as an index.
    if (candidates.empty()) continue;
    const LocalNotification& pick = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    if (pick.alertAction == kNothing) continue;
    // A zero wait would show at once: left for the next trip to the background.
    if (delay <= 0) continue;
    try {
      LocalNotificationAgent::Schedule(pick);
    } catch (const LocalNotificationError& e) {
      // The ids are used up: this pass ends, the game goes on.
      engine::Log::Error("[cUserNotificationManager] (Schedule) {0}", e.what());
      return;
    }
  }
}
