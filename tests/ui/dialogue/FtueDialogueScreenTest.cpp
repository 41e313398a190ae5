/*
 * Drives the tutorial dialogue screen with made-up dialogues and checks when a tap counts, which
 * panel a bubble uses and where the game goes once the last bubble is dismissed. A test builds a
 * dialogue with MakeDialogue, hands it to Setup, activates the page, waits out the input delay and
 * taps. The outcome shows in two places: the run's state, which a tutorial moves from FTUE to
 * Countdown, and the game flow's state, which the other kinds may change. The last test uses real
 * pages instead, since the delay is longer over the league table.
 */
#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "presentation/camera/cFTUECamera.h"
#include "progression/skills/cTraitsScreen.h"
#include "support/PageHarness.h"
#include "support/RunTestFixture.h"
#include "ui/dialogue/cFtueDialogue.h"
#include "ui/dialogue/cFtueDialogueScreen.h"

#include <gtest/gtest.h>

namespace dialogue_test {
namespace {

using Type = cFtueDialogue::eType;
using InGame = cGameModeManager::InGameState;
using S = cGameManager::eState;

cFtueDialogue MakeDialogue(Type type, std::vector<const char*> texts, bool spoken = true) {
  // One default-made speaker is shared by the spoken bubbles. It has neither a name nor a
  // portrait, which the panel test relies on.
  static const auto speaker = std::make_shared<cFtueDialogueSpeaker>();
  cFtueDialogue dialogue;
  dialogue.m_Name = "Test";
  dialogue.m_Type = type;
  for (const char* text : texts) {
    cFtueDialogue::cDialogueBubble bubble;
    bubble.m_Text = text;
    // A bubble without a speaker is a tip, so passing false for spoken selects the small panel.
    if (spoken) bubble.m_Speaker = speaker;
    dialogue.m_DialogueBubbleList.push_back(bubble);
  }
  return dialogue;
}

class DialogueScreenTest : public run_test::RunFixture {
protected:
  void SetUp() override {
    RunFixture::SetUp();
    {
      // The page is built inactive, so nothing is shown before a test has set up its dialogue.
      // OnAwake is called by hand after the build scope has closed.
      engine::Engine::BuildScope build;
      content = engine::GameObject::Create("Content");
      content->AddComponent<engine::RectTransform>()->Fill();
      content->SetActive(false);
      screen = cFtueDialogueScreen::Build(*content);
    }
    screen->OnAwake();
    // Every test starts in the tutorial state, so that a later Countdown can come from the
    // dialogue's end alone.
    run->m_eGameState = InGame::FTUE;
  }
  // The game flow shows the page once the dialogue is set up.
  void Start(const cFtueDialogue& dialogue) {
    // Setup has to come before the activation: the page then appears with its first bubble already
    // in place.
    screen->Setup(dialogue);
    content->SetActive(true);
  }
  // Goes through the real tap area and its button, so the wiring made by Build is tested along
  // with the screen.
  void Tap() { content->transform().Find("TapArea")->gameObject().GetComponent<engine::Button>()->Click(); }
  // Reads the text of the panel in use: the speech text while the full panel is on, otherwise the
  // tip text.
  std::string Shown() const {
    return screen->m_FullPanelObject->activeSelf() ? screen->m_SpeechText->text() : screen->m_TipText->text();
  }

