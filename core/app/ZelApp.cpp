#include "core/app/ZelApp.h"

#include "core/Base64.h"
#include "core/Crc32.h"
#include "core/Main.h"
#include "core/app/URLBuilder.h"
#include "core/app/ZelApp_AndroidJava.h"
#include "core/cRandomNumberGenerator.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture2D.h"
#include "platform/localisation/Localisation.h"

#include <openssl/rand.h>
#include <pugixml.hpp>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <vector>

std::string ZelApp::GetBundleIdentifier() {
  const auto settings = engine::Resources::LoadJson(kAppSettingsPath);
  if (settings && settings->contains("bundleIdentifier") && (*settings)["bundleIdentifier"].is_string())
    return (*settings)["bundleIdentifier"].get<std::string>();
  engine::Log::Error("[ZelApp] (GetBundleIdentifier) bundleIdentifier is missing in {0}", kAppSettingsPath);
  return {};
}

std::string ZelApp::MakeUniqueGameID(std::string_view bundleIdentifier) {
  // ASCII bytes of the text: each UTF-16 unit outside ASCII becomes '?' (two for a
  // character beyond the basic plane, as a surrogate pair).
  std::vector<uint8_t> ascii;
  for (size_t i = 0; i < bundleIdentifier.size(); ++i) {
    const auto c = static_cast<uint8_t>(bundleIdentifier[i]);
    if (c < 0x80) {
      ascii.push_back(c);
    } else if ((c & 0xC0) != 0x80) {
      ascii.push_back('?');
      if (c >= 0xF0) ascii.push_back('?');
    }
  }
  const uint32_t seed = Crc32().ComputeChecksum(ascii);
  cRandomNumberGenerator generator(static_cast<int>(seed));
  std::array<uint8_t, 32> key{};
  for (uint8_t& b : key) b = static_cast<uint8_t>(generator.Random() >> 5);
  return Base64::Encode(key);
}

std::string ZelApp::GetUniqueGameID() {
  if (m_UniqueGameID.empty()) m_UniqueGameID = MakeUniqueGameID(GetBundleIdentifier());
  return m_UniqueGameID;
}

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// A whole number as the shell's texts carry it: optional blanks around an optional
// sign and decimal digits.
std::optional<int> ParseWholeNumber(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> ParseDecimal(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A GUID in any of its usual forms (32 digits, hyphenated, in braces or in
// parentheses, either case), written back hyphenated in lower case.
std::optional<std::string> ParseGuid(std::string_view text) {
  static const std::regex form(
      R"(([0-9a-f]{32})|([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})|\{([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})\}|\(([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})\))",
      std::regex::icase);
  const std::string trimmed(Trimmed(text));
  if (!std::regex_match(trimmed, form)) return std::nullopt;
  std::string digits;
  for (char c : trimmed)
    if (std::isxdigit(static_cast<unsigned char>(c))) digits += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return digits.substr(0, 8) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4) + "-" + digits.substr(16, 4) +
         "-" + digits.substr(20);
}

std::string NewGuid() {
  std::array<unsigned char, 16> bytes{};
  RAND_bytes(bytes.data(), static_cast<int>(bytes.size()));
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4: random
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static const char* hex = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += hex[bytes[i] >> 4];
    text += hex[bytes[i] & 0x0F];
  }
  return text;
}

// "top,bottom,left,right" as the safe-area message carries it; nothing unless there
// are exactly four decimal numbers.
std::optional<std::array<float, 4>> ParseSafeAreas(const std::string& text) {
  std::vector<std::string_view> parts;
  std::string_view rest(text);
  for (size_t comma; (comma = rest.find(',')) != std::string_view::npos; rest.remove_prefix(comma + 1))
    parts.push_back(rest.substr(0, comma));
  parts.push_back(rest);
  if (parts.size() != 4) return std::nullopt;
  std::array<float, 4> values{};
  for (size_t i = 0; i < 4; ++i) {
    const auto value = ParseDecimal(parts[i]);
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  return values;
}

void Replace(std::string& text, std::string_view mark, const std::string& with) {
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
    text.replace(at, mark.size(), with);
}

}  // namespace

ZelApp::ZelApp() = default;
ZelApp::~ZelApp() = default;

void ZelApp::Awake() {
  Main::Register(Main::ZelApp, this, "ZelApp");
  m_CanAccessOSSettings = true;
  ReadVersionXML();
  InvokeRepeating("VeltoReachabilityCheck", [this] { VeltoReachabilityCheck(); }, kReachabilityPollSeconds,
                  kReachabilityPollSeconds);
}

// ---------------------------------------------------------------- version

void ZelApp::ReadVersionXML() {
  if (!m_VersionXML) {
    engine::Log::Error("Unable to read Versions XML! Ensure this is assigned in the ZelApp component");
    return;
  }
  pugi::xml_document document;
  if (!document.load_string(m_VersionXML->c_str())) {
    // A broken record must not stop the shell: it reads as no version at all.
    engine::Log::Error("[ZelApp] (ReadVersionXML) The version record is not valid XML");
    return;
  }
  const pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != "Version") return;
  auto number = [&root](const char* name) { return ParseWholeNumber(root.child(name).text().get()).value_or(0); };
  if (root.child("P4")) m_P4Version = number("P4");
  const int major = number("StringVersionMajor"), minor = number("StringVersionMinor"),
            build = number("StringVersionBuild"), test = number("TestFlightVersion");
  m_BundleVersion = build == 0 ? engine::Log::Format("{0}.{1} ({3})", major, minor, build, test)
                               : engine::Log::Format("{0}.{1}.{2} ({3})", major, minor, build, test);
}

