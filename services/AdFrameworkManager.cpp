/*
 * Decides whether an advert may start and turns the library's messages into rewards. At Start the
 * remote set's text goes to the library, and again whenever that set has been processed. The show
 * operations put the request to the library and block the game's input once an advert has started.
 * Results come back later as text through OnMessage, where a reward message is parsed, checked and
 * recorded for the game to query. Awake registers the manager in Main, which is how the payment
 * hook finds it.
 */
#include "services/AdFrameworkManager.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Log.h"
#include "gameflow/cGameManager.h"
#include "run/input/cInputManager.h"
#include "services/AdFrameworkInterface.h"
#include "services/cRemoteDataManager.h"
#include "services/remote/cRemoteData.h"
#include "ui/cPage.h"
#include "ui/cUIManager.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace {
// Added while the program's statics are initialised, before there is a manager. The lambda
// therefore captures nothing and looks the manager up at each payment; without one, the payment
// isn't reported. The constant exists only to run the Add call.
[[maybe_unused]] const int g_PaymentHook = cSaveDataComponent_Player::OnPaymentMade.Add([] {
  if (auto* adverts = Main::AdFrameworkManager.get()) adverts->SetPaymentMade();
});

// The library's answers that the game flow also reads go through the registered binding
// (the same entry points), so that what the flow and the gate see is one answer.
int SkipCount(const std::string& location) {
  // The call is virtual, so an override in the registered binding answers. Without a binding the
  // library is asked directly.
  if (const AdFrameworkInterface* ads = Main::AdFrameworkInterface.get()) return ads->GetInterstitialSkipCount(location);
  return AdFrameworkInterface::AdFramework_getInterstitialSkipCount(location);
}
int BlockTime() {
  if (const AdFrameworkInterface* ads = Main::AdFrameworkInterface.get()) return ads->GetInterstitialBlockTime();
  return AdFrameworkInterface::AdFramework_getInterstitialBlockTime();
}

// Only raises the blocker; nothing here lowers it again. Without an input manager it does nothing.
void RaiseInputBlocker() {
  if (Main::InputManager) Main::InputManager->SetInputBlockerActive(cInputManager::AdFramework, true);
}

// A reward or error value as a number: a JSON number, or a text that is one whole.
std::optional<double> ToNumber(const nlohmann::ordered_json& value) {
  if (value.is_number()) return value.get<double>();
  // The library's is_number() is false for booleans, so they need their own case. Null, arrays and
  // objects fall through to nullopt below.
  if (value.is_boolean()) return value.get<bool>() ? 1.0 : 0.0;
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  double number = 0.0;
  const char* end = text.data() + text.size();
  // from_chars ignores the locale and skips no leading spaces. "12" gives 12; "12abc" stops at the
  // "a", so ptr is not the end and the text is refused. It does accept "inf" and "nan", which
  // Truncate has to cope with.
  auto [ptr, ec] = std::from_chars(text.data(), end, number);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return number;
}

// Toward zero, held inside the int range.
int Truncate(double amount) {
  // NaN fails every comparison below and would reach the cast, which is undefined for it.
  if (std::isnan(amount)) return 0;
  const double t = std::trunc(amount);
  // Casting a double outside the int range is undefined, so the limits are tested first.
  // 3000000000 becomes 2147483647, and -2.7 becomes -2.
  if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(t);
}

// Gives the shortest text that reads back as the same double, so 20.0 is logged as "20". 32
// characters are enough for any double in this form.
std::string NumberText(double value) {
  char buffer[32];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

// What the test operation pushes in place of the remote set: the library's own shape,
// one location of each kind the game asks for.
constexpr const char* kFakeData = R"({"ads": {
  "locations": {
    "Settings": {"fill": true, "duration": 2, "audio": true, "remaining": 5},
    "CharacterSelectLeave": {"fill": true, "duration": 2, "remaining": 5},
    "AdsPopup": {"fill": true, "duration": 3, "audio": true, "reward": {"currency": "DisableAds", "amount": 15}},
    "FreeCoins": {"fill": true, "duration": 3, "reward": {"currency": "FreeCoins", "amount": 20}}
  },
  "networks": ["house"],
  "currencies": ["currency_coins"],
  "timing": {"interstitialGap": 60, "videoGap": 30}
}})";
}  // namespace

