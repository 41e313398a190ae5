#include "social/widgets/FriendsBoard.h"

#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "social/widgets/cAvatarDisplay.h"
#include "social/widgets/cInviteFriendsAvatarDisaply.h"
#include "social/widgets/cInviteFriendsList.h"
#include "social/widgets/cLeaderboardDisplay.h"
#include "social/widgets/cNativeSocialLoginStatusDisplay.h"
#include "ui/PageBuilder.h"
#include "ui/cButton.h"
#include "ui/cPageArt.h"

#include <nlohmann/json.hpp>

using PageBuilder::AddImage;
using PageBuilder::AddText;
using PageBuilder::AddWidget;

cAvatarDisplay* FriendsBoard::BuildRow(engine::Transform& parent, const nlohmann::json& rowArt) {
  engine::GameObject* object = AddWidget(parent, "Row");
  engine::Transform& row = object->transform();
  auto* display = object->AddComponent<cAvatarDisplay>();
  // Under the rest: the two backgrounds, one of which shows.
  display->m_FriendBackgroundVarient = &AddImage(row, "FriendBackground")->gameObject();
  display->m_MeBackgroundVarient = &AddImage(row, "MeBackground")->gameObject();
  display->m_Rank = AddText(row, "Rank");
  display->m_Avatar = AddImage(row, "Avatar");
  display->m_PlayerName = AddText(row, "Name");
  display->m_Score = AddText(row, "Score");
  // Me shows by the name the services know, "Me" until one does.
  display->m_MyName.clear();
  display->m_NameType = cAvatarDisplay::eNameType::FULL_NAME;
  cPageArt::Place(*object->GetComponent<engine::RectTransform>(), rowArt);
  cPageArt::Apply(rowArt, nlohmann::json::object(), *object, "friends row");
  return display;
}

namespace {

// A vertical scroll view under `parent` whose content stacks its children from the top.
engine::GameObject* AddScrollColumn(engine::Transform& parent) {
  engine::GameObject* scroll = AddWidget(parent, "Scroll");
  auto* view = scroll->AddComponent<engine::ScrollRect>();
  view->horizontal = false;
  view->movementType = engine::ScrollRect::MovementType::Clamped;
  engine::GameObject* content = AddWidget(scroll->transform(), "Content");
  view->content = content->GetComponent<engine::RectTransform>();
  auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
  column->childAlignment = engine::TextAnchor::UpperCenter;
  column->childControlWidth = column->childControlHeight = false;
  column->childForceExpandWidth = column->childForceExpandHeight = false;
  column->spacing = 4.0f;
  content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  return content;
}

}  // namespace

cInviteFriendsAvatarDisaply* FriendsBoard::BuildInviteRow(engine::Transform& parent, const nlohmann::json& rowArt) {
  engine::GameObject* object = AddWidget(parent, "InviteRow");
  engine::Transform& row = object->transform();
  // The whole row takes the touch that ticks or unticks the friend.
  AddImage(row, "Background", PageBuilder::eTouch::Takes);
  auto* display = object->AddComponent<cInviteFriendsAvatarDisaply>();
  engine::Image* box = AddImage(row, "Tick");
  display->m_TickRect = box->gameObject().GetComponent<engine::RectTransform>();
  display->m_TickIcon = &AddImage(box->transform(), "Mark")->gameObject();
  display->m_Avatar = AddImage(row, "Avatar");
  display->m_PlayerName = AddText(row, "Name");
  display->m_NameType = cAvatarDisplay::eNameType::FULL_NAME;
  object->AddComponent<engine::Button>()->AddListener([display] { display->ToggleTick(); });
  cPageArt::Place(*object->GetComponent<engine::RectTransform>(), rowArt);
  cPageArt::Apply(rowArt, nlohmann::json::object(), *object, "invite row");
  return display;
}

cInviteFriendsList* FriendsBoard::BuildInvites(engine::Transform& parent, const nlohmann::json& rowArt) {
  engine::GameObject* board = AddWidget(parent, "InviteBoard");
  auto* list = board->AddComponent<cInviteFriendsList>();
  engine::GameObject* panel = AddWidget(board->transform(), "Panel");
  panel->AddComponent<engine::Image>();
  // The panel takes the touches on it as a button that does nothing: the title's tap to
  // play knows the page's buttons from its start, and the rows come later.
  panel->AddComponent<engine::Button>();
  AddText(panel->transform(), "Header");
  list->m_RowParent = &AddScrollColumn(panel->transform())->transform();
  list->m_RowTemplate = [rowArt](engine::Transform& rows) { return BuildInviteRow(rows, rowArt); };
  list->m_Status = AddText(panel->transform(), "Status");
  // The button's own action is none: the list sends the invite.
  auto* invite = cButton::Create(panel->transform(), "InviteButton", cButton::eButton::FB_INVITE);
  invite->gameObject().GetComponent<engine::Button>()->AddListener([list] { list->SendInvites(); });
  list->m_InviteButton = &invite->gameObject();
  list->m_Panel = panel;
  return list;
}

cLeaderboardDisplay* FriendsBoard::Build(engine::Transform& parent, const nlohmann::json& rowArt) {
  engine::GameObject* board = AddWidget(parent, "FriendsBoard");
  board->AddComponent<engine::Image>();
  AddText(board->transform(), "Header");

  engine::GameObject* content = AddScrollColumn(board->transform());
  auto* view = content->transform().parent()->gameObject().GetComponent<engine::ScrollRect>();

  // On top of the rows while Me has not signed in to the game service.
  auto* incentive = cButton::Create(content->transform(), "GooglePlayIncentive", cButton::eButton::NATIVE_SERVICE_LOGIN);
  AddText(incentive->transform(), "Text");
  incentive->gameObject().SetActive(false);

  auto* list = board->AddComponent<cLeaderboardDisplay>();
  list->m_AddItemsToObject = content;
  list->m_ScrollRect = view;
  list->m_UseAutoLayout = true;
  list->m_InitialPoolSize = 8;
  list->m_SocialTypes = {SOCIAL_SELF, SOCIAL_FACEBOOK, SOCIAL_NATIVE};
  list->m_GameCenterLoginIncentiveDisplay = &incentive->gameObject();
  list->m_GameCenterLoginIncentivePosition = 0;
  // The Facebook client's login incentive goes beside it (m_FacebookLoginIncentiveDisplay).
  list->m_RefreshingDisplay = &AddText(board->transform(), "Refreshing")->gameObject();
  list->m_ItemTemplate = [rowArt](engine::Transform& rows) { return &BuildRow(rows, rowArt)->gameObject(); };

  cButton::Create(parent, "LeaderboardsButton", cButton::eButton::SHOW_LEADERBOARDS);
  // Signed out it signs in; signed in it opens the service's achievements.
  auto* service = cButton::Create(parent, "GooglePlayButton", cButton::eButton::VIEW_ACHIEVEMENTS);
  AddText(service->transform(), "Caption");
  auto* status = service->gameObject().AddComponent<cNativeSocialLoginStatusDisplay>();
  status->m_PlainLoginTextComponent = AddText(service->transform(), "Status");
  return list;
}
