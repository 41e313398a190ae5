/*
 * Builds the row of day cells, sets each one from the player's daily count, and pays out the day
 * that is claimed. Build creates the cells and fills m_RewardHolders, whose order gives each cell
 * its index; OnAwake ties each collect button to that index, and OnEnable works out the states and
 * day numbers. A successful claim marks the cell, gives the reward and starts m_LeaveTimer, which
 * Update runs down before it asks for the title screen. While that timer exists no further claim
 * is accepted.
 */
#include "progression/daily/cDailyRewardScreen.h"

#include "core/Main.h"
#include "gameflow/cGameManager.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "presentation/audio/cAudioManager.h"
#include "progression/cExperienceManager.h"
#include "progression/daily/cDailyRewardHolder.h"
#include "services/cAnalyticsManager.h"
#include "ui/PageBuilder.h"
#include "ui/cButton.h"
#include "ui/cPageArt.h"
#include "ui/widgets/CallToAction.h"
#include "ui/topbar/cTopBarScreen.h"

#include <string>

namespace {
using State = cDailyRewardHolder::eState;

// A refused press plays the same button sound at this lower pitch.
constexpr float kDeniedPitch = 0.6f;

void Click(float pitch = 1.0f) {
  if (Main::AudioManager) Main::AudioManager->TryPlaySound(cAudioManager::eSound::BUTTON_PRESS, std::nullopt, true, true, pitch);
}

}  // namespace

void cDailyRewardScreen::OnAwake() {
  for (size_t i = 0; i < m_RewardHolders.size(); ++i) {
    cDailyRewardHolder* cell = m_RewardHolders[i];
    if (!cell || !cell->m_CollectButton) continue;
    // Clearing first keeps a single listener on the button if this runs again; with two, one press
    // would reach the claim twice.
    cell->m_CollectButton->RemoveAllListeners();
    // The index is captured by value, because the loop variable is gone by the time the button is
    // pressed.
    cell->m_CollectButton->AddListener([this, i] { OnClaimButtonPressed(static_cast<int>(i)); });
  }
}

void cDailyRewardScreen::OnEnable() {
  const auto* player = Main::SaveDataPlayer();
  const int n = static_cast<int>(m_RewardHolders.size());
  if (player && n > 0) {
    const int d = player->GetDailyCount();
    // The place in the cycle, counted from 1, with 0 standing for the last day. With seven cells a
    // count of 9 gives 2: cell 1 is claimed, cell 2 can be claimed and cells 3 to 7 are locked.
    const int a = d % n;
    for (int i = 0; i < n; ++i) {
      const int k = i + 1;
      State state;
      // A count that is a whole multiple of the cycle needs its own case. With seven cells a count
      // of 7 gives 0, so cell 7 is open and the six before it are claimed.
      if (a == 0)
        state = k == n ? State::UNLOCKED : State::CLAIMED;
      else
        state = k < a ? State::CLAIMED : k == a ? State::UNLOCKED : State::LOCKED;
      // The day label takes the count back to the first day of its cycle and adds the cell's
      // offset. With seven cells and a count of 9, (9 - 1) % 7 is 1, so the first cell reads 8 and
      // the second reads 9.
      cDailyRewardHolder* cell = m_RewardHolders[static_cast<size_t>(i)];
      cell->SetState(state);
      // The first cell shows the first day of this cycle; days keep counting across cycles.
      cell->SetDay(d + i - (d - 1) % n);
    }
  }
  if (Main::AudioManager) Main::AudioManager->PlayMusic(cAudioManager::eMusic::MAIN_MENU);
}

void cDailyRewardScreen::Update() {
  if (!m_LeaveTimer) return;
  m_LeaveTimer->Update();
  if (!m_LeaveTimer->HasCompletedOnce()) return;
  // Dropped before the state change is requested, so the title screen is asked for once per claim.
  m_LeaveTimer.reset();
  if (Main::GameManager) Main::GameManager->StartState(cGameManager::eState::TITLE_SCREEN, false);
}

