/*
 * Checks the sign-up screen where a player types a name and picks a number, team and skin colour.
 * The fixture shows the page over a live player record, and the tests drive it through the
 * keyboard and the arrow and button handlers, running frames so that typed text and held arrows
 * take effect. Results are read from the screen's fields and labels and from the record, which
 * have to agree. The name filter is static and is tested without a page.
 */
#include "ui/signup/cCharacterSelectScreen.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "presentation/character/cCharacterCreationManager.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "ui/signup/cCharacterPreview.h"
#include "support/PageHarness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using P = cPage::ePage;
using ::testing::Contains;
using ::testing::ElementsAre;
using Screen = cCharacterSelectScreen;

// An accented letter loses both of its UTF-8 bytes, so no half of a character is left behind.
// Dropping comes before trimming and before the cut, so dropped characters use up none of the
// twelve places. Spaces inside the name stay, even two in a row.
TEST(NameValidation, KeepsTheAllowedCharactersInOrderTrimsThemAndCutsThemToTwelve) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Joe <Montana>", "Joe Montana"},       // a less-than sign and its partner
      {"$ta$h", "tah"},                        // dollar signs
      {"Zo\xC3\xAB", "Zo"},                    // an accented letter, two bytes in UTF-8
      {"<$\xC3\xA9>", ""},                     // nothing allowed is left
      {"", ""},
      {"   Ace  ", "Ace"},
      {"  <A>  B  ", "A  B"},                  // trimmed after the drop
      {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKL"},  // a pasted 20-character name
      {"<<ABCDEFGHIJKLMNOP>>", "ABCDEFGHIJKL"},  // the first 12 allowed ones
      {"{Cap'n} #1!", "{Cap'n} #1!"},
      {"a-b_c.d:e?f%g&h[i]", "a-b_c.d:e?f%"},
  };
  for (const auto& [typed, name] : cases) EXPECT_EQ(Screen::ValidateName(typed), name) << typed;
}

class CharacterSelectScreenTest : public PageHarness {
protected:
  void SetUp() override {
    PageHarness::SetUp();
    StartPages({Authored(P::CHARACTER_SELECT_SCREEN, "CharacterSelectScreen")},
               [] {
                 engine::GameObject::Create("SaveData")->AddComponent<cSaveDataComponent_Player>();
                 engine::GameObject::Create("CharacterCreationManager")
                     ->AddComponent<cCharacterCreationManager>()
                     ->UseShippedContent();
               });
    // Shown after the save data and character content exist, because opening the page already
    // writes a number, team and skin into the record.
    manager->ShowPage(P::CHARACTER_SELECT_SCREEN);
    Frames(0.5f);
    screen = Main::m_CharacterSelectScreen.get();
    // A fatal failure in SetUp makes googletest skip the test body, so the tests use screen
    // without checking it.
    ASSERT_NE(screen, nullptr);
    record = Main::SaveDataPlayer();
  }
  // The frame between typing and Submit lets the screen read the text while the keyboard is open.
  // The frame after Submit lets it see that typing is done, which is when the sign button may
  // appear.
  void Type(const std::string& text) {
    screen->ShowKeyboard();
    auto* keyboard = engine::TouchScreenKeyboard::current();
    ASSERT_NE(keyboard, nullptr);
    keyboard->TypeText(text);
    engine.Frame(kFrame);
    keyboard->Submit();
    engine.Frame(kFrame);
  }
  bool SignShown() const { return screen->m_SignButton->gameObject().activeSelf() && screen->m_SignButton->interactable; }

  // The number the arrow steps to on each frame it steps, with the time from the press.
  std::vector<std::pair<float, int>> Hold(void (Screen::*arrow)(bool), float seconds, float frame) {
    std::vector<std::pair<float, int>> steps;
    (screen->*arrow)(true);
    int last = screen->m_nTeamNumber;
    // t moves on after the check, so a step in the first frame is noted at 0. Two steps within one
    // frame would give one entry, so the frame has to be shorter than the quickest repeat.
    for (float t = 0.0f; t < seconds; t += frame) {
      engine.Frame(frame);
      if (screen->m_nTeamNumber != last) steps.emplace_back(t, screen->m_nTeamNumber);
      last = screen->m_nTeamNumber;
    }
    (screen->*arrow)(false);
    return steps;
  }

  Screen* screen = nullptr;
  cSaveDataComponent_Player::cSaveDataPlayer* record = nullptr;
};