int ZelApp::MajorVersionAtEnd(const std::string& description) {
  static const std::regex version(R"((\d+)(\.\d+)*$)");
  std::smatch match;
  if (!std::regex_search(description, match, version)) return -1;
  return ParseWholeNumber(match[1].str()).value_or(-1);
}

int ZelApp::GetIOSMajorVersionNumber() const {
  utsname name{};
  if (uname(&name) != 0) return -1;
  return MajorVersionAtEnd(std::string(name.sysname) + " " + name.release);
}

// ---------------------------------------------------------------- install id

std::string ZelApp::GetUniqueID() {
  namespace fs = std::filesystem;
  const fs::path path = fs::path(engine::Application::persistentDataPath()) / kInstallIdFile;
  std::optional<std::string> result;
  std::error_code ec;
  if (fs::exists(path, ec)) {
    {
      std::ifstream file(path);
      std::string line;
      if (file && std::getline(file, line)) result = ParseGuid(line);
    }
    // An empty, unreadable or foreign file is replaced, so the next call finds the
    // new id instead of making yet another one.
    if (!result) fs::remove(path, ec);
  }
  if (!result) result = NewGuid();
  if (!fs::exists(path, ec)) {
    std::ofstream file(path, std::ios::trunc);
    file << *result << '\n';
  }
  return *result;
}

// ---------------------------------------------------------------- connectivity

void ZelApp::VeltoReachabilityCheck() {
  const platform::NetworkReachability now = platform::Reachability::Current();
  if (now == m_AppReachability) return;
  const bool wasOffline = m_AppReachability == platform::NetworkReachability::NotReachable;
  m_AppReachability = now;
  switch (now) {
    case platform::NetworkReachability::ReachableViaLocalAreaNetwork: m_OnlineStatus = ONLINE_STATUS_WIFI; break;
    case platform::NetworkReachability::ReachableViaCarrierDataNetwork: m_OnlineStatus = ONLINE_STATUS_3G; break;
    default: m_OnlineStatus = ONLINE_STATUS_NONE; break;
  }
  OnReachabilityChanged(m_OnlineStatus, wasOffline);
}