void cDailyRewardScreen::OnClaimButtonPressed(int index) {
  if (index < 0 || index >= static_cast<int>(m_RewardHolders.size())) return;
  cDailyRewardHolder* cell = m_RewardHolders[static_cast<size_t>(index)];
  // The page makes all its buttons live when it has come in, so the state, not only the
  // button, says whether this day can be had.
  const bool claimable = cell->m_CollectButton && cell->m_CollectButton->IsInteractable() &&
                         cell->GetState() == State::UNLOCKED && !m_LeaveTimer;
  // A cell without a reward is refused here too, before the optional is read below.
  if (!claimable || !cell->GetReward()) {
    Click(kDeniedPitch);
    return;
  }
  Click();
  // The cell leaves UNLOCKED before anything is paid, so a second press on it fails the state test
  // above.
  cell->SetState(State::CLAIMED);
  const cDailyReward reward = *cell->GetReward();
  // Surge points go through the top bar; any other kind of reward is added as experience and saved
  // straight away.
  if (reward.m_RewardType == cDailyReward::eReward::SURGE_POINTS) {
    cTopBarScreen::GiveSurgePoints(reward.m_nAmount);
    if (Main::AnalyticsManager) Main::AnalyticsManager->LogReceivedSurgePoints(reward.m_nAmount, "Daily Reward");
  } else if (Main::m_ExperienceManager) {
    Main::m_ExperienceManager->AddExperience(reward.m_nAmount, true);
    Main::m_ExperienceManager->SaveToSaveData(true);
  }
  // The delay starts even when a manager was absent and nothing could be added, so the page still
  // moves on.
  m_LeaveTimer.emplace(kLeaveDelay);
  if (Main::AnalyticsManager) Main::AnalyticsManager->LogDailyPlay(index);
}

// ---------------------------------------------------------------- the page's objects

