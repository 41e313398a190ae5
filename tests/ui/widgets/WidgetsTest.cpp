/*
 * Covers the text helpers cSpeedString and cStringCollection with plain calls, and the page
 * widgets cSwitchToggle, cTextUpdater and cSlider inside a running page manager. The page tests
 * pass StartPages a lambda that builds the settings page, show the page through the manager and
 * step time with Frames. They then read labels, knob positions and log lines to see what the
 * widgets did.
 */
#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/ui/Slider.h"
#include "platform/localisation/Localisation.h"
#include "ui/widgets/cSlider.h"
#include "ui/widgets/cSpeedString.h"
#include "ui/widgets/cStringCollection.h"
#include "ui/widgets/cSwitchToggle.h"
#include "ui/widgets/cTextUpdater.h"
#include "support/PageHarness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

using P = cPage::ePage;
using ::testing::Contains;

TEST(SpeedString, AppendsEveryIntegerAsItsDigits) {
  struct Case {
    int value;
    const char* text;
  };
  // INT_MIN is the hard case: its positive counterpart does not fit in an int, so the digits
  // cannot be had by simply negating the value.
  for (const Case& c : {Case{-305, "-305"}, Case{0, "0"}, Case{7, "7"}, Case{10, "10"}, Case{INT_MAX, "2147483647"},
                        Case{INT_MIN, "-2147483648"}}) {
    cSpeedString s(16);
    s.Append(c.value);
    EXPECT_EQ(s.ToString(), c.text) << c.value;
  }
}

TEST(SpeedString, ClearLeavesBlanksAndTheCapacityIsTheLimit) {
  cSpeedString s(6);
  s.Append("Time ");
  // "Time " takes five of the six places, so only the 4 of 42 goes in.
  s.Append(42);
  EXPECT_EQ(s.ToString(), "Time 4") << "what does not fit is left off";
  s.Clear();
  EXPECT_EQ(s.ToString(), "");
  // string_base is the whole buffer, padded with blanks to its capacity, while ToString gives only
  // the part written so far.
  EXPECT_EQ(s.string_base, "      ");
  s.Append(12);
  EXPECT_EQ(s.string_base, "12    ");
}

TEST(SpeedString, InsertShiftsWhatFollowsAndLeavesOffWhatNoLongerFits) {
  struct Case {
    const char* start;
    int position;
    const char* value;
    const char* text;
  };
  // Position 3 in "abc" is its end, so the insert appends. "abcde" with "xyz" at 2 would be the
  // eight characters "abxyzcde" and is cut to six. Position 9 lies past the text and changes
  // nothing.
  for (const Case& c : {Case{"1234", 1, ",", "1,234"}, Case{"abc", 0, "x", "xabc"}, Case{"abc", 3, "de", "abcde"},
                        Case{"abcde", 2, "xyz", "abxyzc"}, Case{"abcdef", 9, "x", "abcdef"}}) {
    cSpeedString s(6);
    s.Append(c.start);
    s.Insert(c.position, c.value);
    EXPECT_EQ(s.ToString(), c.text) << c.start << " at " << c.position;
  }
}

TEST(SpeedString, DigitsPastTheBufferAreRefused) {
  char buffer[4];
  // Writing starts at index 1, so 987 fills places 1 to 3. The result is the number of digits, 3,
  // and not the end index, 4.
  EXPECT_EQ(cSpeedString::ToCharArray(987, buffer, 4, 1), 3);
  EXPECT_EQ(std::string(buffer + 1, 3), "987");
  // Five digits cannot fit in four places, and here that is an exception, where Append just cuts
  // the text short.
  EXPECT_THROW(cSpeedString::ToCharArray(98765, buffer, 4, 0), std::out_of_range);
}

TEST(StringCollection, AnEmptyCollectionAnswersEmpty) {
  cStringCollection empty;
  EXPECT_EQ(empty.GetRandomEntry(), "");
  EXPECT_EQ(empty.GetShuffledRandomEntry(), "");
}

TEST(StringCollection, TheShuffledDrawRepeatsNothingUntilEveryEntryWasDrawn) {
  engine::Application::SetContentPath(GAME_CONTENT_DIR);
  cStringCollection tips = cStringCollection::Load("level_loading_tips");
  // With only one or two entries the check for repeats would say little.
  ASSERT_GE(tips.m_List().size(), 5u);
  std::set<std::string> drawn;
  // The set drops duplicates, so it reaches the size of the list only if each draw gave a
  // different entry. This also needs the tips themselves to be distinct.
  for (size_t i = 0; i < tips.m_List().size(); ++i) drawn.insert(tips.GetShuffledRandomEntry());
  EXPECT_EQ(drawn.size(), tips.m_List().size());
  // Entries added later reach only the uniform draw.
  tips.m_Collection.assign(1, "late");
  // The uniform draw picks from m_Collection, which now holds this single entry, so the result is
  // certain.
  EXPECT_EQ(tips.GetRandomEntry(), "late");
  EXPECT_NE(tips.GetShuffledRandomEntry(), "late");
}