TEST_F(CharacterSelectScreenTest, OpeningDrawsANumberTeamAndSkinAndHoldsThemInTheRecordWithNoSignButton) {
  EXPECT_GE(screen->m_nTeamNumber, 1);
  EXPECT_LE(screen->m_nTeamNumber, 99);
  EXPECT_GE(screen->m_nTeamIconIndex, 0);
  EXPECT_LT(screen->m_nTeamIconIndex, cCharacterPreview::TeamCount());
  EXPECT_GE(screen->m_nSkinColourIndex, 0);
  EXPECT_LT(screen->m_nSkinColourIndex, cCharacterPreview::SkinColourCount());
  EXPECT_EQ(record->GetPlayerNumber(), screen->m_nTeamNumber);
  EXPECT_EQ(record->GetPlayerTeam(), screen->m_nTeamIconIndex);
  EXPECT_EQ(record->GetPlayerSkinColour(), screen->m_nSkinColourIndex);
  // The prompt is stored in the record as the name, so a name found there does not prove that the
  // player typed one.
  EXPECT_EQ(record->GetPlayerName(), "Enter Name");
  EXPECT_EQ(screen->m_NameInputText->text(), "Enter Name");
  EXPECT_FALSE(SignShown());
  EXPECT_EQ(screen->m_NumberIndexText->text(), std::to_string(screen->m_nTeamNumber) + "/99");
  // The team index counts from 0 and its label from 1, so index 0 reads as 1; the player number is
  // shown as it is.
  EXPECT_EQ(screen->m_IconIndexText->text(),
            std::to_string(screen->m_nTeamIconIndex + 1) + "/" + std::to_string(cCharacterPreview::TeamCount()));
}

TEST_F(CharacterSelectScreenTest, ANameOfOnlyUnsupportedCharactersGivesNoSignButtonAndAGoodOneDoes) {
  Type("<$>");
  EXPECT_EQ(screen->m_Name, "");
  EXPECT_FALSE(screen->m_bEnteredName);
  EXPECT_FALSE(SignShown());

  Type("Zo\xC3\xAB $mith");
  EXPECT_EQ(screen->m_Name, "Zo mith");
  EXPECT_TRUE(screen->m_bEnteredName);
  EXPECT_TRUE(SignShown());
  EXPECT_EQ(screen->m_NameInputText->text(), "Zo mith");
  EXPECT_EQ(record->GetPlayerName(), "Zo mith");
  EXPECT_EQ(engine::TouchScreenKeyboard::current(), nullptr) << "done closes the keyboard";
}

TEST_F(CharacterSelectScreenTest, TheNameFollowsTheKeyboardWhileTypingAndSigningWaitsForDone) {
  screen->ShowKeyboard();
  auto* keyboard = engine::TouchScreenKeyboard::current();
  ASSERT_NE(keyboard, nullptr);
  EXPECT_EQ(keyboard->text(), "") << "nothing typed yet: the keyboard opens empty";
  keyboard->TypeText("Deion>");
  engine.Frame(kFrame);
  EXPECT_EQ(screen->m_NameInputText->text(), "Deion");
  EXPECT_EQ(record->GetPlayerName(), "Deion");
  EXPECT_FALSE(SignShown());
  keyboard->Submit();
  engine.Frame(kFrame);
  EXPECT_TRUE(SignShown());
  screen->ShowKeyboard();
  EXPECT_EQ(engine::TouchScreenKeyboard::current()->text(), "Deion") << "a second opening starts from the name";
}

TEST_F(CharacterSelectScreenTest, HoldingTheRightArrowStepsAtOnceThenThreeTimesAFifthApartThenEveryTwentieth) {
  // Starting at 98 puts the wrap among the first steps: 99, then 1, as 0 is not used.
  screen->m_nTeamNumber = 98;
  constexpr float kStep = 1.0f / 120.0f;
  const auto steps = Hold(&Screen::OnNumberFieldRight, 1.0f, kStep);
  // Steps fall at about 0, 0.2, 0.4 and 0.6 s, then every 0.05 s from 0.65 s on, about eleven in
  // one second, so eight covers both rhythms with room to spare.
  ASSERT_GE(steps.size(), 8u);
  std::vector<int> values;
  for (const auto& s : steps) values.push_back(s.second);
  EXPECT_THAT(std::vector<int>(values.begin(), values.begin() + 6), ElementsAre(99, 1, 2, 3, 4, 5));
  EXPECT_NEAR(steps[0].first, 0.0f, kStep / 2) << "the first step comes with the next frame";
  // A step can only land on a frame, so a gap may be off by one; one and a half frames covers that
  // and the rounding in t.
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(steps[i].first - steps[i - 1].first, 0.2f, kStep * 1.5f) << i;
  for (size_t i = 4; i < steps.size(); ++i) EXPECT_NEAR(steps[i].first - steps[i - 1].first, 0.05f, kStep * 1.5f) << i;

  const int held = screen->m_nTeamNumber;
  Frames(0.5f);
  EXPECT_EQ(screen->m_nTeamNumber, held) << "letting go ends the hold";
  EXPECT_EQ(record->GetPlayerNumber(), held);
}