void ZelApp::onReachabilityChanged(const std::string& text) {
  const auto status = ParseWholeNumber(text);
  if (!status) return;
  if (*status < ONLINE_STATUS_NONE || *status > ONLINE_STATUS_3G) {
    engine::Log::Warning("[ZelApp] (onReachabilityChanged) Unknown connection kind {0} ignored", *status);
    return;
  }
  const bool wasOffline = m_OnlineStatus == ONLINE_STATUS_NONE;
  m_OnlineStatus = static_cast<eOnlineStatus>(*status);
  OnReachabilityChanged(m_OnlineStatus, wasOffline);
}

// ---------------------------------------------------------------- native messages

bool ZelApp::OnMessage(const std::string& method, const std::string& argument) {
  if (method == "onGetBundleVersion") {
    m_BundleVersion = argument;
  } else if (method == "onReachabilityChanged") {
    onReachabilityChanged(argument);
  } else if (method == "onSafeAreaChanged") {
    onSafeAreaChanged(argument);
  } else if (method == "onDontHaveUserNotificationPermissions") {
    onDontHaveUserNotificationPermissions();
  } else if (method == "onImageSaveSuccess") {
    engine::Log::Info("Image Save Succeeded");
  } else if (method == "onImageSaveFailed") {
    onImageSaveFailed();
  } else if (method == "onNativeAlertCallback") {
    onNativeAlertCallback(argument);
  } else if (method == "onReplayKitBecameAvailable") {
    engine::Log::Info("ReplayKit is available on this platform");
  } else if (method == "onReplayKitBecameUnvailable") {
    engine::Log::Info("ReplayKit is not available right now");
  } else if (method == "onReplayKitStoppedWithError") {
    engine::Log::Info("ReplayKit has crashed...");
    ShowReplayKitError();
  } else if (method == "onReplayKitStarted") {
    engine::Log::Info("ReplayKit started recording");
  } else if (method == "onReplayKitStartError") {
    engine::Log::Info("ReplayKit could not start recording");
  } else if (method == "onReplayKitStopped") {
    engine::Log::Info("ReplayKit stopped recording");
  } else if (method == "onReplayKitStopError") {
    engine::Log::Info("ReplayKit could not stop recording");
    ShowReplayKitError();
  } else {
    return false;
  }
  return true;
}

void ZelApp::onSafeAreaChanged(const std::string& text) {
  const auto areas = ParseSafeAreas(text);
  if (!areas) return;
  OnSafeAreaChanged((*areas)[0], (*areas)[1], (*areas)[2], (*areas)[3]);
}

// ---------------------------------------------------------------- alerts

std::string ZelApp::Text(const std::string& term, const std::string& defaultText, bool alwaysTranslate) const {
  std::string text = defaultText;
  if (m_UseLocTransalation || alwaysTranslate) platform::Localisation::TryGetTranslation(term, text);
  return text;
}

void ZelApp::ShowNativeAlert(eNativeMessageType messageType, const std::string& title, const std::string& message,
                             const std::string& cancelButton) {
  m_LastNativeMessageType = messageType;
  _ShowNativeAlert(title, message, cancelButton);
  m_ShowingNativeMessage = true;
}

void ZelApp::ShowNativeAlert(eNativeMessageType messageType, const std::string& title, const std::string& message,
                             const std::string& cancelButton, const std::string& otherButton) {
  m_LastNativeMessageType = messageType;
  _ShowNativeAlertTwoButtons(title, message, cancelButton, otherButton);
  m_ShowingNativeMessage = true;
}

void ZelApp::ShowVersionUpdate() {
  if (m_ShowingNativeMessage && m_LastNativeMessageType == NATIVE_MESSAGE_SUGGEST_UPDATE_VERSION) return;
  ShowNativeAlert(NATIVE_MESSAGE_SUGGEST_UPDATE_VERSION, Text("System/SYS_NEW_VERSION_01", "New Version"),
                  Text("System/SYS_NEW_VERSION_03", "A new version is available. Update now?"),
                  Text("System/SYS_NOTNOW_01", "Not Now"), Text("System/SYS_OK_01", "OK"));
}

