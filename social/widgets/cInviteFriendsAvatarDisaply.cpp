/*
 * Binds a pooled row to an invitable friend instead of a social player, reusing the base row's
 * labels, picture and reset. ChangeSocialPlayer fills it once; Update then fetches the picture
 * again when the friend is marked dirty. The tick is kept apart from the friend: binding or
 * resetting leaves it, and the list sets it afterwards.
 */
#include "social/widgets/cInviteFriendsAvatarDisaply.h"

#include "engine/GameObject.h"
#include "engine/render/Text.h"

void cInviteFriendsAvatarDisaply::Update() {
  if (m_InvitableFriend && m_InvitableFriend->m_AvatarDirty) {
    UpdateAvatar(SOCIAL_FACEBOOK);
    m_InvitableFriend->m_AvatarDirty = false;
  }
}

void cInviteFriendsAvatarDisaply::ChangeSocialPlayer(const FriendPtr& invitableFriend, eSocialType socialType) {
  // Cleared so that the base's score and rank writers, which test it, do nothing on this row.
  m_SocialPlayer = nullptr;
  m_InvitableFriend = invitableFriend;
  if (!m_InvitableFriend) {
    ResetToDefault();
    return;
  }
  ChangeSocialType(socialType);
  UpdateAvatar(socialType);
  UpdateName(socialType);
}

void cInviteFriendsAvatarDisaply::UpdateName(eSocialType) {
  if (m_InvitableFriend && m_PlayerName) {
    const std::string& name = m_InvitableFriend->m_Name;
    const size_t first = name.find(' ');
    const size_t last = name.rfind(' ');
    // "Ann Marie Lee" has spaces at 3 and 9: the first name is "Ann" and the last "Lee". A name
    // without a space is shown whole.
    switch (m_NameType) {
      case eNameType::FIRST_NAME: m_PlayerName->SetText(first == std::string::npos ? name : name.substr(0, first)); break;
      case eNameType::LAST_NAME: m_PlayerName->SetText(last == std::string::npos ? name : name.substr(last + 1)); break;
      default: m_PlayerName->SetText(name); break;
    }
  }
  // Unlike a player row, the name stays in the styled label.
  if (m_AlternateFontText && m_PlayerName) m_AlternateFontText->SetText("");
}

void cInviteFriendsAvatarDisaply::UpdateAvatar(eSocialType socialType) {
  if (m_InvitableFriend && m_Avatar && m_InvitableFriend->GetAvatar(socialType, m_Texture)) ShowTexture();
}

std::string cInviteFriendsAvatarDisaply::GetPlayerInviteToken() const {
  return IsPlayerValid() ? m_InvitableFriend->m_Id : std::string();
}

void cInviteFriendsAvatarDisaply::ToggleTick() {
  m_IsTicked = !m_IsTicked;
  UpdateTickIcon();
}

void cInviteFriendsAvatarDisaply::SetTicked(bool ticked) {
  m_IsTicked = ticked;
  UpdateTickIcon();
}

void cInviteFriendsAvatarDisaply::UpdateTickIcon() {
  if (m_TickIcon && m_TickIcon->activeSelf() != m_IsTicked) m_TickIcon->SetActive(m_IsTicked);
}
