// An invite row: the friend's name by name kind, the picture only once Me holds a
// social-network identity (and each time the client stores a new one), the tick, and
// the invite token.
#include "SocialWidgetFixture.h"

#include "engine/render/Sprite.h"
#include "social/widgets/cInviteFriendsAvatarDisaply.h"

namespace {

using Name = cAvatarDisplay::eNameType;
using FriendPtr = cFacebookManager::FriendPtr;

class InviteRow : public SocialWidgetFixture {
protected:
  void SetUp() override {
    SocialWidgetFixture::SetUp();
    engine::Engine::BuildScope build;
    engine::GameObject* object = engine::GameObject::Create("InviteRow");
    row = object->AddComponent<cInviteFriendsAvatarDisaply>();
    auto child = [object](const char* name) { return engine::GameObject::Create(name, &object->transform()); };
    row->m_PlayerName = child("Name")->AddComponent<engine::Text>();
    row->m_Avatar = child("Avatar")->AddComponent<engine::Image>();
    row->m_TickIcon = child("Tick");
  }
  static FriendPtr Friend(const std::string& id, const std::string& name) {
    auto invitable = std::make_shared<cFacebookManager::cFBInvitableFriends>();
    invitable->m_Id = id;
    invitable->m_Name = name;
    return invitable;
  }
  cInviteFriendsAvatarDisaply* row = nullptr;
};

TEST_F(InviteRow, TheNameIsCutAtTheFirstOrLastBlankByNameKind) {
  struct Case {
    std::string name;
    Name nameType;
    std::string shown;
  };
  for (const Case& c : {Case{"Ann Marie Lee", Name::FIRST_NAME, "Ann"}, Case{"Ann Marie Lee", Name::LAST_NAME, "Lee"},
                        Case{"Ann Marie Lee", Name::FULL_NAME, "Ann Marie Lee"}, Case{"Cher", Name::FIRST_NAME, "Cher"},
                        Case{"Cher", Name::LAST_NAME, "Cher"}, Case{"WaitingForName", Name::FULL_NAME, "WaitingForName"}}) {
    row->m_NameType = c.nameType;
    row->ChangeSocialPlayer(Friend("inv-1", c.name), SOCIAL_FACEBOOK);
    EXPECT_EQ(row->m_PlayerName->text(), c.shown) << c.name << " " << static_cast<int>(c.nameType);
  }
  // With a plain label beside it, the name stays in the styled label and the plain one is emptied.
  engine::Engine::BuildScope build;
  row->m_AlternateFontText = engine::GameObject::Create("Plain", &row->transform())->AddComponent<engine::Text>();
  row->m_AlternateFontText->SetText("old");
  row->ChangeSocialPlayer(Friend("inv-1", "Ann Marie Lee"), SOCIAL_FACEBOOK);
  EXPECT_EQ(row->m_PlayerName->text(), "Ann Marie Lee");
  EXPECT_EQ(row->m_AlternateFontText->text(), "");
}

TEST_F(InviteRow, ThePictureWaitsForMesIdentityAndFollowsTheDownloads) {
  const FriendPtr di = Friend("inv-1", "Di Eve");
  row->ChangeSocialPlayer(di, SOCIAL_FACEBOOK);
  EXPECT_EQ(row->m_Avatar->sprite(), nullptr) << "Me holds no social-network identity yet";
  EXPECT_EQ(row->m_SocialPlayer, nullptr);
  EXPECT_TRUE(row->IsPlayerValid());

  LogMeInToFacebook();
  row->ChangeSocialPlayer(di, SOCIAL_FACEBOOK);
  ASSERT_NE(row->m_Avatar->sprite(), nullptr);
  EXPECT_EQ(row->m_Avatar->sprite()->texture, defaultPicture) << "no picture of hers yet";

  // The client stores her picture: the row takes it on its next frame and clears the flag.
  di->m_Avatar = std::make_shared<engine::Texture2D>(32, 32);
  di->m_AvatarDirty = true;
  Frames(1);
  EXPECT_EQ(row->m_Avatar->sprite()->texture, di->m_Avatar);
  EXPECT_EQ(row->m_Avatar->sprite()->rect, glm::vec4(0, 0, 32, 32));
  EXPECT_FALSE(di->m_AvatarDirty);

  // No friend: the row resets, and has no token to invite.
  row->ChangeSocialPlayer(FriendPtr{}, SOCIAL_FACEBOOK);
  EXPECT_EQ(row->m_Avatar->sprite(), nullptr);
  EXPECT_EQ(row->m_PlayerName->text(), "");
  EXPECT_EQ(row->m_SocialType, SOCIAL_INVALID);
  EXPECT_FALSE(row->IsPlayerValid());
  EXPECT_EQ(row->GetPlayerInviteToken(), "");
}

TEST_F(InviteRow, TheTickStartsSetAndItsMarkAlwaysMatchesIt) {
  row->ChangeSocialPlayer(Friend("inv-7", "Ed Fox"), SOCIAL_FACEBOOK);
  EXPECT_EQ(row->GetPlayerInviteToken(), "inv-7");
  EXPECT_TRUE(row->IsTicked());
  row->ToggleTick();
  EXPECT_FALSE(row->IsTicked());
  EXPECT_FALSE(row->m_TickIcon->activeSelf());
  row->ToggleTick();
  EXPECT_TRUE(row->IsTicked());
  EXPECT_TRUE(row->m_TickIcon->activeSelf());
  // A mark someone else switched off is put back by the next tick change.
  row->m_TickIcon->SetActive(false);
  row->SetTicked(true);
  EXPECT_TRUE(row->m_TickIcon->activeSelf());
}

}  // namespace
