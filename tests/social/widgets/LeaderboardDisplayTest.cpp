// The leaderboard list: its refresh queue and the wait for the game service, the rows
// it fills from the registry, the login incentives among them, the pool, the manual
// layout, the scroll to Me's row, and the game service's global list.
#include "SocialWidgetFixture.h"

#include "engine/render/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "social/widgets/cLeaderboardDisplay.h"
#include "support/LogCapture.h"

#include <memory>
#include <vector>

namespace {

using Scroll = cLeaderboardDisplay::eLeaderboardScrollType;

// Builds a complete list for each test and counts its after-refresh events. The object pointers
// are those of the latest Make call, so a test that makes two lists sees only the second one's
// objects through them.
class LeaderboardList : public SocialWidgetFixture {
protected:
  // A list of the services given, under `parent`'s row holder; enabled once set up.
  template <class List = cLeaderboardDisplay>
  List* Make(std::vector<eSocialType> types, int poolSize = 20) {
    engine::GameObject* object = engine::GameObject::Create("Board");
    // The object stays inactive while its fields are filled in, because enabling the list already
    // builds the pool, asks for scores and queues a refresh. Adding the component to an active
    // object would do that with no template and no services.
    object->SetActive(false);
    rows = engine::GameObject::Create("Rows", &object->transform());
    rows->AddComponent<engine::RectTransform>();
    // The incentives are children of the row holder and are created before any pooled row, so they
    // start ahead of the rows in sibling order and take part in the layout.
    facebookIncentive = engine::GameObject::Create("FacebookIncentive", &rows->transform());
    facebookIncentive->AddComponent<engine::RectTransform>();
    nativeIncentive = engine::GameObject::Create("NativeIncentive", &rows->transform());
    nativeIncentive->AddComponent<engine::RectTransform>();
    refreshing = engine::GameObject::Create("Refreshing", &object->transform());
    auto* list = object->AddComponent<List>();
    list->m_SocialTypes = std::move(types);
    list->m_InitialPoolSize = poolSize;
    list->m_AddItemsToObject = rows;
    list->m_ItemTemplate = [](engine::Transform& parent) { return &MakeRow(&parent)->gameObject(); };
    list->m_FacebookLoginIncentiveDisplay = facebookIncentive;
    list->m_GameCenterLoginIncentiveDisplay = nativeIncentive;
    list->m_RefreshingDisplay = refreshing;
    // The counter belongs to the fixture, so the events of every list made in one test add up in
    // it.
    list->m_AfterRefresh.Add([this] { ++afterRefresh; });
    // Everything the list reads on enabling must be set above this line. Tests that change fields
    // afterwards do so before the next frame or ask for another refresh.
    object->SetActive(true);
    return list;
  }
  // Hidden rows stay in the pool, so the active flag decides what counts as listed. The result is
  // in pool order, which is also the order of rank.
  std::vector<cAvatarDisplay*> ShownRows(const cLeaderboardDisplay& list) const {
    std::vector<cAvatarDisplay*> shown;
    for (const auto& [object, row] : list.m_LeaderboardItems)
      if (object->activeSelf()) shown.push_back(row);
    return shown;
  }
  // The rows' parent's children, active ones only, by name.
  std::vector<std::string> ActiveChildren() const {
    // Unlike ShownRows this follows sibling order and includes the incentives, so it shows where
    // an incentive stands among the rows.
    std::vector<std::string> names;
    for (int i = 0; i < rows->transform().childCount(); ++i)
      if (engine::GameObject& child = rows->transform().GetChild(i)->gameObject(); child.activeSelf())
        names.push_back(child.name());
    return names;
  }