void ZelApp::ShowVersionForceUpdate() {
  if (m_ShowingNativeMessage && m_LastNativeMessageType == NATIVE_MESSAGE_FORCE_UPDATE_VERSION) return;
  ShowNativeAlert(NATIVE_MESSAGE_FORCE_UPDATE_VERSION, Text("System/SYS_NEW_VERSION_01", "New Version"),
                  Text("System/SYS_NEW_VERSION_02", "A new version is available. Update now?"),
                  Text("System/SYS_OK_01", "OK"));
}

void ZelApp::ShowReplayKitError() {
  ShowNativeAlert(NATIVE_MESSAGE_STANDARD, "ReplayKit",
                  Text("System/SYS_RK_ERR_02", "An error occured with ReplayKit.", true),
                  Text("System/SYS_OK_01", "OK", true));
}

void ZelApp::ShowReplayKitUnavailable() {
  ShowNativeAlert(NATIVE_MESSAGE_STANDARD, "ReplayKit",
                  Text("System/SYS_RK_ERR_01", "ReplayKit is currently unavailable.", true),
                  Text("System/SYS_OK_01", "OK", true));
}

void ZelApp::onDontHaveUserNotificationPermissions() {
  std::string message = Text("System/SYS_NOTIF_02_GP",
                             "To ensure you receive notifications, open Settings - Sound & notification - App "
                             "notifications and set Block all for [GameName] to the OFF position.");
  Replace(message, "[GameName]", m_GameName);
  ShowNativeAlert(NATIVE_MESSAGE_GO_TO_SETTINGS, Text("System/SYS_NOTIF_01", "Notifications"), message,
                  Text("System/SYS_NOTNOW_01", "Not Now"), Text("System/SYS_SETTINGS_01", "Settings"));
}

void ZelApp::onImageSaveFailed() {
  engine::Log::Info("Image Save Failed");
  std::string message = Text("System/SYS_WALL_SAVE_ERR_01",
                             "The wallpaper could not be saved to your camera roll. Please check your settings to "
                             "ensure [GameName] has permission to save to your photos and you have enough free space.");
  Replace(message, "[GameName]", m_GameName);
  const std::string title = Text("System/SYS_ERR_01", "Error");
  if (m_CanAccessOSSettings)
    ShowNativeAlert(NATIVE_MESSAGE_GO_TO_SETTINGS, title, message, Text("System/SYS_CANCEL_01", "Cancel"),
                    Text("System/SYS_SETTINGS_01", "Settings"));
  else
    ShowNativeAlert(NATIVE_MESSAGE_STANDARD, title, message, Text("System/SYS_OK_01", "OK"));
}

void ZelApp::onNativeAlertCallback(const std::string& text) {
  if (const auto button = ParseWholeNumber(text)) {
    engine::Log::Info("Button pressed = {0}", *button);
    switch (m_LastNativeMessageType) {
      case NATIVE_MESSAGE_SUGGEST_UPDATE_VERSION:
        if (*button == 1) engine::Application::OpenURL(URLBuilder::GetAppInStoreURL(this));
        break;
      case NATIVE_MESSAGE_FORCE_UPDATE_VERSION: engine::Application::OpenURL(URLBuilder::GetAppInStoreURL(this)); break;
      case NATIVE_MESSAGE_GO_TO_SETTINGS:
        if (*button == 1) _OpenSettings();
        break;
      default: break;
    }
  } else {
    engine::Log::Warning("Can't determine the button press");
  }
  m_ShowingNativeMessage = false;
}

void ZelApp::_ShowNativeAlert(const std::string& title, const std::string& message, const std::string& cancelButton) {
  ZelApp_AndroidJava::ShowNativeAlert(title, message, cancelButton, std::nullopt);
}

void ZelApp::_ShowNativeAlertTwoButtons(const std::string& title, const std::string& message,
                                        const std::string& cancelButton, const std::string& otherButton) {
  ZelApp_AndroidJava::ShowNativeAlert(title, message, cancelButton, otherButton);
}

