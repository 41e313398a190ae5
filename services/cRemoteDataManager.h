#pragma once
// The remote content service, scene object "RemoteDataManager" in "Main": keeps every
// remote data set (its components) fresh from the content network. It owns the list of
// download roots with fail-over from one to the next, the manifest poll (at start-up,
// every 600 s and when the app resumes), the order of the downloads ("config" first,
// then one set at a time), the "config" set that can re-point the roots and carries the
// version numbers of the update gate, the house-message set, and the processed report
// through which consumers hear that a set was compared with the manifest.
#include "engine/Component.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Event.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class cRemoteData;
namespace engine::net {
class HttpRequest;
}

class cRemoteDataManager : public engine::Component {
public:
  enum eState { STATE_NONE = 0, STATE_DOWNLOAD_CRC_REQUEST = 1, STATE_DOWNLOAD_CRC_REQUESTED = 2, STATE_DOWNLOADED_CRC = 3 };
  enum eZMMessageState { STATE_NO_MESSAGE = 0, STATE_GOT_NEW_MESSAGE = 1, STATE_DISPLAYED_MESSAGE = 2 };
  using ProcessedHandler = std::function<void(const cRemoteData&, const std::string&)>;

  // The content network's settings below the content folder: the built-in roots, the
  // game's folder and the CA file trusted beside the system store.
  static constexpr const char* kSettingsPath = "app/content_network.json";
  struct sNetworkSettings {
    std::vector<std::string> roots;
    std::string remoteGameName;
    std::string caFile;
  };
  static sNetworkSettings LoadNetworkSettings();
  // The sets the game places on the manager's object, from content/remote/sets.json.
  static constexpr const char* kPlacedSetsPath = "remote/sets.json";
  static void AddPlacedSets(engine::GameObject& object);
  // Roots given on the command line replace the built-in ones (empty: the settings').
  static void SetInitialDownloadRootsOverride(std::vector<std::string> roots);
  // A root is host[:port][/path]: no scheme, user, query, fragment, "..", blanks or
  // trailing slash, and a host of letters, digits, dots and dashes.
  static bool IsValidDownloadRoot(const std::string& root);

  // Fields, in the manager's order.
  std::vector<std::pair<std::string, cRemoteData*>> m_RemoteDataSources;  // registration order
  eState m_State = STATE_NONE;
  static constexpr const char* m_PrefKey_CRC = "main_cdns";
  int m_FailureCount = 0;
  static constexpr int m_FailureMaxLimit = 1;
  std::string m_RemoteGameName;
  std::vector<std::string> m_InitialDownloadRoots;
  std::vector<std::string> m_DownloadRoots;
  int m_CurrentDownloadRoot = 0;
  std::string m_RemotePlatformNameIPhone = "ios", m_RemotePlatformNameIPhone_Dev = "ios_dev";
  std::string m_RemotePlatformNameGoogle = "google", m_RemotePlatformNameGoogle_Dev = "google_dev";
  std::string m_RemotePlatformNameAmazon = "amazon", m_RemotePlatformNameAmazon_Dev = "amazon_dev";
  std::string m_CrcFileName = "crc.json";
  int m_NextRunTimeInSeconds = 600;
  bool m_ReRunOnAppResume = true;
  float m_MinTimeBetweenForceRequests = 10.0f;
  bool m_ShowVMinMessageWhenResuming = false;
  float m_Timer = 0.0f;
  bool m_AddRandomSeedToAvoidCache = true;
  bool m_AutomaticallyAddConfigAtRunTime = true;
  bool m_AutomaticallyAddZMMessageAtRunTime = true;
  bool m_HasShownVMinMessage = false;
  static constexpr const char* m_ZMMessageCRCName = "zm_message";
  std::string m_zm_message_title_key = "crc_zm_message_title_key";
  std::string m_zm_message_url_key = "crc_zm_message_url_key";
  std::string m_zm_message_message_key = "crc_zm_message_message_key";
  std::string m_zm_message_id_key = "crc_zm_message_id_key";
  std::string m_zm_message_state_key = "crc_zm_message_state_key";
  std::string m_zm_message_shown_time_key = "crc_zm_message_shown_time_key";
  static constexpr const char* m_ConfigCRCName = "config";
  std::string m_config_v_key = "crc_config_v_key";
  std::string m_config_vmin_key = "crc_config_vmin_key";
  std::string m_config_kmin_key = "crc_config_kmin_key";
  engine::RoutineHandle m_CRCRoutine;
  int m_CRCAttempts = 0;
  float m_LastForceTime = -1.0f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  cRemoteData* GetRemoteDataSetWithName(const std::string& crcName) const;
  // Adds the handler to the processed report (listeners run in the order added) and
  // calls it at once when a set of that name was already reported in this run.
  static int RegisterComponent(ProcessedHandler dataProcessedCallback, const std::string& crcName);
  static void UnregisterComponent(int handlerId);
  // Raises the report; a listener that fails is logged and the others still hear it.
  static void NotifyRemoteDataProcessed(const cRemoteData& remoteData, const std::string& crcName);

