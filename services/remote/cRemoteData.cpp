/*
 * Keeps one data set's text in memory and in step with a checksum given by the caller. Init loads
 * the saved copy or, where there is none, decrypts the shipped one. RequestDownload then compares
 * checksums and, on a difference, runs DoDownload, which verifies the body, applies it through
 * SetData, saves it, notifies the manager and stores the new checksum. The checksum in PlayerPrefs
 * is the only record of which text is held, so each path that loses or rejects the data must also
 * clear it. Init has to run before a download, since it sets the extension used in the URL.
 */
#include "services/remote/cRemoteData.h"

#include "core/Base64.h"
#include "core/Crc32.h"
#include "core/Main.h"
#include "core/TextNumbers.h"
#include "core/app/ZelApp.h"
#include "core/save/StreamEncryption.h"
#include "engine/Application.h"
#include "engine/FileReplace.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/net/HttpClient.h"
#include "services/cRemoteDataManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// All text below a node, concatenated (an element's inner text).
void AppendInnerText(pugi::xml_node node, std::string& out) {
  for (pugi::xml_node child : node.children()) {
    // Comments and processing instructions add nothing, and text is taken in document order:
    // <a>x<b>y</b>z</a> gives "xyz".
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) out += child.value();
    else if (child.type() == pugi::node_element) AppendInnerText(child, out);
  }
}


}  // namespace

// The constructor leaves m_CRCFileExtension at its ".xml" default whatever the type; Init sets the
// one that fits.
cRemoteData::cRemoteData(std::string name, eFileType type, std::string saveAsFileName)
    : m_CRCName(std::move(name)), m_FileType(type), m_SaveAsFileName(std::move(saveAsFileName)) {}

// ---------------------------------------------------------------- formats

std::string cRemoteData::ChecksumText(std::string_view text) {
  const uint32_t crc = Crc32().ComputeChecksum(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  // The sign matters because checksums are compared as text: a CRC of 0xFFFFFFFF must read "-1",
  // not "4294967295".
  return std::to_string(static_cast<int32_t>(crc));
}

std::string cRemoteData::EncodeSavedString(std::string_view text) {
  std::string out;
  uint64_t length = text.size();
  // A length of 300 gives 0xAC 0x02: the low seven bits are 44, marked with 0x80 because 2
  // remains, then 2 itself. The loop body runs once even for length zero, so an empty text is
  // saved as a single zero byte.
  do {
    uint8_t group = length & 0x7F;
    length >>= 7;
    if (length) group |= 0x80;
    out.push_back(static_cast<char>(group));
  } while (length);
  out.append(text);
  return out;
}

std::optional<std::string> cRemoteData::DecodeSavedString(std::string_view bytes) {
  uint64_t length = 0;
  size_t at = 0;
  for (int shift = 0;; shift += 7) {
    // A 32-bit length takes at most five groups.
    if (at >= bytes.size() || shift > 28) return std::nullopt;
    const auto group = static_cast<uint8_t>(bytes[at++]);
    // 0xAC 0x02 reads back as 44 + (2 << 7) = 300. Five groups can carry 35 bits, so the sum is
    // kept in 64 bits and checked against the signed 32-bit maximum afterwards.
    length |= static_cast<uint64_t>(group & 0x7F) << shift;
    if (!(group & 0x80)) break;
  }
  // The length must match the remaining bytes exactly, which rejects a file cut short as well as
  // one with extra bytes.
  if (length > 0x7FFFFFFF || length != bytes.size() - at) return std::nullopt;
  return std::string(bytes.substr(at));
}

std::optional<std::string> cRemoteData::ReadWholeFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  try {
    // Binary mode keeps newline translation from changing the byte count that DecodeSavedString
    // checks.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    return std::nullopt;  // a folder in the file's place, a read error
  }
}

std::optional<std::string> cRemoteData::DecryptWithAppKey(std::string_view envelope) {
  const auto key = Base64::Decode(ZelApp::GetUniqueGameID());
  if (!key) return std::nullopt;
  try {
    const auto plain = StreamEncryption::Decrypt(
        *key, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(envelope.data()), envelope.size()));
    std::string text(plain.begin(), plain.end());
    // The mark is dropped before the caller computes the checksum, so the shipped copy's checksum
    // covers the text without these three bytes.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<int> cRemoteData::ParseInt(std::string_view text) { return TextNumbers::ParseWholeNumber(text); }

std::optional<float> cRemoteData::ParseFloat(std::string_view text) {
  // Digits, a point, a sign and an exponent only: no "inf", "nan" or hex.
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || std::isspace(static_cast<unsigned char>(c)) || c == '.' ||
           c == '-' || c == '+' || c == 'e' || c == 'E';
  });
  return plain ? TextNumbers::ParseDecimal(text) : std::nullopt;
}

