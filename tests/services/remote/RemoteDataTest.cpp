/*
 * Checks one remote content set, first in memory and then on disk. The early tests feed text in
 * through SetData and compare the typed readers, the checksum and the length-prefixed encoding
 * with fixed values. The SetCopies tests place files in a temporary folder and call Init, which
 * picks the saved copy or the encrypted shipped one and settles the checksum kept in the stored
 * settings. Files and settings have to be in place before Init runs.
 */
#include "services/remote/cRemoteData.h"

#include "core/Base64.h"
#include "core/app/ZelApp.h"
#include "core/save/StreamEncryption.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "support/LogCapture.h"
#include "support/TestTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// An XML set holding `text`.
struct XmlSet : cRemoteData {
  explicit XmlSet(const char* text) : cRemoteData("tweakables", eFileType::XML) { SetData(text); }
};

TEST(RemoteData, NumberReadersGiveTheDefaultForMissingOrUnparsableText) {
  const XmlSet set(
      "<tweakables><a>12</a><b>5.5</b><c> -3 </c><d>16.5</d><e>abc</e><f></f><g>1e2</g></tweakables>");
  const pugi::xml_node node = set.GetNodeFromXML("tweakables");
  ASSERT_TRUE(node);
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
  };
  // Outer spaces are trimmed, but what is left must be a number of the asked type. Row d shows
  // that an int read does not cut off a fraction: 16.5 would give 16, and the default 5 is
  // expected. Row b alone could not tell, as both ways give 5. The exponent in 1e2 is good for a
  // float only.
  for (const Case c : {Case{"a", 12, 12.0f}, Case{"b", 5, 5.5f}, Case{"c", -3, -3.0f}, Case{"d", 5, 16.5f},
                       Case{"e", 5, 5.0f}, Case{"f", 5, 5.0f}, Case{"g", 5, 100.0f}, Case{"missing", 5, 5.0f}}) {
    EXPECT_EQ(set.GetIntFromXml(c.key, node, 5), c.asInt) << c.key;
    EXPECT_FLOAT_EQ(set.GetFloatFromXml(c.key, node, 5.0f), c.asFloat) << c.key;
  }
}

TEST(RemoteData, ASetThatIsNotXmlOrNotWellFormedGivesDefaults) {
  cRemoteData json("tweakables", cRemoteData::eFileType::JSON);
  json.SetData("<tweakables><initialCoins>12</initialCoins></tweakables>");
  EXPECT_FALSE(json.GetNodeFromXML("tweakables"));
  // An empty node stands for the document, so the path starts at the root element. The 12 is in
  // the text, yet a JSON set gives the default.
  EXPECT_EQ(json.GetIntFromXml("tweakables/initialCoins", {}, 5), 5);

  const XmlSet broken("<tweakables><initialCoins>12</initialCoins>");
  EXPECT_FALSE(broken.GetNodeFromXML("tweakables"));
  EXPECT_EQ(broken.GetIntFromXml("tweakables/initialCoins", {}, 5), 5);
}

TEST(RemoteData, NodeNamesAreXPathRelativeToTheContext) {
  const XmlSet set("<tweakables><initialCoins>12</initialCoins></tweakables>");
  EXPECT_EQ(set.GetIntFromXml("tweakables/initialCoins", {}, 5), 12);
  EXPECT_EQ(set.GetIntFromXml("initialCoins", {}, 5), 5) << "not a child of the document";
  EXPECT_EQ(set.GetIntFromXml("][", {}, 5), 5) << "a bad expression matches nothing";
}

}  // namespace

