#pragma once
// Authored assets loaded by path below the content folder, cached while referenced.
// UnloadUnusedAssets releases the ones nobody holds any more, on a later frame.
#include "engine/AsyncOperation.h"

#include <nlohmann/json.hpp>

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class Resources {
public:
  static std::filesystem::path Resolve(const std::string& path);
  static bool Exists(const std::string& path);
  // Raw file text below the content folder; empty optional when missing.
  static std::optional<std::string> ReadText(const std::string& path);
  // The whole text of any file; empty optional when it cannot be opened.
  static std::optional<std::string> ReadFile(const std::filesystem::path& file);

  // Cached loads: the same path gives the same object while anyone holds it.
  static std::shared_ptr<const std::string> LoadText(const std::string& path);
  static std::shared_ptr<const nlohmann::json> LoadJson(const std::string& path);
  // Starts parsing these JSON files on threads of their own; LoadJson of one of them then
  // takes the parse (waiting for it if need be). What it would log, it logs when taken.
  // A file already loaded, or already started, is left alone.
  static void PrefetchJson(const std::vector<std::string>& paths);
  // Any asset kind, built by `loader` from the resolved path on first use.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path,
                                 const std::function<std::shared_ptr<T>(const std::filesystem::path&)>& loader) {
    // One path can be loaded as several kinds (text and JSON): the kind is part of the key.
    const std::string key = path + '|' + typeid(T).name();
    if (auto cached = Find(key)) return std::any_cast<std::shared_ptr<T>>(*cached);
    auto asset = loader(Resolve(path));
    if (asset) Store(key, std::any(asset), [weak = std::weak_ptr<T>(asset)] { return weak.use_count(); });
    return asset;
  }

  static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
  static size_t CachedCount();
  static void ClearCache();

private:
  friend class Engine;
  static const std::any* Find(const std::string& key);
  static void Store(const std::string& key, std::any asset, std::function<long()> useCount);
  static void ProcessPendingUnloads();
};

}  // namespace engine