std::optional<bool> cRemoteData::ParseBool(std::string_view text) {
  text = TextNumbers::Trimmed(text);
  // Only the text is lowered, so the word passed in must already be lower case. The size test
  // comes first because std::equal would otherwise read past the end of a shorter word. "TRUE"
  // matches; "1" and "yes" give none.
  auto is = [&](std::string_view word) {
    return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) == b;
           });
  };
  if (is("true")) return true;
  if (is("false")) return false;
  return std::nullopt;
}

// ---------------------------------------------------------------- life

void cRemoteData::Init() {
  // Loading comes last here and may clear the stored checksum, so Init must finish before
  // RequestDownload compares against it.
  m_HaveProcessedData = false;
  switch (m_FileType) {
    case eFileType::CRC: m_CRCFileExtension = ".crc"; break;
    case eFileType::JSON: m_CRCFileExtension = ".json"; break;
    case eFileType::XML: m_CRCFileExtension = ".xml"; break;
  }
  LoadSavedFile();
}

void cRemoteData::LoadSavedFile() {
  if (!m_SaveDownloadedFile || m_SaveAsFileName.empty()) {
    // Nothing of this set survives the app, so neither may its checksum: without this
    // a set that was downloaded once would stay empty as "unchanged" ever after.
    SetCRCValue("");
    return;
  }
  const std::filesystem::path saved = GetFileName();
  std::error_code error;
  // An existing saved file decides the outcome alone: if it is damaged, the set becomes empty with
  // no checksum and the shipped copy is not tried. An empty saved text is accepted and leaves the
  // stored checksum as it is.
  if (std::filesystem::exists(saved, error)) {
    const auto bytes = ReadWholeFile(saved);
    const auto text = bytes ? DecodeSavedString(*bytes) : std::nullopt;
    if (!text || (!text->empty() && !SetData(*text))) {
      engine::Log::Error("Error trying to load saved downloaded file");
      SetData("");
      SetCRCValue("");
    }
    return;
  }
  std::optional<std::string> shipped;
  const auto shippedPath =
      std::filesystem::path(engine::Application::streamingAssetsPath()) / (kShippedPrefix + m_SaveAsFileName);
  if (const auto envelope = ReadWholeFile(shippedPath)) {
    shipped = DecryptWithAppKey(*envelope);
    if (!shipped) engine::Log::Error("[cRemoteData] shipped copy of '{0}' does not decrypt", m_CRCName);
  }
  if (shipped && !shipped->empty() && SetData(*shipped)) {
    // Storing the shipped text's checksum lets RequestDownload skip the download when the manifest
    // still lists that same text.
    SetCRCValue(ChecksumText(*shipped));
    return;
  }
  // ChecksumText never yields an empty string, so with the checksum cleared any real checksum
  // counts as a change and starts a download.
  SetData("");
  SetCRCValue("");
}

bool cRemoteData::RequestDownload(const std::string& expectedCRC) {
  if (expectedCRC == GetSavedCRCValue()) {
    DataHasNotChanged();
    return false;
  }
  // DoDownload compares with this member after its wait, so it has to be set before the routine
  // starts.
  m_ExpectedCRCValue = expectedCRC;
  StartRoutine(DoDownload());
  return true;
}

engine::Routine cRemoteData::DoDownload() {
  m_DownloadStatus = eDownloadStatus::DOWNLOADING;
  cRemoteDataManager* manager = Main::RemoteDataManager.get();
  const std::string url = GetDownloadPath() + (manager ? manager->AvoidCacheSuffix() : "");
  const std::shared_ptr<engine::net::HttpRequest> request = cRemoteDataManager::StartRequest(url);
  // The lambda and the coroutine frame each hold the shared pointer, so the request outlives the
  // suspension; the reference to its body taken below depends on that.
  if (request) {
    auto done = engine::WaitUntil([request] { return request->isDone(); });
    co_await done;
  }
  if (!request || !request->response().ok()) {
    RemoteDataFailed();
    co_return;
  }
  const std::string& text = request->response().body;
  const std::string checksum = ChecksumText(text);
  // Verification comes before anything is changed, so a mismatch leaves the current data, the
  // saved copy and the stored checksum as they were.
  if (checksum != m_ExpectedCRCValue) {
    engine::Log::Warning("[cRemoteData] '{0}' arrived with checksum {1}, the manifest lists {2}", m_CRCName,
                         checksum, m_ExpectedCRCValue);
    RemoteDataFailed();
    co_return;
  }
  try {
    if (!SetData(text)) throw std::runtime_error("not well-formed XML");
    // The checksum is stored last. If DataHasChanged or an override of it throws, the store is
    // skipped and the next request sees a difference and downloads again.
    const bool saved = SaveAsFile();
    DataHasChanged();
    // A copy that could not be written keeps the old checksum, so the next poll (and
    // the next launch, which finds the old copy) downloads the set again.
    if (saved) SetCRCValue(checksum);
  } catch (const std::exception& e) {
    engine::Log::Error("[cRemoteData] '{0}' could not be applied: {1}", m_CRCName, e.what());
  }
  // DataHasChanged has already set this on success; the line is needed for the exception path,
  // which would otherwise leave the set marked as downloading.
  m_DownloadStatus = eDownloadStatus::IDLE;
}

