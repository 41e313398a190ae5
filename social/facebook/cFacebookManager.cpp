/*
 * Drives the Facebook side of the game: login and logout, profile and friends, their pictures,
 * invites, likes and login rewards. Requests answer through callbacks, so progress is kept in
 * status fields that Update reads each frame. A login leads to CheckForConflict and then
 * CallGetMeAndFriends; that reply fills the social player registry, starts the pictures and may
 * request the invitable friends, whose own pictures follow one at a time. Logging out resets those
 * statuses and drops running downloads. Replies to requests sent through Graph are ignored once
 * the manager is gone.
 */
#include "social/facebook/cFacebookManager.h"

#include "core/Main.h"
#include "core/app/ZelApp.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture2D.h"
#include "platform/facebook/FB.h"
#include "services/cRemoteDataManager.h"
#include "social/cSocialPlayerManager.h"
#include "social/facebook/cFBLoginRewards.h"
#include "social/facebook/cFBSharing.h"
#include "social/facebook/cFacebookUtil.h"

#include <algorithm>
#include <stdexcept>

using platform::FB;
using platform::FBResult;

namespace {

// Judged by size alone: a picture whose width and height both equal kErrorPictureSize counts as an
// error picture, and the GetAvatar callbacks swap it for the registry's default.
bool IsErrorPicture(const engine::Texture2D& texture) {
  return texture.width() == engine::Texture2D::kErrorPictureSize &&
         texture.height() == engine::Texture2D::kErrorPictureSize;
}

// Only https addresses are fetched (the engine's client refuses anything else too).
bool IsFetchableAddress(const std::string& url) { return url.rfind("https://", 0) == 0 && url.size() > 8; }

}  // namespace

cFacebookManager::cFacebookManager() = default;
// Callbacks hold a weak pointer to m_Alive and lock it before they touch this object. The lock
// fails once the member is destroyed, so a late reply is dropped instead of running on a dead
// manager.
cFacebookManager::~cFacebookManager() { *m_Alive = false; }

// Offers the friend's own picture, else the registry's default. On false the caller's texture is
// left as it was, so the return value has to be tested before the texture is used.
bool cFacebookManager::cFBInvitableFriends::GetAvatar(eSocialType socialType, SocialTexture& texture) const {
  const cSocialPlayerManager* registry = Main::SocialPlayerManager.get();
  if (!registry || !registry->GetIsConnectedToSocialService(socialType)) return false;
  if (m_Avatar) {
    texture = m_Avatar;
    return true;
  }
  if (!registry->HasDefaultTexture()) return false;
  texture = registry->GetDefaultTexture();
  return true;
}

// ---------------------------------------------------------------- start-up and frames

void cFacebookManager::Awake() { Main::Register(Main::FacebookManager, this, "FacebookManager"); }

void cFacebookManager::Start() {
  if (!engine::PlayerPrefs::HasKey(m_FBFirstTimeKey)) engine::PlayerPrefs::SetInt(m_FBFirstTimeKey, 0);
  // Components assigned beforehand are kept; only empty slots are looked up on this object. Either
  // may stay null, and the methods that use them test for that.
  if (!m_FBLoginRewards) m_FBLoginRewards = gameObject().GetComponent<cFBLoginRewards>();
  if (!m_SharingStories) m_SharingStories = gameObject().GetComponent<cFBSharing>();
  if (!m_UseProfilePackageLogin) CallFBInit();
  if (UseNewInviteSystem()) m_DownloadInvitableFriends = false;
}

void cFacebookManager::Update() {
  FB::Update();
  if (m_CheckLoginFromProfileInit) {
    // Watches for a login that appears only after initialisation has finished, until the time
    // limit ends the watch. The flag is cleared before the profile calls, so one login is picked
    // up once.
    m_LoginFromProfileTimer += engine::Time::deltaTime();
    if (m_LoginFromProfileTimer >= m_LoginFromProfileMaxTime) {
      m_CheckLoginFromProfileInit = false;
    } else if (FB::IsLoggedIn()) {
      m_CheckLoginFromProfileInit = false;
      CheckForConflict();
      CallGetMeAndFriends();
    }
  }
  UpdateQueuedLoginRewards();
  if (m_DownloadInvitableFriends) UpdateInvitableFriends();
  UpdatePictureDownloads();
}

// ---------------------------------------------------------------- login

void cFacebookManager::CallFBInit() {
  if (m_IsInitialised) return;
  std::weak_ptr<bool> alive = m_Alive;
  FB::Init([this, alive] {
    if (alive.lock()) OnInitComplete();
  });
}

void cFacebookManager::OnInitComplete() {
  m_IsInitialised = true;
  // Tested separately from m_IsInitialised, so the activation is logged at most once by this
  // manager however often initialisation completes.
  if (!m_HasLoggedActivation) {
    FB::ActivateApp();
    m_HasLoggedActivation = true;
  }
  if (FB::IsLoggedIn()) {
    // A login kept from an earlier run: it may be another account than the one last
    // accepted here, so it is checked like a new one.
    CheckForConflict();
    CallGetMeAndFriends();
    ProcessLoginRewards();
  } else {
    m_LoginFromProfileTimer = 0.0f;
    m_CheckLoginFromProfileInit = true;
  }
  OnFBInitComplete();
}

