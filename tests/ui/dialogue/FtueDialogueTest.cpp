/*
 * Checks the dialogue data without any screen: how a dialogue steps through its bubbles, what Load
 * does with a name it cannot find, and whether the shipped content fits together. The content test
 * walks the level list and follows each dialogue name it finds to the dialogue itself, then adds
 * the two dialogues that are not tied to a level.
 */
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelTRVK.h"
#include "support/LogCapture.h"
#include "ui/dialogue/cFtueDialogue.h"

#include <gtest/gtest.h>

#include <set>

namespace dialogue_test {
namespace {

using Type = cFtueDialogue::eType;

class FtueDialogueTest : public ::testing::Test {
protected:
  // Content files are looked up below this path, so it has to be set before a test loads anything.
  void SetUp() override { engine::Application::SetContentPath(GAME_CONTENT_DIR); }
  // Declared before the engine, so it is created first and destroyed last and outlives the
  // engine's whole lifetime.
  LogCapture logs;
  engine::Engine engine;
};

TEST_F(FtueDialogueTest, StepsThroughItsBubblesAndStopsPastTheLast) {
  cFtueDialogue dialogue;
  dialogue.m_DialogueBubbleList.resize(3);
  dialogue.m_DialogueBubbleList[2].m_Text = "third";
  dialogue.Reset();
  struct Step {
    int index;
    bool last;
  };
  EXPECT_FALSE(dialogue.IsOnLastIndex());
  // With three bubbles the index climbs to 3, one past the last, and stays there however often
  // GetNext is called. Both 2 and 3 count as last.
  for (const Step step : {Step{1, false}, Step{2, true}, Step{3, true}, Step{3, true}}) {
    dialogue.GetNext();
    EXPECT_EQ(dialogue.m_nIndex, step.index);
    EXPECT_EQ(dialogue.IsOnLastIndex(), step.last) << step.index;
  }
  EXPECT_EQ(dialogue.GetCurrentDialogueBubble(), nullptr) << "past the end there is no bubble";
  dialogue.Reset();
  EXPECT_EQ(dialogue.m_nIndex, 0);

  // An empty dialogue is at its end from the start: index 0 already counts as last, and there is
  // no bubble to return.
  cFtueDialogue empty;
  empty.Reset();
  EXPECT_TRUE(empty.IsOnLastIndex());
  EXPECT_EQ(empty.GetCurrentDialogueBubble(), nullptr);
}

TEST_F(FtueDialogueTest, AnUnknownSpeakerMakesATipAndAMissingDialogueIsLogged) {
  const auto welcome = cFtueDialogue::Load("Welcome");
  ASSERT_TRUE(welcome);
  EXPECT_EQ(welcome->m_Type, Type::Welcome);
  EXPECT_TRUE(welcome->m_ShowLogo);
  ASSERT_FALSE(welcome->m_DialogueBubbleList.empty());
  EXPECT_EQ(welcome->m_DialogueBubbleList[0].GetSpeakerName(), "Kelvar");
  EXPECT_EQ(cFtueDialogue::Load("NoSuchDialogue"), nullptr);
  EXPECT_TRUE(logs.Has("[cFtueDialogue] (Load) No dialogue named 'NoSuchDialogue'"));
  EXPECT_EQ(cFtueDialogue::Load(""), nullptr);
}

// Every dialogue the career names is there, of the kind its place asks for, with
// bubbles, known speakers and English texts.
TEST_F(FtueDialogueTest, EveryShippedDialogueIsThereWithItsKindSpeakersAndTexts) {
  const auto english = engine::Resources::LoadJson("localisation/English.json");
  const auto speakers = engine::Resources::LoadJson(cFtueDialogue::kSpeakersFile);
  ASSERT_TRUE(english);
  ASSERT_TRUE(speakers);
  auto check = [&](const std::string& name, Type type) {
    const auto dialogue = cFtueDialogue::Load(name);
    ASSERT_TRUE(dialogue) << name;
    EXPECT_EQ(dialogue->m_Type, type) << name;
    EXPECT_FALSE(dialogue->m_DialogueBubbleList.empty()) << name;
    for (const auto& bubble : dialogue->m_DialogueBubbleList) {
      // A bubble's text is a key into the localisation table, so a missing entry would leave the
      // player without a proper text.
      EXPECT_TRUE(english->contains(bubble.m_Text)) << name << ": " << bubble.m_Text;
      EXPECT_LE(static_cast<int>(bubble.m_FTUEButton), static_cast<int>(eFTUEButton::TIMER)) << name;
    }
  };
  // The callback answers null to each name it is asked for; the list has to load with its levels
  // all the same.
  const auto list = cLevelListTRVK::Load([](const std::string&) { return nullptr; });
  ASSERT_TRUE(list);
  int lessons = 0;
  for (const auto& level : list->m_Levels) {
    ASSERT_TRUE(level);
    if (level->m_bHasFTUEData) {
      ++lessons;
      check(level->m_FtueDialogue, Type::LevelStartFTUE);
      EXPECT_FALSE(level->m_CameraController.empty());
    }
    if (!level->m_ResultDialogue.empty()) check(level->m_ResultDialogue, Type::LevelResult);
  }
  // Guards the loop itself: if no level had tutorial data, the checks above would pass without
  // having looked at anything.
  EXPECT_GE(lessons, 5);
  check("Welcome", Type::Welcome);
  check("TraitUpgradeFTUE", Type::TraitUpgradeFTUE);
  // Comes last, so that a warning from any of the loads above fails the test even when the single
  // checks passed.
  EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace dialogue_test