class WidgetPageTest : public PageHarness {};

// The settings page with one switch row: its label, the bar and the knob authored at (40, 3).
class SwitchPageTest : public PageHarness {
protected:
  cSwitchToggle* StartWithSwitch() {
    cSwitchToggle* toggle = nullptr;
    auto page = [&toggle](P id) {
      auto* root = cPageTemplates::BuildStandardPage(id);
      auto* row = engine::GameObject::Create("MusicToggle", &root->transform().GetChild(0)->gameObject().transform());
      row->AddComponent<engine::RectTransform>();
      row->AddComponent<engine::Text>();
      auto* bar = engine::GameObject::Create("Switch_Sprite", &row->transform());
      bar->AddComponent<engine::RectTransform>();
      auto* knob = engine::GameObject::Create("Knob", &bar->transform());
      // The authored x becomes the knob's offset: on is +40 and off is -40. The y of 3 is there to
      // show that a slide leaves it alone.
      knob->AddComponent<engine::RectTransform>()->anchoredPosition = {40.0f, 3.0f};
      toggle = row->AddComponent<cSwitchToggle>();
      toggle->AutoSetup();
      toggle->m_AnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
      return root;
    };
    // The builder has to run before this returns, because it writes the new toggle into the local
    // variable above.
    StartPages({Entry(P::SETTINGS_SCREEN, page)});
    return toggle;
  }
};

TEST_F(SwitchPageTest, ASwitchShowsItsStateAndSlidesOnlyWhenItChanges) {
  cSwitchToggle* toggle = StartWithSwitch();
  ASSERT_NE(toggle->m_NobTransform, nullptr);
  EXPECT_EQ(toggle->m_fNobOffset, 40.0f);
  EXPECT_EQ(toggle->m_LabelText->text(), "ON");
  toggle->SetState(true);  // already on
  // A timer still at zero shows that setting the same state again starts no slide.
  EXPECT_EQ(toggle->m_fAnimationTimer, 0.0f);
  toggle->SetState(false);
  EXPECT_EQ(toggle->m_LabelText->text(), "OFF") << "the label changes at once";
  // No frame has run since the change, so the knob is still on the old side although the label has
  // moved on.
  EXPECT_EQ(toggle->m_NobTransform->anchoredPosition.x, 40.0f);
  manager->ShowPage(P::SETTINGS_SCREEN);
  Frames(0.2f);
  EXPECT_FLOAT_EQ(toggle->m_NobTransform->anchoredPosition.x, -40.0f);
  EXPECT_EQ(toggle->m_NobTransform->anchoredPosition.y, 3.0f);
  toggle->SetDescription("YES", "NO");
  // The switch is already off, so this also shows that the label is written again when only its
  // wording has changed.
  toggle->SetStateInstantly(false);
  EXPECT_EQ(toggle->m_LabelText->text(), "NO");
}

TEST_F(SwitchPageTest, ASwitchShowsItsStateAtOnceEachTimeItIsEnabled) {
  cSwitchToggle* toggle = StartWithSwitch();
  auto knobX = [&] { return toggle->m_NobTransform->anchoredPosition.x; };

  // A state set while the page is away shows as the page comes, with no slide.
  toggle->SetState(false);
  manager->ShowPage(P::SETTINGS_SCREEN);
  EXPECT_FLOAT_EQ(knobX(), -40.0f);
  EXPECT_EQ(toggle->m_fAnimationTimer, 0.0f);
  EXPECT_EQ(toggle->m_fNobOffset, 40.0f) << "the offset is still the authored x";
  Frames(0.5f);

  // A slide cut short by the switch going off is not resumed when it comes back.
  toggle->SetState(true);
  // Stops part of the way through the slide. The two assertions make sure the switch really goes
  // off with its timer running and its knob short of 40.
  Frames(0.05f);
  ASSERT_GT(toggle->m_fAnimationTimer, 0.0f);
  ASSERT_LT(knobX(), 40.0f);
  toggle->gameObject().SetActive(false);
  toggle->gameObject().SetActive(true);
  // Coming back on puts the knob straight at the end of its travel and clears the timer, so no
  // later frame goes on with the old slide.
  EXPECT_FLOAT_EQ(knobX(), 40.0f);
  EXPECT_EQ(toggle->m_fAnimationTimer, 0.0f);
  EXPECT_EQ(toggle->m_LabelText->text(), "ON");
  EXPECT_EQ(toggle->m_NobTransform->anchoredPosition.y, 3.0f);
}

