#include "services/remote/cRemoteData.h"

#include <gtest/gtest.h>

namespace {

cRemoteData XmlSet(const char* text) {
  cRemoteData set("tweakables", cRemoteData::eFileType::XML);
  set.SetData(text);
  return set;
}

TEST(RemoteData, NumberReadersGiveTheDefaultForMissingOrUnparsableText) {
  const cRemoteData set = XmlSet(
      "<tweakables><a>12</a><b>5.5</b><c> -3 </c><d>16.5</d><e>abc</e><f></f><g>1e2</g></tweakables>");
  const pugi::xml_node node = set.GetNodeFromXML("tweakables");
  ASSERT_TRUE(node);
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
  };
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
  EXPECT_EQ(json.GetIntFromXml("tweakables/initialCoins", {}, 5), 5);

  const cRemoteData broken = XmlSet("<tweakables><initialCoins>12</initialCoins>");
  EXPECT_FALSE(broken.GetNodeFromXML("tweakables"));
  EXPECT_EQ(broken.GetIntFromXml("tweakables/initialCoins", {}, 5), 5);
}

TEST(RemoteData, NodeNamesAreXPathRelativeToTheContext) {
  const cRemoteData set = XmlSet("<tweakables><initialCoins>12</initialCoins></tweakables>");
  EXPECT_EQ(set.GetIntFromXml("tweakables/initialCoins", {}, 5), 12);
  EXPECT_EQ(set.GetIntFromXml("initialCoins", {}, 5), 5) << "not a child of the document";
  EXPECT_EQ(set.GetIntFromXml("][", {}, 5), 5) << "a bad expression matches nothing";
}

}  // namespace
