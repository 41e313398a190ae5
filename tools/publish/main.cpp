// The content network's publisher.
//
//   publish shipped CONTENT OUT
//       the encrypted copy of every set the game places (content/remote/sets.json,
//       "sets"), as EmbeddedRemoteData_<save name> in OUT: the copies a first launch
//       starts from.
//       An asset-override set ("assets") ships as its list of checksums, and the
//       checksums of every asset it lists go into RemoteAssetManifest.dat: what the
//       game is built with, which the network need not send again.
//   publish tree CONTENT OUT --root HOST[:PORT][/PATH]... [--set NAME=FILE]...
//                [--asset SET/ASSET=FILE]...
//       the static tree a content network serves, below OUT/<game>/google/: crc.json
//       (each set's signed CRC-32), every set of "sets" and "network", the config set
//       listing the given roots, and each asset-override set's files below
//       <set>/files/. --set serves FILE in place of a set's source, --asset in place of
//       one asset's file (a changed level, say).
//
// Any static web server or CDN can serve the tree as it is; see docs/content-network.md.
#include "core/Base64.h"
#include "core/app/ZelApp.h"
#include "core/save/StreamEncryption.h"
#include "services/cRemoteDataManager.h"
#include "services/remote/cRemoteAssetData.h"
#include "services/remote/cRemoteData.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::optional<std::string> Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool Write(const fs::path& path, const std::string& bytes) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

std::optional<nlohmann::json> ReadJson(const fs::path& path) {
  const auto text = Read(path);
  if (!text) return std::nullopt;
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return json;
}

int Fail(const std::string& message) {
  std::cerr << "publish: " << message << "\n";
  return 1;
}

// The set's file below the set base address, as the game asks for it.
std::string SetPath(const nlohmann::json& set) {
  const std::string name = set.value("name", "");
  const std::string type = set.value("type", "XML");
  if (type == "CRC") return name + "/" + name + ".crc";
  return name + (type == "JSON" ? ".json" : ".xml");
}

// The signed CRC-32 of a text as the JSON integer the lists carry.
long long Checksum(const std::string& text) { return std::stoll(cRemoteData::ChecksumText(text)); }

// An asset-override set's files, asset name -> text: for every object its "list" names
// (content files below "folder"), the allow-listed "fields" the network may change.
using AssetFiles = std::map<std::string, std::string>;
std::optional<AssetFiles> ReadAssetFiles(const fs::path& content, const nlohmann::json& assets) {
  const auto list = ReadJson(content / assets.value("list", ""));
  if (!list || !assets.contains("fields")) return std::nullopt;
  AssetFiles files;
  for (const auto& name : list->value(assets.value("key", ""), nlohmann::json::array())) {
    if (!name.is_string()) return std::nullopt;
    const auto object = ReadJson(content / assets.value("folder", "") / (name.get<std::string>() + ".json"));
    if (!object) return std::nullopt;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const auto& field : assets["fields"])
      if (field.is_string() && object->contains(field.get<std::string>())) fields[field.get<std::string>()] = (*object)[field.get<std::string>()];
    files[name.get<std::string>() + ".json"] = fields.dump() + "\n";
  }
  return files;
}

// The set's own text: {"crcs": {asset name: checksum}}.
std::string AssetListText(const AssetFiles& files) {
  nlohmann::ordered_json crcs = nlohmann::ordered_json::object();
  for (const auto& [name, text] : files) crcs[name] = Checksum(text);
  return nlohmann::ordered_json({{"crcs", crcs}}).dump(2) + "\n";
}

