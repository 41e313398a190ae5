/*
 * Fills one row of a social list from a player: ChangeSocialPlayer stores the player and the
 * list's settings, then runs the name, picture, score, rank and background steps in turn. The
 * steps read the stored player and display type, so those are set first, and a step called alone
 * works on the last player given. Parts that are unset are skipped. A null player goes to
 * ResetToDefault instead, which leaves the backgrounds and the row's visibility to the caller.
 */
#include "social/widgets/cAvatarDisplay.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/render/Texture2D.h"
#include "progression/cGlobalData.h"
#include "social/cSocialPlayerManager.h"

#include <string_view>

namespace {
constexpr std::string_view kWaitingForName = "WaitingForName";
}

void cAvatarDisplay::SetCanvasGroup() {
  if (!m_CanvasGroup) m_CanvasGroup = GetComponent<engine::CanvasGroup>();
}

void cAvatarDisplay::ResetToDefault() {
  m_SocialType = SOCIAL_INVALID;
  if (m_Avatar) m_Avatar->SetSprite(nullptr);
  // Dropped with the sprite, so IsTextureValid turns false until a picture is fetched again.
  m_Texture.reset();
  for (engine::Text* label : {m_PlayerName, m_Score, m_Rank})
    if (label) label->SetText("");
  m_LeaderboardName.clear();
}

void cAvatarDisplay::ChangeSocialPlayer(const SocialPlayerPtr& socialPlayer, eSocialType socialType, int rank,
                                        eLeaderboardDisplayType displayType, const std::string& leaderboardName,
                                        int historyIndex) {
  m_SocialPlayer = socialPlayer;
  if (!m_SocialPlayer) {
    ResetToDefault();
    return;
  }
  m_DisplayType = displayType;
  m_LeaderboardName = leaderboardName;
  UpdateName(socialType);
  ChangeSocialType(socialType);
  UpdateAvatar(socialType);
  UpdateName(socialType);
  UpdateScore(m_LeaderboardName, historyIndex);
  UpdateRank(rank);
  UpdateBackgrounds();
}

// Compares the pointers: Me is the very object the registry returns. Without a player or a
// registry the answer is false, so UpdateBackgrounds shows the friend background.
bool cAvatarDisplay::IsMe() const {
  const cSocialPlayerManager* registry = Main::SocialPlayerManager.get();
  return m_SocialPlayer && registry && registry->GetMe() == m_SocialPlayer;
}

void cAvatarDisplay::UpdateName(eSocialType socialType) {
  if (m_SocialPlayer && m_PlayerName) {
    if (IsMe() && !m_MyName.empty()) {
      m_PlayerName->SetText(m_MyName);
    } else {
      switch (m_NameType) {
        case eNameType::FULL_NAME: m_PlayerName->SetText(m_SocialPlayer->GetFullName(socialType)); break;
        case eNameType::LAST_NAME: m_PlayerName->SetText(m_SocialPlayer->GetLastName(socialType)); break;
        case eNameType::FIRST_NAME: m_PlayerName->SetText(m_SocialPlayer->GetFirstName(socialType)); break;
      }
    }
  }
  // Runs after the name is written, since it moves the finished text from one label to the other.
  if (m_AlternateFontText && m_PlayerName) {
    // The plain label draws what the styled label's font may lack.
    m_AlternateFontText->SetText(m_PlayerName->text());
    m_PlayerName->SetText("");
  }
  // Tests only the start of the text, so the prefix with anything after it, such as
  // "WaitingForName12", is replaced as well.
  if (m_PlayerName && std::string_view(m_PlayerName->text()).substr(0, kWaitingForName.size()) == kWaitingForName)
    m_PlayerName->SetText("Waiting For Name");
}

void cAvatarDisplay::UpdateAvatar(eSocialType socialType) {
  if (m_SocialPlayer && m_Avatar && m_SocialPlayer->GetAvatar(socialType, m_Texture)) ShowTexture();
}

void cAvatarDisplay::ShowTexture() {
  if (m_Avatar && m_Texture)
    m_Avatar->SetSprite(engine::Sprite::Create(
        m_Texture, glm::vec4(0.0f, 0.0f, static_cast<float>(m_Texture->width()), static_cast<float>(m_Texture->height()))));
}

void cAvatarDisplay::UpdateScore(const std::string& leaderboardName, int historyIndex) {
  if (!m_SocialPlayer || !m_Score) return;
  // The all-time display ignores historyIndex; the other one reads the score kept under that
  // index.
  const int score = m_DisplayType != eLeaderboardDisplayType::ALL_TIME_HIGHSCORES
                        ? m_SocialPlayer->GetScore(leaderboardName, historyIndex)
                        : m_SocialPlayer->GetHighscore(leaderboardName);
  WriteScore(score);
  if (m_NoScoreSetObject) m_NoScoreSetObject->SetActive(score == 0);
}

void cAvatarDisplay::UpdateScore(int score) {
  if (m_SocialPlayer && m_Score) WriteScore(score);
}

void cAvatarDisplay::WriteScore(int score) {
  if (m_IncludeCommaSeperatorInScore) cGlobalData::SetFormattedNumber(m_Score, score);
  else m_Score->SetText(std::to_string(score));
}

void cAvatarDisplay::UpdateRank(int rank) {
  if (m_SocialPlayer && m_Rank) m_Rank->SetText(std::to_string(rank));
}

void cAvatarDisplay::UpdateBackgrounds() {
  // Needs both objects: with one of them missing neither is touched, so a row with a single
  // background keeps it as it was.
  if (!m_MeBackgroundVarient || !m_FriendBackgroundVarient) return;
  const bool me = IsMe();
  m_MeBackgroundVarient->SetActive(me);
  m_FriendBackgroundVarient->SetActive(!me);
}

void cAvatarDisplay::SetVisible(bool visible) { gameObject().SetActive(visible); }
