#include "services/remote/cRemoteData.h"

#include "engine/Log.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

bool cRemoteData::SetData(const std::string& dataText) {
  m_DownloadedText = dataText;
  if (m_FileType != eFileType::XML) return true;
  m_DownloadedXml.reset();
  const pugi::xml_parse_result parsed = m_DownloadedXml.load_string(dataText.c_str());
  m_bHasXml = static_cast<bool>(parsed);
  if (!m_bHasXml) {
    engine::Log::Error("[cRemoteData] '{0}' is not well-formed XML: {1}", m_Name, parsed.description());
    m_DownloadedXml.reset();
  }
  return m_bHasXml;
}

pugi::xml_node cRemoteData::GetNodeFromXML(const std::string& nodeName, pugi::xml_node passedNode) const {
  if (m_FileType != eFileType::XML || !m_bHasXml) return {};
  const pugi::xml_node context = passedNode ? passedNode : static_cast<pugi::xml_node>(m_DownloadedXml);
  try {
    return context.select_node(nodeName.c_str()).node();
  } catch (const pugi::xpath_exception&) {
    return {};  // not an expression: nothing matches
  }
}

int cRemoteData::GetIntFromXml(const std::string& nodeName, pugi::xml_node passedNode, int defaultValue) const {
  const pugi::xml_node node = GetNodeFromXML(nodeName, passedNode);
  if (!node) return defaultValue;
  std::string_view text = Trimmed(node.text().get());
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return defaultValue;
  return value;
}

float cRemoteData::GetFloatFromXml(const std::string& nodeName, pugi::xml_node passedNode, float defaultValue) const {
  const pugi::xml_node node = GetNodeFromXML(nodeName, passedNode);
  if (!node) return defaultValue;
  std::string_view text = Trimmed(node.text().get());
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return defaultValue;
  return value;
}

std::string cRemoteData::GetStringFromXml(const std::string& nodeName, pugi::xml_node passedNode,
                                          const std::string& defaultValue) const {
  const pugi::xml_node node = GetNodeFromXML(nodeName, passedNode);
  if (!node) return defaultValue;
  return node.text().get();
}
