/*
 * Keeps the game's remote data sets up to date by polling a manifest of checksums from a list of
 * download roots. Awake chooses the roots; Start collects the sets on the object and starts the
 * first poll, and Update starts later polls and retries through m_State. DoCRCDownload reads the
 * manifest and hands each registered set its checksum, the config set first. Processed sets are
 * announced to a listener list shared by the whole program, and through it the manager handles its
 * own config and house message. The config can replace the roots, which restarts the poll, and
 * feeds the version gate in ProcessKMinVMin.
 */
#include "services/cRemoteDataManager.h"

#include "core/Main.h"
#include "core/app/ZelApp.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/net/HttpClient.h"
#include "services/remote/cRemoteAssetData.h"
#include "services/remote/cRemoteData.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <regex>
#include <set>

namespace {

// Listeners live outside the manager, so code can register while no manager exists yet, and they
// outlast it.
struct Listener {
  int id;
  cRemoteDataManager::ProcessedHandler handler;
};
std::vector<Listener> g_Listeners;
// Raised before each use, so the first id handed out is 1 and ids are not reused after a removal.
int g_LastListenerId = 0;
// Read only in Awake, so an override set after that does not change the roots of a running
// manager.
std::optional<std::vector<std::string>> g_RootsOverride;

}  // namespace

// ---------------------------------------------------------------- settings

cRemoteDataManager::sNetworkSettings cRemoteDataManager::LoadNetworkSettings() {
  // Without a usable file the defaults are returned, and the manager then depends on roots that
  // were set in the editor, overridden or stored.
  sNetworkSettings settings;
  const auto json = engine::Resources::LoadJson(kSettingsPath);
  if (!json || !json->is_object()) {
    engine::Log::Warning("[cRemoteDataManager] {0} is missing: no built-in download roots", kSettingsPath);
    return settings;
  }
  // Entries that are not text are skipped one by one, unlike the stored and configured lists,
  // where one bad entry rejects the list.
  if (const auto roots = json->find("downloadRoots"); roots != json->end() && roots->is_array())
    for (const auto& root : *roots)
      if (root.is_string()) settings.roots.push_back(root.get<std::string>());
  settings.remoteGameName = json->value("remoteGameName", "");
  settings.caFile = json->value("caFile", "");
  return settings;
}

// Must run before the manager's Start: RegisterSets collects the object's sets once, and a set
// added later is neither initialised nor polled.
void cRemoteDataManager::AddPlacedSets(engine::GameObject& object) {
  const auto json = engine::Resources::LoadJson(kPlacedSetsPath);
  if (!json || !json->is_object()) return;
  for (const auto& set : json->value("sets", nlohmann::json::array())) {
    const std::string type = set.value("type", "XML");
    // A missing or unknown type falls through to XML.
    const auto fileType = type == "JSON" ? cRemoteData::eFileType::JSON
                          : type == "CRC" ? cRemoteData::eFileType::CRC
                                          : cRemoteData::eFileType::XML;
    // An asset-override set lists the checksums of its objects' files (always JSON).
    if (set.contains("assets")) object.AddComponent<cRemoteAssetData>(set.value("name", ""), set.value("saveAs", ""));
    else object.AddComponent<cRemoteData>(set.value("name", ""), fileType, set.value("saveAs", ""));
  }
}

// An empty list removes the override, so the next Awake falls back to the settings file.
void cRemoteDataManager::SetInitialDownloadRootsOverride(std::vector<std::string> roots) {
  if (roots.empty()) g_RootsOverride.reset();
  else g_RootsOverride = std::move(roots);
}

bool cRemoteDataManager::IsValidDownloadRoot(const std::string& root) {
  // host, an optional port, then path segments of safe characters; nothing that would
  // turn the text into another address (a scheme, user, query or fragment) or climb.
  static const std::regex pattern(R"(^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]{1,5})?(/[A-Za-z0-9._~-]+)*$)");
  // The length is checked first, so the pattern runs on short texts only. "host:8080/live" passes;
  // "host:123456" fails for its six port digits and "host/" for its empty last segment.
  if (root.size() > 255 || !std::regex_match(root, pattern)) return false;
  // The pattern allows dots inside a segment, so climbing parts such as "host/../x" have to be
  // caught separately.
  return root.find("..") == std::string::npos;
}