  engine::GameObject* rows = nullptr;
  engine::GameObject *facebookIncentive = nullptr, *nativeIncentive = nullptr, *refreshing = nullptr;
  int afterRefresh = 0;
};

TEST_F(LeaderboardList, MeSignedInNowhereListsNobodyAndInvitesToBothServices) {
  cLeaderboardDisplay* list = Make({SOCIAL_FACEBOOK, SOCIAL_NATIVE});
  // Enabling only queues the refresh; the first frame carries it out. The tests that look at rows
  // therefore run a frame after Make.
  Frames(1);
  EXPECT_TRUE(ShownRows(*list).empty());
  EXPECT_TRUE(facebookIncentive->activeSelf());
  EXPECT_TRUE(nativeIncentive->activeSelf());
  EXPECT_FALSE(refreshing->activeSelf());
  EXPECT_EQ(afterRefresh, 1);
  EXPECT_EQ(list->m_NormalisedScrollPos, 0.0f);
}

TEST_F(LeaderboardList, MeAloneOnTheSelfServiceGetsOneRowWithTheFacebookIncentiveAfterIt) {
  cLeaderboardDisplay* list = Make({SOCIAL_SELF, SOCIAL_FACEBOOK});
  // Alone among the rows, the incentive counts itself first and moves after the row.
  list->m_GameCenterLoginIncentiveDisplay = nullptr;
  // The object is taken out of the holder as well, since the list no longer switches it once its
  // field is null and it would otherwise still appear among the active children.
  nativeIncentive->transform().SetParent(nullptr);
  Frames(1);
  const auto shown = ShownRows(*list);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->m_SocialPlayer, registry->GetMe());
  EXPECT_EQ(shown[0]->m_SocialType, SOCIAL_SELF);
  EXPECT_EQ(shown[0]->m_Rank->text(), "1");
  EXPECT_EQ(shown[0]->m_PlayerName->text(), "Me");
  EXPECT_EQ(ActiveChildren(), (std::vector<std::string>{"leaderboard_item_0", "FacebookIncentive"}));
}

TEST_F(LeaderboardList, OnEqualScoresMeComesFirstOnTheFirstServiceMeHolds) {
  LogMeInToFacebook();
  // Me ties with Ann and Bo at 300 behind Cy's 900, so only the tie rule can put Me second.
  registry->GetMe()->SetScore(300, "Main", 0, -1, -1, true, false);
  AddFacebookFriend("f1", "Ann", "Ray", 300);
  AddFacebookFriend("f2", "Bo", "Day", 300);
  AddFacebookFriend("f3", "Cy", "Fox", 900);
  cLeaderboardDisplay* list = Make({SOCIAL_SELF, SOCIAL_FACEBOOK});
  Frames(1);
  const auto shown = ShownRows(*list);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0]->m_SocialPlayer->GetFirstName(SOCIAL_FACEBOOK), "Cy");
  EXPECT_EQ(shown[1]->m_SocialPlayer, registry->GetMe());
  EXPECT_EQ(shown[1]->m_SocialType, SOCIAL_FACEBOOK) << "the self service gives way to one Me holds";
  EXPECT_EQ(shown[1]->m_Rank->text(), "2");
  // The position counts from 0 while the rank label counts from 1. With 4 rows and Me at 1 the
  // scroll target is 1 / 4 = 0.25.
  EXPECT_EQ(list->m_MyPosition, 1);
  EXPECT_FALSE(facebookIncentive->activeSelf()) << "Me is logged in to Facebook";
  EXPECT_EQ(list->m_NormalisedScrollPos, 0.25f);
}

TEST_F(LeaderboardList, WaitsWhileTheSignedInServiceIsBusyLookingAgainEveryWait) {
  // Both flags are needed: the wait is for a service that is signed in and still busy. They are
  // set before Make so that the first look already finds it busy.
  agent.m_bSignedIn = agent.m_bBusy = true;
  cLeaderboardDisplay* list = Make({SOCIAL_SELF, SOCIAL_NATIVE});
  Frames(1);
  EXPECT_TRUE(list->m_RefreshQueued);
  EXPECT_TRUE(refreshing->activeSelf());
  agent.m_bBusy = false;
  // At about sixty frames a second 88 frames are some 1.47 s, just short of the wait, and the 3
  // frames after them pass it. The service is free all this time, yet the list does not notice
  // before its next look.
  Frames(88);
  EXPECT_TRUE(list->m_RefreshQueued) << "the next look comes 1.5 s after the last";
  Frames(3);
  EXPECT_FALSE(list->m_RefreshQueued);
  EXPECT_FALSE(refreshing->activeSelf());
  EXPECT_EQ(ShownRows(*list).size(), 1u);
}

