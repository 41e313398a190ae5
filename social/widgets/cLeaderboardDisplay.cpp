/*
 * Shows the registry's social players as ranked rows taken from a pool that grows as needed. A
 * refresh is a request first: RequestRefresh empties the rows and sets a flag, Update counts the
 * wait, and once no listed service is still refreshing, RefreshLeaderboard sorts, fills, places
 * and, if asked, scrolls. PopulateLeaderboard sets the active count that the layout uses, so it
 * runs before it. cLeaderboardDisplay_GlobalNative uses the same queue but takes its rows from the
 * game service's global list.
 */
#include "social/widgets/cLeaderboardDisplay.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "social/cNativeSocial.h"
#include "social/cSocialPlayerManager.h"

#include <algorithm>
#include <cmath>

using eEqualResult = cSocialPlayerManagerTypes::eEqualResult;

// ---------------------------------------------------------------- life

void cLeaderboardDisplay::Awake() {
  if (m_SocialTypes.empty())
    engine::Log::Warning("Leaderboard " + name() + " must have a list of social types to use");
  GetItemParent();
  for (int i = 0; i < m_InitialPoolSize; ++i) AddNewAvatarItem();
}

void cLeaderboardDisplay::OnEnable() {
  // Counts from zero on each enable, so AfterRefresh fires m_AfterRefresh for the first refresh
  // after it and for no later one.
  m_RefreshCount = 0;
  if (!m_ScrollRect) SetScrollRect();
  ResetLeaderboardItems();
  ShowRefreshDisplay(true);
  ShowFacebookLoginIncentive(false);
  ShowGameCenterLoginIncentive(false);
  m_BeforeEnable();
  if (m_RefreshOnEnable) RequestRefresh(true);
  m_FBLoggedIn = false;
}

void cLeaderboardDisplay::OnDisable() {
  m_RefreshCount = 0;
  m_RefreshQueued = false;
}

void cLeaderboardDisplay::Update() {
  // Scaled time: neither the queue nor the scroll moves while the game stands still.
  const float dt = engine::Time::deltaTime();
  StepRefreshQueue(dt);
  StepScroll(dt);
}

// ---------------------------------------------------------------- the pool

engine::GameObject& cLeaderboardDisplay::GetItemParent() {
  // Also caches the transform that PositionLeaderboardItems walks, so a change of
  // m_AddItemsToObject takes effect on the next call.
  engine::GameObject& parent = m_AddItemsToObject ? *m_AddItemsToObject : gameObject();
  m_AddItemsToObjectTransform = &parent.transform();
  return parent;
}

void cLeaderboardDisplay::AddNewAvatarItem() {
  if (!m_ItemTemplate) {
    engine::Log::Info("Item Template is null. You must have an avatar item template");
    return;
  }
  engine::Transform& parent = GetItemParent().transform();
  engine::GameObject* item = m_ItemTemplate(parent);
  if (!item) return;
  item->SetName("leaderboard_item_" + std::to_string(m_LeaderboardItems.size()));
  item->transform().SetParent(&parent, false);
  item->transform().SetLocalScale(glm::vec3(1.0f));
  item->transform().SetLocalPosition(glm::vec3(0.0f));
  if (auto* rect = item->GetComponent<engine::RectTransform>()) rect->anchoredPosition = glm::vec2(0.0f);
  // Only an object with a cAvatarDisplay joins the pool; EnsurePoolSize goes by the pool's size to
  // see whether a row was made.
  if (auto* row = item->GetComponent<cAvatarDisplay>()) {
    m_LeaderboardItems.emplace_back(item, row);
    row->SetVisible(false);
  }
}

// Only grows: from 8 rows a need of 12 adds 4, while a need of 3 leaves all 8 and the surplus
// stays hidden.
void cLeaderboardDisplay::EnsurePoolSize(int count) {
  while (static_cast<int>(m_LeaderboardItems.size()) < count) {
    const size_t before = m_LeaderboardItems.size();
    AddNewAvatarItem();
    // A template that makes no row would never fill the pool.
    if (m_LeaderboardItems.size() == before) return;
  }
}