void ZelApp::_OpenSettings() {
  try {
    ZelApp_AndroidJava::GetCurrentActivity()->startActivity(std::make_shared<platform::Intent>("android.settings.SETTINGS"));
  } catch (const platform::JavaException& e) {
    engine::Log::Warning("[ZelApp] (_OpenSettings) {0}", e.what());
  }
}

// ---------------------------------------------------------------- sharing and screenshots

engine::Texture2D* ZelApp::TakeScreenshot() {
  // A texture has at least one pixel, so a screen not open yet reads as 1x1.
  const int width = std::max(1, engine::GraphicsDevice::screenWidth());
  const int height = std::max(1, engine::GraphicsDevice::screenHeight());
  if (!m_ScreenshotTexture || m_ScreenshotTexture->width() != width || m_ScreenshotTexture->height() != height)
    m_ScreenshotTexture = std::make_unique<engine::Texture2D>(width, height);
  m_ScreenshotTexture->ReadPixels(0, 0, width, height, 0, 0);
  m_ScreenshotTexture->Apply();
  return m_ScreenshotTexture.get();
}

void ZelApp::ShowShareSheet(const std::string& title, const std::string& subject, const engine::Texture2D* texture,
                            const std::string& url) {
  std::vector<uint8_t> png;
  if (texture) png = engine::PngFile::Encode(texture->width(), texture->height(), texture->GetPixels32());
  _ShowShareSheet(title, subject, png, url);
}

void ZelApp::_ShowShareSheet(const std::string& title, const std::string& subject,
                             std::span<const uint8_t> encodedImage, const std::string& url) {
  ZelApp_AndroidJava::ShowShareSheet(title, subject, encodedImage, url);
}

// ---------------------------------------------------------------- links, checks and notifications

std::string ZelApp::APP_IN_STORE_URL() const { return URLBuilder::GetAppInStoreURL(this); }
std::string ZelApp::SHARE_APP_URL() const { return URLBuilder::GetShareAppURL(this); }
void ZelApp::OpenZelmontOnAppStore() { URLBuilder::ShowMoreGames(); }

bool ZelApp::IsFacebookAppInstalled(bool forceRefresh) {
  if (m_HasCheckedForFacebookAppInstalled && !forceRefresh) return m_FacebookAppInstalled;
  m_FacebookAppInstalled = _IsFacebookAppInstalled();
  m_HasCheckedForFacebookAppInstalled = true;
  return m_FacebookAppInstalled;
}

bool ZelApp::_IsFacebookAppInstalled() {
  try {
    auto packageManager = ZelApp_AndroidJava::GetCurrentActivity()->getPackageManager();
    return ZelApp_AndroidJava::CallNullableMethod(packageManager, "getLaunchIntentForPackage",
                                                  {std::string(kFacebookPackage)}) != nullptr;
  } catch (const platform::JavaException& e) {
    engine::Log::Warning("[ZelApp] (_IsFacebookAppInstalled) {0}", e.what());
    return false;
  }
}

void ZelApp::RegisterUserNotificationService(bool bRespondToNoPermissions) {
  StartRoutine(CheckNotificationPermissions_Delay(bRespondToNoPermissions));
}

engine::Routine ZelApp::CheckNotificationPermissions_Delay(bool bRespondToNoPermissions) {
  float timer = 0.0f;
  for (;;) {
    co_await engine::NextFrame();
    timer += engine::Time::deltaTime();
    if (timer >= kNotificationCheckDelaySeconds) break;
  }
  _CheckUserNotificationPermissions(bRespondToNoPermissions);
}

void ZelApp::_CheckUserNotificationPermissions(bool respondToNoPermissions) {
  try {
    auto service = ZelApp_AndroidJava::GetCurrentActivity()->CallObject("getSystemService", {std::string("notification")});
    const bool enabled = std::get<bool>(service->Call("areNotificationsEnabled"));
    if (!enabled && respondToNoPermissions) onDontHaveUserNotificationPermissions();
  } catch (const std::exception&) {
    // The check is best effort: without an answer nothing is shown.
  }
}

void ZelApp::TimestampLog(const std::string& message) { ZelApp_AndroidJava::TimestampLog("ZelApp", message); }