TEST_F(LeaderboardList, AForcedRequestRefreshesOnTheNextFrameAnUnforcedOneAfterTheWait) {
  cLeaderboardDisplay* list = Make({SOCIAL_SELF});
  Frames(1);
  ASSERT_EQ(ShownRows(*list).size(), 1u);
  // The rows go at once, but the new ones come only after the wait: 85 frames are about 1.42 s and
  // 91 about 1.52 s.
  list->RequestRefresh(false);
  EXPECT_TRUE(ShownRows(*list).empty()) << "a request clears the rows";
  Frames(85);
  EXPECT_TRUE(ShownRows(*list).empty());
  Frames(6);
  EXPECT_EQ(ShownRows(*list).size(), 1u);
  list->RequestRefresh(true);
  Frames(1);
  EXPECT_EQ(ShownRows(*list).size(), 1u);
}

TEST_F(LeaderboardList, AsksTheAgentForScoresOnlyWhenItKnowsTheLeaderboard) {
  // No frame runs in this test, so the counts come from enabling and from RequestRefresh
  // themselves, not from the refresh that follows.
  Make({SOCIAL_SELF});
  EXPECT_EQ(agent.m_nScoreRequests, 0);
  agent.m_bKnowsMain = true;
  cLeaderboardDisplay* list = Make({SOCIAL_SELF});
  EXPECT_EQ(agent.m_nScoreRequests, 1);
  // With this off a refresh uses the scores already held, and even a forced request leaves the
  // agent's count at 1.
  list->m_UpdateFromDatabaseOnRefresh = false;
  list->RequestRefresh(true);
  EXPECT_EQ(agent.m_nScoreRequests, 1);
}

TEST_F(LeaderboardList, ThePoolGrowsToThePlayersAndKeepsItsRows) {
  // 24 friends and Me make 25 players, 5 more than the initial pool of 20.
  for (int i = 0; i < 24; ++i) AddFacebookFriend("f" + std::to_string(i), "F", std::to_string(i), i + 1);
  cLeaderboardDisplay* list = Make({SOCIAL_SELF, SOCIAL_FACEBOOK});
  Frames(1);
  EXPECT_EQ(list->m_LeaderboardItems.size(), 25u);
  EXPECT_EQ(ShownRows(*list).size(), 25u);
  EXPECT_EQ(list->m_LeaderboardItems[24].first->name(), "leaderboard_item_24");
  // Removes f2 to f23, which leaves f0, f1 and Me. The pool keeps all 25 rows and hides 22 of
  // them, so row objects survive a shorter list.
  for (int i = 3; i < 25; ++i) registry->RemoveSocialPlayer(SOCIAL_FACEBOOK, "f" + std::to_string(i - 1));
  list->RequestRefresh(true);
  Frames(1);
  EXPECT_EQ(list->m_LeaderboardItems.size(), 25u);
  EXPECT_EQ(ShownRows(*list).size(), 3u);
}

TEST_F(LeaderboardList, WithoutATemplateItSaysSoAndListsNothing) {
  // The capture must exist before the list is enabled, as the messages are logged during enabling.
  LogCapture log;
  engine::GameObject* object = engine::GameObject::Create("Board");
  object->SetActive(false);
  auto* list = object->AddComponent<cLeaderboardDisplay>();
  // The missing template is reported once for each row the pool tries to make, hence the 2
  // messages expected.
  list->m_InitialPoolSize = 2;
  object->SetActive(true);
  EXPECT_EQ(log.Count("Item Template is null. You must have an avatar item template"), 2);
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Leaderboard Board must have a list of social types to use"));
  Frames(1);
  EXPECT_TRUE(list->m_LeaderboardItems.empty());
}

TEST_F(LeaderboardList, AfterRefreshFiresOnceAfterEachEnabling) {
  cLeaderboardDisplay* list = Make({SOCIAL_SELF});
  Frames(1);
  // A second refresh under the same enabling does not fire the event; switching the object off and
  // on arms it again.
  list->RequestRefresh(true);
  Frames(1);
  EXPECT_EQ(afterRefresh, 1);
  list->gameObject().SetActive(false);
  list->gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(afterRefresh, 2);
}

