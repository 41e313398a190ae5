// Our stand-in for the maker's native advert library: nothing is fetched or shown.
// Adverts are simulated from the configuration the game pushes with setNewData:
//
//   {"locations": {"<location>": {"fill": true, "duration": 2.5, "audio": true,
//                                 "skip": 0, "remaining": 3, "failures": 1,
//                                 "reward": {"currency": "DisableAds", "amount": 15},
//                                 "error": 4, "fallback": "currency_coins"}},
//    "zmmessage": {"fill": true, "duration": 1}}
//
// A location without "fill" has no advert. "failures" refuses that many show requests
// before the location fills; "remaining" (absent: no limit) counts the adverts left;
// "error" makes its videos end without a reward. An advert stays on screen for its
// duration in seconds (0: it ends inside the show call). Its end is queued: the library
// asks the binding for a drain with "DrainMessageQueue" and sends the queued callbacks,
// in order, from the drain. The timer runs on a thread of its own, so the queue and the
// on-screen flag are shared under a lock.
#include "platform/veltoplugins/VeltoHost.h"
#include "platform/veltoplugins/ZelAppAdsApi.h"

#include <nlohmann/json.hpp>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kName = "zelappads-veltoplugin";

// What the configuration says of one location, with its counters: Take lowers failures and
// remaining in place, so they hold what is left rather than what was configured. A default one has
// no advert.
struct Placement {
  bool fill = false;
  double duration = 0.0;
  bool audio = false;
  int skip = 0;
  std::optional<int> remaining;
  int failures = 0;
  std::string currency;  // the reward; empty: the currency the game asks for
  int amount = 0;
  std::optional<int> error;
  std::string fallback;
};

// The order is the index into m_Methods and must match the array built in
// _AdFramework_setRewardCallbacks.
enum class eCallback { RewardQueued, RewardGiven, Purchase, AdHasAudio, BannerShowing, Count };

struct Queued {
  eCallback callback;
  std::string message;
};

// One advert on screen and what its end sends.
struct Showing {
  // On the steady clock, so a change of the system time neither shortens nor prolongs an advert.
  Clock::time_point ends;
  std::vector<Queued> atEnd;
};

// A std::string must not be built from a null pointer, so null becomes the empty text.
std::string Text(const char* text) { return text ? text : ""; }