void cLeaderboardDisplay::ResetLeaderboardItems() {
  for (auto& [object, row] : m_LeaderboardItems) {
    row->ResetToDefault();
    row->SetVisible(false);
  }
}

void cLeaderboardDisplay::ShowRefreshDisplay(bool show) {
  if (m_RefreshingDisplay) m_RefreshingDisplay->SetActive(show);
}

void cLeaderboardDisplay::SetRectTransform() {
  engine::GameObject& parent = GetItemParent();
  m_RectTransform = parent.GetComponent<engine::RectTransform>();
  if (!m_RectTransform) engine::Log::Error("Can not find Rect Transform on " + parent.name());
}

void cLeaderboardDisplay::SetScrollRect() { m_ScrollRect = GetComponentInChildren<engine::ScrollRect>(); }

// Counts every active child of the parent, so an incentive placed among the rows counts too. It
// looks at each child's own flag, not at whether its parents are active.
int cLeaderboardDisplay::GetNumberOfActiveChildren() {
  const engine::Transform& parent = GetItemParent().transform();
  int n = 0;
  for (int i = 0; i < parent.childCount(); ++i) n += parent.GetChild(i)->gameObject().activeSelf() ? 1 : 0;
  return n;
}

// ---------------------------------------------------------------- refresh

void cLeaderboardDisplay::RequestRefresh(bool force) {
  ResetLeaderboardItems();
  ShowFacebookLoginIncentive(false);
  ShowGameCenterLoginIncentive(false);
  ShowRefreshDisplay(true);
  // Fills the timer, so the next StepRefreshQueue passes the wait. Without force the timer keeps
  // what it had gathered, and only the rest is waited for.
  if (force) m_InitalRefreshRequestTimer = m_TimeBetweenInitialRefreshRequests;
  m_RefreshQueued = true;
  if (m_UpdateFromDatabaseOnRefresh) RequestScoresFromAgent(false);
}

void cLeaderboardDisplay::RequestScoresFromAgent(bool clearGlobalList) {
  NativeSocialAgent& agent = cNativeSocial::Agent();
  cNativeSocialLeaderboard* definition =
      agent.GetLeaderboardWithName(m_LeaderboardName, false, cNativeSocialLeaderboard::eLeaderboardPlayerScope::COLLECTION_GLOBAL);
  // Without a definition nothing happens, and the global list is not cleared either.
  if (!definition) return;
  if (clearGlobalList) {
    if (auto* registry = Main::SocialPlayerManager.get()) registry->ClearGlobalNativePlayers();
    definition->ForceAllowRefresh();
  }
  agent.GetLeaderboardScores(*definition);
}

void cLeaderboardDisplay::StepRefreshQueue(float dt) {
  if (!m_RefreshQueued) return;
  m_InitalRefreshRequestTimer += dt;
  if (m_InitalRefreshRequestTimer < m_TimeBetweenInitialRefreshRequests) return;
  // Restarted before the services are checked, so a busy one costs a full wait: with a wait of 2
  // seconds, a list held back at 2 is tried again at 4.
  m_InitalRefreshRequestTimer = 0.0f;
  if (const cSocialPlayerManager* registry = Main::SocialPlayerManager.get())
    for (eSocialType type : m_SocialTypes)
      if (registry->WaitingForServiceRefresh(type)) return;  // looked at again after another wait
  ShowRefreshDisplay(false);
  RefreshLeaderboard();
  m_RefreshQueued = false;
}

