/*
 * Checks the shared helpers that turn numbers and times into text, look up store items by id and
 * set layers on a tree of objects. The formatters write into a string buffer of fixed capacity
 * that is used again for each text. The label setters go through one such buffer shared by the
 * whole program, so its storage must stay in place.
 */
#include "progression/cGlobalData.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(GlobalData, NumbersAreGroupedInThrees) {
  // One buffer serves all the cases, so each call must replace the text before it, also when the
  // new text is shorter.
  cSpeedString out(cGlobalData::kSpeedStringCapacity);
  struct Case {
    int number;
    const char* text;
  };
  for (const Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1234, "1,234"},
                       Case{100000, "100,000"}, Case{1234567, "1,234,567"}, Case{-1234, "-1,234"}}) {
    cGlobalData::FormatNumber(c.number, out);
    EXPECT_EQ(out.ToString(), c.text) << c.number;
  }
}

TEST(GlobalData, TimesTakeTheirFormsFromTheLengthAndTheFlags) {
  struct Case {
    float seconds;
    bool hours, minutes, fraction;
    const char* text;
  };
  // Without a fraction a time is rounded up before it is split: 59.2 becomes 60 and shows as
  // 01:00, and 3599.5 carries on into the hours. With a fraction the hundredths are cut instead:
  // 45.37 is stored as a float slightly below that, hence 45.36. A flag forces its field to appear
  // even when it is zero, and negative times count as 0.
  for (const Case c : {Case{3725.0f, false, false, false, "01:02:05"}, Case{65.5f, false, false, false, "01:06"},
                       Case{45.25f, false, true, true, "00:45.25"}, Case{5.0f, true, true, false, "00:00:05"},
                       Case{40000.0f, false, false, false, "11:06:40"}, Case{59.2f, false, false, false, "01:00"},
                       Case{59.2f, false, false, true, "59.20"}, Case{45.37f, false, false, true, "45.36"},
                       Case{3599.5f, false, false, false, "01:00:00"}, Case{600.0f, true, false, false, "00:10:00"},
                       Case{7.0f, false, false, false, "07"}, Case{-2.0f, false, true, false, "00:00"}}) {
    EXPECT_EQ(cGlobalData::GetFormattedTime(c.seconds, c.hours, c.minutes, c.fraction), c.text)
        << c.seconds << " " << c.hours << c.minutes << c.fraction;
  }
}

TEST(GlobalData, LabelsReceiveTheSharedBuffersTextWhichIsNeverReallocated) {
  engine::Engine engine;
  engine::Text* label = nullptr;
  {
    engine::Engine::BuildScope build;
    auto* object = engine::GameObject::Create("Label");
    object->AddComponent<engine::RectTransform>();
    label = object->AddComponent<engine::Text>();
  }
  // Growing the string would move its characters, so the same address after both calls shows that
  // neither text outgrew the buffer.
  const char* storage = cGlobalData::SpeedString().string_base.data();
  cGlobalData::SetFormattedNumber(label, 1234567);
  EXPECT_EQ(label->text(), "1,234,567");
  cGlobalData::SetFormattedTime(label, 45.25f, false, true, true);
  EXPECT_EQ(label->text(), "00:45.25");
  EXPECT_EQ(cGlobalData::SpeedString().string_base.data(), storage);
}

TEST(GlobalData, CurrencyIdsMapToTheirEnumeration) {
  using Id = cGlobalData::eStoreItemID;
  EXPECT_EQ(cGlobalData::StringToStoreItemID.at("currency_coins"), Id::COINS_CURRENCY_ITEM_ID);
  // Ids are matched letter for letter, so this text and the map's key have to change together.
  EXPECT_EQ(cGlobalData::StringToStoreItemID.at("currency_lcoker_keys"), Id::LOCKER_KEYS_CURRENCY_ITEM_ID);
  EXPECT_EQ(cGlobalData::StringToStoreItemID.at("INVALID_ID"), Id::NOT_SET);
}

TEST(GlobalData, SetLayerRecursivelyReachesEveryDescendant) {
  engine::Engine engine;
  engine::Engine::BuildScope build;
  auto* root = engine::GameObject::Create("Root");
  auto* child = engine::GameObject::Create("Child", &root->transform());
  auto* grandchild = engine::GameObject::Create("Grandchild", &child->transform());
  auto* sibling = engine::GameObject::Create("Sibling", &root->transform());
  auto* outside = engine::GameObject::Create("Outside");
  cGlobalData::SetLayerRecursively(&root->transform(), 5);
  for (auto* o : {root, child, grandchild, sibling}) EXPECT_EQ(o->layer(), 5) << o->name();
  // An object outside the tree keeps the layer it was created with.
  EXPECT_EQ(outside->layer(), 0);
}

}  // namespace