// FB is the authority and m_State follows it, so this query also writes. The comparisons rely on
// the order of the state values: not logged in below logging in, and logging in below logged in.
bool cFacebookManager::IsLoggedIn() {
  const bool loggedIn = FB::IsLoggedIn();
  if (loggedIn && m_State < STATE_LOGGED_IN) m_State = STATE_LOGGED_IN;
  if (!loggedIn && m_State >= STATE_LOGGING_IN) m_State = STATE_NOT_LOGGED_IN;
  return loggedIn;
}

void cFacebookManager::CallFBLogin() {
  OnManualFBLoginCall();
  // Set before the request goes out, so a result delivered inside the call isn't overwritten
  // afterwards.
  m_State = STATE_LOGGING_IN;
  // This login's own result fetches the profile; the poll would fetch it a second time.
  m_CheckLoginFromProfileInit = false;
  std::weak_ptr<bool> alive = m_Alive;
  FB::LogInWithReadPermissions(m_BasicPermissions, [this, alive](const FBResult& result) {
    if (alive.lock()) OnLoginResult(result);
  });
}

// An error is tested first and wins over a cancel. A result with neither mark that still leaves FB
// logged out is treated as cancelled, so LoginSuccess runs only with a live login.
void cFacebookManager::OnLoginResult(const FBResult& result) {
  if (!result.Error.empty()) {
    m_LastResponse = "Error Response:\n" + result.Error;
    m_State = STATE_NOT_LOGGED_IN;
    OnFBLoginFailed();
    return;
  }
  if (!FB::IsLoggedIn() || result.Cancelled) {
    m_LastResponse = "Login cancelled by Player";
    m_State = STATE_NOT_LOGGED_IN;
    OnFBLoginCancelled();
    return;
  }
  std::string path = "/me/permissions";
  BuildAPICall(path);
  // The list of grants is filled when this reply arrives, which may be after LoginSuccess below
  // has finished. Code run by OnFBLoginSuccess can't count on m_GivenPermissions being up to date.
  Graph(path, static_cast<int>(FB::HttpMethod::GET), [this](const FBResult& reply) {
    if (!reply.Error.empty()) cFacebookUtil::LogError("Permissions request failed: " + reply.Error);
    BuildGivenPermissionList(reply.RawResult, true);
  });
  LoginSuccess();
}

void cFacebookManager::LoginSuccess() {
  m_LastResponse = "Login was successful!";
  m_State = STATE_LOGGED_IN;
  CheckForConflict();
  // Back to idle, so that the profile reply can request a new invitable list for this account. The
  // conflict check above sets a state and may raise its callback, but it doesn't hold back the
  // fetch that follows.
  m_InvitableFriendStatus = IDLE;
  m_InvitableFriendsAvatarStatus = AVATAR_IDLE;
  CallGetMeAndFriends();
  // The stored flag outlives the run, so the first-ever callback fires for the first successful
  // login kept in these preferences and not for later ones. It is set before the callback runs.
  if (engine::PlayerPrefs::GetInt(m_FBFirstTimeKey) == 0) {
    engine::PlayerPrefs::SetInt(m_FBFirstTimeKey, 1);
    OnFBFirstEverLoginSuccess();
  }
  engine::PlayerPrefs::Save();
  OnFBLoginSuccess();
}

// Compares the current user id with the last one accepted on this device. With "111" stored, a
// login as "222" waits for the player's choice and leaves "111" in place until
// PlayerConflict_Continue; a login as "111" is no conflict, nor is an empty stored id. With no
// stored key at all, the current id is accepted and saved at once.
void cFacebookManager::CheckForConflict() {
  if (!m_TrackUserIdsAndProcessConflicts) {
    m_FBConflictState = STATE_NO_CONFLICT;
  } else if (engine::PlayerPrefs::HasKey(m_FBLastKnownUserIDKey)) {
    const std::string known = engine::PlayerPrefs::GetString(m_FBLastKnownUserIDKey);
    if (!known.empty() && known != FB::UserId()) {
      m_FBConflictState = STATE_WAITING_FOR_USER_CHOICE;
      OnFBConflictOccured();
    } else {
      m_FBConflictState = STATE_NO_CONFLICT;
    }
  } else {
    m_FBConflictState = STATE_ACCEPT_REMOTE_CONFLICT_FIRST_DEVICE_LOGIN;
    SetLastKnownFBUserID();
  }
}

void cFacebookManager::SetLastKnownFBUserID() {
  engine::PlayerPrefs::SetString(m_FBLastKnownUserIDKey, FB::UserId());
  engine::PlayerPrefs::Save();
}