void cLeaderboardDisplay::RefreshLeaderboard() {
  cSocialPlayerManager* registry = Main::SocialPlayerManager.get();
  if (!registry) {
    ResetLeaderboardItems();
    return;
  }
  // Sorting comes first because PopulateLeaderboard reads the players by index and takes their
  // place as the rank.
  if (m_DisplayType != eLeaderboardDisplayType::ALL_TIME_HIGHSCORES)
    registry->SortListByScore(m_LeaderboardName, m_HistoryIndex, eEqualResult::ME_FIRST);
  else
    registry->SortListByAllTimeHighScore(m_LeaderboardName, eEqualResult::ME_FIRST);
  const int n = registry->GetNumberOfSocialPlayersForSocialService(m_SocialTypes);
  EnsurePoolSize(n);
  ResetLeaderboardItems();
  PopulateLeaderboard(n);
  PositionLeaderboardItems();
  ShowFacebookLoginIncentive(true);
  ShowGameCenterLoginIncentive(true);
  AfterRefresh();
  if (m_ScrollToMyPosition) ScrollToPosition(n, m_MyPosition);
}

void cLeaderboardDisplay::PopulateLeaderboard(int numDisplayItemsNeeded) {
  m_NumActiveItems = 0;
  const cSocialPlayerManager* registry = Main::SocialPlayerManager.get();
  if (!registry || m_SocialTypes.empty()) return;
  for (int i = 0; i < static_cast<int>(m_LeaderboardItems.size()) && i < numDisplayItemsNeeded; ++i) {
    SocialPlayerPtr player = registry->GetPlayerAtIndexForSocialService(i, m_SocialTypes);
    eSocialType service = m_SocialTypes.front();
    if (player) {
      // Picks the first listed service the player is connected to, SOCIAL_SELF aside. With {SELF,
      // FACEBOOK, NATIVE}, a player on both services gets FACEBOOK, one on the game service alone
      // gets NATIVE, and one on neither falls back to the front entry, SELF.
      const auto held = std::find_if(m_SocialTypes.begin(), m_SocialTypes.end(), [&player](eSocialType t) {
        return t != SOCIAL_SELF && player->IsConnectedToSocialService(t);
      });
      if (held != m_SocialTypes.end()) service = *held;
    }
    cAvatarDisplay* row = m_LeaderboardItems[static_cast<size_t>(i)].second;
    row->SetVisible(true);
    // Index 0 is rank 1, and equal scores still get different ranks. A null player leaves a
    // visible, emptied row that counts as active.
    row->ChangeSocialPlayer(player, service, i + 1, m_DisplayType, m_LeaderboardName, m_HistoryIndex);
    ++m_NumActiveItems;
    if (player && player == registry->GetMe()) m_MyPosition = i;
  }
}

void cLeaderboardDisplay::AfterRefresh() {
  if (m_RefreshCount++ == 0) m_AfterRefresh();
}

// ---------------------------------------------------------------- layout

void cLeaderboardDisplay::PositionLeaderboardItems() {
  if (m_UseAutoLayout) return;
  if (!m_AddItemsToObjectTransform) GetItemParent();
  if (!m_RectTransform) SetRectTransform();
  if (!m_RectTransform) return;
  engine::Transform& parent = *m_AddItemsToObjectTransform;
  const float active = static_cast<float>(m_NumActiveItems);
  float y0 = 0.0f;
  switch (m_ScrollType) {
    case eLeaderboardScrollType::SCROLL_HORIZONTAL:
      m_RectTransform->sizeDelta.x = m_FirstItemPos + m_ItemWidth * active;
      break;
    case eLeaderboardScrollType::SCROLL_VERTICAL:
      // With a height of 50, a first position of 10 and 6 active rows, the content is 6 * 50 + 2 *
      // 10 = 320 high.
      m_RectTransform->sizeDelta.y = m_ItemHeight * active + 2.0f * m_FirstItemPos;
      // Anchors that meet in y take half a row off the start: 10 - 50 / 2 = -15, which puts the
      // third child at -15 - 2 * 50 = -115. Anchors stretched from 0 to 1 take nothing off, so the
      // first child is at 10.
      y0 = m_FirstItemPos -
           (1.0f - std::abs(m_RectTransform->anchorMax.y - m_RectTransform->anchorMin.y)) * m_ItemHeight / 2.0f;
      break;
    default: return;
  }
  for (int k = 0; k < parent.childCount(); ++k) {
    engine::Transform& child = *parent.GetChild(k);
    const glm::vec2 at = m_ScrollType == eLeaderboardScrollType::SCROLL_HORIZONTAL
                             ? glm::vec2(static_cast<float>(k) * m_ItemWidth, 0.0f)
                             : glm::vec2(0.0f, y0 - static_cast<float>(k) * m_ItemHeight);
    child.SetLocalPosition(glm::vec3(at, 0.0f));
    if (auto* rect = child.gameObject().GetComponent<engine::RectTransform>()) rect->anchoredPosition = at;
    child.SetLocalScale(glm::vec3(1.0f));
  }
}

