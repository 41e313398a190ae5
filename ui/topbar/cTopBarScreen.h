#pragma once
// The strip above the menus: the home button, the current screen's title, the Surge
// point and star counters, the coin, key and fans wallets, the player's name, number
// and team emblem, and the collect flights that carry earned things to their counters.
// The page manager sets the title and the home button for every page shown.
#include "engine/Component.h"
#include "ui/IAwake.h"

#include <string>

namespace engine {
class Animation;
class GameObject;
class Image;
class Text;
}  // namespace engine
class cCoinsDisplay;
class cCollectableUiObjectAnimation;
class cExperienceDisplay;
class cScaleAnimation;
class cTapesDisplay;
class cTeamData;

class cTopBarScreen : public engine::Component, public IAwake {
public:
  void OnAwake() override;
  void OnEnable() override;

  void SetSurgePointsText(int amount);
  void SetStarPointsText(int amount);
  void SetTeamNumber(int number);
  void SetTeam(const cTeamData* teamData);
  void ShowHomeButton();
  void HideHomeButton();
  // The title screen's look: the scrolling band with its title, no home button.
  void SetGameStateTitleText();
  bool IsHomeButtonActive() const;
  void SetGameStateText(const std::string& text);
  // A negative amount removes points; a positive one also flies icons to the counter.
  void AddSurgePoints(int amount, bool bAnimation);
  void AddStarPoints(int amount, bool bAnimation);
  // A reward's Surge points: through the top bar (counter, pop, flight) when it is in
  // the game, else straight onto the player's balance with the earn sound.
  static void GiveSurgePoints(int amount);
  // A run's new stars, the same way: the bar's counter with a pop, else the record.
  static void GiveStarPoints(int amount);
  // After points were taken from the record elsewhere: the counter shows the new
  // balance with a pop. Nothing without a top bar.
  static void RefreshSurgePoints();

  // "#07": the number in two digits at least.
  static std::string TeamNumberText(int number);

  // The bar's parts and this screen under a page's content.
  static cTopBarScreen* Build(engine::GameObject& content);

  engine::GameObject* m_HomeButton = nullptr;
  engine::Text* m_GameStateTopText = nullptr;
  engine::Text* m_GameStateText = nullptr;
  engine::Text* m_GameStateIndentedText = nullptr;
  engine::GameObject* m_TextScrollMask = nullptr;
  engine::Animation* m_Scrolling1Anim = nullptr;
  engine::Text* m_SurgePointText = nullptr;
  cScaleAnimation* m_SurgePointAnimation = nullptr;
  engine::Text* m_StarPointText = nullptr;
  cScaleAnimation* m_StarPointAnimation = nullptr;
  engine::Text* m_PlayerName = nullptr;
  engine::Text* m_TeamNumberText = nullptr;
  engine::Image* m_TeamEmblem = nullptr;
  cCollectableUiObjectAnimation* m_FanCollectionAnim = nullptr;
  cCollectableUiObjectAnimation* m_SurgePointCollectionAnim = nullptr;
  cCollectableUiObjectAnimation* m_StarsCollectionAnim = nullptr;
  // The wallets this bar carries.
  cCoinsDisplay* m_CoinsDisplay = nullptr;
  cTapesDisplay* m_TapesDisplay = nullptr;
  cExperienceDisplay* m_ExperienceDisplay = nullptr;
  bool m_bWasCharacterCreated = false;

private:
  static bool IsCharacterCreated();
  void SetTitles(bool top, bool plain, bool indented);
};
