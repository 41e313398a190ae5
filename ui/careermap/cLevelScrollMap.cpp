/*
 * Keeps the career map in step with the saved progress: it draws nodes and lines, animates newly
 * earned progress, answers taps and scrolls to the frontier level. OnEnable raises a flag that the
 * next Update turns into OnShown, which compares the save with the frontier and star total
 * remembered earlier, picks a still or an animated redraw, and starts AutoScroll. LateUpdate lays
 * the strip out once and freezes it; after that, scroll changes drive ApplyCulling.
 * CreateLineNodes has to run before RefreshButtons can lock or unlock the markers on the lines.
 */
#include "ui/careermap/cLevelScrollMap.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataComponent_Stats.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/PngFile.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "presentation/audio/cAudioManager.h"
#include "presentation/effects/cUIParticleSystem.h"
#include "progression/cTraitsUpgradeData.h"
#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelManager.h"
#include "ui/careermap/CareerMapText.h"
#include "ui/careermap/cLevelNode.h"
#include "ui/careermap/cLevelSelectScreen.h"
#include "ui/careermap/cLevelSelectSidePanel.h"
#include "ui/cUIManager.h"
#include "ui/popup/cGenericPopupScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {
using Type = cLevelSelectLineNode::eType;

constexpr float kDeniedPitch = 0.6f;

float SmoothStep(float a, float b, float p) {
  // The clamp keeps the curve from overshooting. Both ends are eased: a quarter of the way
  // through, p = 0.25 gives 0.1875 - 0.03125, about 0.16 of the distance.
  p = std::clamp(p, 0.0f, 1.0f);
  return a + (b - a) * (3.0f * p * p - 2.0f * p * p * p);
}

void Click(float pitch) {
  if (!Main::AudioManager) return;
  // The exact comparison works because callers pass the literal 1.0f for a normal press.
  if (pitch == 1.0f) Main::AudioManager->TryPlaySound(cAudioManager::eSound::BUTTON_PRESS);
  else Main::AudioManager->TryPlaySoundPitched(cAudioManager::eSound::BUTTON_PRESS, pitch);
}

// A level's picture, a PNG below the content folder; none when it cannot be read.
std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path) {
  int width = 0, height = 0;
  std::vector<engine::Color32> pixels;
  if (!engine::Resources::Exists(path) || !engine::PngFile::Read(engine::Resources::Resolve(path), width, height, pixels))
    return nullptr;
  auto texture = std::make_shared<engine::Texture2D>(width, height, engine::Color32(0, 0, 0, 0));
  // Pixels are stored row after row: in a picture 4 wide, x = 1, y = 2 is entry 9.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) texture->SetPixel(x, y, pixels[static_cast<size_t>(y * width + x)]);
  texture->Apply();
  return engine::Sprite::Create(texture);
}

std::string TraitName(eTrait trait) {
  switch (trait) {
    case eTrait::JUMP: return "jump";
    case eTrait::SURGE_MODE: return "surge mode";
    case eTrait::TRUCK: return "truck";
    case eTrait::SPIN: return "spin";
  }
  // Reached only by a value outside the cases above; the popup text then has a blank where the
  // skill's name goes.
  return {};
}
}  // namespace

// ---------------------------------------------------------------- the level list

int cLevelScrollMap::LevelCount() const {
  // Zero stands for a missing manager or list as well as an empty one, so a count above zero tells
  // LevelAt that both pointers can be followed.
  const cLevelManager* levels = Main::LevelManager.get();
  return levels && levels->m_LevelList ? static_cast<int>(levels->m_LevelList->m_Levels.size()) : 0;
}

const cLevelTRVK* cLevelScrollMap::LevelAt(int index) const {
  const int count = LevelCount();
  // An index out of range is pulled to the nearest level: with 30 levels, 40 gives the last and -1
  // the first. A non-null result therefore does not prove the index valid, and a caller that cares
  // checks the range first, as OnLevelButtonPressed does.
  if (count == 0) return nullptr;
  return Main::LevelManager->m_LevelList->m_Levels[static_cast<size_t>(std::clamp(index, 0, count - 1))].get();
}

int cLevelScrollMap::GetLockedStargateLevelIndex() const {
  const auto* player = Main::SaveDataPlayer();
  return player ? player->GetLockedStarGateLevelIndex() : -1;
}

