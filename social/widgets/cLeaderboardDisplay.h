#pragma once
// A scrolling list of social players, one pooled row (cAvatarDisplay) per player who
// holds one of the list's services. A refresh request waits for the next look of its
// queue and while the game service is loading scores; the refresh sorts the friends
// list, fills and lays out the rows, shows a login incentive per service Me has not
// joined and scrolls to Me's row. The pool only grows.
#include "engine/Component.h"
#include "engine/Event.h"
#include "social/cSocialPlayer.h"
#include "social/widgets/cAvatarDisplay.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

class cLeaderboardDisplay : public engine::Component, public cLeaderboardDisplayTypes {
public:
  // Makes one row under the parent; the row carries its cAvatarDisplay.
  using ItemTemplate = std::function<engine::GameObject*(engine::Transform& parent)>;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  virtual void RequestRefresh(bool force);
  virtual void RefreshLeaderboard();
  virtual void PopulateLeaderboard(int numDisplayItemsNeeded);
  virtual void PositionLeaderboardItems();
  virtual void ScrollToPosition(int numDisplayItemsNeeded, int leaderboardItemPosition);

  engine::GameObject& GetItemParent();
  void AddNewAvatarItem();
  void ResetLeaderboardItems();
  void ShowRefreshDisplay(bool show);
  void ShowFacebookLoginIncentive(bool show);
  void ShowGameCenterLoginIncentive(bool show);
  void SetRectTransform();
  void ScrollToMyPosition(int numDisplayItemsNeeded) { ScrollToPosition(numDisplayItemsNeeded, m_MyPosition); }
  void AfterRefresh();
  int GetNumberOfActiveChildren();
  const std::vector<eSocialType>& GetSocialTypes() const { return m_SocialTypes; }
  void SetHistoryIndex(int historyIndex) { m_HistoryIndex = historyIndex; }
  bool IsScrollBox() const { return true; }
  void SetScrollRect();

  eLeaderboardScrollType m_ScrollType = eLeaderboardScrollType::SCROLL_VERTICAL;
  bool m_RefreshOnEnable = true;
  bool m_UpdateFromDatabaseOnRefresh = true;
  std::vector<std::pair<engine::GameObject*, cAvatarDisplay*>> m_LeaderboardItems;
  engine::GameObject* m_AddItemsToObject = nullptr;
  engine::Transform* m_AddItemsToObjectTransform = nullptr;
  engine::RectTransform* m_RectTransform = nullptr;
  engine::ScrollRect* m_ScrollRect = nullptr;
  ItemTemplate m_ItemTemplate;
  bool m_UseAutoLayout = false;
  float m_ItemHeight = 100.0f;
  float m_ItemWidth = 100.0f;
  float m_FirstItemPos = 0.0f;
  int32_t m_InitialPoolSize = 20;
  eLeaderboardDisplayType m_DisplayType = eLeaderboardDisplayType::ALL_TIME_HIGHSCORES;
  std::string m_LeaderboardName = "Main";
  int32_t m_HistoryIndex = 0;
  std::vector<eSocialType> m_SocialTypes;
  int m_NumActiveItems = 0;
  bool m_ScrollToMyPosition = true;
  float m_ScrollTime = 1.0f;
  float m_ScrollTimer = 0.0f;
  bool m_IsScrolling = false;
  float m_NormalisedScrollPos = 0.0f;
  engine::GameObject* m_RefreshingDisplay = nullptr;
  bool m_RefreshQueued = false;
  float m_TimeBetweenInitialRefreshRequests = 1.5f;
  float m_InitalRefreshRequestTimer = 0.0f;
  engine::GameObject* m_FacebookLoginIncentiveDisplay = nullptr;
  int m_FacebookLoginIncentivePosition = 1;
  engine::GameObject* m_GameCenterLoginIncentiveDisplay = nullptr;
  int m_GameCenterLoginIncentivePosition = 1;
  int m_RefreshCount = 0;
  bool m_FBLoggedIn = false;
  engine::Event<> m_BeforeEnable;
  engine::Event<> m_AfterRefresh;
  int m_MyPosition = 0;

protected:
  // Asks the agent for fresh scores of the shown leaderboard when it knows one.
  void RequestScoresFromAgent(bool clearGlobalList);
  // Grows the pool to at least `count` rows.
  void EnsurePoolSize(int count);

private:
  void StepRefreshQueue(float dt);
  void StepScroll(float dt);
  void ShowLoginIncentive(engine::GameObject* incentive, int position, eSocialType socialType, bool show);
};

// The game service's global leaderboard: the registry's global list, with Me after it
// when Me is not on it. Alone, Me shows with the highscore of another leaderboard.
class cLeaderboardDisplay_GlobalNative : public cLeaderboardDisplay {
public:
  void RequestRefresh(bool force) override;
  void RefreshLeaderboard() override;
  void PopulateLeaderboard(int numDisplayItemsNeeded) override;

  bool m_bNeedToAddMeAtEnd = false;
  std::string m_GetMyHighscoreFromLeaderboardName = "Main";
};