// The new id is saved before the callback, but the state changes after it, so code run by
// OnFBConflictContinue still sees STATE_WAITING_FOR_USER_CHOICE. PlayerConflict_Cancel sets its
// state before its callback.
void cFacebookManager::PlayerConflict_Continue() {
  SetLastKnownFBUserID();
  OnFBConflictContinue();
  m_FBConflictState = STATE_ACCEPT_REMOTE_CONFLICT;
}

void cFacebookManager::PlayerConflict_Cancel() {
  // Logging out comes first; the stored id isn't touched, so the account accepted earlier remains
  // the one that later logins are compared with.
  CallFBLogout();
  m_FBConflictState = STATE_CANCELED_CONFLICT;
  OnFBConflictCancel();
}

void cFacebookManager::CallFBLogout() {
  if (m_UseProfilePackageLogin) {
    // The social-profile package owns the login; there is none in this game.
    engine::Log::Info("Facebook logout is left to the social-profile package");
    return;
  }
  FB::LogOut();
  // The clean-up depends on what FB reports after the call, not on the call having been made:
  // while FB still says logged in, the players and statuses stay.
  if (!FB::IsLoggedIn()) LogoutSteps();
}

void cFacebookManager::LogoutSteps() {
  m_State = STATE_NOT_LOGGED_IN;
  if (cSocialPlayerManager* registry = Main::SocialPlayerManager.get())
    registry->RemoveAllSocialPlayersWithService(SOCIAL_FACEBOOK);
  // With the status idle, the list-based count answers 0 although m_InvitableFriends itself isn't
  // emptied here. The avatar status must be reset too, because the downloads cleared below won't
  // run their callbacks to move it on.
  m_InvitableFriendStatus = IDLE;
  m_InvitableFriendsAvatarStatus = AVATAR_IDLE;
  // Pictures still arriving belong to identities that have left.
  m_PictureDownloads.clear();
  OnFBLogout();
}

// Puts the forced version in front: with "vX" set, "/me/likes" becomes "/vX/me/likes". The path
// must therefore begin with a slash, and it must pass through here once only or the version would
// appear twice. An empty setting leaves it unchanged.
void cFacebookManager::BuildAPICall(std::string& path) const {
  if (!m_ForceGraphVersion.empty()) path = "/" + m_ForceGraphVersion + path;
}

// The comma goes in front of each name but the first: "a" and "b" give "a,b", and an empty list
// gives an empty string.
std::string cFacebookManager::BuildPermissionRequestString() const {
  std::string joined;
  for (const auto& permission : m_BasicPermissions) joined += (joined.empty() ? "" : ",") + permission;
  return joined;
}

// With clearFirst the list ends up holding just this reply's grants. Without it they are appended,
// and a name already present is then listed twice.
void cFacebookManager::BuildGivenPermissionList(const std::string& response, bool clearFirst) {
  if (clearFirst) m_GivenPermissions.clear();
  for (auto& permission : cFacebookUtil::DeserializeGrantedPermissions(response))
    m_GivenPermissions.push_back(std::move(permission));
}

// ---------------------------------------------------------------- Graph

void cFacebookManager::Graph(const std::string& path, int method, GraphCallback callback,
                             const std::map<std::string, std::string>& form) {
  // The liveness test sits here, so callbacks passed to Graph may capture this without a test of
  // their own. Calls that go straight to FB have to bring their own. A null callback is allowed
  // and means the reply is ignored.
  std::weak_ptr<bool> alive = m_Alive;
  FB::API(path, static_cast<FB::HttpMethod>(method),
          [alive, callback = std::move(callback)](const FBResult& result) {
            if (alive.lock() && callback) callback(result);
          },
          form);
}

// Asks for the profile and the friends in one request, so a single reply serves both parsers in
// OnMeAndFriends. With m_MaxNumFriends at 50 the friends part begins "friends.limit(50)".
std::string cFacebookManager::ProfileAndFriendsPath() const {
  std::string path = "/me?fields=id,first_name,last_name,picture,friends.limit(" + std::to_string(m_MaxNumFriends) +
                     ").fields(id,first_name,last_name,picture,installed)";
  BuildAPICall(path);
  return path;
}

void cFacebookManager::CallGetMeAndFriends() {
  if (!FB::IsLoggedIn()) return;
  Graph(ProfileAndFriendsPath(), static_cast<int>(FB::HttpMethod::GET),
        [this](const FBResult& result) { OnMeAndFriends(result); });
}