void cLevelScrollMap::SetLockedStargateLevelIndex(int index) {
  if (auto* player = Main::SaveDataPlayer()) player->SetLockedStarGateLevelIndex(index);
}

// One flag serves two readers: while the map is active it reports a running fill here, and if it
// is still set at the next showing, OnShown takes that fill as cut short.
bool cLevelScrollMap::IsFillingLine() const { return m_bAnimationInterupted && gameObject().activeInHierarchy(); }

// ---------------------------------------------------------------- life

void cLevelScrollMap::OnAwake() {
  Main::Register(Main::m_LevelScrollMap, this, "m_LevelScrollMap");
  // These are the baselines for the first OnShown. Starting from the saved values keeps progress
  // made before the map existed from being animated as new.
  if (const auto* player = Main::SaveDataPlayer()) {
    m_nLastLevelUnlocked = player->GetLevelUnlockedIndex();
    m_nCollectedStars = player->GetStarsCollected();
  }
  if (m_Scroller) m_nScrollHandler = m_Scroller->onValueChanged.Add([this](glm::vec2 v) { OnScrollValueChanged(v); });
}

void cLevelScrollMap::Start() {
  CreateLineNodes();
  RefreshButtons(true, false);
}

void cLevelScrollMap::CreateLineNodes() {
  // A second pass would put another marker on each line and another listener on each gate, so the
  // work is done once per map.
  if (m_bLineNodesCreated) return;
  m_bLineNodesCreated = true;
  const auto* player = Main::SaveDataPlayer();
  const int unlocked = player ? player->GetLevelUnlockedIndex() : 0;
  const int count = std::min(static_cast<int>(m_Nodes.size()), LevelCount());
  for (int k = 0; k < count; ++k) {
    cLevelNode* node = m_Nodes[static_cast<size_t>(k)];
    const cLevelTRVK* level = LevelAt(k);
    if (!node || !level) continue;
    engine::Transform* lineParent = node->m_BackgroundLine ? node->m_BackgroundLine->transform().parent() : nullptr;
    engine::Transform& parent = lineParent ? *lineParent : node->transform();
    auto make = [&](Type type) -> cLevelSelectLineNode* {
      const auto& create = m_LineNodeTemplates[static_cast<size_t>(type)];
      return create ? create(parent) : nullptr;
    };
    // A line carries at most one marker, and the order of the tests is the priority: star gate,
    // then trait unlock, then surge points. A level with both a gate and surge points shows the
    // gate.
    if (level->m_nStarRequiredToProgress >= 1) {
      node->m_LineNode = make(Type::StarGate);
      node->m_nStarsRequiredToProgress = level->m_nStarRequiredToProgress;
      if (node->m_LineNode) {
        node->m_LineNode->SetText(fmt::format("{0}", level->m_nStarRequiredToProgress));
        if (auto* button = node->m_LineNode->gameObject().GetComponentInChildren<engine::Button>(true)) {
          // k is captured by value, so each listener keeps its own gate's index after the loop has
          // moved on.
          button->AddListener([this, k] { OnStargatePressed(k); });
          m_StargateButtons.push_back(button);
        }
      }
    } else if (m_TraitsUpgradeData && m_TraitsUpgradeData->HasLevelIndexTraitUnlock(k)) {
      const auto t = m_TraitsUpgradeData->GetLevelIndexTraitUnlock(k);
      // The marker types start one lower than the unlock values because None has no marker: unlock
      // value 1 picks template 0.
      if (t != cTraitsUpgradeData::eTraitUnlock::None) node->m_LineNode = make(static_cast<Type>(static_cast<int>(t) - 1));
    } else if (level->m_RewardSurgePoints > 0) {
      node->m_LineNode = make(Type::SurgePoint);
    }
    if (node->m_LineNode) node->m_LineNode->OnCreated();
    if (!level->m_FtueSprite.empty() && node->m_MiniNodeImage)
      if (auto sprite = LoadSprite(level->m_FtueSprite)) node->m_MiniNodeImage->SetSprite(std::move(sprite));
    // With no locked gate saved yet, the first gate from just before the frontier onwards is
    // taken. With unlocked = 6 and gates at 3, 5 and 9, index 3 is below 5 and is passed over, 5
    // is stored, and 9 finds the value no longer negative.
    if (GetLockedStargateLevelIndex() < 0 && k >= unlocked - 1 && level->m_nStarRequiredToProgress >= 1)
      SetLockedStargateLevelIndex(k);
  }
}

