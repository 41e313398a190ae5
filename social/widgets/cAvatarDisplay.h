#pragma once
// One row of a social list: a player's picture, name, score and rank, over the Me or
// the friend background. The leaderboard list fills its pooled rows through it. Every
// label, image and object is optional; an unset one is skipped.
#include "engine/Component.h"
#include "social/cSocialPlayer.h"

#include <memory>
#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

// What a list shows of its players (the list's enum, which rows share).
struct cLeaderboardDisplayTypes {
  enum class eLeaderboardScrollType : int32_t { SCROLL_VERTICAL = 0, SCROLL_HORIZONTAL = 1 };
  enum class eLeaderboardDisplayType : int32_t { ALL_TIME_HIGHSCORES = 0, WEEKLY_SCORES = 1 };
};

class cAvatarDisplay : public engine::Component {
public:
  using eLeaderboardDisplayType = cLeaderboardDisplayTypes::eLeaderboardDisplayType;
  enum class eNameType : int32_t { FIRST_NAME = 0, LAST_NAME = 1, FULL_NAME = 2 };

  void Start() override { SetCanvasGroup(); }

  // Empty texts, no picture, no service; the player, the alternate label and the
  // no-score object stay as they were.
  virtual void ResetToDefault();
  // A null player resets the row.
  virtual void ChangeSocialPlayer(const SocialPlayerPtr& socialPlayer, eSocialType socialType, int rank,
                                  eLeaderboardDisplayType displayType, const std::string& leaderboardName,
                                  int historyIndex);
  virtual void ChangeSocialType(eSocialType socialType) { m_SocialType = socialType; }
  virtual void UpdateName(eSocialType socialType);
  // A player without a picture for the service leaves the image as it was.
  virtual void UpdateAvatar(eSocialType socialType);
  virtual bool IsPlayerValid() const { return m_SocialPlayer != nullptr; }

  void UpdateScore(const std::string& leaderboardName, int historyIndex);
  // A given score, written as the row writes its own; the no-score object stays.
  void UpdateScore(int score);
  void UpdateRank(int rank);
  void UpdateBackgrounds();
  bool IsTextureValid() const { return m_Texture != nullptr; }
  void SetVisible(bool visible);
  void SetCanvasGroup();

  SocialPlayerPtr m_SocialPlayer;
  eLeaderboardDisplayType m_DisplayType = eLeaderboardDisplayType::ALL_TIME_HIGHSCORES;
  std::string m_LeaderboardName;
  engine::CanvasGroup* m_CanvasGroup = nullptr;
  engine::Image* m_Avatar = nullptr;
  engine::GameObject* m_MeBackgroundVarient = nullptr;
  engine::GameObject* m_FriendBackgroundVarient = nullptr;
  // Shown on Me's row instead of a name, unless empty.
  std::string m_MyName = "Me";
  engine::Text* m_PlayerName = nullptr;
  // When set, it shows the name instead of m_PlayerName.
  engine::Text* m_AlternateFontText = nullptr;
  eNameType m_NameType = eNameType::FIRST_NAME;
  engine::Text* m_Score = nullptr;
  bool m_IncludeCommaSeperatorInScore = true;
  engine::Text* m_Rank = nullptr;
  eSocialType m_SocialType = SOCIAL_INVALID;
  SocialTexture m_Texture;
  // Shown while the score is 0.
  engine::GameObject* m_NoScoreSetObject = nullptr;

protected:
  // The image shows the whole texture, centred.
  void ShowTexture();
  bool IsMe() const;
  void WriteScore(int score);
};
