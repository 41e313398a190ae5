/*
 * Polls the social-network client each frame and shows what it finds: a status line, a pool of
 * friend rows or the app's invite page. Update asks Decide for the state, binds the rows to the
 * client's current list and only then calls Show, which reads m_Bound to decide on the button.
 * Ticks live on the rows while bound and pass through m_Unticked, keyed by invite token, whenever
 * the rows are bound anew. SendInvites acts on the last state shown and on the ticks as they stand
 * at the touch.
 */
#include "social/widgets/cInviteFriendsList.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Text.h"
#include "platform/localisation/Localisation.h"
#include "social/widgets/cInviteFriendsAvatarDisaply.h"

namespace {
std::string Translated(const std::string& term) {
  std::string text;
  return platform::Localisation::TryGetTranslation(term, text) ? text : term;
}
}  // namespace

void cInviteFriendsList::Awake() {
  // The handler captures this, so OnDestroy has to remove it; -1 means that none is registered.
  m_FailedHook = cFacebookManager::OnFBInviteListDownloadFailed.Add([this] { m_ListFailed = true; });
  Show(eShowing::NOTHING, "");
}

void cInviteFriendsList::OnDestroy() {
  if (m_FailedHook >= 0) cFacebookManager::OnFBInviteListDownloadFailed.Remove(m_FailedHook);
  m_FailedHook = -1;
}

cInviteFriendsList::eShowing cInviteFriendsList::Decide(cFacebookManager& client) {
  if (client.UseNewInviteSystem()) return eShowing::APP_INVITE_PAGE;
  if (!client.IsLoggedIn()) return eShowing::NOTHING;
  // A running download clears an earlier failure, so a retry shows as loading. A list already held
  // wins over both, as it is tested first.
  if (client.IsDownloadingInvitableFriends()) m_ListFailed = false;
  if (client.HasGotListOfInvitableFriends()) return eShowing::FRIENDS;
  return m_ListFailed ? eShowing::FAILED : eShowing::LOADING;
}

void cInviteFriendsList::Update() {
  cFacebookManager* client = Main::FacebookManager.get();
  const eShowing showing = client ? Decide(*client) : eShowing::NOTHING;
  if (showing != eShowing::FRIENDS) {
    BindRows({});
    switch (showing) {
      case eShowing::LOADING: Show(showing, m_LoadingText); break;
      case eShowing::FAILED: Show(showing, m_FailedText); break;
      case eShowing::APP_INVITE_PAGE: Show(showing, m_AppInvitePageText); break;
      default: Show(showing, ""); break;
    }
    return;
  }
  // The client's list as it stands: invited friends leave it, a new download replaces it.
  std::vector<cFacebookManager::FriendPtr> friends;
  for (int i = 0; i < client->GetNumberOfInvitableFriends(); ++i)
    if (auto invitable = client->GetInvitableFriendByIndex(i)) friends.push_back(std::move(invitable));
  // Compares the pointers in order, so a reordered list or new objects for the same friends bind
  // the rows again.
  if (friends != m_Bound) BindRows(friends);
  Show(showing, friends.empty() ? m_NoFriendsText : "");
}

void cInviteFriendsList::Show(eShowing showing, const std::string& status) {
  m_Showing = showing;
  // Runs every frame, so each object and text is touched only on a change.
  if (m_Panel && m_Panel->activeSelf() != (showing != eShowing::NOTHING)) m_Panel->SetActive(showing != eShowing::NOTHING);
  if (m_Status && m_Status->text() != status) m_Status->SetText(status);
  const bool canInvite = showing == eShowing::APP_INVITE_PAGE || (showing == eShowing::FRIENDS && !m_Bound.empty());
  if (m_InviteButton && m_InviteButton->activeSelf() != canInvite) m_InviteButton->SetActive(canInvite);
}

void cInviteFriendsList::RememberTicks() {
  for (const auto* row : m_Rows) {
    const std::string token = row->GetPlayerInviteToken();
    if (token.empty()) continue;
    if (row->IsTicked())
      m_Unticked.erase(token);
    else
      m_Unticked.insert(token);
  }
}

void cInviteFriendsList::BindRows(const std::vector<cFacebookManager::FriendPtr>& friends) {
  if (friends.empty() && m_Bound.empty()) return;
  // Must come before the rows change friends, as the ticks are read from them under their old
  // tokens.
  RememberTicks();
  while (m_Rows.size() < friends.size() && m_RowTemplate && m_RowParent) {
    cInviteFriendsAvatarDisaply* row = m_RowTemplate(*m_RowParent);
    if (!row) break;
    m_Rows.push_back(row);
  }
  // With 5 rows and 3 friends, rows 3 and 4 are reset and hidden; they stay in the pool for a
  // longer list.
  for (size_t i = 0; i < m_Rows.size(); ++i) {
    cInviteFriendsAvatarDisaply* row = m_Rows[i];
    const cFacebookManager::FriendPtr bound = i < friends.size() ? friends[i] : nullptr;
    row->ChangeSocialPlayer(bound, SOCIAL_FACEBOOK);
    if (bound) row->SetTicked(m_Unticked.count(bound->m_Id) == 0);
    row->SetVisible(bound != nullptr);
  }
  m_Bound = friends;
}

std::vector<std::string> cInviteFriendsList::TickedInviteTokens() const {
  std::vector<std::string> tokens;
  for (const auto* row : m_Rows)
    if (row->gameObject().activeSelf() && row->IsTicked() && !row->GetPlayerInviteToken().empty())
      tokens.push_back(row->GetPlayerInviteToken());
  return tokens;
}

void cInviteFriendsList::SendInvites() {
  cFacebookManager* client = Main::FacebookManager.get();
  if (!client) return;
  if (m_Showing == eShowing::APP_INVITE_PAGE) {
    client->InviteFriendsViaFBNativeInterface();
    return;
  }
  const std::vector<std::string> tokens = TickedInviteTokens();
  if (m_Showing != eShowing::FRIENDS || tokens.empty()) {
    engine::Log::Info("Invite: no friend is ticked");
    return;
  }
  client->SendAppInviteRequest(Translated(m_InviteTitleTerm), Translated(m_InviteMessageTerm), tokens, m_InviteData);
}