// ---------------------------------------------------------------- life

void cRemoteDataManager::Awake() {
  Main::Register(Main::RemoteDataManager, this, "RemoteDataManager");
  const sNetworkSettings settings = LoadNetworkSettings();
  // A list set in the editor wins, then the override, then the settings file.
  if (m_InitialDownloadRoots.empty()) m_InitialDownloadRoots = g_RootsOverride.value_or(settings.roots);
  if (m_RemoteGameName.empty()) m_RemoteGameName = settings.remoteGameName;
  // Roots stored from an earlier config go before the initial ones, so a move to new servers
  // outlasts a restart. The initial list is kept as the fallback for ProcessConfigJson.
  m_DownloadRoots = StoredRoots();
  if (m_DownloadRoots.empty()) m_DownloadRoots = m_InitialDownloadRoots;
}

// The stored root list; empty when absent, not a list of valid roots, or empty.
std::vector<std::string> cRemoteDataManager::StoredRoots() const {
  if (!engine::PlayerPrefs::HasKey(m_PrefKey_CRC)) return {};
  // Parsing without exceptions gives a discarded value for broken text, which the array test below
  // turns into an empty result.
  const auto parsed = nlohmann::json::parse(engine::PlayerPrefs::GetString(m_PrefKey_CRC), nullptr, false);
  std::vector<std::string> roots;
  if (!parsed.is_array()) return {};
  for (const auto& entry : parsed) {
    // One bad entry rejects the whole stored list, so a half-usable list is never polled.
    if (!entry.is_string() || !IsValidDownloadRoot(entry.get<std::string>())) {
      engine::Log::Warning("[cRemoteDataManager] stored download roots are not usable: the built-in ones stand");
      return {};
    }
    roots.push_back(entry.get<std::string>());
  }
  return roots;
}

void cRemoteDataManager::Start() {
  using engine::PlayerPrefs;
  // The set and its listener are added before RegisterSets, Init and the first poll, so the set is
  // collected with the others and its first announcement is heard.
  if (m_AutomaticallyAddConfigAtRunTime) {
    gameObject().AddComponent<cRemoteData>(m_ConfigCRCName, cRemoteData::eFileType::JSON, "zmconf01.dat");
    m_ConfigHandler = g_Listeners.emplace_back(Listener{++g_LastListenerId, [this](const cRemoteData& set, const std::string& name) {
                                                          ProcessConfigJson(set, name);
                                                        }}).id;
  }
  if (m_AutomaticallyAddZMMessageAtRunTime) {
    if (!PlayerPrefs::HasKey(m_zm_message_state_key)) PlayerPrefs::SetInt(m_zm_message_state_key, STATE_NO_MESSAGE);
    // A time of -1 marks a message that has not been shown.
    if (!PlayerPrefs::HasKey(m_zm_message_shown_time_key)) PlayerPrefs::SetInt(m_zm_message_shown_time_key, -1);
    gameObject().AddComponent<cRemoteData>(m_ZMMessageCRCName, cRemoteData::eFileType::XML, "zmmessage01.dat");
    m_ZMMessageHandler = g_Listeners.emplace_back(Listener{++g_LastListenerId, [this](const cRemoteData& set, const std::string& name) {
                                                             ProcessZMMessgeJson(set, name);
                                                           }}).id;
  }
  // The gate treats 0 as "no limit", so a fresh install gets no update message before a config
  // arrives.
  for (const std::string* key : {&m_config_v_key, &m_config_vmin_key, &m_config_kmin_key})
    if (!PlayerPrefs::HasKey(*key)) PlayerPrefs::SetInt(*key, 0);
  // Only the sets accepted here are initialised and polled, so a rejected duplicate stays idle.
  RegisterSets();
  for (auto& [name, set] : m_RemoteDataSources) set->Init();

  // The cache-busting numbers come from a copy of the engine's generator as it stands,
  // turned aside so they are not the game's next numbers, and drawing none of its own.
  m_CacheRandom = engine::Random::state();
  m_CacheRandom.s0 ^= 0x9E3779B9u;
  m_CacheRandom.s2 ^= 0x7F4A7C15u;
  // Guards against an all-zero state, from which a generator of the xorshift kind would produce
  // nothing but zeros.
  if ((m_CacheRandom.s0 | m_CacheRandom.s1 | m_CacheRandom.s2 | m_CacheRandom.s3) == 0) m_CacheRandom.s0 = 1;

  m_CRCAttempts = 0;
  // A negative time means no forced poll yet, so the first ForceDownload is not held back by the
  // minimum gap.
  m_LastForceTime = -1.0f;
  StartCRCDownload();
}