namespace {

// The CRC is printed as a signed 32-bit number, so values from 2^31 up come out negative:
// 123456789 has CRC 0xCBF43926, which is 3421780262, and 3421780262 - 4294967296 = -873187034.
TEST(RemoteData, ChecksumTextIsTheSignedDecimalCrc32OfTheUtf8Bytes) {
  struct Case {
    const char* text;
    const char* checksum;
  };
  // "\xC3\xA9" is the UTF-8 of one accented letter: its two bytes are summed.
  for (const Case c : {Case{"abc", "891568578"}, Case{"123456789", "-873187034"}, Case{"", "0"},
                       Case{"\xC3\xA9", "235179326"}})
    EXPECT_EQ(cRemoteData::ChecksumText(c.text), c.checksum) << c.text;
}

TEST(RemoteData, TheSavedCopyIsAVarintLengthThenTheBytes) {
  EXPECT_EQ(cRemoteData::EncodeSavedString("hello"), std::string("\x05hello"));
  const std::string twoHundred(200, 'x');
  const std::string encoded = cRemoteData::EncodeSavedString(twoHundred);
  // Each length byte carries seven bits, lowest first, with the top bit set while more follow. 200
  // is 72 + 1 * 128, so the bytes are 0x48 | 0x80 = 0xC8 and then 0x01. 16384 is 2^14, the first
  // length to need three bytes.
  EXPECT_EQ(encoded.substr(0, 2), std::string("\xC8\x01"));
  EXPECT_EQ(encoded.size(), 202u);
  EXPECT_EQ(cRemoteData::EncodeSavedString(""), std::string(1, '\0'));
  EXPECT_EQ(cRemoteData::EncodeSavedString(std::string(16384, 'y')).substr(0, 3), std::string("\x80\x80\x01"));
  for (const std::string& text : {std::string(), std::string("hello"), twoHundred, std::string(70000, 'z')})
    EXPECT_EQ(cRemoteData::DecodeSavedString(cRemoteData::EncodeSavedString(text)), text);
}

TEST(RemoteData, ASavedCopyThatDoesNotAddUpIsRefused) {
  // In order: no length at all; 5 announced and 4 bytes present; 5 announced and 6 present, so
  // leftovers are refused too; a continuation bit with no byte after it; a length that runs into a
  // sixth byte; and 0xFFFFFFFF announced with nothing behind it.
  for (const std::string& bytes : {std::string(), std::string("\x05hell"), std::string("\x05hello!"),
                                   std::string("\x80"), std::string("\xFF\xFF\xFF\xFF\xFF\x01x"),
                                   std::string("\xFF\xFF\xFF\xFF\x0F")})
    EXPECT_FALSE(cRemoteData::DecodeSavedString(bytes)) << bytes.size();
}

TEST(RemoteData, FlagAndAttributeReaders) {
  const XmlSet set(
      "<MoreGames><GameNotification ID=\" 8 \" Title=\"Hi\" Scale=\"1.5\"/><On> TRUE </On><Off>false</Off>"
      "<Yes>yes</Yes><Mixed>a<b>b</b>c</Mixed></MoreGames>");
  const pugi::xml_node root = set.GetNodeFromXML("MoreGames");
  const pugi::xml_node note = set.GetNodeFromXML("GameNotification", root);
  // Flags are trimmed and compared without regard to case. For On and Off the default is the
  // opposite of the expected flag, so falling back to it would fail.
  EXPECT_TRUE(set.GetBoolFromXml("On", root, false));
  EXPECT_FALSE(set.GetBoolFromXml("Off", root, true));
  EXPECT_TRUE(set.GetBoolFromXml("Yes", root, true)) << "not a flag: the default";
  EXPECT_FALSE(set.GetBoolFromXml("Yes", root, false));
  EXPECT_EQ(set.GetStringFromXml("Mixed", root, ""), "abc") << "all the text below the node";
  EXPECT_EQ(set.GetIntFromXmlAttribute("ID", note, 0), 8);
  EXPECT_EQ(set.GetStringFromXmlAttribute("Title", note, "-"), "Hi");
  EXPECT_EQ(set.GetStringFromXmlAttribute("URL", note, "-"), "-");
  EXPECT_FLOAT_EQ(set.GetFloatFromXmlAttribute("Scale", note, 0.0f), 1.5f);
  EXPECT_EQ(set.GetIntFromXmlAttribute("Title", note, 3), 3);
  EXPECT_EQ(set.GetIntFromXmlAttribute("ID", {}, 4), 4) << "the document has no attributes";
}

TEST(RemoteData, FloatsTakeOnlyPlainDecimalNumbers) {
  // In the C locale strtof would accept inf, nan and 0x10, and would read 1,5 as 1. ParseFloat has
  // to refuse the whole text instead.
  for (const char* text : {"inf", "nan", "0x10", "1,5", "", " "}) EXPECT_FALSE(cRemoteData::ParseFloat(text)) << text;
  EXPECT_FLOAT_EQ(*cRemoteData::ParseFloat(" -2.5e1 "), -25.0f);
  EXPECT_FLOAT_EQ(*cRemoteData::ParseFloat("+.5"), 0.5f);
}

TEST(RemoteData, JsonTextIsParsedOnlyWhenItIsAnObject) {
  cRemoteData set("config", cRemoteData::eFileType::JSON);
  EXPECT_FALSE(set.ParseJsonString()) << "empty";
  set.SetData("[1,2]");
  EXPECT_FALSE(set.ParseJsonString());
  set.SetData("{\"a\": 1");
  EXPECT_FALSE(set.ParseJsonString());
  set.SetData("{\"a\": 1, \"b\": [true, null, 2.5, \"x\"]}");
  ASSERT_TRUE(set.ParseJsonString());
  EXPECT_EQ((*set.ParseJsonString())["a"], 1);
  EXPECT_FALSE(XmlSet("<a/>").ParseJsonString());
}

}  // namespace