void cFacebookManager::OnMeAndFriends(const FBResult& result) {
  cFacebookUtil::Log("APICallback");
  if (!result.Error.empty()) {
    cFacebookUtil::LogError("Facebook profile and friends request failed: " + result.Error);
    return;
  }
  cSocialPlayerManager* registry = Main::SocialPlayerManager.get();
  if (!registry) return;
  try {
    // The player's own profile goes in before the friends. If it can't be understood the whole
    // reply is abandoned, whereas a bad friend entry further down is logged and costs only itself.
    registry->AddSocialPlayer(SOCIAL_FACEBOOK, cFacebookUtil::DeserializeJSONProfile(result.RawResult), true);
  } catch (const std::invalid_argument& e) {
    cFacebookUtil::LogError(std::string("Facebook profile reply not understood: ") + e.what());
    return;
  }
  const auto friends = cFacebookUtil::DeserializeJSONFriends(result.RawResult);
  for (int i = 0; i < static_cast<int>(friends.size()); ++i) {
    const auto entry = cFacebookUtil::GetFriendAtIndex(friends, i);
    if (!entry) continue;
    try {
      registry->AddSocialPlayer(SOCIAL_FACEBOOK, *entry, false);
    } catch (const std::invalid_argument& e) {
      cFacebookUtil::LogError("Error parsing element number " + std::to_string(i) + ": " + e.what());
    }
  }
  registry->RefreshAllAvatarsForSocialService(SOCIAL_FACEBOOK, false);
  // Me and the friends who play show their own pictures, one download each.
  for (const auto& player : std::vector<SocialPlayerPtr>{registry->GetMe()})
    if (player && player->IsConnectedToSocialService(SOCIAL_FACEBOOK))
      GetAvatar(player->GetPlayerDataForID(player->GetId(SOCIAL_FACEBOOK)));
  for (int i = 0; i < registry->GetNumberOfSocialPlayers(); ++i) {
    const auto player = registry->GetPlayerAtIndex(i);
    // Me is skipped because its picture was requested just above; without this test it would be
    // downloaded twice.
    if (!player || player == registry->GetMe() || !player->IsConnectedToSocialService(SOCIAL_FACEBOOK)) continue;
    GetAvatar(player->GetPlayerDataForID(player->GetId(SOCIAL_FACEBOOK)));
  }
  // Only marks the wish: UpdateInvitableFriends sees REQUESTED on a later pass through Update and
  // sends the request. A limit of 0 or below asks for nothing.
  if (m_DownloadInvitableFriends && m_NumInvitableFriendsToGet > 0) m_InvitableFriendStatus = REQUESTED;
}

void cFacebookManager::GetInvitableFriendsList(bool force, int limit) {
  // Without force, a request goes out only from REQUESTED, and the status moves to DOWNLOADING
  // before sending, so calls repeated every frame don't send it again.
  if (m_InvitableFriendStatus != REQUESTED && !force) return;
  m_InvitableFriends.clear();
  m_InvitableFriendStatus = DOWNLOADING;
  m_InvitableFriendsAvatarStatus = AVATAR_IDLE;
  // The counters are keyed by id and shared with the players' pictures, so those start again from
  // zero as well.
  m_PictureAttempts.clear();
  std::string path = "/me?fields=invitable_friends.limit(" + std::to_string(limit) + ")";
  BuildAPICall(path);
  Graph(path, static_cast<int>(FB::HttpMethod::GET), [this](const FBResult& result) { OnInvitableFriends(result); });
}

void cFacebookManager::OnInvitableFriends(const FBResult& result) {
  if (!result.Error.empty()) {
    cFacebookUtil::LogError("Facebook invitable friends request failed: " + result.Error);
    // Idle and not REQUESTED, so a failed download isn't repeated every frame; it takes a new
    // profile reply or a forced call to try again.
    m_InvitableFriendStatus = IDLE;
    OnFBInviteListDownloadFailed();
    return;
  }
  const auto list = cFacebookUtil::DeserializeJSONFriends(result.RawResult);
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    const auto entry = cFacebookUtil::GetInvitableFriendAtIndex(list, i);
    if (!entry) {
      cFacebookUtil::Log("Error parsing element number " + std::to_string(i));
      continue;
    }
    auto invitable = std::make_shared<cFBInvitableFriends>();
    invitable->m_Id = entry->at("id");
    invitable->m_Name = entry->at("name");
    invitable->m_ImageUrl = entry->at("image_url");
    m_InvitableFriends.push_back(std::move(invitable));
  }
  // Set before the callback, so code run by OnFBInviteListDownloaded already gets the real count
  // from GetNumberOfInvitableFriends.
  m_InvitableFriendStatus = DOWNLOADED;
  OnFBInviteListDownloaded();
  m_InvitableFriendsAvatarStatus = AVATAR_REQUESTED;
}

void cFacebookManager::UpdateInvitableFriends() {
  if (m_InvitableFriendStatus == REQUESTED) GetInvitableFriendsList(false, m_NumInvitableFriendsToGet);
  // Works as a chain of one picture at a time: REQUESTED picks a friend, DOWNLOADING blocks
  // further picks, and the picture's callback returns to REQUESTED for the next one. When no
  // friend qualifies the chain ends in AVATAR_IDLE.
  if (m_InvitableFriendsAvatarStatus != AVATAR_REQUESTED) return;
  // The first friend still without a picture, skipping those given up on.
  const auto next = std::find_if(m_InvitableFriends.begin(), m_InvitableFriends.end(), [this](const FriendPtr& f) {
    return !f->m_Avatar && m_PictureAttempts[f->m_Id] < kMaxPictureAttempts;
  });
  if (next == m_InvitableFriends.end()) {
    m_InvitableFriendsAvatarStatus = AVATAR_IDLE;
    return;
  }
  // Must be set before GetAvatar. An address that isn't https fails inside the call and sets the
  // status back to REQUESTED; setting DOWNLOADING afterwards would overwrite that and stop the
  // chain.
  m_InvitableFriendsAvatarStatus = AVATAR_DOWNLOADING;
  GetAvatar(*next);
}

