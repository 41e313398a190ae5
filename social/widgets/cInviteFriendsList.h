#pragma once
// The invite list of the friends board: the social-network client's invitable friends,
// one ticked row each, and an INVITE button that sends one invite to every ticked
// friend. It shows while the player is logged in to the network; where the network's
// own app is installed it stands for the app's invite page instead (one entry, no
// login needed). Rows are pooled and bound afresh whenever the client's list changes;
// a friend the player unticked stays unticked.
#include "engine/Component.h"
#include "social/facebook/cFacebookManager.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class cInviteFriendsAvatarDisaply;

class cInviteFriendsList : public engine::Component {
public:
  enum class eShowing { NOTHING, LOADING, FAILED, FRIENDS, APP_INVITE_PAGE };

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // The INVITE button: the ticked friends' invite, or the app's invite page.
  void SendInvites();
  // The invite tokens of the ticked rows, in row order.
  std::vector<std::string> TickedInviteTokens() const;
  eShowing Showing() const { return m_Showing; }
  const std::vector<cInviteFriendsAvatarDisaply*>& Rows() const { return m_Rows; }

  // Everything the list shows; hidden while it shows nothing.
  engine::GameObject* m_Panel = nullptr;
  engine::Transform* m_RowParent = nullptr;
  std::function<cInviteFriendsAvatarDisaply*(engine::Transform&)> m_RowTemplate;
  engine::Text* m_Status = nullptr;
  engine::GameObject* m_InviteButton = nullptr;
  std::string m_LoadingText = "LOADING...";
  std::string m_FailedText = "FRIENDS COULD NOT BE LOADED";
  std::string m_NoFriendsText = "ALL YOUR FRIENDS PLAY ALREADY";
  std::string m_AppInvitePageText = "INVITE FRIENDS FROM THE FACEBOOK APP";
  // Localisation terms of the invite's title and message.
  std::string m_InviteTitleTerm = "Social/InviteTitle";
  std::string m_InviteMessageTerm = "Social/InviteMessage";
  std::string m_InviteData = "invite";

private:
  eShowing Decide(cFacebookManager& client);
  void Show(eShowing showing, const std::string& status);
  void BindRows(const std::vector<cFacebookManager::FriendPtr>& friends);
  void RememberTicks();

  eShowing m_Showing = eShowing::NOTHING;
  bool m_ListFailed = false;
  int m_FailedHook = -1;
  std::vector<cInviteFriendsAvatarDisaply*> m_Rows;
  std::vector<cFacebookManager::FriendPtr> m_Bound;
  // By invite token: only unticked friends are remembered.
  std::set<std::string> m_Unticked;
};