TEST_F(LeaderboardList, TheScrollTargetFollowsMesPlace) {
  cLeaderboardDisplay* list = Make({SOCIAL_SELF});
  struct Case {
    int n, p;
    float target;
  };
  // The target is p / n, as in 2 / 5 = 0.4, except that the last row gives 1 and not 4 / 5. A
  // single row is also the last, so it gives 1, and an empty list gives 0 without dividing.
  for (const Case& c : {Case{5, 4, 1.0f}, Case{5, 0, 0.0f}, Case{5, 2, 0.4f}, Case{0, 3, 0.0f}, Case{1, 0, 1.0f}}) {
    list->ScrollToPosition(c.n, c.p);
    EXPECT_FLOAT_EQ(list->m_NormalisedScrollPos, c.target) << c.n << " rows, Me at " << c.p;
  }
}

// A vertical list scrolls down from its top: Me's place counts from there.
TEST_F(LeaderboardList, TheScrollBlendsFromTheTopToMesRowOverTheScrollTime) {
  cLeaderboardDisplay* list = Make({SOCIAL_SELF});
  Frames(1);
  auto* view = list->gameObject().AddComponent<engine::ScrollRect>();
  list->gameObject().AddComponent<engine::RectTransform>()->sizeDelta = glm::vec2(100.0f, 100.0f);
  view->content = rows->GetComponent<engine::RectTransform>();
  // The content is 500 high in a view of 100, so there is something to scroll; the normalised
  // position needs that overflow to mean anything.
  view->content->sizeDelta = glm::vec2(100.0f, 500.0f);
  list->m_ScrollRect = view;
  // The target 0.4 counts from the top, where the view's own vertical position is 1. The scroll
  // thus runs from 1 to 0.6 and stands at 0.8 after half its time.
  list->ScrollToPosition(5, 2);
  Frames(30);
  EXPECT_NEAR(view->verticalNormalizedPosition(), 1.0f - 0.4f * 0.5f, 1e-3f) << "halfway there";
  EXPECT_TRUE(list->m_IsScrolling);
  // Together 61 frames, one more than the second the blend takes, so that rounding in the frame
  // times cannot leave it unfinished.
  Frames(31);
  EXPECT_FALSE(list->m_IsScrolling);
  EXPECT_NEAR(view->verticalNormalizedPosition(), 0.6f, 1e-3f);
  list->m_ScrollTime = 0.0f;  // no time: straight there
  list->ScrollToPosition(5, 4);
  Frames(1);
  EXPECT_FALSE(list->m_IsScrolling);
  EXPECT_NEAR(view->verticalNormalizedPosition(), 0.0f, 1e-3f) << "Me on the last row: the bottom";
}

TEST_F(LeaderboardList, TheManualLayoutStacksEveryChildAndSizesTheParentToTheShownRows) {
  for (int i = 0; i < 2; ++i) AddFacebookFriend("f" + std::to_string(i), "F", std::to_string(i), 10 * (i + 1));
  // Me and two friends fill 3 of the 4 pooled rows. The active count is 3, so neither the spare
  // row nor the incentives are part of it.
  cLeaderboardDisplay* list = Make({SOCIAL_SELF, SOCIAL_FACEBOOK}, 4);
  auto* rect = rows->GetComponent<engine::RectTransform>();
  rect->sizeDelta = glm::vec2(300.0f, 10.0f);
  list->m_ItemHeight = 50.0f;
  list->m_ItemWidth = 80.0f;
  list->m_FirstItemPos = 10.0f;
  struct Case {
    Scroll scroll;
    glm::vec2 size, second;
  };
  // A parent not stretched vertically: the rows start half a row lower.
  for (const Case& c : {Case{Scroll::SCROLL_VERTICAL, {300.0f, 170.0f}, {0.0f, 10.0f - 25.0f - 50.0f}},
                        Case{Scroll::SCROLL_HORIZONTAL, {10.0f + 240.0f, 170.0f}, {80.0f, 0.0f}}}) {
    list->m_ScrollType = c.scroll;
    list->RefreshLeaderboard();
    ASSERT_EQ(list->m_NumActiveItems, 3);
    EXPECT_EQ(rect->sizeDelta, c.size);
    // Taken by sibling order, not from the pool, because the layout places every child of the
    // holder, shown or not.
    const auto* second = rows->transform().GetChild(1)->gameObject().GetComponent<engine::RectTransform>();
    EXPECT_EQ(second->anchoredPosition, c.second);
  }
  list->m_UseAutoLayout = true;
  // An odd size no layout here would produce, so any write by the manual layout would show.
  rect->sizeDelta = glm::vec2(1.0f);
  list->PositionLeaderboardItems();
  EXPECT_EQ(rect->sizeDelta, glm::vec2(1.0f)) << "a layout group places the rows instead";
}