void cRemoteDataManager::RegisterSets() {
  std::set<std::string> saveNames;
  for (cRemoteData* set : gameObject().GetComponents<cRemoteData>()) {
    if (set->m_CRCName.empty()) {
      engine::Log::Error("Remote Data Name can not be empty");
      continue;
    }
    // The lookup runs over the sets accepted so far, so of two sets with one name the first on the
    // object is kept.
    if (GetRemoteDataSetWithName(set->m_CRCName)) {
      engine::Log::Error("Remote Data Names must be unique. At least two occurances of {0} have been found",
                         set->m_CRCName);
      continue;
    }
    // Checked after the name, so a set already turned down does not reserve its save name.
    if (!saveNames.insert(set->m_SaveAsFileName).second) {
      engine::Log::Error("Remote Data Save Names must be unique. At least two occurances of {0} have been found",
                         set->m_SaveAsFileName);
      continue;
    }
    m_RemoteDataSources.emplace_back(set->m_CRCName, set);
  }
}

// Both handlers capture this manager while the list outlives it; left in place, they would be
// called on a destroyed object.
void cRemoteDataManager::OnDestroy() {
  UnregisterComponent(m_ConfigHandler);
  UnregisterComponent(m_ZMMessageHandler);
}

void cRemoteDataManager::Update() {
  // An interval of 0 switches the timed polls off; retries below still run.
  if (m_NextRunTimeInSeconds > 0) {
    m_Timer += engine::Time::deltaTime();
    if (m_Timer >= static_cast<float>(m_NextRunTimeInSeconds) &&
        (m_State == STATE_NONE || m_State == STATE_DOWNLOADED_CRC)) {
      // Only a timed poll gets a fresh attempt budget. The retry at the end of Update keeps the
      // count, which lets StartCRCDownload stop a poll that keeps restarting.
      m_CRCAttempts = 0;
      StartCRCDownload();
      m_Timer = 0.0f;
    }
  }
  // FailedRequest and ProcessConfigJson only set this state; the new request starts here, outside
  // the routine or listener that asked for it.
  if (m_State == STATE_DOWNLOAD_CRC_REQUEST) StartCRCDownload();
}

void cRemoteDataManager::OnApplicationPause(bool paused) {
  if (paused) return;
  // The gate uses the stored numbers at once, without waiting for the poll that may follow.
  ProcessKMinVMin();
  if (m_ReRunOnAppResume) ForceDownload();
}

// ---------------------------------------------------------------- listeners

cRemoteData* cRemoteDataManager::GetRemoteDataSetWithName(const std::string& crcName) const {
  for (const auto& [name, set] : m_RemoteDataSources)
    if (name == crcName) return set;
  return nullptr;
}

// A late listener is called straight away when the named set already has its data, before its id
// is returned. The name serves only this first call: later announcements of all sets reach every
// listener, so a handler must check the name itself.
int cRemoteDataManager::RegisterComponent(ProcessedHandler dataProcessedCallback, const std::string& crcName) {
  const int id = ++g_LastListenerId;
  g_Listeners.push_back(Listener{id, dataProcessedCallback});
  if (const cRemoteDataManager* manager = Main::RemoteDataManager.get()) {
    const cRemoteData* set = manager->GetRemoteDataSetWithName(crcName);
    if (set && set->m_HaveProcessedData) dataProcessedCallback(*set, crcName);
  }
  return id;
}

