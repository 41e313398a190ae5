#pragma once
// One row of the invite list: a social-network friend who does not play yet, with a
// tick that marks the friend for the next invite. Its picture follows the client's
// picture downloads (the friend's dirty flag, read each frame). Rows start ticked.
#include "social/facebook/cFacebookManager.h"
#include "social/widgets/cAvatarDisplay.h"

#include <string>

namespace engine {
class RectTransform;
}

class cInviteFriendsAvatarDisaply : public cAvatarDisplay {
public:
  using FriendPtr = cFacebookManager::FriendPtr;

  void Update() override;

  // A null friend resets the row; the row shows no social player.
  void ChangeSocialPlayer(const FriendPtr& invitableFriend, eSocialType socialType);
  using cAvatarDisplay::ChangeSocialPlayer;
  void UpdateName(eSocialType socialType) override;
  void UpdateAvatar(eSocialType socialType) override;
  bool IsPlayerValid() const override { return m_InvitableFriend != nullptr; }
  // The friend's invite token, or empty without a friend.
  std::string GetPlayerInviteToken() const;

  bool IsTicked() const { return m_IsTicked; }
  void ToggleTick();
  void SetTicked(bool ticked);
  void UpdateTickIcon();

  FriendPtr m_InvitableFriend;
  // Unused: the row's own rectangle takes the touch.
  engine::RectTransform* m_TickRect = nullptr;
  engine::GameObject* m_TickIcon = nullptr;
  bool m_IsTicked = true;
};
