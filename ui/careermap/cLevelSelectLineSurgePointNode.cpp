/*
 * Picks the Surge-point marker's look from level data: the index of the node above it selects the
 * level, and that level's reward selects the single or stacked form. If the node or level is not
 * found, the marker keeps the look it had.
 */
#include "ui/careermap/cLevelSelectLineSurgePointNode.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/render/Text.h"
#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelManager.h"
#include "ui/careermap/cLevelNode.h"

#include <fmt/format.h>

void cLevelSelectLineSurgePointNode::OnCreated() {
  const cLevelNode* node = GetComponentInParent<cLevelNode>();
  const cLevelManager* levels = Main::LevelManager.get();
  if (!node || !levels || !levels->m_LevelList) return;
  const auto& list = levels->m_LevelList->m_Levels;
  if (node->m_Index < 0 || node->m_Index >= static_cast<int>(list.size()) || !list[static_cast<size_t>(node->m_Index)])
    return;
  ShowReward(list[static_cast<size_t>(node->m_Index)]->m_RewardSurgePoints);
}

void cLevelSelectLineSurgePointNode::ShowReward(int points) {
  // The two tests never overlap: 0 or 1 point shows the single holder, 2 or more the stack.
  if (m_SingleSPHolder) m_SingleSPHolder->SetActive(points < 2);
  if (m_MultiSPHolder) m_MultiSPHolder->SetActive(points > 1);
  if (m_MultiplierText) m_MultiplierText->SetText(fmt::format("x{0}", points));
}