void cRemoteDataManager::UnregisterComponent(int handlerId) {
  std::erase_if(g_Listeners, [handlerId](const Listener& l) { return l.id == handlerId; });
}

void cRemoteDataManager::NotifyRemoteDataProcessed(const cRemoteData& remoteData, const std::string& crcName) {
  // Because of the copy, a listener removed during the round is still called in it, and one added
  // waits for the next announcement.
  const std::vector<Listener> listeners = g_Listeners;  // a listener may add or remove others
  for (const Listener& listener : listeners) {
    // A failing listener is logged and the rest still get the data.
    try {
      listener.handler(remoteData, crcName);
    } catch (const std::exception& e) {
      engine::Log::Error("[cRemoteDataManager] a listener of '{0}' failed: {1}", crcName, e.what());
    }
  }
}

// ---------------------------------------------------------------- the poll

void cRemoteDataManager::ForceDownload() {
  const float now = engine::Time::time();
  // Calls within the minimum gap are dropped, not queued, so quick pause and resume cycles cause
  // one poll.
  if (m_LastForceTime >= 0.0f && now - m_LastForceTime <= m_MinTimeBetweenForceRequests) return;
  m_LastForceTime = now;
  // Fills the timer instead of starting a request, so Update begins the poll once no request is
  // pending. This needs an interval above 0.
  m_Timer = static_cast<float>(m_NextRunTimeInSeconds);
}

void cRemoteDataManager::StartCRCDownload() {
  // DoCRCDownload raises the count, so values 0 to 10 let eleven requests through and the twelfth
  // start ends the poll. The gate then works with the stored numbers, and the first poll counts as
  // settled.
  if (m_CRCAttempts > 10) {
    m_State = STATE_NONE;
    ProcessKMinVMin();
    SettleFirstPoll();
    return;
  }
  // At most one poll routine runs at a time; two would both change the root index and the failure
  // count.
  StopCRCDownload();
  // Before the start: without a network the routine fails inside it and sets its own state.
  m_State = STATE_DOWNLOAD_CRC_REQUESTED;
  m_CRCRoutine = StartRoutine(DoCRCDownload());
}

void cRemoteDataManager::StopCRCDownload() {
  if (m_CRCRoutine) StopRoutine(m_CRCRoutine);
  m_CRCRoutine = {};
}