namespace {

constexpr float kCellWidth = 160.0f;
constexpr float kCellHeight = 260.0f;
constexpr float kCellGap = 12.0f;

// A layout entry in the form cPageArt::Place and its helpers read, anchored at the parent's
// centre. Without a colour the key is left out altogether.
nlohmann::json Rect(glm::vec2 position, glm::vec2 size, const char* colour = nullptr) {
  nlohmann::json e = {{"anchor", {0.5, 0.5}}, {"position", {position.x, position.y}}, {"size", {size.x, size.y}}};
  if (colour) e["colour"] = colour;
  return e;
}

nlohmann::json Label(glm::vec2 position, glm::vec2 size, const char* text, int fontSize, const char* colour) {
  nlohmann::json e = Rect(position, size, colour);
  e["text"] = text;
  e["font_size"] = fontSize;
  return e;
}

// An empty group stretched over its parent, so what is placed inside it keeps the cell's own
// centre as origin and the whole group can be switched with one call.
engine::GameObject* Holder(engine::Transform& parent, const char* name) {
  auto* object = PageBuilder::AddWidget(parent, name);
  object->GetComponent<engine::RectTransform>()->Fill();
  return object;
}

// Creates the objects and fills in the pointers that cDailyRewardHolder switches. The value texts
// start empty and no state is chosen here: the amounts come with the cell's OnAwake and the state
// with the screen's OnEnable.
cDailyRewardHolder* BuildCell(engine::Transform& row, int index, float x, const cDailyReward& reward) {
  auto* cellObject = engine::GameObject::Create("Day" + std::to_string(index + 1), &row);
  cPageArt::Place(*cellObject->AddComponent<engine::RectTransform>(), Rect({x, 0.0f}, {kCellWidth, kCellHeight}));
  cellObject->AddComponent<engine::Image>()->SetColor(cPageArt::ReadColour("#22375E", {}));
  auto* cell = cellObject->AddComponent<cDailyRewardHolder>();
  auto& t = cellObject->transform();
  cell->m_Animator = CallToAction::Add(*cellObject);
  cell->m_DayCounterText = cPageArt::AddLabel(t, "DayLabel", Label({0, 100}, {150, 40}, "DAY", 26, "#FFFFFF"));

  cell->m_UnclaimedHolder = Holder(t, "Unclaimed");
  // Both reward rows sit inside the unclaimed group, so claiming the cell hides whichever one is
  // on.
  cell->m_FansRewardHolder = Holder(cell->m_UnclaimedHolder->transform(), "Fans");
  cPageArt::AddLabel(cell->m_FansRewardHolder->transform(), "Kind", Label({0, 10}, {150, 30}, "FANS", 22, "#9FC3FF"));
  cell->m_FansValueText =
      cPageArt::AddLabel(cell->m_FansRewardHolder->transform(), "Value", Label({0, 45}, {150, 50}, "", 40, "#FFFFFF"));
  cell->m_SurgePointsRewardHolder = Holder(cell->m_UnclaimedHolder->transform(), "SurgePoints");
  cPageArt::AddLabel(cell->m_SurgePointsRewardHolder->transform(), "Kind",
                     Label({0, 10}, {150, 30}, "SURGE POINTS", 18, "#F2A51A"));
  cell->m_SurgePointsValueText = cPageArt::AddLabel(cell->m_SurgePointsRewardHolder->transform(), "Value",
                                                    Label({0, 45}, {150, 50}, "", 40, "#FFFFFF"));

  cell->m_ClaimedHolder = Holder(t, "Claimed");
  cPageArt::AddLabel(cell->m_ClaimedHolder->transform(), "Tick", Label({0, 20}, {150, 50}, "CLAIMED", 26, "#7CD67C"));
  cell->m_DarkOverlayHolder =
      &cPageArt::AddImage(t, "DarkOverlay", Rect({0, 0}, {kCellWidth, kCellHeight}, "#000000A0"))->gameObject();

  cell->m_CollectButtonHolder = Holder(t, "CollectButtonHolder");
  auto& holder = cell->m_CollectButtonHolder->transform();
  cell->m_CollectButtonHighlight =
      &cPageArt::AddImage(holder, "Highlight", Rect({0, -95}, {150, 66}, "#FFE28A"))->gameObject();
  // The page art places, colours and labels the button (content/ui/page_art.json).
  auto* buttonObject = engine::GameObject::Create("CollectButton", &holder);
  buttonObject->AddComponent<engine::RectTransform>();
  cell->m_CollectButton = buttonObject->AddComponent<engine::Button>();
  auto* menuButton = buttonObject->AddComponent<cButton>();
  menuButton->m_Button = cButton::eButton::DAILY_REWARD_CLAIM;
  // Only stored at this point; the cell's OnAwake passes it to SetReward, which needs the holders
  // and texts assigned above.
  cell->m_Reward = reward;
  return cell;
}

}  // namespace

cDailyRewardScreen* cDailyRewardScreen::Build(engine::GameObject& content, const std::vector<cDailyReward>& cycle) {
  auto* row = engine::GameObject::Create("Cells", &content.transform());
  auto* rect = row->AddComponent<engine::RectTransform>();
  cPageArt::Place(*rect, Rect({0, -80}, {1240, kCellHeight}));
  auto* screen = content.AddComponent<cDailyRewardScreen>();
  const float count = static_cast<float>(cycle.size());
  // Centres the row on x = 0. Cells are 172 apart (160 wide and a gap of 12), so seven of them
  // start at -0.5 * 6 * 172 = -516 and end at +516.
  const float first = -0.5f * (count - 1.0f) * (kCellWidth + kCellGap);
  for (size_t i = 0; i < cycle.size(); ++i) {
    const float x = first + static_cast<float>(i) * (kCellWidth + kCellGap);
    screen->m_RewardHolders.push_back(BuildCell(row->transform(), static_cast<int>(i), x, cycle[i]));
  }
  return screen;
}
