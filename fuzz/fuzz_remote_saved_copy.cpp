// Bytes as a remote data set's saved copy: the varint-length string, then the text
// applied to an XML set and read back as the tunables reader does.
#include "services/remote/cRemoteData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto text = cRemoteData::DecodeSavedString(bytes);
  if (!text) return 0;
  // What decodes encodes back to bytes that decode to the same text.
  if (cRemoteData::DecodeSavedString(cRemoteData::EncodeSavedString(*text)) != *text) std::abort();
  cRemoteData set("tweakables", cRemoteData::eFileType::XML);
  if (!set.SetData(*text)) return 0;
  const pugi::xml_node node = set.GetNodeFromXML("tweakables");
  (void)set.GetIntFromXml("initialCoins", node, 5);
  (void)set.GetFloatFromXml("androidLowDeviceScore", node, 17.0f);
  (void)set.GetBoolFromXml("flag", node, false);
  (void)set.GetStringFromXml("SponsorChallenges", node, "");
  (void)set.GetIntFromXmlAttribute("ID", set.GetNodeFromXML("MoreGames/GameNotification"), 0);
  (void)cRemoteData::DecodeSavedString(cRemoteData::EncodeSavedString(set.GetText()));
  return 0;
}