bool cFacebookManager::UseNewInviteSystem() const {
  ZelApp* app = Main::ZelApp.get();
  return app && app->IsFacebookAppInstalled(false);
}

int cFacebookManager::GetNumberOfInvitableFriends() const {
  // This 1 isn't a list size, since the new system uses the native dialogue in place of a list. A
  // caller that goes on to GetInvitableFriendByIndex(0) must be ready for null.
  if (UseNewInviteSystem()) return 1;
  return m_InvitableFriendStatus == DOWNLOADED ? static_cast<int>(m_InvitableFriends.size()) : 0;
}

cFacebookManager::FriendPtr cFacebookManager::GetInvitableFriendByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(m_InvitableFriends.size())) return nullptr;
  return m_InvitableFriends[static_cast<size_t>(index)];
}

cFacebookManager::FriendPtr cFacebookManager::GetInvitableFriendByInviteID(const std::string& id) const {
  const int index = GetInvitableFriendIndex(id);
  return index < 0 ? nullptr : m_InvitableFriends[static_cast<size_t>(index)];
}

// A linear search in which the first of several equal ids wins; -1 means not found. The index
// holds only until the list is next changed.
int cFacebookManager::GetInvitableFriendIndex(const std::string& id) const {
  for (size_t i = 0; i < m_InvitableFriends.size(); ++i)
    if (m_InvitableFriends[i]->m_Id == id) return static_cast<int>(i);
  return -1;
}

void cFacebookManager::DeleteInvitableFriendWithID(const std::string& id) {
  const int index = GetInvitableFriendIndex(id);
  // An unknown id is ignored. Removal shifts the later friends down by one index, while a
  // FriendPtr held elsewhere stays valid because ownership is shared.
  if (index >= 0) m_InvitableFriends.erase(m_InvitableFriends.begin() + index);
}

// ---------------------------------------------------------------- pictures

void cFacebookManager::FriendPictureFailed(const FriendPtr& invitableFriend, const std::string& why) {
  cFacebookUtil::LogError("Invitable friend picture failed: " + why);
  // Counted against the friend, and the next one is fetched: one bad picture holds none.
  if (invitableFriend) ++m_PictureAttempts[invitableFriend->m_Id];
  m_InvitableFriendsAvatarStatus = AVATAR_REQUESTED;
}

void cFacebookManager::GetAvatar(const FriendPtr& invitableFriend) {
  if (!invitableFriend) return;
  LoadPictureAPI(invitableFriend->m_ImageUrl, invitableFriend,
                 [this](SocialTexture texture, const FriendPtr& f) {
                   cFacebookUtil::Log("GetInvitableFriendAvatarCallback");
                   if (!texture) {
                     FriendPictureFailed(f, "no picture from " + f->m_ImageUrl);
                     return;
                   }
                   const cSocialPlayerManager* registry = Main::SocialPlayerManager.get();
                   f->m_Avatar = texture;
                   f->m_AvatarDirty = true;
                   if (IsErrorPicture(*texture)) {
                     // The registry's default takes the place of an error picture, which also
                     // gives the friend a picture and so keeps the search in
                     // UpdateInvitableFriends from choosing it again.
                     f->m_Avatar = registry ? registry->GetDefaultTexture() : nullptr;
                     // Without a default picture the friend stays without one: not again.
                     if (!f->m_Avatar) ++m_PictureAttempts[f->m_Id];
                   }
                   m_InvitableFriendsAvatarStatus = AVATAR_REQUESTED;
                 });
}

void cFacebookManager::GetAvatar(const std::shared_ptr<cSocialPlayerData>& playerData) {
  if (!playerData) return;
  const std::string path = cFacebookUtil::GetPictureURL(playerData->ID(), m_AvatarWidth, m_AvatarHeight);
  LoadPictureAPI(path, playerData, [this](SocialTexture texture, const std::shared_ptr<cSocialPlayerData>& data) {
    cFacebookUtil::Log("GetAvatarCallback");
    if (!texture) {
      // Counts failed downloads and starts over from the Graph request while the count is below
      // the limit. With a limit of 3, the first and second failures retry and the third gives up.
      // Errors in the Graph step itself are only logged by LoadPictureAPI and never get here.
      if (++m_PictureAttempts[data->ID()] < kMaxPictureAttempts)
        GetAvatar(data);
      else
        cFacebookUtil::LogError("Facebook picture of " + data->ID() + " given up");
      return;
    }
    const cSocialPlayerManager* registry = Main::SocialPlayerManager.get();
    // Without a registry there is no default to fall back on, and the error picture itself is set.
    data->SetAvatar(IsErrorPicture(*texture) && registry ? registry->GetDefaultTexture() : texture);
  });
}