void AdFrameworkManager::Awake() { Main::Register(Main::AdFrameworkManager, this, "AdFrameworkManager"); }

void AdFrameworkManager::Start() { LinkRemoteData(); }

void AdFrameworkManager::OnDestroy() {
  // The handler's lambda holds this object's pointer, so it has to go before the object does. 0
  // stands for "none registered".
  if (m_RemoteHandler) cRemoteDataManager::UnregisterComponent(m_RemoteHandler);
  m_RemoteHandler = 0;
  if (Main::AdFrameworkManager.get() == this)
    Main::Register(Main::AdFrameworkManager, static_cast<AdFrameworkManager*>(nullptr), "AdFrameworkManager");
}

// Method names are compared as exact text and have to equal the names the library was given as its
// callbacks. False means the message was not for this object.
bool AdFrameworkManager::OnMessage(const std::string& method, const std::string& argument) {
  if (method == "RewardQueuedCallBack") RewardQueuedCallBack(argument);
  else if (method == "RewardGivenCallBack") RewardGivenCallBack(argument);
  else if (method == "AdvertHasAudioCallBack") AdvertHasAudioCallBack(argument);
  else return false;
  return true;
}

// ---------------------------------------------------------------- configuration

void AdFrameworkManager::LinkRemoteData() {
  // Needs both a set name and the remote data manager. If no set is found, no handler is
  // registered and nothing is pushed to the library from here.
  if (!m_RemoteDataName.empty() && Main::RemoteDataManager)
    m_RemoteData = Main::RemoteDataManager->GetRemoteDataSetWithName(m_RemoteDataName);
  if (!m_RemoteData) return;
  engine::Log::Info("Registering for remote data callback");
  m_RemoteHandler = cRemoteDataManager::RegisterComponent(
      [this](const cRemoteData& set, const std::string& name) { OnRemoteDataProcessed(set, name); }, m_RemoteDataName);
  // Sends the text the set holds already, so the library needn't wait for the first processed
  // callback.
  UpdateAdFrameworkWithNewData();
}

void AdFrameworkManager::UpdateAdFrameworkWithNewData() {
  if (m_RemoteData) AdFrameworkInterface::AdFramework_setNewData(m_RemoteData->GetJsonString());
}

// Unchanged, downloaded or failed alike: the library gets the set's current text again.
void AdFrameworkManager::OnRemoteDataProcessed(const cRemoteData&, const std::string& setName) {
  // A callback for another set must not trigger a push, so the name is checked here as well.
  if (setName != m_RemoteDataName) return;
  engine::Log::Info("Received callback as remote data has been processed - update the adFramework!");
  UpdateAdFrameworkWithNewData();
}

// Lasts only until the linked set is processed again, when its own text is sent.
void AdFrameworkManager::TestFakeData() { AdFrameworkInterface::AdFramework_setNewData(kFakeData); }

// ---------------------------------------------------------------- showing

bool AdFrameworkManager::ShowInterstitial(const std::string& location) {
  // A missing game manager counts as "blocked", so no interstitial starts before the game flow is
  // there to allow it.
  if (!Main::GameManager || !Main::GameManager->ShouldShowAdverts()) {
    engine::Log::Info("AdFramework - Show Interstitial failed - interstitials currently blocked");
    return false;
  }
  // The skip count is asked only while the offer page has not been shown.
  const bool offerShown = Main::UIManager && Main::UIManager->GetPageShownCount(cPage::ePage::DISABLE_ADS_SCREEN) > 0;
  // With the page never shown, a skip count of 0 refuses and a count of 3 goes on to the library.
  // A missing UI manager counts as "not shown".
  if (!offerShown && SkipCount(location) == 0) {
    engine::Log::Info("AdFramework - Show Interstitial failed - block ads popup not shown yet");
    return false;
  }
  engine::Log::Info("AdFramework - Show Interstitial started");
  // The blocker goes up only after the library has accepted; raising it earlier would leave input
  // blocked with no advert on screen.
  if (AdFrameworkInterface::AdFramework_showInterstitial(location)) {
    RaiseInputBlocker();
    return true;
  }
  engine::Log::Info("Skip location for {0} = {1}", location, SkipCount(location));
  engine::Log::Info("Interstitial block time = {0}", BlockTime());
  return false;
}

