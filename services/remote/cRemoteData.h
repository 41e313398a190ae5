#pragma once
// One named remote data set, a component on the remote content manager's object: its
// current text (for an XML set the parsed document), a saved copy of the last verified
// download in the persistent data folder, the encrypted copy shipped with the game as a
// fall-back, the download of a new text when the manifest lists another checksum, and
// the readers through which consumers take values out. Every reader gives the caller's
// default for a set that is not XML, a missing node or text that does not parse, so a
// consumer that passes its current value as the default keeps it.
#include "engine/Component.h"
#include "engine/Routine.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class cRemoteData : public engine::Component {
public:
  enum class eFileType : int { XML = 0, JSON = 1, CRC = 2 };
  enum class eDownloadStatus : int { IDLE = 0, DOWNLOADING = 1 };

  static constexpr const char* kStoredCRCPrefix = "m_Prefs_";
  static constexpr const char* kShippedPrefix = "EmbeddedRemoteData_";

  cRemoteData() = default;
  cRemoteData(std::string name, eFileType type, std::string saveAsFileName = "zmdl001.dat");

  // Fields, in the set's order.
  eDownloadStatus m_DownloadStatus = eDownloadStatus::IDLE;
  std::string m_CRCName;
  eFileType m_FileType = eFileType::XML;
  std::string m_CRCFileExtension = ".xml";
  bool m_SaveDownloadedFile = true;
  std::string m_SaveAsFileName = "zmdl001.dat";
  pugi::xml_document m_DownloadedXml;
  std::string m_DownloadedJson;
  std::string m_ExpectedCRCValue;
  bool m_HaveProcessedData = false;

  const std::string& GetName() const { return m_CRCName; }
  eFileType GetFileType() const { return m_FileType; }

  // Prepares the set and loads its saved or shipped copy; raises nothing.
  virtual void Init();
  void LoadSavedFile();
  bool IsDownloading() const { return m_DownloadStatus == eDownloadStatus::DOWNLOADING; }
  // Reports the set unchanged when `expectedCRC` is the stored checksum (false);
  // otherwise starts the download (true), the status DOWNLOADING on return.
  bool RequestDownload(const std::string& expectedCRC);
  engine::Routine DoDownload();
  virtual void DataHasChanged();
  virtual void DataHasNotChanged();
  virtual void RemoteDataFailed();
  void NotifyRemoteDataProcessed();

  std::string GetSavedCRCValue() const;
  void SetCRCValue(const std::string& value);
  std::string GetDownloadPath() const;
  std::string GetFileName() const;
  // A JSON or CRC set keeps the text; an XML set parses it into its document (false,
  // and an empty document, when it is not well-formed).
  bool SetData(const std::string& dataText);
  // Writes the saved copy; false (logged, the stored checksum left alone) on failure.
  bool SaveAsFile();
  // The set's text: the JSON or CRC text, or an XML set's document as XML.
  std::string GetText() const;
  const std::string& GetJsonString() const { return m_DownloadedJson; }
  // The JSON text parsed, when it is a JSON object; none for an XML set or other text.
  std::optional<nlohmann::json> ParseJsonString() const;

  // nodeName is an XPath relative to the context node (none: the document); a plain
  // name selects the child element of that name.
  pugi::xml_node GetNodeFromXML(const std::string& nodeName, pugi::xml_node passedNode = {}) const;
  std::string GetStringFromXml(const std::string& nodeName, pugi::xml_node passedNode, const std::string& defaultValue) const;
  int GetIntFromXml(const std::string& nodeName, pugi::xml_node passedNode, int defaultValue) const;
  float GetFloatFromXml(const std::string& nodeName, pugi::xml_node passedNode, float defaultValue) const;
  bool GetBoolFromXml(const std::string& nodeName, pugi::xml_node passedNode, bool defaultValue) const;
  // Attributes of the context node itself (none: the document, which has none).
  std::string GetStringFromXmlAttribute(const std::string& attributeName, pugi::xml_node passedNode,
                                        const std::string& defaultValue) const;
  int GetIntFromXmlAttribute(const std::string& attributeName, pugi::xml_node passedNode, int defaultValue) const;
  float GetFloatFromXmlAttribute(const std::string& attributeName, pugi::xml_node passedNode, float defaultValue) const;

  // The checksum text of a text: its UTF-8 bytes' CRC-32 as a signed decimal number.
  static std::string ChecksumText(std::string_view text);
  // The saved copy's one string: a 7-bit varint byte count (low group first), then
  // the UTF-8 bytes.
  static std::string EncodeSavedString(std::string_view text);
  // None when the length runs past the bytes, is malformed, or bytes are left over.
  static std::optional<std::string> DecodeSavedString(std::string_view bytes);
  // The whole file; none when it is missing, not a regular file or unreadable.
  static std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
  // The text of a shipped copy's envelope under the app key (a BOM dropped); none when
  // it does not decrypt.
  static std::optional<std::string> DecryptWithAppKey(std::string_view envelope);

  // Parsers the readers share with the asset lists: whole decimal numbers with
  // optional blanks and sign; decimal numbers with an optional exponent; true/false.
  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<bool> ParseBool(std::string_view text);

protected:
  bool HasXml() const { return m_bHasXml; }

private:
  bool m_bHasXml = false;
};