// ---------------------------------------------------------------- incentives

void cLeaderboardDisplay::ShowFacebookLoginIncentive(bool show) {
  ShowLoginIncentive(m_FacebookLoginIncentiveDisplay, m_FacebookLoginIncentivePosition, SOCIAL_FACEBOOK, show);
}

void cLeaderboardDisplay::ShowGameCenterLoginIncentive(bool show) {
  ShowLoginIncentive(m_GameCenterLoginIncentiveDisplay, m_GameCenterLoginIncentivePosition, SOCIAL_NATIVE, show);
}

void cLeaderboardDisplay::ShowLoginIncentive(engine::GameObject* incentive, int position, eSocialType socialType,
                                             bool show) {
  if (!incentive) return;
  if (!show) {
    incentive->SetActive(false);
    return;
  }
  const cSocialPlayerManager* registry = Main::SocialPlayerManager.get();
  // Leaves the object as it is, so hiding it relies on an earlier call with show false, as in
  // OnEnable. Without a registry or Me the incentive is shown.
  if (registry && registry->GetMe() && registry->GetMe()->IsConnectedToSocialService(socialType)) return;
  incentive->SetActive(true);
  engine::Transform& self = incentive->transform();
  if (position == 0) {
    self.SetAsFirstSibling();
    return;
  }
  const engine::Transform& parent = GetItemParent().transform();
  // Puts the incentive behind the position-th active child: with position 2 and children active,
  // hidden, active ahead of it, the second active one is index 2 and the incentive goes to index
  // 3. With fewer active children it goes last.
  int seen = 0;
  for (int i = 0; i < parent.childCount(); ++i) {
    const engine::Transform* child = parent.GetChild(i);
    if (!child->gameObject().activeSelf()) continue;
    if (++seen == position) {
      self.SetSiblingIndex(i + 1);
      return;
    }
  }
  self.SetAsLastSibling();
}

// ---------------------------------------------------------------- scrolling

void cLeaderboardDisplay::ScrollToPosition(int numDisplayItemsNeeded, int leaderboardItemPosition) {
  const int n = numDisplayItemsNeeded, p = leaderboardItemPosition;
  // The last place is set to 1, since p / n never gets there: of 10 rows, p = 9 gives 1, p = 4
  // gives 0.4 and p = 0 gives 0. This test comes first, so a single row also gives 1.
  if (n == p + 1) m_NormalisedScrollPos = 1.0f;
  else if (n <= 0 || p <= 0) m_NormalisedScrollPos = 0.0f;
  else m_NormalisedScrollPos = static_cast<float>(p) / static_cast<float>(n);
  m_IsScrolling = true;
  m_ScrollTimer = 0.0f;
}