void cFacebookManager::LoadPictureAPI(const std::string& url, const std::shared_ptr<cSocialPlayerData>& playerData,
                                      LoadPictureCallback callback) {
  // Takes two steps: the Graph reply doesn't carry the picture but names its address, and the
  // download then starts from that address. The player data is captured by shared pointer, so it
  // lives until the reply has been handled.
  Graph(url, static_cast<int>(FB::HttpMethod::GET), [this, playerData, callback](const FBResult& result) {
    if (!result.Error.empty()) {
      cFacebookUtil::LogError("Facebook picture request failed: " + result.Error);
      return;
    }
    const auto address = cFacebookUtil::DeserializePictureURLString(result.RawResult);
    if (!address) {
      cFacebookUtil::LogError("Facebook picture reply names no picture");
      return;
    }
    LoadPictureURL(*address, playerData, callback);
  });
}

void cFacebookManager::LoadPictureAPI(const std::string& url, const FriendPtr& invitableFriend,
                                      LoadInvitableFriendPictureCallback callback) {
  // Refused through FriendPictureFailed rather than by a plain return, because the friend must be
  // counted and the status released for the next one.
  if (!IsFetchableAddress(url)) {
    FriendPictureFailed(invitableFriend, "not an https address: " + url);
    return;
  }
  // This reply is used only for its error; the picture itself is then downloaded from the same
  // address.
  Graph(url, static_cast<int>(FB::HttpMethod::GET), [this, url, invitableFriend, callback](const FBResult& result) {
    if (!result.Error.empty()) {
      FriendPictureFailed(invitableFriend, result.Error);
      return;
    }
    StartPictureDownload(url, [invitableFriend, callback](SocialTexture texture) { callback(texture, invitableFriend); });
  });
}

void cFacebookManager::LoadPictureURL(const std::string& url, const std::shared_ptr<cSocialPlayerData>& playerData,
                                      LoadPictureCallback callback) {
  StartPictureDownload(url, [playerData, callback](SocialTexture texture) { callback(texture, playerData); });
}

// A null texture passed to done means failure. A refused address or a missing client is reported
// inside this call, so callers must have their state ready beforehand; otherwise
// UpdatePictureDownloads reports in a later frame. After a logout, done may not run at all.
void cFacebookManager::StartPictureDownload(const std::string& url, std::function<void(SocialTexture)> done) {
  engine::net::HttpClient* client = engine::net::HttpClient::Current();
  if (!IsFetchableAddress(url) || !client) {
    cFacebookUtil::LogError(client ? "Facebook picture address is not https: " + url : "Facebook picture: no network");
    done(nullptr);
    return;
  }
  m_PictureDownloads.push_back({client->Get(url), std::move(done)});
}

void cFacebookManager::UpdatePictureDownloads() {
  // Callbacks may start new downloads: take the finished ones out first.
  std::vector<PictureDownload> finished;
  for (auto it = m_PictureDownloads.begin(); it != m_PictureDownloads.end();) {
    if (it->request->isDone()) {
      finished.push_back(std::move(*it));
      it = m_PictureDownloads.erase(it);
    } else {
      ++it;
    }
  }
  // Walks the local list only, so a callback that retries and adds to m_PictureDownloads can't
  // invalidate this loop. Its new download is looked at on the next pass.
  for (auto& download : finished) {
    const auto& response = download.request->response();
    if (!response.ok()) {
      cFacebookUtil::LogError("Facebook picture download failed: " + response.error);
      download.done(nullptr);
    } else if (response.body.size() > kMaxPictureBytes) {
      cFacebookUtil::LogError("Facebook picture over " + std::to_string(kMaxPictureBytes) + " bytes refused");
      download.done(nullptr);
    } else {
      // The 1 by 1 size is just a start for LoadImage. Whether the bytes made a usable picture
      // isn't tested here but in the callbacks, through IsErrorPicture.
      auto texture = std::make_shared<engine::Texture2D>(1, 1);
      const auto* bytes = reinterpret_cast<const uint8_t*>(response.body.data());
      texture->LoadImage({bytes, response.body.size()});
      download.done(std::move(texture));
    }
  }
}

// ---------------------------------------------------------------- likes and free requests

void cFacebookManager::CallLikeRequest(const std::string& objectId) {
  CallLikeRequest(objectId, [this](const FBResult& result) { OnLikeResult(result); });
}

