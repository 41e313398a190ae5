// The friends board on the title, walked by touches: signed in to the game service from
// the settings, level 1 played and won, back on the title the board lists Me by the
// service's name with the run's score, the game-service button reads "Open", and
// LEADERBOARD opens the service's page of "Main". The run's score and the achievements
// went to the service after the run. With a few friends the board is pictured.
#include "support/GameHarness.h"

#include "engine/GameObject.h"
#include "engine/render/PngFile.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/render/Texture2D.h"
#include "social/cSocialPlayerManager.h"
#include "social/widgets/cLeaderboardDisplay.h"
#include "social/widgets/cNativeSocialLoginStatusDisplay.h"
#include "support/TestTempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kWalkFrames = 4000;

cLeaderboardDisplay* Board() {
  engine::GameObject* board = engine::GameObject::Find("FriendsBoard");
  return board ? board->GetComponent<cLeaderboardDisplay>() : nullptr;
}

std::vector<cAvatarDisplay*> ShownRows() {
  std::vector<cAvatarDisplay*> shown;
  if (cLeaderboardDisplay* list = Board())
    for (const auto& [object, row] : list->m_LeaderboardItems)
      if (object->activeInHierarchy()) shown.push_back(row);
  return shown;
}

std::string ServiceButtonLabel() {
  engine::GameObject* button = engine::GameObject::Find("GooglePlayButton");
  auto* status = button ? button->GetComponent<cNativeSocialLoginStatusDisplay>() : nullptr;
  return status && status->m_PlainLoginTextComponent ? status->m_PlainLoginTextComponent->text() : "";
}

TEST(FriendsBoardWalk, TheRunsScoreReachesTheServiceAndTheBoardShowsMeWithIt) {
  GameHarness game(GameHarness::Example("friends-board.jsonl"));
  ASSERT_TRUE(game.started);
  game.Frames(kWalkFrames);

  std::vector<nlohmann::json> calls = game.Lines("gpgs");
  std::vector<std::string> names;
  for (const auto& l : calls) names.push_back(l["call"]);
  const auto at = [&](const char* call) {
    return static_cast<size_t>(std::find(names.begin(), names.end(), call) - names.begin());
  };
  ASSERT_LT(at("StartSignIn"), names.size());
  ASSERT_LT(at("SubmitScore"), names.size()) << "the run's score";
  ASSERT_LT(at("SubmitAchievementsBatch"), names.size()) << "the achievements after the run";
  ASSERT_LT(at("StartLeaderboardActivity"), names.size()) << "LEADERBOARD on the title";
  EXPECT_LT(at("StartSignIn"), at("SubmitScore"));
  EXPECT_LT(at("SubmitScore"), at("StartLeaderboardActivity"));
  const auto& score = calls[at("SubmitScore")];
  EXPECT_EQ(score["leaderboard"], "touchdown_runner_main");
  EXPECT_GT(score["score"].get<int>(), 0);
  EXPECT_EQ(calls[at("StartLeaderboardActivity")]["leaderboard"], "touchdown_runner_main");
  EXPECT_FALSE(calls[at("SubmitAchievementsBatch")]["achievements"].get<std::string>().empty());
  EXPECT_EQ(game.Lines("activity_started").size(), 1u) << "the service's leaderboard page";

  ASSERT_EQ(Main::GameManager->m_State, cGameManager::eState::TITLE_SCREEN);
  EXPECT_EQ(ServiceButtonLabel(), "Open");
  const auto rows = ShownRows();
  ASSERT_EQ(rows.size(), 1u) << "Me alone: no friends";
  EXPECT_EQ(rows[0]->m_SocialPlayer, Main::SocialPlayerManager->GetMe());
  EXPECT_EQ(rows[0]->m_PlayerName->text(), "Rookie Runner");
  EXPECT_EQ(rows[0]->m_Score->text(), std::to_string(score["score"].get<int>()));
  EXPECT_EQ(rows[0]->m_Rank->text(), "1");
  ASSERT_TRUE(rows[0]->IsTextureValid());
  EXPECT_EQ(rows[0]->m_Texture->width(), 16) << "the service's picture of the account, not the default";
}

// Pictured with three friends as the Facebook client reports them: the rows by best
// score, Me's in the Me colour, under the board's header.
TEST(FriendsBoardWalk, WithAFewFriendsTheBoardRanksThemAroundMe) {
  const std::string file = (std::filesystem::path(TestTempDir()) / "friends_board.png").string();
  constexpr int kSnapshotFrame = 160;
  GameHarness game("", "", {}, [&](GameOptions& options) { options.snapshots = {{kSnapshotFrame, file}}; });
  ASSERT_TRUE(game.started);
  ASSERT_TRUE(game.ReachState(cGameManager::eState::TITLE_SCREEN));
  game.Frames(30);
  cSocialPlayerManager* registry = Main::SocialPlayerManager.get();
  struct Friend {
    const char *id, *first, *last;
    int best;
  };
  for (const Friend& f : {Friend{"fb-1", "Ann", "Ray", 1450}, Friend{"fb-2", "Bo", "Day", 620},
                          Friend{"fb-3", "Cy", "Fox", 3200}}) {
    registry->AddSocialPlayer(SOCIAL_FACEBOOK, {{"id", f.id}, {"first_name", f.first}, {"last_name", f.last}, {"installed", "true"}},
                              false);
    registry->GetSocialPlayerWithID(f.id, SOCIAL_FACEBOOK)->SetScoreFromExternalSource(f.best, "Main", 0, -1, -1, true, false);
  }
  registry->UpdateMyScore(800, "Main", 0, -1);
  ASSERT_NE(Board(), nullptr);
  Board()->RequestRefresh(true);
  game.RunUntil([] { return engine::Time::frameCount() > kSnapshotFrame + 1; }, 400);

  std::vector<std::string> names, scores;
  for (cAvatarDisplay* row : ShownRows()) {
    names.push_back(row->m_PlayerName->text());
    scores.push_back(row->m_Score->text());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Cy Fox", "Ann Ray", "Me", "Bo Day"}));
  EXPECT_EQ(scores, (std::vector<std::string>{"3,200", "1,450", "800", "620"}));
  EXPECT_EQ(ServiceButtonLabel(), "Log In");

  int width = 0, height = 0;
  std::vector<engine::Color32> pixels;
  ASSERT_TRUE(engine::PngFile::Read(file, width, height, pixels));
  // (x, y) in canvas units from the bottom left of the 1280 x 720 canvas, as the picture's
  // rows run.
  const auto at = [&](float x, float y) {
    const int px = static_cast<int>(x * static_cast<float>(width) / 1280.0f);
    const int py = static_cast<int>(y * static_cast<float>(height) / 720.0f);
    return pixels[static_cast<size_t>(py * width + px)];
  };
  // Me's row in the Me colour, a friend's in the dark friend colour, each sampled at its
  // left edge, left of the rank.
  const auto middleOf = [](const cAvatarDisplay* row) {
    const engine::UIRect rect = row->GetComponent<engine::RectTransform>()->canvasRect();
    return glm::vec2(rect.min.x + 3.0f, rect.min.y + 0.5f * rect.size.y);
  };
  const auto rows = ShownRows();
  const glm::vec2 mine = middleOf(rows[2]), second = middleOf(rows[1]);
  const engine::Color32 me = at(mine.x, mine.y), friendRow = at(second.x, second.y);
  EXPECT_GT(me.b, me.r + 60) << "Me's row at " << mine.x << ", " << mine.y;
  EXPECT_LT(friendRow.b, 0x60) << "Ann's row at " << second.x << ", " << second.y;
}

}  // namespace