// One request and what follows from it. A failure goes to FailedRequest, which picks the next
// root. On success the sets are handled one after another, each download being waited for before
// the next set is asked.
engine::Routine cRemoteDataManager::DoCRCDownload() {
  ++m_CRCAttempts;
  const std::string url = GetCRCPath() + AvoidCacheSuffix();
  const std::shared_ptr<engine::net::HttpRequest> request = StartRequest(url);
  if (request) {
    // The lambda holds its own reference, so the request lives as long as the wait does.
    auto done = engine::WaitUntil([request] { return request->isDone(); });
    co_await done;
  } else {
    co_await engine::NextFrame();  // no network: it fails as a request would, a frame later
  }
  // The interval counts from the answer, not from the request, so a slow server does not make the
  // next poll come sooner.
  m_Timer = 0.0f;
  if (!request || !request->response().ok()) {
    // A failed transfer runs the gate when the poll gives up; an unreadable manifest, below, does
    // not.
    FailedRequest(true);
    co_return;
  }
  const std::optional<sManifest> manifest = ReadManifest(request->response().body);
  if (!manifest) {
    FailedRequest(false);
    co_return;
  }
  m_State = STATE_DOWNLOADED_CRC;
  if (manifest->hasCrcs) {
    // The config goes first wherever it stands in the manifest, since it may change the roots.
    // ProcessConfigJson then stops this routine, and the other sets are fetched from the new
    // roots.
    const auto config = std::find_if(manifest->crcs.begin(), manifest->crcs.end(),
                                     [](const auto& entry) { return entry.first == m_ConfigCRCName; });
    if (config != manifest->crcs.end()) {
      if (cRemoteData* set = GetRemoteDataSetWithName(m_ConfigCRCName)) {
        // A checksum that is not a whole number ends the poll here: no other set is compared, the
        // misc numbers are not read, and root and failure count stay as they are.
        if (!config->second) {
          SettleFirstPoll();
          co_return;
        }
        if (set->RequestDownload(*config->second)) {
          auto downloaded = engine::WaitWhile([set] { return set->IsDownloading(); });
          co_await downloaded;
          co_await engine::NextFrame();
        }
      }
    }
    for (const auto& [name, checksum] : manifest->crcs) {
      if (name == m_ConfigCRCName) continue;
      cRemoteData* set = GetRemoteDataSetWithName(name);
      // Names in the manifest without a registered set are passed over.
      if (!set) continue;
      if (!checksum) {
        SettleFirstPoll();
        co_return;
      }
      if (set->RequestDownload(*checksum)) {
        auto downloaded = engine::WaitWhile([set] { return set->IsDownloading(); });
        co_await downloaded;
      }
    }
  }
  // With the config set in use the version numbers come from it through ParseConfigJson; otherwise
  // the manifest's own misc block supplies them.
  if (!m_AutomaticallyAddConfigAtRunTime && manifest->misc) {
    bool any = false;
    for (const auto& [key, pref] : {std::pair{"v", &m_config_v_key}, std::pair{"vmin", &m_config_vmin_key},
                                    std::pair{"kmin", &m_config_kmin_key}})
      if (const auto it = manifest->misc->find(key); it != manifest->misc->end() && it->is_number_integer()) {
        engine::PlayerPrefs::SetInt(*pref, it->get<int>());
        any = true;
      }
    // The gate runs only when at least one number was stored.
    if (any) ProcessKMinVMin();
  }
  // Only a poll that gets this far, or a new root list, clears the failures; the next poll starts
  // at the first root again.
  m_FailureCount = 0;
  m_CurrentDownloadRoot = 0;
  // The routine is ending, so its handle is dropped and a later StopCRCDownload has nothing to
  // stop.
  m_CRCRoutine = {};
  SettleFirstPoll();
}