std::string Encrypted(const std::vector<uint8_t>& key, const std::string& text) {
  const auto envelope =
      StreamEncryption::Encrypt(key, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  return std::string(envelope.begin(), envelope.end());
}

int Shipped(const fs::path& content, const fs::path& out) {
  const auto sets = ReadJson(content / "remote/sets.json");
  const auto app = ReadJson(content / "app/app_settings.json");
  if (!sets || !app) return Fail("content/remote/sets.json or content/app/app_settings.json is unreadable");
  const auto key = Base64::Decode(ZelApp::MakeUniqueGameID(app->value("bundleIdentifier", "")));
  if (!key) return Fail("no app key");
  nlohmann::ordered_json base = nlohmann::ordered_json::object();
  for (const auto& set : sets->value("sets", nlohmann::json::array())) {
    std::optional<std::string> text;
    if (set.contains("assets")) {
      const auto files = ReadAssetFiles(content, set["assets"]);
      if (!files) return Fail("unreadable assets of " + set.value("name", std::string("?")));
      for (const auto& [name, file] : *files) base[name] = Checksum(file);
      text = AssetListText(*files);
    } else {
      text = Read(content / set.value("source", ""));
    }
    if (!text) return Fail("missing source of " + set.value("name", std::string("?")));
    const fs::path file = out / (std::string(cRemoteData::kShippedPrefix) + set.value("saveAs", ""));
    if (!Write(file, Encrypted(*key, *text))) return Fail("cannot write " + file.string());
  }
  const fs::path manifest = out / cRemoteAssetData::kBaseManifestName;
  if (!Write(manifest, Encrypted(*key, base.dump()))) return Fail("cannot write " + manifest.string());
  return 0;
}

int Tree(const fs::path& content, const fs::path& out, const std::vector<std::string>& roots,
         const std::map<std::string, std::string>& replaced, const std::map<std::string, std::string>& assetsReplaced) {
  const auto sets = ReadJson(content / "remote/sets.json");
  const auto network = ReadJson(content / "app/content_network.json");
  if (!sets || !network) return Fail("content/remote/sets.json or content/app/content_network.json is unreadable");
  for (const auto& root : roots)
    if (!cRemoteDataManager::IsValidDownloadRoot(root)) return Fail("not a download root: " + root);
  const fs::path base = out / network->value("remoteGameName", "") / "google";
  nlohmann::ordered_json crcs = nlohmann::ordered_json::object();
  auto publish = [&](const nlohmann::json& set) -> bool {
    const std::string name = set.value("name", "");
    std::optional<std::string> text;
    if (set.contains("assets")) {
      auto files = ReadAssetFiles(content, set["assets"]);
      if (!files) return false;
      for (const auto& [key, file] : assetsReplaced) {
        if (key.rfind(name + "/", 0) != 0) continue;
        const std::string asset = key.substr(name.size() + 1);
        if (!cRemoteAssetData::IsSafeAssetName(asset) || !(text = Read(file))) return false;
        (*files)[asset] = *text;
      }
      for (const auto& [asset, file] : *files)
        if (!Write(base / name / "files" / asset, file)) return false;
      text = AssetListText(*files);
    } else {
      const auto swap = replaced.find(name);
      text = Read(swap != replaced.end() ? fs::path(swap->second) : content / set.value("source", ""));
    }
    if (!text) return false;
    if (name == cRemoteDataManager::m_ConfigCRCName && !roots.empty()) {
      auto config = nlohmann::ordered_json::parse(*text, nullptr, false);
      if (config.is_object() && config.contains("config") && config["config"].is_object()) {
        config["config"]["cdn"] = roots;
        *text = config.dump(2) + "\n";
      }
    }
    if (!Write(base / SetPath(set), *text)) return false;
    crcs[name] = Checksum(*text);
    return true;
  };
  // "config" first in the manifest, as the game downloads it first anyway.
  for (const char* group : {"network", "sets"})
    for (const auto& set : sets->value(group, nlohmann::json::array()))
      if (!publish(set)) return Fail("cannot publish " + set.value("name", std::string("?")));
  nlohmann::ordered_json manifest = {{"crcs", crcs}};
  if (!Write(base / "crc.json", manifest.dump(2) + "\n")) return Fail("cannot write crc.json");
  std::cout << base.string() << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 3 && args[0] == "shipped") return Shipped(args[1], args[2]);
  if (args.size() >= 3 && args[0] == "tree") {
    std::vector<std::string> roots;
    std::map<std::string, std::string> replaced, assetsReplaced;
    for (size_t i = 3; i + 1 < args.size(); i += 2) {
      const auto at = args[i + 1].find('=');
      if (args[i] == "--root") {
        roots.push_back(args[i + 1]);
      } else if (args[i] == "--set" && at != std::string::npos) {
        replaced[args[i + 1].substr(0, at)] = args[i + 1].substr(at + 1);
      } else if (args[i] == "--asset" && at != std::string::npos) {
        assetsReplaced[args[i + 1].substr(0, at)] = args[i + 1].substr(at + 1);
      } else {
        return Fail("unknown option " + args[i]);
      }
    }
    if ((args.size() - 3) % 2 != 0) return Fail("an option needs a value");
    return Tree(args[1], args[2], roots, replaced, assetsReplaced);
  }
  std::cerr << "usage: publish shipped CONTENT OUT\n"
               "       publish tree CONTENT OUT --root HOST[:PORT][/PATH]... [--set NAME=FILE]...\n"
               "                    [--asset SET/ASSET=FILE]...\n";
  return 2;
}