void cFacebookManager::CallLikeRequest(const std::string& objectId, GraphCallback callback) {
  // Drops an id left behind by an earlier attempt that ended before its like was sent, so it can't
  // be picked up by this one.
  if (engine::PlayerPrefs::HasKey(kObjectToLikeKey)) engine::PlayerPrefs::DeleteKey(kObjectToLikeKey);
  // A like needs publish_actions. Without it the id is parked in PlayerPrefs while the permission
  // dialogue runs, and OnPublishLoginResult reads it back and calls again; by then the grant is in
  // the list, so that call goes on to the POST.
  if (std::find(m_GivenPermissions.begin(), m_GivenPermissions.end(), "publish_actions") == m_GivenPermissions.end()) {
    engine::PlayerPrefs::SetString(kObjectToLikeKey, objectId);
    std::weak_ptr<bool> alive = m_Alive;
    FB::LogInWithPublishPermissions({"publish_actions"}, [this, alive](const FBResult& result) {
      if (alive.lock()) OnPublishLoginResult(result);
    });
    return;
  }
  if (objectId.empty()) return;
  std::string path = "/me/og.likes";
  BuildAPICall(path);
  Graph(path, static_cast<int>(FB::HttpMethod::POST), std::move(callback), {{"object", objectId}});
}

void cFacebookManager::OnPublishLoginResult(const FBResult& result) {
  if (!result.Error.empty()) {
    cFacebookUtil::Log("Write Permissions Request Error: " + result.Error);
    return;
  }
  if (!FB::IsLoggedIn() || result.Cancelled) {
    cFacebookUtil::Log("Write Permissions Error: Not logged in");
    return;
  }
  std::string path = "/me/permissions";
  BuildAPICall(path);
  // A successful login doesn't prove that the permission was granted, as the player can decline it
  // and still be logged in. The grants are therefore fetched anew and searched before the like is
  // tried again.
  Graph(path, static_cast<int>(FB::HttpMethod::GET), [this](const FBResult& reply) {
    BuildGivenPermissionList(reply.RawResult, true);
    const std::string objectId = engine::PlayerPrefs::GetString(kObjectToLikeKey);
    // Asked for once: a permission declined again does not open the dialogue again.
    if (std::find(m_GivenPermissions.begin(), m_GivenPermissions.end(), "publish_actions") == m_GivenPermissions.end()) {
      engine::PlayerPrefs::DeleteKey(kObjectToLikeKey);
      cFacebookUtil::Log("Write Permissions Error: publish_actions was not granted");
      OnFBGraphLikeFailed();
      return;
    }
    CallLikeRequest(objectId);
  });
}

void cFacebookManager::OnLikeResult(const FBResult& result) {
  // An error counts before a cancel, so exactly one of the three callbacks follows each result.
  if (!result.Error.empty())
    OnFBGraphLikeFailed();
  else if (!result.Cancelled)
    OnFBGraphLikeSuccessful();
  else
    OnFBGraphLikeCancelled();
}

void cFacebookManager::CallCheckIfObjectLiked(const std::string& objectId, GraphCallback callback) {
  std::string path = "/me/likes/" + objectId;
  BuildAPICall(path);
  Graph(path, static_cast<int>(FB::HttpMethod::GET), std::move(callback));
}

void cFacebookManager::DeleteAppRequest(const std::string& requestId) {
  std::string path = "/" + requestId;
  BuildAPICall(path);
  // The null callback makes this fire and forget: a failed deletion isn't reported to the caller.
  Graph(path, static_cast<int>(FB::HttpMethod::DELETE), nullptr);
}

void cFacebookManager::CallCustomAPIRequest(const std::string& path, GraphCallback callback) {
  // Works on a copy because BuildAPICall changes its argument. The caller's path must start with a
  // slash and carry no version of its own when one is forced.
  std::string built = path;
  BuildAPICall(built);
  Graph(built, static_cast<int>(FB::HttpMethod::GET), std::move(callback));
}

// ---------------------------------------------------------------- stories, requests, invites

bool cFacebookManager::ShareStory(const std::string& storyID, const std::string& replaceSource,
                                  const std::string& replaceWith, const std::string& imageKey,
                                  const std::string& toPlayerID) {
  // The result tells whether a sharing component took the call, not whether anything was shared:
  // an unknown story ID still gives true. The real outcome arrives through the OnShareStory
  // callbacks.
  if (!m_SharingStories) return false;
  m_SharingStories->ShareStory(storyID, replaceSource, replaceWith, imageKey, toPlayerID);
  return true;
}

bool cFacebookManager::ShareStory(const std::string& storyID, const std::map<std::string, std::string>* replaceDict,
                                  const std::string& imageKey, const std::string& toPlayerID) {
  if (!m_SharingStories) return false;
  m_SharingStories->ShareStory(storyID, replaceDict, imageKey, toPlayerID);
  return true;
}

void cFacebookManager::OnRequestResult(const FBResult& result) {
  // A cancelled dialogue sent nothing.
  if (result.Error.empty() && !result.Cancelled)
    OnAppRequestSent();
  else
    OnAppRequestCancelled();
}