void cLevelScrollMap::OnEnable() {
  // The nodes come on after the map itself: the showing's work waits for the first
  // update, when they are on and the markers made.
  m_bShowPending = true;
}

void cLevelScrollMap::Update() {
  if (!m_bShowPending) return;
  m_bShowPending = false;
  OnShown();
}

void cLevelScrollMap::OnShown() {
  auto* player = Main::SaveDataPlayer();
  if (!player) return;
  const int S = player->CalculateTotalCollectedStars();
  SetupButtonClickEvents();
  const int u = player->GetLevelUnlockedIndex();
  const int prev = m_nLastLevelUnlocked;
  // After a cut-off fill the map is redrawn at rest, stars included, instead of running the line
  // again. OnDisable leaves the flag set so that it can be seen here.
  if (m_bAnimationInterupted) {
    RefreshButtons(true, false);
    m_bAnimationInterupted = false;
  } else {
    bool animate;
    const cLevelNode* previous =
        prev >= 0 && prev < static_cast<int>(m_Nodes.size()) ? m_Nodes[static_cast<size_t>(prev)] : nullptr;
    // With the frontier unmoved, only a changed star total is worth animating, such as a level
    // replayed for one more star.
    if (u == prev) {
      animate = S != m_nCollectedStars;
    } else if (previous && previous->m_nStarsRequiredToProgress >= 1 && previous->m_nStarsRequiredToProgress == S) {
      // Just enough stars for the gate: the line runs up to it, and the frontier is kept.
      animate = true;
    } else {
      // The new frontier is remembered here, so the next showing compares equal unless more
      // progress is made.
      m_nLastLevelUnlocked = u;
      animate = S != m_nCollectedStars;
    }
    RefreshButtons(false, animate);
  }
  // Stored after the comparisons above, which need the old total, and before SetCallToAction,
  // which reads the new one from this member.
  m_nCollectedStars = S;
  SetCallToAction();
  // Two scroll routines would both write the scroller's position, so the earlier one is stopped
  // first.
  if (m_AutoScrollRoutine) StopRoutine(m_AutoScrollRoutine);
  m_AutoScrollRoutine = StartRoutine(AutoScroll(true));
}

void cLevelScrollMap::OnDisable() {
  m_bShowPending = false;
  if (m_LevelSidePanel) m_LevelSidePanel->Hide(true);
  const auto* player = Main::SaveDataPlayer();
  const int u = player ? player->GetLevelUnlockedIndex() : -1;
  // The frontier node may have been caught partway through its reveal, so it is put straight into
  // its end state. Without save data u is -1 and the step is skipped.
  if (m_bAnimationInterupted && u >= 0 && u < NUM_LEVELS && u < static_cast<int>(m_Nodes.size()))
    if (cLevelNode* node = m_Nodes[static_cast<size_t>(u)]) node->SampleRevealEnd();
  // The handles are emptied so the next showing does not try to stop a routine from this one.
  m_FillRoutine = {};
  m_AutoScrollRoutine = {};
}

void cLevelScrollMap::LateUpdate() {
  // Either component still being enabled means the strip has not been frozen yet. The rebuild
  // comes before they are switched off so that the frozen positions are final, and the first
  // culling is done here because OnScrollValueChanged ignores scrolling until then.
  const bool fitter = m_ContentSizeFitter && m_ContentSizeFitter->enabled();
  const bool group = m_LayoutGroup && m_LayoutGroup->enabled();
  if (fitter || group) {
    // The strip is laid out once, then frozen: from here on only the culling runs.
    if (m_ContentRect) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*m_ContentRect);
    if (m_ContentSizeFitter) m_ContentSizeFitter->SetEnabled(false);
    if (m_LayoutGroup) m_LayoutGroup->SetEnabled(false);
    ApplyCulling(m_Scroller ? m_Scroller->horizontalNormalizedPosition() : 0.0f);
  }
  // The first gate button stands for the whole list: finding it not interactable turns every
  // button back on, so a gate button disabled together with the first stays so only until the next
  // LateUpdate.
  if (!m_StargateButtons.empty() && m_StargateButtons.front() && !m_StargateButtons.front()->interactable)
    for (engine::Button* button : m_StargateButtons)
      if (button) button->interactable = true;
}

// ---------------------------------------------------------------- the nodes' looks