// ---------------------------------------------------------------- the global list

TEST_F(LeaderboardList, TheGlobalListWithoutScoresShowsMeAloneWithMyBestOfTheNamedLeaderboard) {
  registry->GetMe()->SetScore(4321, "Main", 0, -1, -1, true, false);
  // Only the native service is listed and Me is not signed in to it, yet Me still gets a row, on
  // the self service and with rank 1, as no global rank was set.
  auto* list = Make<cLeaderboardDisplay_GlobalNative>({SOCIAL_NATIVE});
  Frames(1);
  EXPECT_EQ(agent.m_nScoreRequests, 0) << "the agent offers no leaderboard";
  const auto shown = ShownRows(*list);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->m_SocialPlayer, registry->GetMe());
  EXPECT_EQ(shown[0]->m_SocialType, SOCIAL_SELF);
  EXPECT_EQ(shown[0]->m_Rank->text(), "1");
  EXPECT_EQ(shown[0]->m_Score->text(), "4,321");
  EXPECT_TRUE(nativeIncentive->activeSelf());
  EXPECT_FALSE(facebookIncentive->activeSelf()) << "the global list has no Facebook incentive";
}

TEST_F(LeaderboardList, TheGlobalListRanksItsPlayersAndPutsMeAfterThemWithMyGlobalRank) {
  // Gives Me a native identity; that is why Me's row is later on SOCIAL_NATIVE and the sign-in
  // incentive is hidden.
  registry->AddSocialPlayer(SOCIAL_NATIVE, {{"id", "g-me"}, {"username", "Sam"}, {"avatar", ""}}, true);
  registry->GetMe()->SetScore(700, "Main", 0, -1, -1, true, false);
  agent.m_bKnowsMain = true;
  const auto now = std::chrono::system_clock::now();
  // The clock is held still so that the stamp the agent sees can be compared exactly with now less
  // 120 seconds.
  engine::Clock::SetFixed(now);
  // Stamps the leaderboard as just refreshed, the state in which the throttle would hold a request
  // back. It has to come before Make, which sends the request on enabling.
  agent.m_Main.LeaderboardHasRefreshed();
  for (int i = 0; i < 2; ++i) {
    SocialPlayerPtr top = registry->AddNativeGlobalPlayer("g" + std::to_string(i), "Top" + std::to_string(i));
    ASSERT_NE(top, nullptr);
    // The scores 9000 and 8999 carry the outside ranks 1 and 2, and the rows show those ranks.
    top->SetScoreFromExternalSource(9000 - i, "Main", 0, -1, i + 1, true, false);
  }
  // Me's row comes third but must read 57: its rank is the one stored here, not its place in the
  // list.
  registry->SetMyGlobalRank(57);
  auto* list = Make<cLeaderboardDisplay_GlobalNative>({SOCIAL_NATIVE});
  EXPECT_EQ(agent.m_nScoreRequests, 1);
  EXPECT_EQ(agent.m_AskedStamp, now - std::chrono::seconds(120)) << "the throttle is lifted for the request";
  EXPECT_EQ(agent.m_nGlobalClears, 1) << "the agent forgets the pages it loaded before";
  Frames(1);
  const auto shown = ShownRows(*list);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_TRUE(list->m_bNeedToAddMeAtEnd);
  EXPECT_EQ(shown[0]->m_PlayerName->text(), "Top0");
  EXPECT_EQ(shown[1]->m_Rank->text(), "2");
  EXPECT_EQ(shown[2]->m_SocialPlayer, registry->GetMe());
  EXPECT_EQ(shown[2]->m_SocialType, SOCIAL_NATIVE);
  EXPECT_EQ(shown[2]->m_Rank->text(), "57");
  EXPECT_EQ(shown[2]->m_Score->text(), "700");
  EXPECT_FALSE(nativeIncentive->activeSelf()) << "Me is signed in";
}

}  // namespace
