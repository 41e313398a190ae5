/*
 * Keeps three kinds of progress side by side: the login in m_State, the account conflict in
 * m_FBConflictState and the list of invitable friends in m_InvitableFriendStatus. The inline
 * queries only compare these values, so they are cheap enough to ask each frame and report the
 * state as it was last set. Results reach other code in two ways, through the static events or
 * through a callback passed with the call. Since a request outlasts the call that starts it,
 * running picture downloads are held in a member list.
 */
#pragma once
// The game's social-network client, registered as Main::FacebookManager: it drives the
// SDK (platform::FB) for login, the account-conflict check, Graph requests (profile
// and friends into the social player registry, invitable friends with one picture at
// a time, profile pictures, likes), stories, app requests and invites, and queues the
// login rewards. Everything runs on the main thread; the SDK's answers come on later
// frames.
#include "engine/Component.h"
#include "engine/Event.h"
#include "social/cSocialPlayer.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::net {
// Declared only, because this header holds a request just through a shared_ptr, which accepts an
// incomplete type. Code that creates a request or calls into it needs the full definition.
class HttpRequest;
}
namespace platform {
struct FBResult;
}
class cFBLoginRewards;
class cFBSharing;

class cFacebookManager : public engine::Component {
public:
  // IsLoggingIn matches STATE_LOGGING_IN alone, so a manager in STATE_BUSY is not reported as
  // logging in.
  enum eFacebookState { STATE_NOT_LOGGED_IN = 0, STATE_LOGGING_IN = 100, STATE_LOGGED_IN = 200, STATE_BUSY = 300 };
  // One value holds at a time, so at most one of the four conflict queries is true. The first
  // login on a device is a case of its own: in state 3 ShouldConflictAcceptRemoteData is false,
  // and a caller that treats both kinds of acceptance alike has to ask both queries.
  enum eFacebookConflictState {
    STATE_NO_CONFLICT = 0,
    STATE_WAITING_FOR_USER_CHOICE = 1,
    STATE_ACCEPT_REMOTE_CONFLICT = 2,
    STATE_ACCEPT_REMOTE_CONFLICT_FIRST_DEVICE_LOGIN = 3,
    STATE_CANCELED_CONFLICT = 4,
  };
  // REQUESTED and DOWNLOADING both count as downloading for IsDownloadingInvitableFriends, and
  // only DOWNLOADED satisfies HasGotListOfInvitableFriends. In IDLE both queries are false, so a
  // false from one does not imply a true from the other.
  enum eInvitableFriendsStatus { IDLE = 0, REQUESTED = 1, DOWNLOADING = 2, DOWNLOADED = 3 };
  // One status serves the whole list rather than each friend, which fits fetching one picture at a
  // time. There is no finished value; a friend's picture has its place in its own m_Avatar.
  enum eInvitableFriendAvatarStatus { AVATAR_IDLE = 0, AVATAR_REQUESTED = 1, AVATAR_DOWNLOADING = 2 };
  enum class eAppRequestFilter { NONE = 0, APP_USERS_ONLY = 1, NON_APP_USERS_ONLY = 2 };

  // One friend who can be invited; `m_Id` is the invite token.
  class cFBInvitableFriends {
  public:
    std::string m_Id;
    std::string m_Name;
    std::string m_ImageUrl;
    SocialTexture m_Avatar;
    bool m_AvatarDirty = false;
    // False unless Me holds an identity of the service; else the picture, or the
    // registry's default one (false without one).
    bool GetAvatar(eSocialType socialType, SocialTexture& texture) const;
  };
  using FriendPtr = std::shared_ptr<cFBInvitableFriends>;
  using LoadPictureCallback = std::function<void(SocialTexture, const std::shared_ptr<cSocialPlayerData>&)>;
  using LoadInvitableFriendPictureCallback = std::function<void(SocialTexture, const FriendPtr&)>;
  using GraphCallback = std::function<void(const platform::FBResult&)>;

  // Despite the m_ prefix, these keys are compile-time constants of the class and not state of one
  // manager.
  static constexpr const char* m_FBFirstTimeKey = "FB_Logged_In_Before";
  static constexpr const char* m_FBLastKnownUserIDKey = "FB_Last_Known_User_ID";
  static constexpr const char* kObjectToLikeKey = "tmp_objectIDToLike";
  // A picture that yields no texture is asked for again this many times in all.
  static constexpr int kMaxPictureAttempts = 3;
  // Pictures over this many bytes are refused.
  static constexpr size_t kMaxPictureBytes = 512 * 1024;

  // Being static, the events belong to the class and not to one manager. Listeners can subscribe
  // before a manager exists, and the events live on after it is destroyed, so a listener has to
  // manage its own subscription.
  static inline engine::Event<> OnManualFBLoginCall, OnFBInitComplete, OnFBLoginSuccess, OnFBLoginCancelled,
      OnFBFirstEverLoginSuccess, OnFBLoginFailed, OnFBLogout, OnShareStorySuccess, OnShareStoryFailed,
      OnAppRequestSent, OnAppRequestCancelled, OnFBConflictOccured, OnFBConflictContinue, OnFBConflictCancel,
      OnFBInviteListDownloaded, OnFBInviteListDownloadFailed, OnFBGraphLikeSuccessful, OnFBGraphLikeCancelled,
      OnFBGraphLikeFailed;

