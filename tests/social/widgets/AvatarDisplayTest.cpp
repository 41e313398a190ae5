// A player's row: the name by the row's service and name kind, Me's own text, the
// picture, the score by display type with or without digit groups, and the reset.
#include "SocialWidgetFixture.h"

#include "engine/render/Sprite.h"

namespace {

using Display = cAvatarDisplay::eLeaderboardDisplayType;
using Name = cAvatarDisplay::eNameType;

// The row has no parent and belongs to one test, but the tests call Show on it several times.
// Later checks therefore also prove that a new player overwrites what the earlier one left.
class AvatarRow : public SocialWidgetFixture {
protected:
  void SetUp() override {
    SocialWidgetFixture::SetUp();
    row = MakeRow(nullptr);
  }
  // Rank 3 and the leaderboard "Main" are fixed here: the rank test expects "3", and scores must
  // be stored under "Main" to be shown. The history index picks the score period and matters only
  // to the weekly display.
  void Show(const SocialPlayerPtr& player, eSocialType service, Display display = Display::ALL_TIME_HIGHSCORES,
            int historyIndex = 0) {
    row->ChangeSocialPlayer(player, service, 3, display, "Main", historyIndex);
  }
  cAvatarDisplay* row = nullptr;
};

// One name lookup: the inputs to set on the row and the text expected. The `what` text is printed
// on failure, since the loop would otherwise not say which case broke.
struct NameCase {
  const char* what;
  std::string myName;
  Name nameType;
  eSocialType service;
  std::string shown;
};

TEST_F(AvatarRow, MesRowShowsItsOwnTextOrTheNameOfTheRowsService) {
  LogMeInToFacebook("Sam", "Lee");
  // Me is logged in to Facebook alone, so the last case asks for a service Me lacks. It comes
  // after "Sam Lee" on the same row: an empty label proves that the old name is cleared and that
  // no other service's name is borrowed.
  for (const NameCase& c : {NameCase{"own text on the self identity", "Me", Name::FIRST_NAME, SOCIAL_SELF, "Me"},
                            NameCase{"own text whatever the service", "Me", Name::FULL_NAME, SOCIAL_FACEBOOK, "Me"},
                            NameCase{"no own text: the self identity's name", "", Name::FIRST_NAME, SOCIAL_SELF, "Me"},
                            NameCase{"no own text: Facebook first name", "", Name::FIRST_NAME, SOCIAL_FACEBOOK, "Sam"},
                            NameCase{"no own text: Facebook last name", "", Name::LAST_NAME, SOCIAL_FACEBOOK, "Lee"},
                            NameCase{"no own text: Facebook full name", "", Name::FULL_NAME, SOCIAL_FACEBOOK, "Sam Lee"},
                            NameCase{"a service Me lacks", "", Name::FULL_NAME, SOCIAL_NATIVE, ""}}) {
    // Both fields are set in every case and before Show, because Show is what writes the label; a
    // value left from the previous case would change the result.
    row->m_MyName = c.myName;
    row->m_NameType = c.nameType;
    Show(registry->GetMe(), c.service);
    EXPECT_EQ(row->m_PlayerName->text(), c.shown) << c.what;
    EXPECT_EQ(row->m_SocialType, c.service) << c.what;
  }
}

TEST_F(AvatarRow, APlayerWithoutTheRowsServiceShowsNoNameAndKeepsThePicture) {
  const SocialPlayerPtr ann = AddFacebookFriend("f1", "Ann", "Ray", 10);
  Show(ann, SOCIAL_FACEBOOK);
  // The sprite itself is kept, not just its texture, so that the last check can tell a picture
  // left in place from an equal one built again.
  const auto picture = row->m_Avatar->sprite();
  ASSERT_NE(picture, nullptr) << "the default picture stands in for Ann's";
  EXPECT_EQ(picture->texture, defaultPicture);
  EXPECT_EQ(picture->rect, glm::vec4(0, 0, 4, 4)) << "the whole texture";
  // Ann has only a Facebook identity, so this call finds no name for her. The name is emptied
  // while the picture stays, so the two do not change together.
  Show(ann, SOCIAL_NATIVE);
  EXPECT_EQ(row->m_PlayerName->text(), "");
  EXPECT_EQ(row->m_Avatar->sprite(), picture);
}

TEST_F(AvatarRow, ANameStillAwaitedReadsAsSuchUnlessThePlainLabelCarriesIt) {
  // The placeholder name carries a number. The styled label turns "WaitingForName42" into "Waiting
  // For Name", dropping the digits, while the plain label gets the raw text.
  const SocialPlayerPtr waiting = AddFacebookFriend("f1", "WaitingForName42", "X", 0);
  row->m_NameType = Name::FIRST_NAME;
  Show(waiting, SOCIAL_FACEBOOK);
  EXPECT_EQ(row->m_PlayerName->text(), "Waiting For Name");
  auto* plain = engine::GameObject::Create("Plain")->AddComponent<engine::Text>();
  // Setting the plain label moves the name there on the next Show, and the styled label must then
  // be emptied or the name would stand twice.
  row->m_AlternateFontText = plain;
  Show(waiting, SOCIAL_FACEBOOK);
  EXPECT_EQ(plain->text(), "WaitingForName42");
  EXPECT_EQ(row->m_PlayerName->text(), "");
}

TEST_F(AvatarRow, TheScoreIsTheHighscoreOrTheShownPeriodsWithDigitGroupsWhenAsked) {
  const SocialPlayerPtr ann = AddFacebookFriend("f1", "Ann", "Ray", 0);
  // The third argument is the period: 1 is the last one and 0 the current one. The two periods
  // hold different scores so that the weekly cases can tell which was read.
  ann->ForceScoreUpdate(1234567, "Main", 1, -1, -1);  // last period
  ann->ForceScoreUpdate(250, "Main", 0, -1, -1);
  ann->ForceHighScoreUpdate(1234567, "Main", -1, -1);
  auto* noScore = engine::GameObject::Create("NoScore");
  row->m_NoScoreSetObject = noScore;
  struct Case {
    Display display;
    int historyIndex;
    bool groups;
    const char* shown;
  };
  // The second case shows that the all-time display ignores the period: index 0 holds 250, yet the
  // high score 1234567 is shown. The weekly cases follow the index, 1 giving 1,234,567 and 0
  // giving 250.
  for (const Case& c : {Case{Display::ALL_TIME_HIGHSCORES, 1, true, "1,234,567"},
                        Case{Display::ALL_TIME_HIGHSCORES, 0, false, "1234567"},
                        Case{Display::WEEKLY_SCORES, 1, true, "1,234,567"},
                        Case{Display::WEEKLY_SCORES, 0, true, "250"}}) {
    row->m_IncludeCommaSeperatorInScore = c.groups;
    Show(ann, SOCIAL_FACEBOOK, c.display, c.historyIndex);
    EXPECT_EQ(row->m_Score->text(), c.shown);
    EXPECT_FALSE(noScore->activeSelf());
  }
  // A score of 0 is still written as "0", and it is what switches the no-score object on.
  Show(AddFacebookFriend("f2", "Bo", "Day", 0), SOCIAL_FACEBOOK);
  EXPECT_EQ(row->m_Score->text(), "0");
  EXPECT_TRUE(noScore->activeSelf());
  row->UpdateScore(77);
  EXPECT_EQ(row->m_Score->text(), "77");
  EXPECT_TRUE(noScore->activeSelf()) << "a given score leaves the no-score object alone";
}

TEST_F(AvatarRow, TheRankAndTheBackgroundTellMeFromAFriend) {
  Show(registry->GetMe(), SOCIAL_SELF);
  EXPECT_EQ(row->m_Rank->text(), "3");
  EXPECT_TRUE(row->m_MeBackgroundVarient->activeSelf());
  EXPECT_FALSE(row->m_FriendBackgroundVarient->activeSelf());
  // The same row goes from Me to a friend, so both backgrounds have to be switched on each change;
  // setting only the matching one would leave two showing.
  Show(AddFacebookFriend("f1", "Ann", "Ray", 5), SOCIAL_FACEBOOK);
  EXPECT_FALSE(row->m_MeBackgroundVarient->activeSelf());
  EXPECT_TRUE(row->m_FriendBackgroundVarient->activeSelf());
}

TEST_F(AvatarRow, AResetEmptiesTheTextsAndDropsThePictureButKeepsThePlayer) {
  const SocialPlayerPtr ann = AddFacebookFriend("f1", "Ann", "Ray", 5);
  Show(ann, SOCIAL_FACEBOOK);
  // Checked before the reset, so that the false answer afterwards is known to come from the reset
  // and not from a picture that was never there.
  ASSERT_TRUE(row->IsTextureValid());
  row->ResetToDefault();
  for (engine::Text* label : {row->m_PlayerName, row->m_Score, row->m_Rank}) EXPECT_EQ(label->text(), "");
  EXPECT_EQ(row->m_Avatar->sprite(), nullptr);
  EXPECT_FALSE(row->IsTextureValid());
  EXPECT_EQ(row->m_SocialType, SOCIAL_INVALID);
  EXPECT_EQ(row->m_LeaderboardName, "");
  EXPECT_TRUE(row->IsPlayerValid());
  // Only a change to no player drops the player. The rank 1 passed along is not written either:
  // the label stays empty.
  row->ChangeSocialPlayer(nullptr, SOCIAL_FACEBOOK, 1, Display::ALL_TIME_HIGHSCORES, "Main", 0);
  EXPECT_FALSE(row->IsPlayerValid());
  EXPECT_EQ(row->m_Rank->text(), "");
}

}  // namespace
