#pragma once
// The career map: a horizontally scrolling strip of level nodes in groups, joined by
// lines with markers after some nodes (skills, Surge points, star gates). Each showing
// rebuilds the nodes from the player record, animates the newest progress, points the
// frontier node and scrolls to it; only the groups near the visible strip stay active.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "ui/IAwake.h"
#include "ui/careermap/cLevelSelectLineNode.h"

#include <glm/vec2.hpp>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class ContentSizeFitter;
class HorizontalLayoutGroup;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine
class cLevelNode;
class cLevelSelectScreen;
class cLevelSelectSidePanel;
class cLevelTRVK;
class cTraitsUpgradeData;

class cLevelScrollMap : public engine::Component, public IAwake {
public:
  // Makes a marker of one kind under a node.
  using LineNodeTemplate = std::function<cLevelSelectLineNode*(engine::Transform& parent)>;

  static constexpr int NUM_LEVELS = 80;
  // Groups this far outside the visible strip are switched off.
  static constexpr float kCullingMargin = 50.0f;

  // Raised when the fill passes the truck skill's tutorial level, for the skill page's
  // tutorial to arm itself.
  static inline engine::Event<bool> OnTraitFtueActive;

  // ---- layout ----
  cLevelSelectSidePanel* m_LevelSidePanel = nullptr;
  engine::ScrollRect* m_Scroller = nullptr;
  engine::RectTransform* m_ViewportRect = nullptr;
  engine::RectTransform* m_ContentRect = nullptr;
  engine::ContentSizeFitter* m_ContentSizeFitter = nullptr;
  engine::HorizontalLayoutGroup* m_LayoutGroup = nullptr;
  std::vector<engine::RectTransform*> m_Groups;
  std::vector<cLevelNode*> m_Nodes;
  std::array<LineNodeTemplate, cLevelSelectLineNode::kTypeCount> m_LineNodeTemplates{};

  std::shared_ptr<cTraitsUpgradeData> m_TraitsUpgradeData;
  std::string m_TraitUpgradeFtueDialogue = "TraitUpgradeFTUE";
  cLevelSelectScreen* m_LevelSelectScreen = nullptr;

  float m_fLineRevealDuration = 2.0f;
  float m_fAutoScrollStartDelay = 0.5f;
  float m_fMinAutoScrollDuration = 1.0f;
  float m_fMaxAutoScrollDuration = 3.0f;
  static constexpr int kDefaultTruckTraitFTUELevelUnlock = 30;
  int m_nTruckTraitFTUELevelUnlock = kDefaultTruckTraitFTUELevelUnlock;

  // ---- run-time state ----
  int m_nLastLevelUnlocked = -1;
  int m_nCollectedStars = 0;
  engine::RoutineHandle m_FillRoutine;
  engine::RoutineHandle m_AutoScrollRoutine;
  std::vector<engine::Button*> m_StargateButtons;
  bool m_bAnimationInterupted = false;
  // A fill is running on the map on screen: the menu's state buttons wait for it. A
  // fill cut short by the map going away blocks nothing while it is away.
  bool IsFillingLine() const;

  // The star gate waiting for its tap, kept in the player record: -1 before one is
  // chosen, NUM_LEVELS when none is left.
  int GetLockedStargateLevelIndex() const;
  void SetLockedStargateLevelIndex(int index);

  void OnAwake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void LateUpdate() override;

  void RefreshButtons(bool bRefreshStars, bool bAnimateLine);
  void OnLevelButtonPressed(int levelNumber);
  void OnGoToTraits();
  void TryHideSidePanelOnTap();
  void SetCallToAction();
  void SetupButtonClickEvents();
  engine::Routine AutoScroll(bool bStartDelay);
  void OnScrollValueChanged(glm::vec2 scrollVector);

  // ---- progress ----
  engine::Routine LineFillup(cLevelNode* node, cLevelNode* next, float startPercent);
  void UpdateLevelStars(int levelIndex, int stars);
  void OnStargatePressed(int levelIndex);
  void SetTraitFTUE(bool active);

  // Where the strip must scroll (0..1) to bring a point of the content (x from the
  // content's left edge) to the middle of the viewport; 0 when the content does not
  // overflow the viewport.
  static float AutoScrollTarget(float contentWidth, float viewportWidth, float nodeX);
  // Whether a group spanning [xMin, xMax] (after the groups before it, `offset`) is
  // near enough to the strip seen from `scroll` to stay on.
  static bool IsGroupVisible(float offset, float xMin, float xMax, float scroll, float viewportWidth);

private:
  const cLevelTRVK* LevelAt(int index) const;
  int LevelCount() const;
  void CreateLineNodes();
  void ApplyCulling(float horizontalPosition);
  void StartFillup(cLevelNode* node, cLevelNode* next, float startPercent);
  void StopFillup();
  engine::Routine WaitForPopupToClose();

  // Each showing: recount, rebuild the looks, maybe animate, point and scroll.
  void OnShown();

  bool m_bLineNodesCreated = false;
  bool m_bShowPending = false;
  int m_nScrollHandler = 0;
};