  cFacebookManager();
  ~cFacebookManager() override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // Login.
  void CallFBInit();
  void CallFBLogin();
  void CallFBLogout();
  bool IsLoggedIn();
  bool IsLoggingIn() const { return m_State == STATE_LOGGING_IN; }
  // The reference follows m_LastResponse, so copy the text if it is still needed after a later
  // answer has replaced it.
  const std::string& GetLastResponse() const { return m_LastResponse; }
  // The result comes back in path itself, as the method returns nothing and is const. Pass a copy
  // when the original path is still needed.
  void BuildAPICall(std::string& path) const;
  std::string BuildPermissionRequestString() const;
  // Lists the permissions the reply marks granted; a declined one is not listed.
  void BuildGivenPermissionList(const std::string& response, bool clearFirst);
  void OnHideGame(bool) {}
  void DoDatabaseLogin() {}

  // The account conflict.
  void PlayerConflict_Continue();
  void PlayerConflict_Cancel();
  // Clears the state value and nothing else: no event is raised and the last known user id stays
  // as it was.
  void ResetConflictState() { m_FBConflictState = STATE_NO_CONFLICT; }
  void SetLastKnownFBUserID();
  bool IsWaitingForConflictResolution() const { return Tracked(STATE_WAITING_FOR_USER_CHOICE); }
  bool ShouldConflictAcceptRemoteData() const { return Tracked(STATE_ACCEPT_REMOTE_CONFLICT); }
  bool ShouldConflictAcceptRemoteFirstDeviceLogin() const { return Tracked(STATE_ACCEPT_REMOTE_CONFLICT_FIRST_DEVICE_LOGIN); }
  bool ConflictWasCancelled() const { return Tracked(STATE_CANCELED_CONFLICT); }

  // Graph.
  std::string ProfileAndFriendsPath() const;
  void CallGetMeAndFriends();
  void GetInvitableFriendsList(bool force, int limit);
  bool HasGotListOfInvitableFriends() const { return m_InvitableFriendStatus == DOWNLOADED; }
  bool IsDownloadingInvitableFriends() const {
    return m_InvitableFriendStatus == REQUESTED || m_InvitableFriendStatus == DOWNLOADING;
  }
  bool UseNewInviteSystem() const;
  // The login requirement depends only on which invite system is in use, so this changes together
  // with UseNewInviteSystem and not with m_State.
  bool CanInviteFriendsWithoutBeingLoggedIn() const { return UseNewInviteSystem(); }
  int GetNumberOfInvitableFriends() const;
  // An index is a position in m_InvitableFriends and may name another friend once the list
  // changes. Across frames, keep the FriendPtr or the invite id instead.
  FriendPtr GetInvitableFriendByIndex(int index) const;
  FriendPtr GetInvitableFriendByInviteID(const std::string& id) const;
  int GetInvitableFriendIndex(const std::string& id) const;
  void DeleteInvitableFriendWithID(const std::string& id);
  void GetAvatar(const FriendPtr& invitableFriend);
  void GetAvatar(const std::shared_ptr<cSocialPlayerData>& playerData);
  void LoadPictureAPI(const std::string& url, const std::shared_ptr<cSocialPlayerData>& playerData,
                      LoadPictureCallback callback);
  void LoadPictureAPI(const std::string& url, const FriendPtr& invitableFriend,
                      LoadInvitableFriendPictureCallback callback);
  void LoadPictureURL(const std::string& url, const std::shared_ptr<cSocialPlayerData>& playerData,
                      LoadPictureCallback callback);
  void CallLikeRequest(const std::string& objectId);
  void CallLikeRequest(const std::string& objectId, GraphCallback callback);
  void CallCheckIfObjectLiked(const std::string& objectId, GraphCallback callback);
  void DeleteAppRequest(const std::string& requestId);
  void CallCustomAPIRequest(const std::string& path, GraphCallback callback);
  size_t PicturesInFlight() const { return m_PictureDownloads.size(); }

  // Stories, app requests and invites.
  bool ShareStory(const std::string& storyID, const std::string& replaceSource, const std::string& replaceWith,
                  const std::string& imageKey, const std::string& toPlayerID);
  bool ShareStory(const std::string& storyID, const std::map<std::string, std::string>* replaceDict,
                  const std::string& imageKey, const std::string& toPlayerID);
  void SendAppRequest(const std::string& title, const std::string& message, const std::string& data,
                      eAppRequestFilter filter, GraphCallback callback);
  void SendAppRequest(const std::string& title, const std::string& message, const std::vector<std::string>& toPlayers,
                      const std::string& data);
  void SendAppRequest(const std::string& title, const std::string& message, const std::vector<std::string>& toPlayers,
                      const std::string& data, GraphCallback callback);
  // Takes invite tokens, the values held in cFBInvitableFriends::m_Id, where the SendAppRequest
  // overloads take players.
  void SendAppInviteRequest(const std::string& title, const std::string& message,
                            const std::vector<std::string>& toPlayerInviteTokens, const std::string& data);
  void InviteFriendsViaFBNativeInterface();