  engine::GameObject* content = nullptr;
  cFtueDialogueScreen* screen = nullptr;
};

TEST_F(DialogueScreenTest, TapsInTheFirstSecondAreNotRememberedAndLaterBubblesWaitAFifthOfASecond) {
  Start(MakeDialogue(Type::LevelStartFTUE, {"one", "two", "three"}));
  for (int i = 0; i < 60; ++i) {
    Tap();
    Frames(1);
  }
  EXPECT_EQ(Shown(), "one");
  RunFor(0.25f);  // the input delay and the next-bubble delay have passed
  EXPECT_EQ(Shown(), "one") << "the earlier taps were not kept";
  Tap();
  EXPECT_EQ(Shown(), "two");
  Tap();
  EXPECT_EQ(Shown(), "two") << "0.2 s between bubbles";
  // At 0.15 seconds the tap is still too early. The next one comes 0.1 seconds later, 0.25 after
  // the bubble appeared, and is taken, so a refused tap does not restart the wait.
  RunFor(0.15f);
  Tap();
  EXPECT_EQ(Shown(), "two");
  RunFor(0.1f);
  Tap();
  EXPECT_EQ(Shown(), "three");
  // The third bubble is merely shown at this point; the countdown needs one more tap to dismiss
  // it.
  EXPECT_EQ(run->GetGameState(), InGame::FTUE);
}

TEST_F(DialogueScreenTest, AOneBubbleTutorialEndsAtTheFirstAcceptedTapWithTheCountdown) {
  Start(MakeDialogue(Type::LevelStartFTUE, {"only"}));
  // Covers the input delay of one second and the 0.2 seconds between bubbles, with a little to
  // spare.
  RunFor(1.25f);
  Tap();
  EXPECT_EQ(run->GetGameState(), InGame::Countdown);
  EXPECT_FALSE(screen->IsShowingDialogue());
}

TEST_F(DialogueScreenTest, AnEmptyDialogueEndsAtOnceAndAPageShownForItGoesAgain) {
  // Setup is called without activating the page, which shows that the ending happens inside Setup
  // and needs no frame.
  screen->Setup(MakeDialogue(Type::LevelStartFTUE, {}));
  EXPECT_EQ(run->GetGameState(), InGame::Countdown) << "the run does not wait for a bubble that never comes";
  EXPECT_FALSE(screen->IsShowingDialogue());
  EXPECT_TRUE(logs.Has("[cFtueDialogueScreen] (Setup) Dialogue 'Test' has no bubbles: it ends at once"));
  content->SetActive(true);  // the game flow shows the page it asked for
  Frames(1);
  Tap();  // nothing to advance
  RunFor(1.5f);
  Tap();
  // Neither showing the page afterwards nor the two taps may end the dialogue a second time.
  EXPECT_EQ(Lines("run_state").size(), 1u) << "the countdown was entered once";
}

// A dialogue asset that is not there ends at once as a dismissed one of the kind asked
// for would: the player goes on to the page that kind leads to, never to none.
struct MissingCase {
  const char* name;
  Type kind;
  // The game flow's state when the dialogue is asked for. It matters for results: over the league
  // table they lead on to the map, while on the results screen they stay.
  S from;
  S expected;
};

// Lets GoogleTest print the case's name in a failure instead of the raw bytes of the struct.
void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

class MissingDialogue : public DialogueScreenTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingDialogue, EndsAtOnceAsTheExpectedKindWould) {
  const MissingCase& c = GetParam();
  flow->m_State = c.from;
  // The kind is passed along with the name, because a dialogue that could not be loaded cannot
  // tell its own kind and so could not choose where to go.
  EXPECT_FALSE(screen->Setup(std::string("NoSuchDialogue"), c.kind));
  EXPECT_TRUE(logs.Has("[cFtueDialogue] (Load) No dialogue named 'NoSuchDialogue'"));
  EXPECT_FALSE(screen->IsShowingDialogue());
  EXPECT_EQ(flow->m_State, c.expected);
  EXPECT_EQ(run->GetGameState(), c.kind == Type::LevelStartFTUE ? InGame::Countdown : InGame::FTUE)
      << "only a tutorial moves the run on";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogue, MissingDialogue,
    ::testing::Values(MissingCase{"ATutorialStartsTheCountdown", Type::LevelStartFTUE, S::PLAYING, S::PLAYING},
                      MissingCase{"AWelcomeOpensTheCareerMap", Type::Welcome, S::TITLE_SCREEN, S::LEVEL_SELECT},
                      MissingCase{"AResultOverTheLeagueTableOpensTheCareerMap", Type::LevelResult, S::LEADERBOARD,
                                  S::LEVEL_SELECT},
                      MissingCase{"ASkillTutorialOpensTheSkills", Type::TraitUpgradeFTUE, S::LEVEL_SELECT, S::TRAITS}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

TEST_F(DialogueScreenTest, TheSkillTutorialsEndOpensTheSkillsAsEnteredFromTheCareerMap) {
  // So the skills page's way back is the map, not the title.
  cTraitsScreen::m_bCameFromLevelSelectScreen = false;
  flow->m_State = S::LEVEL_SELECT;
  Start(MakeDialogue(Type::TraitUpgradeFTUE, {"truck"}));
  RunFor(1.25f);
  Tap();
  EXPECT_EQ(flow->m_State, S::TRAITS);
  EXPECT_TRUE(cTraitsScreen::m_bCameFromLevelSelectScreen);
}

TEST_F(DialogueScreenTest, TheBackKeyAdvancesLikeATapAndIsPassedOnWhileThePageIsOff) {
  Start(MakeDialogue(Type::LevelStartFTUE, {"one", "two"}));
  RunFor(1.25f);
  // True means that the key was used here; the false after the page is switched off lets another
  // handler have it.
  EXPECT_TRUE(screen->BackButtonPressed());
  EXPECT_EQ(Shown(), "two");
  content->SetActive(false);
  EXPECT_FALSE(screen->BackButtonPressed());
}

TEST_F(DialogueScreenTest, ASpeakerGetsTheFullPanelAndATipTheSmallOneWithTheTiltHint) {
  cFtueDialogue dialogue = MakeDialogue(Type::LevelStartFTUE, {"spoken"});
  cFtueDialogue tip = MakeDialogue(Type::LevelStartFTUE, {"tip"}, false);
  tip.m_DialogueBubbleList[0].m_FTUEButton = eFTUEButton::TILT;
  // Joins both sorts into one dialogue, a spoken bubble followed by a tip, so that a single tap
  // has to swap the panels.
  dialogue.m_DialogueBubbleList.push_back(tip.m_DialogueBubbleList[0]);
  Start(dialogue);
  EXPECT_TRUE(screen->m_FullPanelObject->activeSelf());
  EXPECT_FALSE(screen->m_SmallPanelObject->activeSelf());
  EXPECT_EQ(screen->m_SpeakerNameText->text(), "<name>");
  EXPECT_FALSE(screen->m_AvatarImage->gameObject().activeSelf()) << "a speaker without a portrait";
  RunFor(1.25f);
  Tap();
  EXPECT_FALSE(screen->m_FullPanelObject->activeSelf());
  EXPECT_TRUE(screen->m_SmallPanelObject->activeSelf());
  EXPECT_TRUE(screen->m_TiltObject->activeSelf());
  EXPECT_EQ(screen->m_TipText->text(), "tip");
  RunFor(0.25f);
  Tap();
  EXPECT_FALSE(screen->m_TiltObject->activeSelf()) << "the hint goes with the dialogue";
}

TEST_F(DialogueScreenTest, OnlyAdvancingTutorialBubblesMoveTheTutorialCamera) {
  engine::GameObject* rig = engine::GameObject::Create("Rig");
  auto* camera = rig->AddComponent<cFTUECamera>();
  // Three shots leave room for a second advance, so an advance too many would show up as target 2
  // and not be hidden by the end of the list.
  for (int i = 0; i < 3; ++i) camera->m_vCamPostions.push_back(&engine::GameObject::Create("Shot", &rig->transform())->transform());
  levels->m_FtueCamera = camera;
  cFtueDialogue dialogue = MakeDialogue(Type::LevelStartFTUE, {"one", "two", "three"});
  // Only the third bubble carries the flag, so the camera must stay at target 0 for the second and
  // go to 1 when the third appears.
  dialogue.m_DialogueBubbleList[2].m_bAdvancesCamera = true;
  Start(dialogue);
  RunFor(1.25f);
  Tap();
  EXPECT_EQ(camera->m_iCurrentTarget, 0) << "the second bubble does not advance it";
  RunFor(0.25f);
  Tap();
  EXPECT_EQ(camera->m_iCurrentTarget, 1);

  // A result dialogue never moves it.
  cFtueDialogue result = MakeDialogue(Type::LevelResult, {"one", "two"});
  result.m_DialogueBubbleList[1].m_bAdvancesCamera = true;
  // Replaces the tutorial dialogue while its last bubble is still showing. The full input delay
  // applies again, hence the long wait before the tap.
  Start(result);
  RunFor(1.25f);
  Tap();
  EXPECT_EQ(camera->m_iCurrentTarget, 1);
}

struct EndCase {
  const char* name;
  Type type;
  S expected;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class DialogueEnd : public DialogueScreenTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(DialogueEnd, TheDialoguesKindDecidesWhatComesNext) {
  const EndCase& c = GetParam();
  // Starting from the results screen separates the kinds that move on from those that leave the
  // state alone.
  flow->m_State = S::LEVEL_COMPLETE;
  Start(MakeDialogue(c.type, {"last"}));
  RunFor(1.25f);
  Tap();
  EXPECT_EQ(flow->m_State, c.expected);
  // An unchanged state is expected for two reasons: a result belongs on this screen, whereas an
  // unknown kind has nowhere to go and must also be logged.
  if (c.expected == S::LEVEL_COMPLETE && c.type != Type::LevelResult) {
    EXPECT_TRUE(logs.Has("UNHANDLED DIALOGUE TYPE!"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogue, DialogueEnd,
    ::testing::Values(EndCase{"WelcomeOpensTheCareerMap", Type::Welcome, S::LEVEL_SELECT},
                      EndCase{"SkillUpgradeOpensTheSkills", Type::TraitUpgradeFTUE, S::TRAITS},
                      EndCase{"AResultOnTheResultsScreenStaysThere", Type::LevelResult, S::LEVEL_COMPLETE},
                      EndCase{"AnUnknownKindIsLoggedAndChangesNothing", static_cast<Type>(7), S::LEVEL_COMPLETE}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(DialogueScreenTest, TheSignUpLevelsResultLeadsANewPlayerToSignUp) {
  flow->m_State = S::LEVEL_COMPLETE;
  // The sign-up level is counted from 1 and the current level from 0, hence the minus one. Kind
  // and starting state match the result case above, so the level alone makes the difference.
  levels->m_iCurrentLevelIndex = levels->m_CharacterSelectLevel - 1;
  Start(MakeDialogue(Type::LevelResult, {"sign"}));
  RunFor(1.25f);
  Tap();
  EXPECT_EQ(flow->m_State, S::CHARACTER_SELECT);
}

}  // namespace
}  // namespace dialogue_test

namespace dialogue_test {
namespace {

// Over the league table the first tap waits four seconds: the table is read first.
class DialogueOverLeagueTable : public PageHarness {};

TEST_F(DialogueOverLeagueTable, TheFirstTapIsTakenOnlyAfterFourSeconds) {
  using P = cPage::ePage;
  StartPages({Entry(P::LEADERBOARD_SCREEN), Authored(P::NARRATIVE_SCREEN, "NarrativeScreen")});
  cUIManager::Show(P::LEADERBOARD_SCREEN);
  Frames(0.5f);
  cFtueDialogueScreen* screen = Main::m_FtueDialogueScreen.get();
  ASSERT_NE(screen, nullptr);
  screen->Setup(MakeDialogue(cFtueDialogue::eType::LevelResult, {"one", "two"}));
  cUIManager::Show(P::NARRATIVE_SCREEN);
  // 1.3 seconds would be enough for a dialogue elsewhere, so the refused tap shows that the longer
  // wait is in force.
  Frames(1.3f);
  screen->OnTap();
  EXPECT_EQ(screen->m_SpeechText->text(), "one");
  // Brings the total to 4.3 seconds, just past the four that the league table is given.
  Frames(3.0f);
  screen->OnTap();
  EXPECT_EQ(screen->m_SpeechText->text(), "two");
}

}  // namespace
}  // namespace dialogue_test