  void ForceDownload();
  void StartCRCDownload();
  void StopCRCDownload();
  void SetDownloadState(eState state) { m_State = state; }

  std::string GetComponentPath() const;
  std::string GetCRCPath() const;
  std::string GetDownloadRoot() const;
  std::string GetComponentPathFBStories() const;
  bool SetDownloadRoot(const std::vector<std::string>& roots);

  void ProcessKMinVMin();
  void ParseConfigJson(const nlohmann::json& dict);
  void SetConfigParameter_V(int value);
  void SetConfigParameter_VMin(int value);
  void SetConfigParameter_KMin(int value);

  // House message
  bool HasGotNewZMMessage() const;
  bool HasGotAnyZMMessage() const;
  void SetZMMessageShown();
  int GetTimeSinceZMMessageShown() const;
  static void GetZMMessageContents(std::string& title, std::string& message, std::string& url);

  // "?rnd=" and a number from 10000000 to 999999998 when the cache is to be avoided,
  // else nothing. The numbers come from a generator of the manager's own, taken from
  // the engine's seeded one at start-up: a seeded run asks for the same addresses, and
  // how often the network fails never shifts the game's own random draws.
  std::string AvoidCacheSuffix();
  // A GET through the engine's HTTPS client; none when the engine has no network.
  static std::shared_ptr<engine::net::HttpRequest> StartRequest(const std::string& url);

  // The manifest as the poll reads it; none when the body is not a JSON object.
  struct sManifest {
    bool hasCrcs = false;  // "crcs" is an object: its sets are compared
    // Each listed set in the file's order, with its checksum text; none for a value
    // that is not a JSON integer (which ends the comparing there).
    std::vector<std::pair<std::string, std::optional<std::string>>> crcs;
    std::optional<nlohmann::json> misc;  // a top-level "misc" object
  };
  static std::optional<sManifest> ReadManifest(std::string_view body);

  // True once this launch's first poll has ended: its manifest's sets were compared, or
  // it gave up on every root. Raised once then.
  bool HasSettledFirstPoll() const { return m_bFirstPollSettled; }
  static inline engine::Event<> OnFirstPollSettled;

private:
  engine::Routine DoCRCDownload();
  void RegisterSets();
  void FailedRequest(bool runGate);
  void SettleFirstPoll();
  void ProcessConfigJson(const cRemoteData& set, const std::string& name);
  void ProcessZMMessgeJson(const cRemoteData& set, const std::string& name);
  std::vector<std::string> StoredRoots() const;

  int m_ConfigHandler = 0, m_ZMMessageHandler = 0;
  engine::Random::State m_CacheRandom{};
  bool m_bFirstPollSettled = false;
};
