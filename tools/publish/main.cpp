// The content network's publisher.
//
//   publish shipped CONTENT OUT
//       the encrypted copy of every set the game places (content/remote/sets.json,
//       "sets"), as EmbeddedRemoteData_<save name> in OUT: the copies a first launch
//       starts from.
//   publish tree CONTENT OUT --root HOST[:PORT][/PATH]... [--set NAME=FILE]...
//       the static tree a content network serves, below OUT/<game>/google/: crc.json
//       (each set's signed CRC-32), every set of "sets" and "network", the config set
//       listing the given roots. --set serves FILE in place of a set's source.
//
// Any static web server or CDN can serve the tree as it is; see docs/content-network.md.
#include "core/Base64.h"
#include "core/app/ZelApp.h"
#include "core/save/StreamEncryption.h"
#include "services/cRemoteDataManager.h"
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

int Shipped(const fs::path& content, const fs::path& out) {
  const auto sets = ReadJson(content / "remote/sets.json");
  const auto app = ReadJson(content / "app/app_settings.json");
  if (!sets || !app) return Fail("content/remote/sets.json or content/app/app_settings.json is unreadable");
  const auto key = Base64::Decode(ZelApp::MakeUniqueGameID(app->value("bundleIdentifier", "")));
  if (!key) return Fail("no app key");
  for (const auto& set : sets->value("sets", nlohmann::json::array())) {
    const auto text = Read(content / set.value("source", ""));
    if (!text) return Fail("missing source of " + set.value("name", std::string("?")));
    const auto envelope = StreamEncryption::Encrypt(
        *key, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text->data()), text->size()));
    const fs::path file = out / (std::string(cRemoteData::kShippedPrefix) + set.value("saveAs", ""));
    if (!Write(file, std::string(envelope.begin(), envelope.end()))) return Fail("cannot write " + file.string());
  }
  return 0;
}

int Tree(const fs::path& content, const fs::path& out, const std::vector<std::string>& roots,
         const std::map<std::string, std::string>& replaced) {
  const auto sets = ReadJson(content / "remote/sets.json");
  const auto network = ReadJson(content / "app/content_network.json");
  if (!sets || !network) return Fail("content/remote/sets.json or content/app/content_network.json is unreadable");
  for (const auto& root : roots)
    if (!cRemoteDataManager::IsValidDownloadRoot(root)) return Fail("not a download root: " + root);
  const fs::path base = out / network->value("remoteGameName", "") / "google";
  nlohmann::ordered_json crcs = nlohmann::ordered_json::object();
  auto publish = [&](const nlohmann::json& set) -> bool {
    const std::string name = set.value("name", "");
    const auto swap = replaced.find(name);
    const fs::path source = swap != replaced.end() ? fs::path(swap->second) : content / set.value("source", "");
    auto text = Read(source);
    if (!text) return false;
    if (name == cRemoteDataManager::m_ConfigCRCName && !roots.empty()) {
      auto config = nlohmann::ordered_json::parse(*text, nullptr, false);
      if (config.is_object() && config.contains("config") && config["config"].is_object()) {
        config["config"]["cdn"] = roots;
        *text = config.dump(2) + "\n";
      }
    }
    if (!Write(base / SetPath(set), *text)) return false;
    crcs[name] = std::stoll(cRemoteData::ChecksumText(*text));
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
    std::map<std::string, std::string> replaced;
    for (size_t i = 3; i + 1 < args.size(); i += 2) {
      if (args[i] == "--root") {
        roots.push_back(args[i + 1]);
      } else if (args[i] == "--set" && args[i + 1].find('=') != std::string::npos) {
        const auto at = args[i + 1].find('=');
        replaced[args[i + 1].substr(0, at)] = args[i + 1].substr(at + 1);
      } else {
        return Fail("unknown option " + args[i]);
      }
    }
    if ((args.size() - 3) % 2 != 0) return Fail("an option needs a value");
    return Tree(args[1], args[2], roots, replaced);
  }
  std::cerr << "usage: publish shipped CONTENT OUT\n"
               "       publish tree CONTENT OUT --root HOST[:PORT][/PATH]... [--set NAME=FILE]...\n";
  return 2;
}
