#pragma once
// One named remote data set: its current text, or for an XML set its parsed document,
// and the readers through which consumers take values out of it. Every reader gives
// the caller's default for a set that is not XML, a missing node or text that does
// not parse, so a consumer that passes its current value as the default keeps it.
#include <pugixml.hpp>

#include <string>

class cRemoteData {
public:
  enum class eFileType : int { XML = 0, JSON = 1, CRC = 2 };

  cRemoteData(std::string name, eFileType type) : m_Name(std::move(name)), m_FileType(type) {}

  const std::string& GetName() const { return m_Name; }
  eFileType GetFileType() const { return m_FileType; }
  // A JSON or CRC set keeps the text; an XML set parses it into its document (false,
  // and an empty document, when it is not well-formed).
  bool SetData(const std::string& dataText);
  const std::string& GetText() const { return m_DownloadedText; }

  // nodeName is an XPath relative to the context node (none: the document); a plain
  // name selects the child element of that name.
  pugi::xml_node GetNodeFromXML(const std::string& nodeName, pugi::xml_node passedNode = {}) const;
  int GetIntFromXml(const std::string& nodeName, pugi::xml_node passedNode, int defaultValue) const;
  float GetFloatFromXml(const std::string& nodeName, pugi::xml_node passedNode, float defaultValue) const;
  std::string GetStringFromXml(const std::string& nodeName, pugi::xml_node passedNode, const std::string& defaultValue) const;

private:
  std::string m_Name;
  eFileType m_FileType;
  std::string m_DownloadedText;
  pugi::xml_document m_DownloadedXml;
  bool m_bHasXml = false;
};