void cLeaderboardDisplay::StepScroll(float dt) {
  if (!m_IsScrolling || !m_ScrollToMyPosition) return;
  // The cap keeps the blend at 1 or below. Each scroll starts from 0: a target of 0.4 over 2
  // seconds is at 0.2 after 1 second, which is a vertical position of 0.8.
  m_ScrollTimer = std::min(m_ScrollTimer + dt, m_ScrollTime);
  // No scroll time: straight to the target.
  const float blend = m_ScrollTime > 0.0f ? m_ScrollTimer / m_ScrollTime : 1.0f;
  const float at = m_NormalisedScrollPos * blend;
  if (m_ScrollRect) {
    if (m_ScrollType == eLeaderboardScrollType::SCROLL_HORIZONTAL) m_ScrollRect->SetHorizontalNormalizedPosition(at);
    // Rows stack down from the top, where the view's vertical position is 1: Me's
    // place counts down from there.
    else if (m_ScrollType == eLeaderboardScrollType::SCROLL_VERTICAL) m_ScrollRect->SetVerticalNormalizedPosition(1.0f - at);
  }
  if (m_ScrollTimer >= m_ScrollTime) m_IsScrolling = false;
}

// ---------------------------------------------------------------- the global list

void cLeaderboardDisplay_GlobalNative::RequestRefresh(bool force) {
  ResetLeaderboardItems();
  ShowRefreshDisplay(true);
  if (force) m_InitalRefreshRequestTimer = m_TimeBetweenInitialRefreshRequests;
  m_RefreshQueued = true;
  // Asked on each request, whatever m_UpdateFromDatabaseOnRefresh says, and with the registry's
  // global players cleared first.
  RequestScoresFromAgent(true);
}

void cLeaderboardDisplay_GlobalNative::RefreshLeaderboard() {
  const cSocialPlayerManager* registry = Main::SocialPlayerManager.get();
  if (!registry) {
    ResetLeaderboardItems();
    return;
  }
  // At least one row, so an empty global list still shows Me. No sort is made here: the rows
  // follow the registry's own order.
  const int n = std::max(1, registry->GetNumberOfGlobalNativeSocialPlayers(m_bNeedToAddMeAtEnd));
  EnsurePoolSize(n);
  ResetLeaderboardItems();
  PopulateLeaderboard(n);
  PositionLeaderboardItems();
  ShowGameCenterLoginIncentive(true);
  AfterRefresh();
}

void cLeaderboardDisplay_GlobalNative::PopulateLeaderboard(int numDisplayItemsNeeded) {
  m_NumActiveItems = 0;
  const cSocialPlayerManager* registry = Main::SocialPlayerManager.get();
  if (!registry) return;
  const SocialPlayerPtr& me = registry->GetMe();
  for (int i = 0; i < static_cast<int>(m_LeaderboardItems.size()) && i < numDisplayItemsNeeded; ++i) {
    cAvatarDisplay* row = m_LeaderboardItems[static_cast<size_t>(i)].second;
    if (numDisplayItemsNeeded == 1) {
      // Me alone, with the highscore of the named leaderboard.
      row->SetVisible(true);
      row->ChangeSocialPlayer(me, SOCIAL_SELF, 1, m_DisplayType, m_GetMyHighscoreFromLeaderboardName, 0);
      continue;
    }
    SocialPlayerPtr player = registry->GetPlayerAtIndexForGlobalNativeService(i);
    // The row was hidden by the reset in RefreshLeaderboard and stays so; later players keep the
    // row of their own index.
    if (!player) continue;
    int rank = player->GetRank(m_LeaderboardName, 0);
    // Me's score is written into this leaderboard before the row reads it below, so that the row
    // can show the highscore of the other leaderboard. Me's rank comes from the registry and
    // replaces the one read from the player.
    if (player == me) {
      if (!m_GetMyHighscoreFromLeaderboardName.empty())
        player->SetScoreFromExternalSource(player->GetHighscore(m_GetMyHighscoreFromLeaderboardName), m_LeaderboardName, 0,
                                           -1, -1, true, false);
      rank = registry->GetMyGlobalRank();
    }
    row->SetVisible(true);
    row->ChangeSocialPlayer(player, SOCIAL_NATIVE, rank, m_DisplayType, m_LeaderboardName, 0);
    ++m_NumActiveItems;
  }
}
