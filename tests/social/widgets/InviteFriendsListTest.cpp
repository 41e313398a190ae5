// The invite list against the client and the graph service: hidden while logged out,
// loading, then one ticked row per invitable friend; INVITE sends one invite to the
// ticked friends, and a friend the player unticked stays unticked when the list
// changes; a list that cannot be loaded says so.
#include "social/facebook/FacebookFixture.h"

#include "core/app/ZelApp.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "platform/localisation/Localisation.h"
#include "social/widgets/FriendsBoard.h"
#include "social/widgets/cInviteFriendsAvatarDisaply.h"
#include "social/widgets/cInviteFriendsList.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using Showing = cInviteFriendsList::eShowing;

class InviteList : public FacebookFixture {
protected:
  void MakeList() {
    engine::Engine::BuildScope scope;
    board = engine::GameObject::Create("Board");
    list = FriendsBoard::BuildInvites(board->transform(), nlohmann::json::object());
  }
  void SetUp() override {
    FacebookFixture::SetUp();
    platform::Localisation::LoadLanguage("localisation/English.json");  // the invite's texts
  }
  void TearDown() override {
    if (board) engine::Destroy(board);
    platform::Localisation::ClearTranslations();
    FacebookFixture::TearDown();
  }
  // The names of the shown rows, each with "+" when ticked.
  std::vector<std::string> ShownRows() const {
    std::vector<std::string> shown;
    for (const auto* row : list->Rows())
      if (row->gameObject().activeSelf()) shown.push_back(row->m_PlayerName->text() + (row->IsTicked() ? "+" : ""));
    return shown;
  }
  nlohmann::json OpenedRequest() const {
    nlohmann::json found;
    for (const auto& line : trace)
      if (line.value("call", "") == "AppRequest" && line.value("event", "") == "open") found = line;
    return found;
  }
  engine::GameObject* board = nullptr;
  cInviteFriendsList* list = nullptr;
};

TEST_F(InviteList, ShowsTheInvitableFriendsOnceLoggedInAndInvitesTheTickedOnes) {
  MakeList();
  MakeClient();
  Frames(2);
  EXPECT_EQ(list->Showing(), Showing::NOTHING);
  EXPECT_FALSE(list->m_Panel->activeSelf());

  client->CallFBLogin();
  Frame();
  ASSERT_TRUE(platform::FB::AnswerDialogue(Granted("1001", "tok-ann")));
  Frame();
  EXPECT_EQ(list->Showing(), Showing::LOADING);
  EXPECT_EQ(list->m_Status->text(), "LOADING...");
  EXPECT_FALSE(list->m_InviteButton->activeSelf());
  ASSERT_TRUE(UntilGraphRests());
  Frame();
  EXPECT_EQ(list->Showing(), Showing::FRIENDS);
  EXPECT_EQ(list->m_Status->text(), "");
  EXPECT_THAT(ShownRows(), ElementsAre("Di Eve+", "Ed Fox+", "Flo Gee+"));
  EXPECT_TRUE(list->m_InviteButton->activeSelf());

  // Ed is unticked by a touch on his row; INVITE asks for the other two.
  list->Rows()[1]->gameObject().GetComponent<engine::Button>()->Click();
  list->m_InviteButton->GetComponent<engine::Button>()->Click();
  const auto opened = OpenedRequest();
  EXPECT_EQ(opened["to_count"], 2);
  EXPECT_EQ(opened["title"], "Touchdown Runner");
  EXPECT_EQ(opened["message"], "Race me to the end zone in Touchdown Runner!");
  EXPECT_THAT(list->TickedInviteTokens(), ElementsAre("inv-a", "inv-c"));
  ASSERT_TRUE(platform::FB::AnswerDialogue({}));
  Frame();
  EXPECT_THAT(ShownRows(), ElementsAre("Ed Fox")) << "the invited friends left; Ed keeps his tick off";
  EXPECT_TRUE(list->m_InviteButton->activeSelf());
  // With nobody ticked INVITE opens nothing.
  list->SendInvites();
  EXPECT_FALSE(platform::FB::OpenDialogue());

  client->CallFBLogout();
  Frame();
  EXPECT_EQ(list->Showing(), Showing::NOTHING);
  EXPECT_TRUE(ShownRows().empty());
}

TEST_F(InviteList, ACancelledInviteKeepsEveryRowAndAFailedListSaysSo) {
  MakeList();
  LogIn();
  Frame();
  list->SendInvites();
  EXPECT_EQ(OpenedRequest()["to_count"], 3);
  ASSERT_TRUE(platform::FB::AnswerDialogue(Outcome(Answer::Outcome::Cancelled)));
  Frame();
  EXPECT_THAT(ShownRows(), ElementsAre("Di Eve+", "Ed Fox+", "Flo Gee+"));

  service->SetFault("/me", "500");
  client->GetInvitableFriendsList(true, client->m_NumInvitableFriendsToGet);
  Frame();
  EXPECT_EQ(list->Showing(), Showing::LOADING);
  ASSERT_TRUE(FramesUntil([this] { return list->Showing() == Showing::FAILED; }));
  EXPECT_EQ(list->m_Status->text(), "FRIENDS COULD NOT BE LOADED");
  EXPECT_TRUE(ShownRows().empty());
  EXPECT_FALSE(list->m_InviteButton->activeSelf());
  // Asked again once the service answers, the rows come back.
  service->SetFault("/me", "");
  client->GetInvitableFriendsList(true, client->m_NumInvitableFriendsToGet);
  ASSERT_TRUE(FramesUntil([this] { return list->Showing() == Showing::FRIENDS; }));
  EXPECT_EQ(ShownRows().size(), 3u);
}

// Where the network's own app is installed, the list is one entry for the app's invite
// page, shown logged out too, and INVITE opens that page.
TEST_F(InviteList, WhereTheAppIsInstalledInviteOpensTheAppsOwnPage) {
  engine::GameObject* shell = nullptr;
  {
    engine::Engine::BuildScope scope;
    shell = engine::GameObject::Create("ZelApp");
    auto* app = shell->AddComponent<ZelApp>();
    app->m_HasCheckedForFacebookAppInstalled = true;
    app->m_FacebookAppInstalled = true;
  }
  MakeList();
  MakeClient().m_InviteAppLink = "https://fb.me/game";
  client->m_InvitePreviewImageLinkFile = "invite.jpg";
  client->m_UseRemoteDataDownloadPath = false;
  client->m_CustomDataDownloadPath = "https://cdn.example.com/img/";
  Frames(2);
  EXPECT_FALSE(client->m_DownloadInvitableFriends);
  EXPECT_EQ(client->GetNumberOfInvitableFriends(), 1) << "before any list, and logged out";
  EXPECT_EQ(list->Showing(), Showing::APP_INVITE_PAGE);
  EXPECT_EQ(list->m_Status->text(), "INVITE FRIENDS FROM THE FACEBOOK APP");
  ASSERT_TRUE(list->m_InviteButton->activeSelf());
  list->m_InviteButton->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(platform::FB::OpenDialogue(), platform::FB::Dialogue::AppInvite);
  nlohmann::json opened;
  for (const auto& line : trace)
    if (line.value("call", "") == "AppInvite" && line.value("event", "") == "open") opened = line;
  EXPECT_EQ(opened["app_link"], "https://fb.me/game");
  EXPECT_EQ(opened["preview"], "https://cdn.example.com/img/invite.jpg");
  engine::Destroy(shell);
}

}  // namespace