// The library's answer alone. ShowInterstitial can still refuse after a true here, as it also asks
// the game manager and the skip count.
bool AdFrameworkManager::CanShowInterstitial(const std::string& location) {
  return AdFrameworkInterface::AdFramework_canShowInterstitial(location);
}

// Doesn't pass through the interstitials' gate: a rewarded video can start while ShouldShowAdverts
// is false.
bool AdFrameworkManager::ShowRewardedVideo(const std::string& location, const std::string& currency) {
  const bool started = AdFrameworkInterface::AdFramework_showRewardedVideo(location, currency);
  if (started) RaiseInputBlocker();
  return started;
}

bool AdFrameworkManager::CanShowRewardedVideo(const std::string& location) {
  return AdFrameworkInterface::AdFramework_canShowRewardedVideo(location);
}

bool AdFrameworkManager::IsActive() const {
  if (const AdFrameworkInterface* ads = Main::AdFrameworkInterface.get()) return ads->IsActive();
  return AdFrameworkInterface::AdFramework_isActive();
}

void AdFrameworkManager::SetPaymentMade() { AdFrameworkInterface::AdFramework_paymentMade(1); }

// ---------------------------------------------------------------- rewards and sound

int AdFrameworkManager::GetLastReward(const std::string& currency) const {
  // find instead of operator[], which would insert an entry and can't be used in a const method. A
  // currency without an entry reads as 0.
  auto it = m_Rewards.find(currency);
  return it == m_Rewards.end() ? 0 : it->second;
}

// Answers for the latest reward message only: 0 if that message failed, carried an error or paid
// in another currency.
int AdFrameworkManager::GetRewardOfLastMessage(const std::string& currency) const {
  return m_LastMessageReward && m_LastMessageReward->first == currency ? m_LastMessageReward->second : 0;
}

void AdFrameworkManager::RewardGivenCallBack(const std::string& message) {
  engine::Log::Info("AdFramework - reward given callback - message: {0}", message);
  // Counted before parsing, so unreadable messages count too. The previous reward is dropped at
  // the same point, so a bad message can't leave it looking like its own.
  ++m_RewardMessageCount;
  m_LastMessageReward.reset();
  // With exceptions switched off, bad text yields a discarded value. That is not an object, so it
  // ends in the same branch as a valid array or number.
  const auto json = nlohmann::ordered_json::parse(message, nullptr, false);
  if (!json.is_object()) {
    engine::Log::Warning("AdFramework - failed to parse reward message.");
    return;
  }
  std::string currency;
  double amount = 0.0;
  int error = 0;
  // In the message's own key order: with two currencies the last one stands.
  for (const auto& item : json.items()) {
    // Skipped before the conversion, because an object or free text under this key would otherwise
    // reject the whole message.
    if (item.key() == "extra") continue;
    const std::optional<double> number = ToNumber(item.value());
    // One unreadable value rejects the message, even if a currency was read before it, and no
    // reward is recorded.
    if (!number) {
      engine::Log::Warning("AdFramework - failed to parse reward message.");
      return;
    }
    if (item.key() == "error") {
      error = Truncate(*number);
    } else {
      // Every key besides "extra" and "error" is taken as a currency. {"FreeCoins": "20", "error":
      // 0} gives currency FreeCoins, amount 20 and error 0, and is recorded.
      currency = item.key();
      amount = *number;
    }
  }
  engine::Log::Info("AdFramework - reward - currency = {0} amount = {1} - error = {2}", currency, NumberText(amount), error);
  // A video that failed pays nothing, whatever amount came with the error, and a
  // message without a currency names nothing to record.
  if (error == 0 && !currency.empty()) {
    // Both records get the same whole number; 19.9 is paid as 19.
    SetupReward(currency, Truncate(amount));
    m_LastMessageReward.emplace(currency, Truncate(amount));
  }
  // Reached with or without an error: the advert is over, so the queued text and the audio mark no
  // longer apply.
  m_QueuedString.reset();
  m_AdHasAudio = false;
}

void AdFrameworkManager::AdvertHasAudioCallBack(const std::string& message) {
  // Only the exact text "1" means sound; anything else, "true" included, counts as silent.
  m_AdHasAudio = message == "1";
  AdvertsHaveAudio(m_AdHasAudio);
}