void Say(const nlohmann::json& line) {
  // Bytes that are not valid UTF-8 are replaced; the default handler would throw on them.
  std::fprintf(stderr, "%s: %s\n", kName, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
}

// Keeps null apart from an empty text in the log.
nlohmann::json Arg(const char* text) { return text ? nlohmann::json(text) : nlohmann::json(nullptr); }

// Holds the whole state behind the exported functions. A show call takes a placement and sets
// m_Showing; the timer thread, or the show call itself for a zero duration, ends the advert and
// moves its callbacks to m_Queue; Drain sends them when the binding asks. m_Lock is not recursive,
// so methods that lock it must not be called with it held.
class Library {
public:
  // The timer thread must be joined first: destroying a joinable std::thread ends the process.
  ~Library() { Stop(); }

  void Init(const char* gameObjectName, const char* json, const char* uuid) {
    // Before the lock is taken: Stop locks too and joins a thread that needs the lock to finish.
    // It also lets Init run twice, as assigning over a joinable thread would end the process.
    Stop();
    std::lock_guard guard(m_Lock);
    if (!m_Announced) {
      m_Announced = true;
      Say({{"note", "our stand-in for the maker's advert library: adverts are simulated from the game's configuration"}});
    }
    Say({{"call", "_AdFramework_init"}, {"args", {Arg(gameObjectName), Arg(json), Arg(uuid)}}});
    m_GameObject = Text(gameObjectName);
    // Looked up at run time, so the library loads even when the executable lacks the function;
    // m_Send is then null and sends are skipped.
    m_Send = reinterpret_cast<decltype(&VeltoSendMessage)>(dlsym(RTLD_DEFAULT, "VeltoSendMessage"));
    if (!m_Send) Say({{"warning", "the executable exports no VeltoSendMessage: callbacks go nowhere"}});
    // Adverts and queued callbacks start afresh, while the payment flag and the block times carry
    // over from an earlier Init.
    m_Placements.clear();
    m_Queue.clear();
    m_Showing.reset();
    // Reset before the thread starts, or RunTimer would leave its loop at once after an earlier
    // Stop.
    m_Stopping = false;
    m_Timer = std::thread([this] { RunTimer(); });
  }

  void SetCallbacks(const char* object, const char* const (&methods)[5]) {
    std::lock_guard guard(m_Lock);
    nlohmann::json args = {Arg(object)};
    for (const char* m : methods) args.push_back(Arg(m));
    Say({{"call", "_AdFramework_setRewardCallbacks"}, {"args", args}});
    m_CallbackObject = Text(object);
    for (size_t i = 0; i < 5; ++i) m_Methods[i] = Text(methods[i]);
  }

  void SetData(const char* text) {
    std::lock_guard guard(m_Lock);
    // New data replaces the old entirely. The failure and remaining counters start again from the
    // configured values, and a location no longer listed has no advert.
    m_Placements.clear();
    m_ZMMessage = {};
    // Parsing without exceptions gives a discarded value on bad input, which the object test below
    // catches.
    const auto data = nlohmann::json::parse(Text(text), nullptr, false);
    if (!data.is_object()) {
      Say({{"warning", "setNewData: not a JSON object; no adverts until the next one"}});
      return;
    }
    if (auto it = data.find("locations"); it != data.end() && it->is_object())
      for (const auto& [location, entry] : it->items()) m_Placements[location] = Read(entry);
    if (auto it = data.find("zmmessage"); it != data.end()) m_ZMMessage = Read(*it);
    Say({{"call", "_AdFramework_setNewData"}, {"locations", m_Placements.size()}});
  }

  bool ShowInterstitial(const char* location) {
    std::unique_lock guard(m_Lock);
    // Tested before Take, so a blocked request uses up neither a failure nor an advert.
    if (m_PaymentMade || BlockLeft(m_InterstitialBlockUntil) > 0) return false;
    Placement* p = Take(Text(location));
    if (!p) return false;
    std::vector<Queued> atEnd;
    // Pairs with the "1" that Show queues at the start, so the game hears both the beginning and
    // the end of the sound.
    if (p->audio) atEnd.push_back({eCallback::AdHasAudio, "0"});
    return Show(guard, *p, p->audio, std::move(atEnd));
  }

  bool ShowRewardedVideo(const char* location, const char* currency) {
    std::unique_lock guard(m_Lock);
    Placement* p = Take(Text(location));
    if (!p) return false;
    std::vector<Queued> atEnd;
    nlohmann::json reward;
    // A failed video queues no RewardQueued and reports the error number through the reward
    // callback instead.
    if (p->error) {
      reward = {{"error", *p->error}, {"extra", Text(location)}};
    } else {
      // With "DisableAds" and 15 configured, RewardQueued gets {"DisableAds":15} and RewardGiven
      // the same plus "extra" with the location. Without a configured currency, the one in the
      // call names the reward.
      const std::string paid = p->currency.empty() ? Text(currency) : p->currency;
      reward = {{paid, p->amount}, {"extra", Text(location)}};
      atEnd.push_back({eCallback::RewardQueued, nlohmann::json{{paid, p->amount}}.dump()});
    }
    atEnd.push_back({eCallback::RewardGiven, reward.dump()});
    if (p->audio) atEnd.push_back({eCallback::AdHasAudio, "0"});
    return Show(guard, *p, p->audio, std::move(atEnd));
  }

  bool ShowZMMessage(bool forced) {
    std::unique_lock guard(m_Lock);
    if (!m_ZMMessage.fill && !forced) return false;
    return Show(guard, m_ZMMessage, false, {});
  }

  void Drain() {
    std::vector<Queued> queue;
    std::string object;
    std::string methods[5];
    {
      std::lock_guard guard(m_Lock);
      // Taken out under the lock but sent without it, so a receiver may call back into the
      // library. Callbacks queued meanwhile wait for the next drain.
      queue.swap(m_Queue);
      object = m_CallbackObject;
      std::copy(std::begin(m_Methods), std::end(m_Methods), std::begin(methods));
    }
    int sent = 0;
    for (const Queued& q : queue) {
      const std::string& method = methods[static_cast<size_t>(q.callback)];
      // Skipped callbacks are lost, as they have already left the queue; the log shows the gap
      // between "queued" and "sent".
      if (!m_Send || object.empty() || method.empty()) continue;
      m_Send(object.c_str(), method.c_str(), q.message.c_str());
      ++sent;
    }
    Say({{"call", "_AdFramework_drainMessageQueue"}, {"queued", queue.size()}, {"sent", sent}});
  }

  // Whatever was on screen goes with the library, its callbacks unsent.
  void Kill() {
    Say({{"call", "_AdFramework_kill"}});
    // Joined before the lock is taken, for the same reason as in Init.
    Stop();
    std::lock_guard guard(m_Lock);
    m_Showing.reset();
    m_Queue.clear();
  }

  // Answers read from the configuration, under the lock.
  template <class F>
  auto With(F&& read) {
    // The result is returned by value, and the lock is gone once the caller has it.
    std::lock_guard guard(m_Lock);
    return read(*this);
  }
  // Takes no lock itself; the exported functions reach it through With. An unknown location gives
  // null.
  const Placement* Find(const char* location) const {
    auto it = m_Placements.find(Text(location));
    return it == m_Placements.end() ? nullptr : &it->second;
  }
  bool CanShow(const char* location) const {
    const Placement* p = Find(location);
    // No limit counts as one left. With "failures" at 1 this says no until a show request has been
    // refused and used that failure up.
    return p && p->fill && p->failures == 0 && p->remaining.value_or(1) > 0 && !m_Showing;
  }
  bool Active() const { return m_Showing.has_value(); }
  static int BlockLeft(Clock::time_point until) {
    // Whole seconds, rounded down: 2.7 s left gives 2, and under one second gives 0, so the block
    // already counts as over.
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(until - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
  }

  // These four are public for the exported functions, which touch them only inside With.
  bool m_PaymentMade = false;
  Clock::time_point m_InterstitialBlockUntil{};
  Clock::time_point m_BannerBlockUntil{};
  Placement m_ZMMessage;

private:
  static Placement Read(const nlohmann::json& entry) {
    Placement p;
    // An entry that is not an object reads as a location without an advert.
    if (!entry.is_object()) return p;
    p.fill = entry.value("fill", false);
    p.duration = std::max(0.0, entry.value("duration", 0.0));
    p.audio = entry.value("audio", false);
    p.skip = entry.value("skip", 0);
    // Set only when the key exists, because 0 means none left while an absent value means no
    // limit.
    if (entry.contains("remaining")) p.remaining = entry.value("remaining", 0);
    p.failures = std::max(0, entry.value("failures", 0));
    if (auto it = entry.find("reward"); it != entry.end() && it->is_object()) {
      p.currency = it->value("currency", "");
      p.amount = it->value("amount", 0);
    }
    // Anything but an integer is ignored, and the video then ends with its reward.
    if (auto it = entry.find("error"); it != entry.end() && it->is_number_integer()) p.error = it->get<int>();
    p.fallback = entry.value("fallback", "");
    return p;
  }

  // The placement for a show request, or none when it does not fill this time (a
  // refused request uses up one failure).
  Placement* Take(const std::string& location) {
    auto it = m_Placements.find(location);
    // A request that finds no advert, or finds one on screen, changes no counter.
    if (it == m_Placements.end() || !it->second.fill || m_Showing) return nullptr;
    Placement& p = it->second;
    // Failures go first and leave remaining alone. With 1 failure and 3 remaining, the first
    // request is refused, the next three fill and the fifth gets nothing.
    if (p.failures > 0) {
      --p.failures;
      return nullptr;
    }
    if (p.remaining) {
      if (*p.remaining <= 0) return nullptr;
      --*p.remaining;
    }
    return &p;
  }

  // Expects the lock held and, when there is something to drain, releases it early, because
  // RequestDrain takes the same lock.
  bool Show(std::unique_lock<std::mutex>& guard, const Placement& p, bool audio, std::vector<Queued> atEnd) {
    if (audio) m_Queue.push_back({eCallback::AdHasAudio, "1"});
    m_Showing = Showing{Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(p.duration)),
                        std::move(atEnd)};
    // With audio and no duration the queue holds "1", any reward callbacks and "0" before a single
    // drain request goes out.
    if (p.duration <= 0.0) {
      End();
    } else {
      // The timer may be waiting with no deadline; waking it makes it pick up the new end time.
      m_Wake.notify_all();
      // A silent advert has queued nothing yet, so there is no drain to ask for until it ends.
      if (!audio) return true;
    }
    guard.unlock();
    RequestDrain();
    return true;
  }

  // The advert on screen ends: its callbacks join the queue. Under the lock.
  void End() {
    // Needs an advert on screen. The callbacks keep their order, behind anything already queued.
    for (Queued& q : m_Showing->atEnd) m_Queue.push_back(std::move(q));
    m_Showing.reset();
  }

  void RequestDrain() {
    std::string object;
    {
      std::lock_guard guard(m_Lock);
      // The name is copied under the lock and the message sent outside it.
      object = m_GameObject;
    }
    if (m_Send) m_Send(object.c_str(), "DrainMessageQueue", "");
  }

  void RunTimer() {
    std::unique_lock guard(m_Lock);
    while (!m_Stopping) {
      if (!m_Showing) {
        // The loop tests everything again after each wake, so a wake without cause does no harm.
        m_Wake.wait(guard);
        continue;
      }
      // The lock is free during the wait, so the advert may have gone or been replaced by one that
      // ends later. It ends only if the one now on screen is due.
      if (m_Wake.wait_until(guard, m_Showing->ends) == std::cv_status::timeout && m_Showing && !m_Stopping &&
          Clock::now() >= m_Showing->ends) {
        End();
        // RequestDrain locks for itself; the loop needs the lock back before it reads the state
        // again.
        guard.unlock();
        RequestDrain();
        guard.lock();
      }
    }
  }

  void Stop() {
    {
      std::lock_guard guard(m_Lock);
      // Set under the lock, so the timer can't miss it between testing the flag and starting to
      // wait.
      m_Stopping = true;
    }
    m_Wake.notify_all();
    // Not joinable before the first Init or after an earlier Stop, so repeated calls pass through.
    if (m_Timer.joinable()) m_Timer.join();
  }

  mutable std::mutex m_Lock;
  std::condition_variable m_Wake;
  std::thread m_Timer;
  bool m_Stopping = false;
  bool m_Announced = false;
  decltype(&VeltoSendMessage) m_Send = nullptr;
  std::string m_GameObject;
  std::string m_CallbackObject;
  std::string m_Methods[5];
  std::map<std::string, Placement> m_Placements;
  std::vector<Queued> m_Queue;
  std::optional<Showing> m_Showing;
};

Library& Get() {
  // Created on the first call, whichever exported function that is, and destroyed at exit, where
  // its destructor joins the timer.
  static Library library;
  return library;
}

// A negative time counts as 0, so the block is over at once.
Clock::time_point In(int seconds) { return Clock::now() + std::chrono::seconds(std::max(0, seconds)); }

}  // namespace