void cFacebookManager::SendAppRequest(const std::string& title, const std::string& message, const std::string& data,
                                      eAppRequestFilter filter, GraphCallback callback) {
  // When logged out, a login is started instead and the request is dropped, not queued. The
  // callback isn't run either, so the caller has to send again after the login.
  if (!IsLoggedIn()) {
    CallFBLogin();
    return;
  }
  std::vector<std::string> filters;
  switch (filter) {
    case eAppRequestFilter::NON_APP_USERS_ONLY: filters = {"app_non_users"}; break;
    case eAppRequestFilter::APP_USERS_ONLY: filters = {"app_users"}; break;
    case eAppRequestFilter::NONE: break;
    default: return;
  }
  std::weak_ptr<bool> alive = m_Alive;
  // Only this default handler tests for a live manager. A callback supplied by the caller goes to
  // FB as it is and must look after the lifetime of what it captures.
  if (!callback)
    callback = [this, alive](const FBResult& result) {
      if (alive.lock()) OnRequestResult(result);
    };
  FB::AppRequest(message, {}, filters, {}, 0, data, title, std::move(callback));
}

void cFacebookManager::SendAppRequest(const std::string& title, const std::string& message,
                                      const std::vector<std::string>& toPlayers, const std::string& data) {
  SendAppRequest(title, message, toPlayers, data, nullptr);
}

void cFacebookManager::SendAppRequest(const std::string& title, const std::string& message,
                                      const std::vector<std::string>& toPlayers, const std::string& data,
                                      GraphCallback callback) {
  if (!IsLoggedIn()) {
    CallFBLogin();
    return;
  }
  std::weak_ptr<bool> alive = m_Alive;
  if (!callback)
    callback = [this, alive](const FBResult& result) {
      if (alive.lock()) OnRequestResult(result);
    };
  FB::AppRequest(message, toPlayers, {}, {}, 1000, data, title, std::move(callback));
}

void cFacebookManager::SendAppInviteRequest(const std::string& title, const std::string& message,
                                            const std::vector<std::string>& toPlayerInviteTokens,
                                            const std::string& data) {
  if (!IsLoggedIn()) {
    CallFBLogin();
    return;
  }
  // This call bypasses Graph, so the handler tests for a live manager itself before it touches the
  // list. The tokens are captured by copy, because the caller's vector may be gone when the reply
  // comes; they are matched against the friends' m_Id.
  std::weak_ptr<bool> alive = m_Alive;
  FB::AppRequest(message, toPlayerInviteTokens, {}, {}, 1000, data, title,
                 [this, alive, toPlayerInviteTokens](const FBResult& result) {
                   if (!alive.lock()) return;
                   // Only friends the invite reached leave the list.
                   if (result.Error.empty() && !result.Cancelled)
                     for (const auto& token : toPlayerInviteTokens) DeleteInvitableFriendWithID(token);
                   OnRequestResult(result);
                 });
}

void cFacebookManager::InviteFriendsViaFBNativeInterface() {
  if (m_InviteAppLink.empty() || m_InvitePreviewImageLinkFile.empty()) {
    cFacebookUtil::LogError("Trying to present the Invite System without specifying the applink and / or the preview image");
    return;
  }
  const cRemoteDataManager* remote = Main::RemoteDataManager.get();
  // Folder and file name are joined as they stand, so the folder has to end with its separator.
  const std::string folder =
      m_UseRemoteDataDownloadPath ? (remote ? remote->GetComponentPathFBStories() : "") : m_CustomDataDownloadPath;
  FB::AppInvite(m_InviteAppLink, folder + m_InvitePreviewImageLinkFile, nullptr);
}

// ---------------------------------------------------------------- login rewards

void cFacebookManager::ProcessLoginRewards() {
  if (!m_FBLoginRewards) return;
  // Only queues the rewards; UpdateQueuedLoginRewards does the asking. Passing false for the first
  // login doesn't rule out consumables, since cFBLoginRewards turns it to true for a version not
  // yet awarded.
  m_QueueGiveLoginRewards = true;
  m_FirstTimeLogin = false;
}

void cFacebookManager::SetRewardCount(int count) {
  if (m_FBLoginRewards) m_FBLoginRewards->SetRewardCount(count);
}

void cFacebookManager::UpdateQueuedLoginRewards() {
  if (!m_QueueGiveLoginRewards) return;
  // A logout before the rewards are processed empties the queue, and ProcessLoginRewards has to be
  // called to fill it again.
  if (!IsLoggedIn()) {
    m_QueueGiveLoginRewards = false;
    return;
  }
  if (!m_FBLoginRewards) return;
  // Runs each frame while queued, but asks only from the idle status. One pass makes the request,
  // the passes during the delay do nothing, and the first one that finds the rewards processed
  // ends the queue.
  if (m_FBLoginRewards->ShouldRequestRewards()) m_FBLoginRewards->GiveReward(m_FirstTimeLogin);
  if (m_FBLoginRewards->HaveRewardsBeenProcessed()) m_QueueGiveLoginRewards = false;
}
