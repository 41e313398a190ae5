/*
 * Reads files below the content folder and keeps each built asset in one map, beside a function
 * that counts its owners. A JSON load first takes the parse that PrefetchJson may have started,
 * and otherwise parses on the spot. Unloading has two steps: a request only queues an operation,
 * and a later ProcessPendingUnloads sweeps the map and completes what was queued. The map and the
 * queue have no lock of their own; the early parses touch neither.
 */
#include "engine/Resources.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Prefetch.h"

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace engine {
namespace {
// The asset's type is hidden in the any, so the owner count needs its own function. Load builds it
// around a weak pointer, which does not add to the count it reports.
struct CacheEntry {
  std::any asset;
  std::function<long()> useCount;
};
std::map<std::string, CacheEntry>& Cache() {
  static std::map<std::string, CacheEntry> cache;
  return cache;
}
std::vector<std::shared_ptr<AsyncOperation>>& PendingUnloads() {
  static std::vector<std::shared_ptr<AsyncOperation>> pending;
  return pending;
}

// A JSON file's parse, or why there is none (said by whoever takes it).
struct ParsedJson {
  std::shared_ptr<const nlohmann::json> json;
  bool missing = false;
  std::string error;
};

// Can run on a prefetch thread, so it returns a failure instead of logging it. A null json comes
// with either `missing` set or the parser's message in `error`.
ParsedJson ParseJsonFile(const std::filesystem::path& file) {
  auto text = Resources::ReadFile(file);
  if (!text) return {nullptr, true, {}};
  try {
    return {std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text)), false, {}};
  } catch (const std::exception& ex) {
    return {nullptr, false, ex.what()};
  }
}

// Keyed by the resolved file, so a change of content folder never hands over another's.
// At exit an untaken parse is waited for.
Prefetch<ParsedJson>& JsonPrefetch() {
  static Prefetch<ParsedJson> prefetch;
  return prefetch;
}

// Must equal the kind Load puts in its key, or PrefetchJson would not recognise a file that is
// already cached.
const std::string kJsonKind = typeid(const nlohmann::json).name();
}  // namespace

std::filesystem::path Resources::Resolve(const std::string& path) {
  return std::filesystem::path(Application::contentPath()) / path;
}

bool Resources::Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(Resolve(path), ignored);
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<std::string> Resources::ReadText(const std::string& path) { return ReadFile(Resolve(path)); }

std::shared_ptr<const std::string> Resources::LoadText(const std::string& path) {
  return Load<const std::string>(path, [&](const std::filesystem::path&) -> std::shared_ptr<const std::string> {
    auto text = ReadText(path);
    if (!text) return nullptr;
    return std::make_shared<const std::string>(std::move(*text));
  });
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(const std::string& path) {
  return Load<const nlohmann::json>(path, [&](const std::filesystem::path& file) -> std::shared_ptr<const nlohmann::json> {
    // Taking removes the early parse, and Load stores no null result, so a failed file is read
    // afresh on the next call.
    std::optional<ParsedJson> prefetched = JsonPrefetch().Take(file.string());
    const ParsedJson parsed = prefetched ? std::move(*prefetched) : ParseJsonFile(file);
    if (parsed.missing) Log::Error("[Resources] (LoadJson) {0} not found", path);
    else if (!parsed.json) Log::Error("[Resources] (LoadJson) {0} is not valid JSON: {1}", path, parsed.error);
    return parsed.json;
  });
}

void Resources::PrefetchJson(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    if (Find(path + '|' + kJsonKind)) continue;
    const std::filesystem::path file = Resolve(path);
    // The path is captured by value because the parse can outlast this turn of the loop.
    JsonPrefetch().Start(file.string(), [file] { return ParseJsonFile(file); });
  }
}

const std::any* Resources::Find(const std::string& path) {
  auto it = Cache().find(path);
  return it == Cache().end() ? nullptr : &it->second.asset;
}

void Resources::Store(const std::string& path, std::any asset, std::function<long()> useCount) {
  Cache()[path] = {std::move(asset), std::move(useCount)};
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
  auto op = std::make_shared<AsyncOperation>();
  PendingUnloads().push_back(op);
  return op;
}

// A count of 1 is the cache's own reference: an asset with one outside holder counts 2 and stays.
void Resources::ProcessPendingUnloads() {
  auto& pending = PendingUnloads();
  if (pending.empty()) return;
  // Only the cache itself still holds an unused asset.
  std::erase_if(Cache(), [](const auto& item) { return item.second.useCount() <= 1; });
  for (auto& op : pending) {
    op->m_fProgress = 1.0f;
    op->m_bDone = true;
  }
  pending.clear();
}

size_t Resources::CachedCount() { return Cache().size(); }
// Holders keep their objects alive, but the next load of the same path builds a new one.
void Resources::ClearCache() {
  Cache().clear();
  PendingUnloads().clear();
}

}  // namespace engine