void cRemoteData::DataHasChanged() {
  m_DownloadStatus = eDownloadStatus::IDLE;
  NotifyRemoteDataProcessed();
}

void cRemoteData::DataHasNotChanged() {
  m_DownloadStatus = eDownloadStatus::IDLE;
  NotifyRemoteDataProcessed();
}

// A failure reaches the manager through the same notice as a changed or unchanged set. An override
// that does not call the base must call NotifyRemoteDataProcessed itself, or the manager is not
// told.
void cRemoteData::RemoteDataFailed() {
  m_DownloadStatus = eDownloadStatus::IDLE;
  NotifyRemoteDataProcessed();
}

void cRemoteData::NotifyRemoteDataProcessed() {
  // The status is idle before the manager is told, so code run by the notice sees IsDownloading as
  // false. m_HaveProcessedData is set only after the notice returns, so during the first one it is
  // still false.
  m_DownloadStatus = eDownloadStatus::IDLE;
  cRemoteDataManager::NotifyRemoteDataProcessed(*this, m_CRCName);
  m_HaveProcessedData = true;
}

// ---------------------------------------------------------------- stored values and files

std::string cRemoteData::GetSavedCRCValue() const {
  // The key is built from the set's name, so two sets with one name would share a checksum. A
  // value never stored reads as empty.
  return engine::PlayerPrefs::GetString(kStoredCRCPrefix + m_CRCName, "");
}

void cRemoteData::SetCRCValue(const std::string& value) {
  engine::Log::Info("Setting CRC value to: {0}", value);
  engine::PlayerPrefs::SetString(kStoredCRCPrefix + m_CRCName, value);
}

std::string cRemoteData::GetDownloadPath() const {
  const cRemoteDataManager* manager = Main::RemoteDataManager.get();
  const std::string base = manager ? manager->GetComponentPath() : "";
  // A CRC set named "foo" is found at base + "foo/foo.crc", a JSON set at base + "foo.json". The
  // base is joined without a separator, so it must bring its own.
  if (m_FileType == eFileType::CRC) return base + m_CRCName + "/" + m_CRCName + m_CRCFileExtension;
  return base + m_CRCName + m_CRCFileExtension;
}

std::string cRemoteData::GetFileName() const {
  // Sets left with the default file name would share one file, so sets that are saved need
  // distinct names.
  return engine::Application::persistentDataPath() + "/" + m_SaveAsFileName;
}

bool cRemoteData::SetData(const std::string& dataText) {
  if (m_FileType != eFileType::XML) {
    m_DownloadedJson = dataText;
    return true;
  }
  // Resetting destroys the old tree: nodes obtained earlier from GetNodeFromXML must not be used
  // after a SetData call.
  m_DownloadedXml.reset();
  m_bHasXml = true;
  // pugixml reports a text without a root element as an error, so the empty text used to clear a
  // set has to return before the parse.
  if (dataText.empty()) return true;  // an empty document
  const pugi::xml_parse_result parsed = m_DownloadedXml.load_buffer(dataText.data(), dataText.size());
  if (!parsed) {
    engine::Log::Error("[cRemoteData] '{0}' is not well-formed XML: {1}", m_CRCName, parsed.description());
    m_DownloadedXml.reset();
    m_bHasXml = false;
  }
  return m_bHasXml;
}

std::string cRemoteData::GetText() const {
  if (m_FileType != eFileType::XML) return m_DownloadedJson;
  std::ostringstream out;
  // The XML is written anew from the tree and can differ in bytes from what arrived, for example
  // in whitespace. This is why the stored checksum is taken from the downloaded body and not from
  // this text.
  m_DownloadedXml.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return out.str();
}