void cLevelScrollMap::RefreshButtons(bool bRefreshStars, bool bAnimateLine) {
  auto* player = Main::SaveDataPlayer();
  if (!player) return;
  const int u = player->GetLevelUnlockedIndex();
  const int su = player->GetLevelStars(u);
  const cLevelTRVK* frontier = LevelAt(u);
  // L is the node whose outgoing line is the current one. Normally it is the node before the
  // frontier, but a frontier level that has stars and ends in a gate carries the line itself. With
  // u = 6, L is 5, or 6 once such a gate level has been played; with u = 0 it is held at 0.
  int L = u - 1;
  if (su > 0 && frontier && frontier->m_nStarRequiredToProgress >= 1) L = u;
  L = std::max(0, L);
  const int sL = player->GetLevelStars(L);
  const int g = GetLockedStargateLevelIndex();
  const int C = player->CalculateTotalCollectedStars();
  const auto* stats = Main::SaveDataStats();
  const bool completed = stats && stats->GetHasCompletedTheGame();
  bool started = false;
  const int count = static_cast<int>(m_Nodes.size());
  for (int k = 0; k < count; ++k) {
    cLevelNode* node = m_Nodes[static_cast<size_t>(k)];
    if (!node) continue;
    const cLevelTRVK* level = LevelAt(k);
    cLevelNode* next = k + 1 < count ? m_Nodes[static_cast<size_t>(k + 1)] : nullptr;
    // A fill begun by the previous node holds this one in its locked look, so it does not open
    // before the line arrives.
    const bool held = started;
    // The node just past the locked gate stays closed even when the frontier has reached it: with
    // g = 4 and u = 5, node 5 is drawn locked.
    bool open = k <= u && k != g + 1;
    // An unplayed frontier node also stays closed while its line is about to be animated.
    if (su <= 0 && k == u) open = open && !bAnimateLine;
    if (node->m_UnlockedHolder) node->m_UnlockedHolder->SetActive(open && !held);
    if (node->m_LockedHolder) node->m_LockedHolder->SetActive(!(open && !held));
    if (node->m_MiniNodeHolder)
      node->m_MiniNodeHolder->SetActive(level && level->m_PlayerCharacterType == ePlayerCharacterType::Kelvar);
    if (bRefreshStars) UpdateLevelStars(k, player->GetLevelStars(k));

    // Cleared after held has taken its value, so the hold reaches exactly one node further.
    started = false;
    auto line = [node](cLevelNode::eLineState state, float progress) {
      node->m_LineState = state;
      node->SetLineProgress(progress);
    };
    if (!open) {
      line(cLevelNode::eLineState::Empty, 0.0f);
    } else if (k != L || completed) {
      if (k > L) line(cLevelNode::eLineState::Empty, 0.0f);
      else line(cLevelNode::eLineState::Full, 1.0f);
    } else if (sL <= 0) {
      line(cLevelNode::eLineState::Empty, 0.0f);
    } else {
      const int r = level ? level->m_nStarRequiredToProgress : 0;
      // Half a line means the level is beaten but the gate on it still blocks the way. With r = 12
      // and C = 9 the line stops at 0.5; with 12 stars it is full, unless this gate is still the
      // saved locked one.
      if (C < r || L == g) line(cLevelNode::eLineState::Half, 0.5f);
      else line(cLevelNode::eLineState::Full, 1.0f);
      if (bAnimateLine && next) {
        StartFillup(node, next, 0.0f);
        started = true;
      }
    }
    if (node->m_LineNode) {
      // A marker unlocks once the frontier has passed its node and no fill is running from it. The
      // gate's button needs that as well, and appears only on the gate still saved as locked.
      const bool locked = started || k >= u;
      node->m_LineNode->SetLockedState(locked);
      node->m_LineNode->SetStargateButton(!locked && k == g);
    }
  }
}

void cLevelScrollMap::SetCallToAction() {
  const auto* player = Main::SaveDataPlayer();
  if (!player) return;
  const int u = player->GetLevelUnlockedIndex();
  const int C = m_nCollectedStars;
  for (int k = 0; k < static_cast<int>(m_Nodes.size()); ++k) {
    cLevelNode* node = m_Nodes[static_cast<size_t>(k)];
    if (!node) continue;
    // The frontier is already reached, so the particles on the line leading to it are switched
    // off.
    if (k > 0 && k == u)
      if (cLevelNode* before = m_Nodes[static_cast<size_t>(k - 1)]; before && before->m_LineParticles)
        before->m_LineParticles->gameObject().SetActive(false);
    const cLevelTRVK* level = LevelAt(k);
    const int r = level ? level->m_nStarRequiredToProgress : 0;
    // The first node pulses whenever the frontier is still there. Later the frontier needs
    // strictly more stars than its own gate asks: with r = 0 one star is enough, with r = 15 it
    // takes 16.
    node->SetCallToAction((u == 0 && k == 0) || (k == u && C > r));
  }
}

