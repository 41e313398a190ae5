#pragma once
// The results page of a won run: the total tallied on screen and granted as experience,
// the level's high score, the stars with the next level's unlock, the score breakdown,
// and the game saved. It computes once per run: showing it again for the same run only holds its
// buttons while a level-up waits.
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/IAwake.h"
#include "ui/results/cResultBackground.h"
#include "ui/results/cScoreTally.h"

#include <vector>

namespace engine {
class Animation;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class cResultScreen : public engine::Component, public IAwake {
public:
  // One of the three stars: two images and a clip shown while won, and its sparkle.
  class cGoldStar {
  public:
    engine::Image* m_Sprite1 = nullptr;
    engine::Image* m_Sprite2 = nullptr;
    engine::Animation* m_Anim = nullptr;
    engine::GameObject* m_VFX = nullptr;

    // Shows or hides the star's clip and images, and its sparkle with them.
    void SetActive(bool active);
  };

  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

  void ActivateButtons(bool bActive);
  // The camera's view now into the page's background (the camera calls it late in the
  // frame the page asked).
  void SetupRenderTextureBackground();
  void UpdateScoreBreakdown();

  // The page's objects under a page's content.
  static cResultScreen* Build(engine::GameObject& content);
  // The level was passed before: it is below the unlock frontier, or it is the last
  // level and has stars.
  static bool WasLevelPassedBefore(const cSaveDataComponent_Player::cSaveDataPlayer& player, int levelIndex);

  cScoreTally m_Tally;
  int m_nPlayCount = 0;  // the run count whose results were last computed
  int m_nStarsWon = 0;
  bool m_bAlreadyPassed = false;
  bool m_bLevelCompletedFirstTime = false;
  engine::GameObject* m_NewHighscoreObject = nullptr;
  std::vector<engine::Text*> m_BanerStageNumberText;
  std::vector<cGoldStar> m_GoldStars;
  // Switched on with a new best when they are labels, clips or images.
  std::vector<engine::Component*> m_HighscoreComponents;
  engine::Button* m_RetryButton = nullptr;
  engine::Button* m_ContinueButton = nullptr;
  engine::Text* m_TimeBonusScoreText = nullptr;
  engine::Text* m_JukeScoreText = nullptr;
  engine::Text* m_SpinScoreText = nullptr;
  engine::Text* m_TruckScoreText = nullptr;
  engine::Text* m_JumpScoreText = nullptr;
  engine::Text* m_ZoneScoreText = nullptr;
  engine::Text* m_BonusScoreZoneText = nullptr;
  engine::Text* m_ObstacleScoreText = nullptr;
  engine::Text* m_TotalScoreText = nullptr;
  cResultBackground m_Background;  // holds the page's render texture

private:
  // The results of the run just ended; false when there is no run or level to read.
  bool ComputeResults();
  void StoreStarsAndUnlock(int levelIndex, int starsBefore);
  bool m_bButtonsActive = true;
};
