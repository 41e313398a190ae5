#pragma once
// The game's side of the native advert library: it hands the library its configuration
// (the JSON text of a remote data set, at start and whenever that set has been
// processed), gates every interstitial, starts rewarded videos and keeps the rewards the
// library reports per currency, and relays whether an advert plays sound. The library's
// reward-queued, reward-given and has-audio callbacks arrive as messages to this object.
#include "engine/Component.h"
#include "engine/Event.h"

#include <map>
#include <optional>
#include <string>

class cRemoteData;

class AdFrameworkManager : public engine::Component {
public:
  // Raised with true while an advert plays sound, false when it stops.
  static inline engine::Event<bool> AdvertsHaveAudio;

  // Editor-set: the remote data set that carries the advert configuration.
  std::string m_RemoteDataName;
  cRemoteData* m_RemoteData = nullptr;
  std::optional<std::string> m_QueuedString;
  bool m_AdHasAudio = false;
  // The last amount reported per currency; entries are overwritten, never removed.
  std::map<std::string, int> m_Rewards;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  bool OnMessage(const std::string& method, const std::string& argument) override;

  void LinkRemoteData();
  void UpdateAdFrameworkWithNewData();
  void OnRemoteDataProcessed(const cRemoteData& set, const std::string& setName);

  // True when an interstitial started (the advert input blocker is then up).
  bool ShowInterstitial(const std::string& location);
  bool CanShowInterstitial(const std::string& location);
  bool ShowRewardedVideo(const std::string& location, const std::string& currency);
  bool CanShowRewardedVideo(const std::string& location);
  // True while an advert or the library's house message is on screen.
  bool IsActive() const;
  // Tells the native advert library that the player has paid.
  void SetPaymentMade();

  void SetupReward(const std::string& currency, int amount) { m_Rewards[currency] = amount; }
  int GetLastReward(const std::string& currency) const;

  void RewardQueuedCallBack(const std::string& message) { m_QueuedString = message; }
  void RewardGivenCallBack(const std::string& message);
  void AdvertHasAudioCallBack(const std::string& message);
  bool DoesAdvertHaveAudio() const { return m_AdHasAudio; }
  const std::optional<std::string>& GetQueuedString() const { return m_QueuedString; }
  void TestFakeData();

  // Every reward-given message counts, whatever it held: a video waits for the first
  // message after its start, so an amount left from an earlier video is never taken for
  // its own.
  int GetRewardMessageCount() const { return m_RewardMessageCount; }
  // What the latest reward-given message paid in the currency: 0 when it paid another
  // currency, carried an error or did not parse.
  int GetRewardOfLastMessage(const std::string& currency) const;

private:
  int m_RemoteHandler = 0;
  int m_RewardMessageCount = 0;
  std::optional<std::pair<std::string, int>> m_LastMessageReward;
};