void cLevelScrollMap::SetupButtonClickEvents() {
  for (size_t k = 0; k < m_Nodes.size(); ++k) {
    cLevelNode* node = m_Nodes[k];
    if (!node || !node->m_Button) continue;
    // This runs at every showing, so without clearing first a single tap would be handled once per
    // showing so far. Listeners pass a level number counted from 1, not the node index.
    node->m_Button->RemoveAllListeners();
    node->m_Button->AddListener([this, k] { OnLevelButtonPressed(static_cast<int>(k) + 1); });
  }
}

// ---------------------------------------------------------------- taps

void cLevelScrollMap::OnLevelButtonPressed(int levelNumber) {
  const cLevelTRVK* level = levelNumber >= 1 && levelNumber <= LevelCount() ? LevelAt(levelNumber - 1) : nullptr;
  int tier = 0;
  eTrait trait = eTrait::SPIN;
  // The trait check comes before the panel is touched, so a level the player is not skilled enough
  // for never opens it. The call fills tier and trait, which the popup text then uses.
  if (level && level->GetPlayerLackingRequiredTrait(tier, trait)) {
    Click(kDeniedPitch);
    // The pattern is looked up at run time, hence fmt::runtime; its placeholders have to stay {0}
    // for the tier and {1} for the skill, as a malformed pattern makes fmt throw.
    const std::string text = fmt::format(
        fmt::runtime(careermap::Text("UI/LevelSelect/TraitRequired",
                                     "You'll need tier {0} in your {1} skill!\nGo to the skill screen?")),
        tier, TraitName(trait));
    if (Main::m_GenericPopupScreen)
      Main::m_GenericPopupScreen->SetupRequireTraitLevelPopup(text, trait, [this] { OnGoToTraits(); }, {});
    cUIManager::Show(cPage::ePage::RATE_ME_SCREEN);
    return;
  }
  // The panel counts nodes from 0 and taps count from 1, hence the + 1. A panel index of -1 gives
  // 0, which matches no button.
  if (m_LevelSidePanel && levelNumber == m_LevelSidePanel->m_nCurrenNodeIndex + 1) {
    Click(kDeniedPitch);
    return;
  }
  Click(1.0f);
  const int index = levelNumber - 1;
  if (m_LevelSidePanel && index >= 0 && index < static_cast<int>(m_Nodes.size()) && m_Nodes[static_cast<size_t>(index)])
    m_LevelSidePanel->Show(m_Nodes[static_cast<size_t>(index)]->m_Index);
}

void cLevelScrollMap::OnGoToTraits() {
  if (Main::GameManager) Main::GameManager->StartState(cGameManager::eState::TRAITS, false);
}

void cLevelScrollMap::TryHideSidePanelOnTap() {
  // Scrolling calls this repeatedly, so a panel that is off, has no node or is already moving is
  // left alone rather than having its hide restarted.
  if (m_LevelSidePanel && m_LevelSidePanel->gameObject().activeSelf() && m_LevelSidePanel->m_nCurrenNodeIndex >= 0 &&
      !m_LevelSidePanel->IsAnimPlaying())
    m_LevelSidePanel->Hide(false);
}

// ---------------------------------------------------------------- scrolling

float cLevelScrollMap::AutoScrollTarget(float contentWidth, float viewportWidth, float nodeX) {
  // Scrolling can centre only nodes at least half a window from either end. With content 3000 and
  // window 1000 that range is 500 to 2500: a node at 1500 gives 0.5, one at 300 gives 0 and one at
  // 2800 gives 1.
  const float x0 = viewportWidth * 0.5f;
  const float x1 = contentWidth - viewportWidth * 0.5f;
  // A strip no wider than its window has nowhere to scroll.
  if (!(x1 - x0 > 0.0f)) return 0.0f;
  return std::clamp((std::clamp(nodeX, x0, x1) - x0) / (x1 - x0), 0.0f, 1.0f);
}