// Keeps the entry points visible to a lookup by name even when the build hides symbols by default.
#define EXPORT __attribute__((visibility("default")))

extern "C" {

EXPORT void _AdFramework_init(const char* gameObjectName, const char* json, const char* uuid) {
  Get().Init(gameObjectName, json, uuid);
}
EXPORT void _AdFramework_setRewardCallbacks(
    const char* callbackClass, const char* callbackRewardQueuedFunction, const char* callbackRewardFunction,
    const char* callbackPurchaseFunction, const char* callbackAdHasAudioFunction, const char* callbackBannerAdShowingFunction) {
  // Same order as eCallback; Drain picks the method by that index.
  const char* const methods[5] = {callbackRewardQueuedFunction, callbackRewardFunction, callbackPurchaseFunction,
                                  callbackAdHasAudioFunction, callbackBannerAdShowingFunction};
  Get().SetCallbacks(callbackClass, methods);
}
EXPORT void _AdFramework_drainMessageQueue() { Get().Drain(); }
EXPORT void _AdFramework_kill() { Get().Kill(); }

EXPORT void _AdFramework_setNewData(const char* strData) { Get().SetData(strData); }
EXPORT int32_t _AdFramework_showInterstitial(const char* pszLocation) {
  return Get().ShowInterstitial(pszLocation);
}
EXPORT int32_t _AdFramework_canShowInterstitial(const char* pszLocation) {
  return Get().With([&](Library& l) {
    // The tests of ShowInterstitial and Take, without using anything up.
    return !l.m_PaymentMade && Library::BlockLeft(l.m_InterstitialBlockUntil) == 0 && l.CanShow(pszLocation);
  });
}
EXPORT int32_t _AdFramework_showRewardedVideo(const char* pszLocation, const char* pszCurrency) {
  return Get().ShowRewardedVideo(pszLocation, pszCurrency);
}
EXPORT int32_t _AdFramework_canShowRewardedVideo(const char* pszLocation) {
  return Get().With([&](Library& l) { return l.CanShow(pszLocation); });
}
EXPORT int32_t _AdFramework_isActive() {
  return Get().With([](Library& l) { return l.Active(); });
}
EXPORT int32_t _AdFramework_showZMMessage(int32_t bForced) { return Get().ShowZMMessage(bForced != 0); }
EXPORT int32_t _AdFramework_canShowZMMessage(int32_t bForced) {
  return Get().With([&](Library& l) { return (l.m_ZMMessage.fill || bForced != 0) && !l.Active(); });
}
EXPORT void _AdFramework_paymentMade(int32_t nValue) {
  // Any value but 0 stops interstitials and 0 allows them again. Rewarded videos don't look at
  // this flag.
  Get().With([&](Library& l) { return l.m_PaymentMade = nValue != 0; });
}
EXPORT void _AdFramework_setInterstitialBlockTime(int32_t nSeconds) {
  // Replaces the earlier deadline, so a shorter time also shortens a running block.
  Get().With([&](Library& l) { return l.m_InterstitialBlockUntil = In(nSeconds); });
}
EXPORT int32_t _AdFramework_getInterstitialBlockTime() {
  return Get().With([](Library& l) { return Library::BlockLeft(l.m_InterstitialBlockUntil); });
}
EXPORT int32_t _AdFramework_getInterstitialSkipCount(const char* pszLocation) {
  return Get().With([&](Library& l) {
    const Placement* p = l.Find(pszLocation);
    return p ? p->skip : 0;
  });
}
EXPORT int32_t _AdFramework_getInterstitialsRemaining(const char* pszLocation) {
  return Get().With([&](Library& l) {
    const Placement* p = l.Find(pszLocation);
    // A location without a limit reports 1 however many it has shown; one without fill reports 0.
    return p && p->fill ? p->remaining.value_or(1) : 0;
  });
}

EXPORT int32_t _AdFramework_hasInterstitialCache() {
  return Get().With([](Library& l) { return !l.m_PaymentMade; });
}
EXPORT int32_t _AdFramework_hasRewardedVideoCache() { return 1; }
EXPORT int32_t _AdFramework_hasZMMessageCache() {
  return Get().With([](Library& l) { return l.m_ZMMessage.fill; });
}
EXPORT void _AdFramework_resetInterstitialShownCounter(const char*, int32_t) {}
EXPORT int32_t _AdFramework_getInterstitialAvailableTime(const char*) {
  // The location plays no part: the wait is what is left of the common block time.
  return Get().With([](Library& l) { return Library::BlockLeft(l.m_InterstitialBlockUntil); });
}
EXPORT int32_t _AdFramework_getRewardedVideoAvailableTime(const char*) { return 0; }
EXPORT int32_t _AdFramework_getRewardedVideosRemaining(const char* pszLocation) {
  // Both kinds draw on the same counter of a location, so showing either lowers this number.
  return _AdFramework_getInterstitialsRemaining(pszLocation);
}
// No currency is premium here, so none has a non-premium reward.
EXPORT int32_t _AdFramework_getRewardForNonPremiumCurrency(const char*) { return 0; }
EXPORT const char* _AdFramework_getRewardCurrencyForLocation(const char* pszLocation) {
  return Get().With([&](Library& l) -> const char* {
    const Placement* p = l.Find(pszLocation);
    // Null when no currency is configured. The pointer is into the placement itself and holds
    // until setNewData or init clears the placements.
    return p && !p->currency.empty() ? p->currency.c_str() : nullptr;
  });
}
EXPORT int32_t _AdFramework_getRewardValueForLocation(const char* pszLocation) {
  return Get().With([&](Library& l) {
    const Placement* p = l.Find(pszLocation);
    return p ? p->amount : 0;
  });
}
EXPORT const char* _AdFramework_getRewardFallbackForLocation(const char* pszLocation) {
  return Get().With([&](Library& l) -> const char* {
    const Placement* p = l.Find(pszLocation);
    // Valid for as long as the currency text above, and null when the location names no fallback.
    return p && !p->fallback.empty() ? p->fallback.c_str() : nullptr;
  });
}
// The game uses no offer wall and no banners: none is ever available.
EXPORT int32_t _AdFramework_showOfferWall(const char*) { return 0; }
EXPORT int32_t _AdFramework_canShowOfferWall(const char*) { return 0; }
EXPORT void _AdFramework_enableOfferWallVCSCheck(int32_t, float) {}
EXPORT void _AdFramework_enableVideoLogMessages(int32_t) {}
EXPORT int32_t _AdFramework_showAdBanner(const char*) { return 0; }
EXPORT void _AdFramework_hideAdBanner() {}
EXPORT void _AdFramework_setBannerBlockTime(int32_t nSeconds) {
  // Stored only to be reported back below; no show request consults it.
  Get().With([&](Library& l) { return l.m_BannerBlockUntil = In(nSeconds); });
}
EXPORT int32_t _AdFramework_getBannerBlockTime() {
  return Get().With([](Library& l) { return Library::BlockLeft(l.m_BannerBlockUntil); });
}
EXPORT int32_t _AdFramework_getBannerPaymentBlock() {
  // Banners and interstitials share the one payment flag, so both queries give the same answer.
  return Get().With([](Library& l) { return l.m_PaymentMade; });
}
EXPORT int32_t _AdFramework_getInterstitialPaymentBlock() {
  return Get().With([](Library& l) { return l.m_PaymentMade; });
}
EXPORT void _AdFramework_setDeviceOrientation(int32_t) {}
}