// Empty only when the body is not a JSON object. An object without "crcs" is a valid manifest that
// leaves the sets alone. An entry that is not a whole number keeps its name with an empty
// checksum, which the poll takes as its end.
std::optional<cRemoteDataManager::sManifest> cRemoteDataManager::ReadManifest(std::string_view body) {
  // Ordered: the sets are compared in the manifest's own order.
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(body, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  sManifest manifest;
  if (const auto crcs = json.find("crcs"); crcs != json.end() && crcs->is_object()) {
    manifest.hasCrcs = true;
    for (const auto& [name, value] : crcs->items()) {
      std::optional<std::string> checksum;
      // Unsigned is tested first, because is_number_integer is true for it too and values above
      // the signed range would be changed by the second conversion.
      if (value.is_number_unsigned()) checksum = std::to_string(value.get<unsigned long long>());
      else if (value.is_number_integer()) checksum = std::to_string(value.get<long long>());
      manifest.crcs.emplace_back(name, std::move(checksum));
    }
  }
  // Written out and parsed again to turn the ordered JSON type into the plain one that the
  // manifest stores.
  if (const auto misc = json.find("misc"); misc != json.end() && misc->is_object())
    manifest.misc = nlohmann::json::parse(misc->dump());
  return manifest;
}

// The limit is tested before the root moves on, and a failure is counted only after a full round
// of roots. With two roots and a limit of 1, the first two failures ask for a retry, the second
// also raising the count to 1, and the third ends the poll.
void cRemoteDataManager::FailedRequest(bool runGate) {
  if (m_FailureCount >= m_FailureMaxLimit) {
    m_State = STATE_NONE;
    if (runGate) ProcessKMinVMin();
    SettleFirstPoll();
  } else {
    m_State = STATE_DOWNLOAD_CRC_REQUEST;
  }
  if (++m_CurrentDownloadRoot >= static_cast<int>(m_DownloadRoots.size())) {
    m_CurrentDownloadRoot = 0;
    ++m_FailureCount;
  }
}

// Runs OnFirstPollSettled once, when the first poll ends by success, by giving up or by a bad
// checksum. The flag is set before the call, so settling again from inside it does nothing.
void cRemoteDataManager::SettleFirstPoll() {
  // A poll restarting on new roots has not ended yet.
  if (m_bFirstPollSettled || m_State == STATE_DOWNLOAD_CRC_REQUEST) return;
  m_bFirstPollSettled = true;
  OnFirstPollSettled();
}

// Lends the engine's generator the private state for one draw, keeps the advanced state for the
// next number, and puts the game's state back, so polling does not shift the game's random
// sequence.
std::string cRemoteDataManager::AvoidCacheSuffix() {
  if (!m_AddRandomSeedToAvoidCache) return "";
  const engine::Random::State outer = engine::Random::state();
  engine::Random::SetState(m_CacheRandom);
  const int number = engine::Random::Range(10000000, 999999999);
  m_CacheRandom = engine::Random::state();
  engine::Random::SetState(outer);
  return "?rnd=" + std::to_string(number);
}

std::shared_ptr<engine::net::HttpRequest> cRemoteDataManager::StartRequest(const std::string& url) {
  engine::net::HttpClient* client = engine::net::HttpClient::Current();
  if (!client) {
    engine::Log::Warning("[cRemoteDataManager] no network: {0} not requested", url);
    // The poll handles a null request as a failed one and moves on to the next root.
    return nullptr;
  }
  return client->Get(url);
}

// ---------------------------------------------------------------- addresses and roots

std::string cRemoteDataManager::GetDownloadRoot() const {
  if (m_DownloadRoots.empty()) return "";
  // Clamps the index into the list, so 5 with three roots gives the last one.
  const size_t index = std::min(static_cast<size_t>(std::max(m_CurrentDownloadRoot, 0)), m_DownloadRoots.size() - 1);
  return m_DownloadRoots[index];
}

std::string cRemoteDataManager::GetComponentPath() const {
  // The scheme is added here, so roots must come without one, as IsValidDownloadRoot demands.
  return "https://" + GetDownloadRoot() + "/" + m_RemoteGameName + "/" + m_RemotePlatformNameGoogle + "/";
}

std::string cRemoteDataManager::GetCRCPath() const { return GetComponentPath() + m_CrcFileName; }

std::string cRemoteDataManager::GetComponentPathFBStories() const {
  return "https://" + GetDownloadRoot() + "/" + m_RemoteGameName + "/external/fbstories/img/";
}

// True only when the stored list changed, which tells ProcessConfigJson to restart the poll. The
// first list ever stored counts as a change, even when it equals the built-in one.
bool cRemoteDataManager::SetDownloadRoot(const std::vector<std::string>& roots) {
  if (roots.empty()) return false;
  m_DownloadRoots = roots;
  if (m_CurrentDownloadRoot >= static_cast<int>(m_DownloadRoots.size())) m_CurrentDownloadRoot = 0;
  const std::string text = nlohmann::json(roots).dump();
  // Without this comparison, a config that repeats the known roots would restart the poll each
  // time it was processed.
  if (engine::PlayerPrefs::HasKey(m_PrefKey_CRC) && engine::PlayerPrefs::GetString(m_PrefKey_CRC) == text) return false;
  engine::PlayerPrefs::SetString(m_PrefKey_CRC, text);
  // New roots start afresh: from the first, with no failures counted against them.
  m_CurrentDownloadRoot = 0;
  m_FailureCount = 0;
  return true;
}

// ---------------------------------------------------------------- config and the gate

void cRemoteDataManager::ProcessConfigJson(const cRemoteData& set, const std::string& name) {
  // Listeners hear about every set, so the others are filtered out here.
  if (name != m_ConfigCRCName) return;
  const auto json = set.ParseJsonString();
  if (!json) return;
  const auto config = json->find("config");
  if (config == json->end()) {
    // Without a "config" object only the version numbers are taken and the roots stay as they are.
    if (const auto misc = json->find("misc"); misc != json->end() && misc->is_object()) ParseConfigJson(*misc);
    return;
  }
  if (!config->is_object()) return;
  // Texts that all are valid roots, else the built-in list; none when a member has the
  // wrong type, which ends the handling of the set.
  auto usable = [this](const std::vector<std::string>& roots) {
    // One invalid root discards the whole configured list, as in StoredRoots.
    if (std::all_of(roots.begin(), roots.end(), IsValidDownloadRoot)) return roots;
    engine::Log::Warning("[cRemoteDataManager] the configured download roots are not valid: the built-in ones stand");
    return m_InitialDownloadRoots;
  };
  // The starting point is the built-in list, so a config that names no roots takes the game back
  // to it.
  std::vector<std::string> roots = m_InitialDownloadRoots;
  // "cdn" wins: when it is present, even as an empty list, "urls" is not read.
  if (const auto cdn = config->find("cdn"); cdn != config->end()) {
    if (!cdn->is_array()) return;
    std::vector<std::string> listed;
    for (const auto& root : *cdn) {
      if (!root.is_string()) return;
      listed.push_back(root.get<std::string>());
    }
    if (!listed.empty()) roots = usable(listed);
  } else if (const auto urls = config->find("urls"); urls != config->end()) {
    if (!urls->is_object()) return;
    if (const auto root = urls->find("root"); root != urls->end()) {
      if (!root->is_string()) return;
      roots = usable({root->get<std::string>()});
    }
  }
  if (SetDownloadRoot(roots)) {
    // The running poll works on the old roots, so it is stopped and Update starts a new one. The
    // request state also keeps SettleFirstPoll from firing before that poll ends.
    StopCRCDownload();
    m_State = STATE_DOWNLOAD_CRC_REQUEST;
  }
  if (const auto misc = config->find("misc"); misc != config->end() && misc->is_object()) ParseConfigJson(*misc);
}

void cRemoteDataManager::ParseConfigJson(const nlohmann::json& dict) {
  // Keys that are missing or not whole numbers leave the stored value standing.
  for (const auto& [key, pref] : {std::pair{"v", &m_config_v_key}, std::pair{"vmin", &m_config_vmin_key},
                                  std::pair{"kmin", &m_config_kmin_key}})
    if (const auto it = dict.find(key); it != dict.end() && it->is_number_integer())
      engine::PlayerPrefs::SetInt(*pref, it->get<int>());
  ProcessKMinVMin();
}

// Compares this build with the stored numbers. With kmin 100 and v 120, build 90 is forced to
// update, 110 gets the milder notice and 120 gets neither. A build or a limit of 0 means unknown
// and raises nothing.
void cRemoteDataManager::ProcessKMinVMin() {
  ZelApp* app = Main::ZelApp.get();
  if (!app) return;
  const int build = app->GetP4Version();
  const int v = engine::PlayerPrefs::GetInt(m_config_v_key, 0);
  const int kmin = engine::PlayerPrefs::GetInt(m_config_kmin_key, 0);
  // The forced update is tested first and returns, so both messages cannot come from one call;
  // unlike the notice below, it is raised on every call.
  if (kmin != 0 && build != 0 && build < kmin) {
    app->ShowVersionForceUpdate();
    return;
  }
  if (build != 0 && v != 0 && build < v && (m_ShowVMinMessageWhenResuming || !m_HasShownVMinMessage)) {
    m_HasShownVMinMessage = true;
    app->ShowVersionUpdate();
  }
}

// These three only store a number; it takes effect at the next ProcessKMinVMin.
void cRemoteDataManager::SetConfigParameter_V(int value) { engine::PlayerPrefs::SetInt(m_config_v_key, value); }
void cRemoteDataManager::SetConfigParameter_VMin(int value) { engine::PlayerPrefs::SetInt(m_config_vmin_key, value); }
void cRemoteDataManager::SetConfigParameter_KMin(int value) { engine::PlayerPrefs::SetInt(m_config_kmin_key, value); }

// ---------------------------------------------------------------- house message

void cRemoteDataManager::ProcessZMMessgeJson(const cRemoteData& set, const std::string& name) {
  using engine::PlayerPrefs;
  if (name != m_ZMMessageCRCName) return;
  const pugi::xml_node moreGames = set.GetNodeFromXML("MoreGames");
  if (!moreGames) return;
  const pugi::xml_node notification = set.GetNodeFromXML("GameNotification", moreGames);
  if (!notification) return;
  const int id = set.GetIntFromXmlAttribute("ID", notification, 0);
  // Only a higher ID counts as new: with 5 stored, 5 is ignored and 6 is taken. This keeps a
  // message already shown from returning with each download.
  if (PlayerPrefs::HasKey(m_zm_message_id_key) && PlayerPrefs::GetInt(m_zm_message_id_key) >= id) return;
  const std::string title = set.GetStringFromXmlAttribute("Title", notification, "");
  const std::string url = set.GetStringFromXmlAttribute("URL", notification, "");
  const std::string message = set.GetStringFromXmlAttribute("Message", notification, "");
  // The ID is stored even when title or message is empty, so a corrected text needs a higher ID to
  // be picked up.
  PlayerPrefs::SetInt(m_zm_message_id_key, id);
  PlayerPrefs::SetString(m_zm_message_title_key, title);
  PlayerPrefs::SetString(m_zm_message_url_key, url);
  PlayerPrefs::SetString(m_zm_message_message_key, message);
  PlayerPrefs::SetInt(m_zm_message_state_key,
                      !title.empty() && !message.empty() ? STATE_GOT_NEW_MESSAGE : STATE_NO_MESSAGE);
}

bool cRemoteDataManager::HasGotNewZMMessage() const {
  return engine::PlayerPrefs::HasKey(m_zm_message_state_key) &&
         engine::PlayerPrefs::GetInt(m_zm_message_state_key) == STATE_GOT_NEW_MESSAGE;
}

bool cRemoteDataManager::HasGotAnyZMMessage() const {
  return engine::PlayerPrefs::HasKey(m_zm_message_state_key) && engine::PlayerPrefs::GetInt(m_zm_message_state_key) != 0;
}

void cRemoteDataManager::SetZMMessageShown() {
  // Only the state and time change; the texts stay stored, so GetZMMessageContents still returns
  // them.
  engine::PlayerPrefs::SetInt(m_zm_message_state_key, STATE_DISPLAYED_MESSAGE);
  engine::PlayerPrefs::SetInt(m_zm_message_shown_time_key, static_cast<int>(engine::Clock::UnixSeconds()));
}

int cRemoteDataManager::GetTimeSinceZMMessageShown() const {
  if (!engine::PlayerPrefs::HasKey(m_zm_message_shown_time_key)) return -1;
  return static_cast<int>(engine::Clock::UnixSeconds()) - engine::PlayerPrefs::GetInt(m_zm_message_shown_time_key);
}

void cRemoteDataManager::GetZMMessageContents(std::string& title, std::string& message, std::string& url) {
  // Works without a manager too: the literal keys then take the place of its members, and missing
  // texts come back empty.
  const cRemoteDataManager* manager = Main::RemoteDataManager.get();
  title = engine::PlayerPrefs::GetString(manager ? manager->m_zm_message_title_key : "crc_zm_message_title_key", "");
  message = engine::PlayerPrefs::GetString(manager ? manager->m_zm_message_message_key : "crc_zm_message_message_key", "");
  url = engine::PlayerPrefs::GetString(manager ? manager->m_zm_message_url_key : "crc_zm_message_url_key", "");
}