TEST_F(CharacterSelectScreenTest, HoldingLeftFromOneWrapsToNinetyNineAndTheTeamWrapsToItsLast) {
  screen->m_nTeamNumber = 1;
  // A tenth of a second ends before the first repeat at 0.2 s, so exactly one step is due.
  const auto steps = Hold(&Screen::OnNumberFieldLeft, 0.1f, kFrame);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].second, 99);
  EXPECT_EQ(screen->m_TeamNumberText->text(), "99");

  screen->m_nTeamIconIndex = 0;
  screen->OnIconFieldLeft(true);
  engine.Frame(kFrame);
  screen->OnIconFieldLeft(false);
  EXPECT_EQ(screen->m_nTeamIconIndex, cCharacterPreview::TeamCount() - 1);
  EXPECT_EQ(record->GetPlayerTeam(), cCharacterPreview::TeamCount() - 1) << "the preview reads the record";
}

TEST_F(CharacterSelectScreenTest, TwoArrowsPressedInOneFrameStartOnlyTheFirstHold) {
  screen->m_nTeamNumber = 10;
  const int team = screen->m_nTeamIconIndex;
  screen->OnNumberFieldRight(true);
  // No frame has run since the first press, so this one is ignored. The limit is the frame and not
  // the hold: the later press takes over although neither arrow was released.
  screen->OnIconFieldRight(true);
  engine.Frame(kFrame);
  EXPECT_EQ(screen->m_nTeamNumber, 11);
  EXPECT_EQ(screen->m_nTeamIconIndex, team);
  screen->OnIconFieldRight(true);  // a later frame: this one takes over
  engine.Frame(kFrame);
  EXPECT_EQ(screen->m_nTeamIconIndex, (team + 1) % cCharacterPreview::TeamCount());
}

TEST_F(CharacterSelectScreenTest, ASkinColourOutsideTheEntriesIsLoggedAndClamped) {
  const int last = cCharacterPreview::SkinColourCount() - 1;
  // Picks a colour other than the current one, whichever was drawn. With six colours and 5 drawn
  // it picks 0, and index 10 is then clamped back to 5.
  screen->OnSkinColourButtonPressed(last == screen->m_nSkinColourIndex ? 0 : last);
  screen->OnSkinColourButtonPressed(last + 5);
  EXPECT_THAT(log.Texts(), Contains("Invalid skin colour index '" + std::to_string(last + 5) + "'! Should be in range [0, " +
                                    std::to_string(last) + "]!\nClamping the index to a valid value..."));
  EXPECT_EQ(screen->m_nSkinColourIndex, last);
  EXPECT_EQ(record->GetPlayerSkinColour(), last);
  EXPECT_FALSE(screen->m_SkinColourButtons[static_cast<size_t>(last)]->interactable) << "the current colour's button";
}

TEST_F(CharacterSelectScreenTest, SigningMakesTheChoicesFinalAndGivesTheTeamsKit) {
  Type("Ace");
  // The fields are set without an arrow and no frame follows, so signing itself has to copy them
  // to the record.
  screen->m_nTeamNumber = 7;
  screen->m_nTeamIconIndex = 3;
  screen->OnSignButtonPressed();
  EXPECT_TRUE(record->GetIsPlayerCreated());
  EXPECT_EQ(record->GetPlayerNumber(), 7);
  EXPECT_EQ(record->GetPlayerTeam(), 3);
  EXPECT_TRUE(record->GetTeamUnlocked(3));
  EXPECT_FALSE(record->GetTeamUnlocked(2));
  EXPECT_EQ(record->GetPlayerName(), "Ace");
}

}  // namespace