  // Login rewards.
  void ProcessLoginRewards();
  void SetFirstTimeLogin(bool firstTimeLogin) { m_FirstTimeLogin = firstTimeLogin; }
  void SetRewardCount(int count);

  bool m_IsInitialised = false;
  std::string m_LastResponse;
  eFacebookState m_State = STATE_NOT_LOGGED_IN;
  bool m_UseProfilePackageLogin = false;
  std::string m_ForceGraphVersion;
  std::vector<std::string> m_BasicPermissions{"public_profile", "user_friends"};
  int m_MaxNumFriends = 50;
  int m_AvatarWidth = 128;
  int m_AvatarHeight = 128;
  bool m_TrackUserIdsAndProcessConflicts = true;
  bool m_DownloadInvitableFriends = true;
  int m_NumInvitableFriendsToGet = 50;
  std::string m_InviteAppLink;
  std::string m_InvitePreviewImageLinkFile;
  bool m_UseRemoteDataDownloadPath = true;
  std::string m_CustomDataDownloadPath;
  // Can be shorter than m_BasicPermissions, because declined permissions are left out. Test this
  // list, not the requested one, before relying on a permission.
  std::vector<std::string> m_GivenPermissions;
  bool m_CheckLoginFromProfileInit = false;
  float m_LoginFromProfileMaxTime = 10.0f;
  float m_LoginFromProfileTimer = 0.0f;
  // Starts null, as does m_SharingStories, so code that uses either must allow for a manager that
  // has none.
  cFBLoginRewards* m_FBLoginRewards = nullptr;
  bool m_QueueGiveLoginRewards = false;
  bool m_FirstTimeLogin = false;
  cFBSharing* m_SharingStories = nullptr;
  // Ownership is shared: a caller or a pending picture callback that holds a FriendPtr keeps the
  // friend alive after it has left this list.
  std::vector<FriendPtr> m_InvitableFriends;
  eInvitableFriendsStatus m_InvitableFriendStatus = IDLE;
  eInvitableFriendAvatarStatus m_InvitableFriendsAvatarStatus = AVATAR_IDLE;
  eFacebookConflictState m_FBConflictState = STATE_NO_CONFLICT;
  bool m_HasLoggedActivation = false;

private:
  // Ties a request to the function waiting for its texture, so several downloads can run at once
  // without mixing up their answers. The shared_ptr keeps the request alive for as long as the
  // entry is listed.
  struct PictureDownload {
    std::shared_ptr<engine::net::HttpRequest> request;
    // Takes only the texture, not the player or friend it is for. That has to be bound into the
    // function by whoever starts the download, which lets one list serve both kinds of picture.
    std::function<void(SocialTexture)> done;
  };

  // With tracking switched off the answer is false whatever the state holds: in
  // STATE_WAITING_FOR_USER_CHOICE with m_TrackUserIdsAndProcessConflicts false,
  // IsWaitingForConflictResolution still returns false. New conflict queries should go through
  // here to keep that rule.
  bool Tracked(eFacebookConflictState state) const { return m_TrackUserIdsAndProcessConflicts && m_FBConflictState == state; }
  void OnInitComplete();
  void OnLoginResult(const platform::FBResult& result);
  void LoginSuccess();
  void CheckForConflict();
  void LogoutSteps();
  void OnMeAndFriends(const platform::FBResult& result);
  void OnInvitableFriends(const platform::FBResult& result);
  void OnPublishLoginResult(const platform::FBResult& result);
  void OnLikeResult(const platform::FBResult& result);
  void OnRequestResult(const platform::FBResult& result);
  void UpdateInvitableFriends();
  void UpdateQueuedLoginRewards();
  void UpdatePictureDownloads();
  void Graph(const std::string& path, int method, GraphCallback callback,
             const std::map<std::string, std::string>& form = {});
  // Downloads a picture address; `done` gets the decoded texture, or none (logged) for an
  // address that may not be fetched or a download that failed.
  void StartPictureDownload(const std::string& url, std::function<void(SocialTexture)> done);
  void FriendPictureFailed(const FriendPtr& invitableFriend, const std::string& why);

  std::vector<PictureDownload> m_PictureDownloads;
  // Keyed by id rather than by pointer, so a count against kMaxPictureAttempts does not depend on
  // which object asked for the picture.
  std::map<std::string, int> m_PictureAttempts;  // by identity or invite id
  // Set while this component lives: SDK answers that arrive after it are dropped.
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};