bool cLevelScrollMap::IsGroupVisible(float offset, float xMin, float xMax, float scroll, float viewportWidth) {
  // A group is hidden only when it lies wholly beyond the window's right or left edge by more than
  // the margin, so it is switched on shortly before it scrolls into view.
  return !(offset + xMin > scroll + viewportWidth + kCullingMargin || offset + xMax < scroll - kCullingMargin);
}

engine::Routine cLevelScrollMap::AutoScroll(bool bStartDelay) {
  // Everything below is read after the wait, so the target comes from the layout and save data as
  // they are then.
  if (bStartDelay) co_await engine::WaitForSeconds(m_fAutoScrollStartDelay);
  if (!m_Scroller || !m_ContentRect || !m_ViewportRect || m_Nodes.empty()) co_return;
  const auto* player = Main::SaveDataPlayer();
  const int u = std::clamp(player ? player->GetLevelUnlockedIndex() : 0, 0, static_cast<int>(m_Nodes.size()) - 1);
  const engine::UIRect content = m_ContentRect->canvasRect();
  const float viewport = m_ViewportRect->canvasRect().size.x;
  float nodeX = 0.0f;
  if (cLevelNode* node = m_Nodes[static_cast<size_t>(u)])
    if (auto* rect = node->GetComponent<engine::RectTransform>()) {
      const engine::UIRect r = rect->canvasRect();
      // The node's centre is measured from the content's left edge, which cancels out how far the
      // strip is currently scrolled.
      nodeX = r.min.x + r.size.x * 0.5f - content.min.x;
    }
  const float target = AutoScrollTarget(content.size.x, viewport, nodeX);
  // The glide from the left covers at most a quarter of the range: at 0.1 with a target of 0.8 the
  // strip jumps to 0.55 and glides from there. A position already past the target is kept, and the
  // strip glides back.
  const float start = std::max(std::max(0.0f, m_Scroller->horizontalNormalizedPosition()), target - 0.25f);
  m_Scroller->SetHorizontalNormalizedPosition(start);
  // m_fMaxAutoScrollDuration is the time for the full range, scaled by the distance; a glide of
  // 0.25 takes a quarter of it, but never less than the minimum.
  const float duration = std::max(m_fMinAutoScrollDuration, std::abs(target - start) * m_fMaxAutoScrollDuration);
  // Leaving here also protects the division by duration in the loop.
  if (!(duration > 0.0f)) {
    m_Scroller->SetHorizontalNormalizedPosition(target);
    co_return;
  }
  float timer = duration;
  while (timer > 0.0f) {
    co_await engine::NextFrame();
    // Stopping the timer at exactly 0 makes the last step use a progress of 1, so the strip ends
    // on the target whatever the frame rate.
    timer = std::max(0.0f, timer - engine::Time::deltaTime());
    m_Scroller->SetHorizontalNormalizedPosition(SmoothStep(start, target, 1.0f - timer / duration));
  }
}

void cLevelScrollMap::OnScrollValueChanged(glm::vec2 scrollVector) {
  if ((m_ContentSizeFitter && m_ContentSizeFitter->enabled()) || (m_LayoutGroup && m_LayoutGroup->enabled())) return;
  TryHideSidePanelOnTap();
  ApplyCulling(scrollVector.x);
}

void cLevelScrollMap::ApplyCulling(float horizontalPosition) {
  if (!m_ContentRect || !m_ViewportRect) return;
  const float w = m_ViewportRect->canvasRect().size.x;
  // The normalized position covers only the hidden part of the strip: content 3000, window 1000
  // and position 0.5 put the window at 1000 to 2000.
  const float scroll = horizontalPosition * (m_ContentRect->canvasRect().size.x - w);
  float a = 0.0f;
  // Group positions are added up from their widths rather than read back, so m_Groups has to be in
  // strip order. With a pivot x of 0 and widths of 800, the second group spans 800 to 1600. Hidden
  // groups still add their width, which keeps those after them in place.
  for (engine::RectTransform* group : m_Groups) {
    if (!group) continue;
    const float width = group->canvasRect().size.x;
    const float xMin = -width * group->pivot.x, xMax = width * (1.0f - group->pivot.x);
    const bool visible = IsGroupVisible(a, xMin, xMax, scroll, w);
    // SetActive is called only on a change, since this runs at every scroll movement.
    if (group->gameObject().activeSelf() != visible) group->gameObject().SetActive(visible);
    a += xMax;
  }
}