// ---------------------------------------------------------------- saved and shipped copies

namespace {

// The helpers assume a set named set that saves as set.dat: Save writes its saved copy, Ship its
// embedded copy, and StoredCRC reads its checksum setting.
class SetCopies : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Application::SetPersistentDataPath(dir + "/data");
    engine::Application::SetStreamingAssetsPath(dir + "/streaming");
    engine::Application::SetContentPath(GAME_CONTENT_DIR);
    std::filesystem::create_directories(dir + "/data");
    std::filesystem::create_directories(dir + "/streaming");
    engine::PlayerPrefs::Reload();
    engine::PlayerPrefs::DeleteAll();
  }
  void TearDown() override { engine::Application::SetStreamingAssetsPath(""); }

  // The text is encrypted as raw bytes, without the length prefix of a saved copy. The temporary
  // stream is destroyed at the end of its statement, which closes the file before Init reads it.
  void Ship(const std::string& text) {
    const auto key = *Base64::Decode(ZelApp::GetUniqueGameID());
    const auto envelope =
        StreamEncryption::Encrypt(key, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    std::ofstream(dir + "/streaming/EmbeddedRemoteData_set.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(envelope.data()), static_cast<std::streamsize>(envelope.size()));
  }
  void Save(const std::string& bytes) { std::ofstream(dir + "/data/set.dat", std::ios::binary) << bytes; }
  // The fallback text keeps a checksum that was never stored apart from one stored as empty.
  std::string StoredCRC() const { return engine::PlayerPrefs::GetString("m_Prefs_set", "<absent>"); }

  std::string dir = TestTempDir();
  LogCapture logs;
};

TEST_F(SetCopies, AFirstStartTakesTheShippedCopyAndItsChecksum) {
  Ship("\xEF\xBB\xBF<tweakables><initialCoins>5</initialCoins></tweakables>");
  cRemoteData set("set", cRemoteData::eFileType::XML, "set.dat");
  set.Init();
  EXPECT_EQ(set.GetIntFromXml("tweakables/initialCoins", {}, 0), 5);
  EXPECT_EQ(StoredCRC(), cRemoteData::ChecksumText("<tweakables><initialCoins>5</initialCoins></tweakables>"))
      << "the byte-order mark is not part of the text";
  EXPECT_EQ(set.m_CRCFileExtension, ".xml");
}

TEST_F(SetCopies, WithNeitherCopyTheSetStartsEmptyWithAnEmptyChecksum) {
  // A leftover checksum is planted so that the empty one below proves Init overwrote it.
  engine::PlayerPrefs::SetString("m_Prefs_set", "123");
  cRemoteData set("set", cRemoteData::eFileType::JSON, "set.dat");
  set.Init();
  EXPECT_EQ(set.GetJsonString(), "");
  EXPECT_EQ(StoredCRC(), "");
  EXPECT_EQ(set.m_CRCFileExtension, ".json");
}

TEST_F(SetCopies, TheSavedCopyWinsAndKeepsItsStoredChecksum) {
  Ship("{\"from\":\"shipped\"}");
  Save(cRemoteData::EncodeSavedString("{\"from\":\"saved\"}"));
  // 77 is not computed from the saved text, so finding it again shows that Init keeps the stored
  // value instead of working out a new one.
  engine::PlayerPrefs::SetString("m_Prefs_set", "77");
  cRemoteData set("set", cRemoteData::eFileType::JSON, "set.dat");
  set.Init();
  EXPECT_EQ(set.GetJsonString(), "{\"from\":\"saved\"}");
  EXPECT_EQ(StoredCRC(), "77");
}

TEST_F(SetCopies, AnUnreadableSavedCopyEmptiesTheSetWithoutTryingTheShippedOne) {
  struct Case {
    const char* name;
    std::string bytes;
    cRemoteData::eFileType type;
  };
  // The byte 0x30 announces 48 bytes and two follow, so decoding fails. The second copy decodes
  // well, but its tags do not match and it fails at the XML parse.
  for (const Case& c : {Case{"length past the end", std::string("\x30{}"), cRemoteData::eFileType::JSON},
                        Case{"not well-formed XML", cRemoteData::EncodeSavedString("<a><b></a>"), cRemoteData::eFileType::XML}}) {
    SCOPED_TRACE(c.name);
    // A shipped copy is present for both rows, so the empty text below shows that there was no
    // fallback to it.
    Ship("<a>shipped</a>");
    Save(c.bytes);
    engine::PlayerPrefs::SetString("m_Prefs_set", "77");
    // Drops the error logged by the row before, which would otherwise satisfy the check below.
    logs.clear();
    cRemoteData set("set", c.type, "set.dat");
    set.Init();
    EXPECT_TRUE(logs.Has(engine::LogLevel::Error, "Error trying to load saved downloaded file"));
    EXPECT_EQ(set.GetText(), "");
    EXPECT_EQ(StoredCRC(), "");
  }
}

TEST_F(SetCopies, AShippedCopyThatDoesNotDecryptCountsAsNone) {
  std::ofstream(dir + "/streaming/EmbeddedRemoteData_set.dat", std::ios::binary) << std::string(48, 'x');
  cRemoteData set("set", cRemoteData::eFileType::JSON, "set.dat");
  set.Init();
  EXPECT_EQ(set.GetJsonString(), "");
  EXPECT_EQ(StoredCRC(), "");
}

TEST_F(SetCopies, TheSavedCopyOfAnXmlSetIsItsDocument) {
  cRemoteData set("set", cRemoteData::eFileType::XML, "set.dat");
  set.Init();
  ASSERT_TRUE(set.SetData("<?xml version=\"1.0\"?>\n<a x=\"1\">\n  <b>t</b>\n</a>"));
  ASSERT_TRUE(set.SaveAsFile());
  std::ifstream in(dir + "/data/set.dat", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  // The saved text is not compared byte for byte. It only has to decode, and a second set then
  // loads the file through Init and reads the same content.
  const auto text = cRemoteData::DecodeSavedString(bytes);
  ASSERT_TRUE(text);
  cRemoteData again("set", cRemoteData::eFileType::XML, "set.dat");
  again.Init();
  EXPECT_EQ(again.GetStringFromXml("a/b", {}, ""), "t");
  EXPECT_EQ(again.GetIntFromXmlAttribute("x", again.GetNodeFromXML("a"), 0), 1);
}

TEST_F(SetCopies, CrcSetsLiveInAFolderOfTheirName) {
  cRemoteData set("hashes", cRemoteData::eFileType::CRC, "h.dat");
  set.Init();
  EXPECT_EQ(set.m_CRCFileExtension, ".crc");
  EXPECT_TRUE(set.GetDownloadPath().ends_with("hashes/hashes.crc"));
  cRemoteData xml("tweakables", cRemoteData::eFileType::XML, "t.dat");
  xml.Init();
  EXPECT_TRUE(xml.GetDownloadPath().ends_with("/tweakables.xml") || xml.GetDownloadPath() == "tweakables.xml");
}

}  // namespace