bool cRemoteData::SaveAsFile() {
  // Having nothing to write counts as success, so DoDownload still stores the checksum and the set
  // is not fetched again in this run; LoadSavedFile clears it at the next Init.
  if (!m_SaveDownloadedFile || m_SaveAsFileName.empty()) return true;
  try {
    engine::WriteFileReplacing(GetFileName(), EncodeSavedString(GetText()));
    return true;
  } catch (const std::exception& e) {
    engine::Log::Error("Error trying to save downloaded file");
    engine::Log::Error("[cRemoteData] {0}", e.what());
    return false;
  }
}

std::optional<nlohmann::json> cRemoteData::ParseJsonString() const {
  if (m_FileType == eFileType::XML || m_DownloadedJson.empty()) return std::nullopt;
  // With exceptions off, malformed text gives a discarded value, which the is_object test rejects
  // along with arrays and plain values.
  nlohmann::json parsed = nlohmann::json::parse(m_DownloadedJson, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  return parsed;
}

// ---------------------------------------------------------------- readers

pugi::xml_node cRemoteData::GetNodeFromXML(const std::string& nodeName, pugi::xml_node passedNode) const {
  if (m_FileType != eFileType::XML || !m_bHasXml) return {};
  // A null passedNode means the document, so passing on the result of a failed lookup searches
  // from the top instead of finding nothing.
  const pugi::xml_node context = passedNode ? passedNode : static_cast<pugi::xml_node>(m_DownloadedXml);
  try {
    // The first match in document order is taken. An expression that selects an attribute gives a
    // null node here.
    return context.select_node(nodeName.c_str()).node();
  } catch (const pugi::xpath_exception&) {
    return {};  // not an expression: nothing matches
  }
}

std::string cRemoteData::GetStringFromXml(const std::string& nodeName, pugi::xml_node passedNode,
                                          const std::string& defaultValue) const {
  const pugi::xml_node node = GetNodeFromXML(nodeName, passedNode);
  // Only a missing node gives the default; an element that is present but empty gives an empty
  // string.
  if (!node) return defaultValue;
  std::string text;
  AppendInnerText(node, text);
  return text;
}

int cRemoteData::GetIntFromXml(const std::string& nodeName, pugi::xml_node passedNode, int defaultValue) const {
  // The node is known to exist past this test, so the empty default below is never what gets
  // parsed. With a default of 5, <n>abc</n> still gives 5, through value_or.
  if (!GetNodeFromXML(nodeName, passedNode)) return defaultValue;
  return ParseInt(GetStringFromXml(nodeName, passedNode, "")).value_or(defaultValue);
}

float cRemoteData::GetFloatFromXml(const std::string& nodeName, pugi::xml_node passedNode, float defaultValue) const {
  if (!GetNodeFromXML(nodeName, passedNode)) return defaultValue;
  return ParseFloat(GetStringFromXml(nodeName, passedNode, "")).value_or(defaultValue);
}

bool cRemoteData::GetBoolFromXml(const std::string& nodeName, pugi::xml_node passedNode, bool defaultValue) const {
  if (!GetNodeFromXML(nodeName, passedNode)) return defaultValue;
  return ParseBool(GetStringFromXml(nodeName, passedNode, "")).value_or(defaultValue);
}

std::string cRemoteData::GetStringFromXmlAttribute(const std::string& attributeName, pugi::xml_node passedNode,
                                                   const std::string& defaultValue) const {
  if (m_FileType != eFileType::XML || !m_bHasXml) return defaultValue;
  const pugi::xml_node context = passedNode ? passedNode : static_cast<pugi::xml_node>(m_DownloadedXml);
  const pugi::xml_attribute attribute = context.attribute(attributeName.c_str());
  return attribute ? attribute.value() : defaultValue;
}

int cRemoteData::GetIntFromXmlAttribute(const std::string& attributeName, pugi::xml_node passedNode,
                                        int defaultValue) const {
  // "\x01" stands for a missing attribute: XML 1.0 does not allow that character, so a well-formed
  // document cannot hold it as a value. A present attribute that does not parse gives the default
  // too.
  const std::string text = GetStringFromXmlAttribute(attributeName, passedNode, "\x01");
  return text == "\x01" ? defaultValue : ParseInt(text).value_or(defaultValue);
}

float cRemoteData::GetFloatFromXmlAttribute(const std::string& attributeName, pugi::xml_node passedNode,
                                            float defaultValue) const {
  const std::string text = GetStringFromXmlAttribute(attributeName, passedNode, "\x01");
  return text == "\x01" ? defaultValue : ParseFloat(text).value_or(defaultValue);
}