TEST_F(WidgetPageTest, SettingsTextsFollowThePlayersFlagsAndRefreshWhenThePageShows) {
  platform::Localisation::SetTranslation("UI/General/On", "ON");
  platform::Localisation::SetTranslation("UI/General/Off", "OFF");
  platform::Localisation::SetTranslation("UI/General/NA", "N/A");
  cSaveDataComponent_Player* save = nullptr;
  cSlider* slider = nullptr;
  auto page = [&](P id) {
    auto* root = cPageTemplates::BuildStandardPage(id);
    auto& content = root->transform().GetChild(0)->gameObject().transform();
    // Two labels share SETTINGS_MUSIC on purpose. The second to register is reported in the log,
    // and the first keeps the place, so UpdateText reaches "Music".
    for (auto [name, type] : {std::pair{"Music", cTextUpdater::eText::SETTINGS_MUSIC},
                              std::pair{"Replay", cTextUpdater::eText::SETTINGS_REPLAYKIT},
                              std::pair{"Again", cTextUpdater::eText::SETTINGS_MUSIC}}) {
      auto* label = engine::GameObject::Create(name, &content);
      label->AddComponent<engine::Text>();
      auto* text = label->AddComponent<cTextUpdater>();
      text->m_TextType = type;
      text->m_bUpdateEnabled = false;
      text->m_bAccesFromManager = true;
      text->m_bRefreshOnPageTransition = true;
    }
    auto* quality = engine::GameObject::Create("Quality", &content);
    quality->AddComponent<engine::RectTransform>();
    quality->AddComponent<engine::Slider>();
    slider = quality->AddComponent<cSlider>();
    slider->m_Slider = cSlider::eSlider::GRAPHICS_QUALITY;
    slider->m_bAccessSliderGlobally = true;
    return root;
  };
  StartPages({Entry(P::SETTINGS_SCREEN, page)},
             [&] { save = engine::GameObject::Create("SaveData")->AddComponent<cSaveDataComponent_Player>(); });
  cPage* settings = manager->TryGetPage(P::SETTINGS_SCREEN);
  // The slider is found by the number of its enum value, and already before the page is first
  // shown.
  EXPECT_EQ(settings->TryGetSlider(static_cast<int>(cSlider::eSlider::GRAPHICS_QUALITY)), slider);

  // The flag says that audio is disabled, so true must read as OFF. It is set before the page
  // shows because the labels take their text then.
  save->GetSaveData().SetPlayerSetting(cSaveDataComponent_Player::PLAYER_HAS_DISBLED_AUDIO, true);
  // The labels wake with the page's content, the first time it comes on.
  manager->ShowPage(P::SETTINGS_SCREEN);
  EXPECT_THAT(log.Texts(), Contains("cTextUpdater SETTINGS_MUSIC already registered!"));
  auto label = [&](const char* name) { return settings->transform().Find(std::string("Content/") + name)->gameObject().GetComponent<engine::Text>()->text(); };
  EXPECT_EQ(label("Music"), "OFF");
  EXPECT_EQ(label("Replay"), "N/A") << "no screen recording on Android";
  EXPECT_FALSE(slider->m_SliderComponent->interactable) << "sliders wait for the page to be in";
  // Gives the page time to finish coming in, after which the slider accepts input.
  Frames(0.4f);
  EXPECT_TRUE(slider->m_SliderComponent->interactable);

  // An integer is shown with thousands separators and a string as it is. A null pointer drops the
  // given text and goes back to the one from the player's flag.
  manager->UpdateText(cTextUpdater::eText::SETTINGS_MUSIC, 1234567);
  EXPECT_EQ(label("Music"), "1,234,567");
  manager->UpdateText(cTextUpdater::eText::SETTINGS_MUSIC, "loud");
  EXPECT_EQ(label("Music"), "loud");
  manager->UpdateText(cTextUpdater::eText::SETTINGS_MUSIC, nullptr);
  EXPECT_EQ(label("Music"), "OFF");
}

TEST_F(WidgetPageTest, ATextWithoutATypeIsReported) {
  auto page = [&](P id) {
    auto* root = cPageTemplates::BuildStandardPage(id);
    auto* label = engine::GameObject::Create("Nameless", &root->transform().GetChild(0)->gameObject().transform());
    label->AddComponent<engine::Text>();
    // m_TextType is left unset here, and the object's name at the end of the log line tells which
    // label it was.
    label->AddComponent<cTextUpdater>();
    return root;
  };
  StartPages({Entry(P::SETTINGS_SCREEN, page)});
  manager->ShowPage(P::SETTINGS_SCREEN);
  EXPECT_THAT(log.Texts(), Contains("Text type not set!Nameless"));
}

}  // namespace
