/*
 * Fills a fixed set of league table rows from the current level's layout. Build creates the
 * widgets once and stores them in m_UiEntries; OnEnable loads the layout anew each time and passes
 * it to Setup, which writes the texts and hides the rows left over.
 */
#include "ui/frontend/cLeaderboardScreen.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTRVK.h"
#include "ui/cPageArt.h"

#include <fmt/format.h>

#include <algorithm>

cLeaderboardScreen* cLeaderboardScreen::Build(engine::GameObject& content) {
  auto* screen = content.AddComponent<cLeaderboardScreen>();
  const auto none = nlohmann::json::object();
  screen->m_GroupHeader = cPageArt::AddLabel(content.transform(), "GroupHeader", none);
  // All m_nMaxCount rows are made up front, so Setup only rewrites them. The names run from Row1
  // to Row4 while the indices run from 0 to 3.
  for (int i = 0; i < m_nMaxCount; ++i) {
    const std::string name = "Row" + std::to_string(i + 1);
    engine::Image* holder = cPageArt::AddImage(content.transform(), name, none);
    cEntryUiElement& row = screen->m_UiEntries[static_cast<size_t>(i)];
    row.m_Holder = &holder->gameObject();
    row.m_PlayerIndication = &cPageArt::AddImage(holder->transform(), "PlayerIndication", none)->gameObject();
    row.m_PositionText = cPageArt::AddLabel(holder->transform(), "Position", none);
    row.m_DisplayNameText = cPageArt::AddLabel(holder->transform(), "DisplayName", none);
    row.m_ScoreText = cPageArt::AddLabel(holder->transform(), "Score", none);
  }
  return screen;
}

void cLeaderboardScreen::OnEnable() {
  const cLevelManager* levels = Main::LevelManager.get();
  const cLevelTRVK* level = levels ? levels->m_currentLevel.get() : nullptr;
  const std::optional<cLeaderboardLayout> layout = level ? cLeaderboardLayout::Load(level->m_LeaderboardLayout) : std::nullopt;
  // A level without a table shows an empty one rather than the last level's.
  Setup(layout.value_or(cLeaderboardLayout{"", "", {}}));
}

void cLeaderboardScreen::Setup(const cLeaderboardLayout& layout) {
  // Group "A" and round "1" give "A - 1"; with an empty group the header is just the round,
  // without the dash. The empty table from OnEnable therefore gives a blank header.
  if (m_GroupHeader)
    m_GroupHeader->SetText(layout.m_GroupName.empty() ? fmt::format("{0}", layout.m_RoundName)
                                                      : fmt::format("{0} - {1}", layout.m_GroupName, layout.m_RoundName));
  const int count = layout.m_EntryCount();
  const auto* record = Main::SaveDataPlayer();
  // Both limits matter: six entries fill only the four rows, and two entries leave the last two
  // rows untouched. Rows follow the authored order, and m_Position is printed but not sorted by.
  for (int i = 0; i < std::min(m_nMaxCount, count); ++i) {
    const auto& entry = layout.m_Entries[static_cast<size_t>(i)];
    cEntryUiElement& row = m_UiEntries[static_cast<size_t>(i)];
    // The player's row takes the saved name; without a save record it falls back to the authored
    // one.
    if (row.m_DisplayNameText)
      row.m_DisplayNameText->SetText(entry.m_bIsPlayer && record ? record->GetPlayerName() : entry.m_DisplayName);
    if (row.m_PositionText) row.m_PositionText->SetText(std::to_string(entry.m_Position));
    if (row.m_ScoreText) row.m_ScoreText->SetText(fmt::format("{0}PTS", entry.m_Points));
    if (row.m_PlayerIndication) row.m_PlayerIndication->SetActive(entry.m_bIsPlayer);
  }
  // Covers every row, not just those filled: with three entries rows 0 to 2 go on and row 3 goes
  // off, which hides any text left from an earlier table. It also brings back rows that a shorter
  // table had hidden.
  for (int i = 0; i < m_nMaxCount; ++i)
    if (engine::GameObject* holder = m_UiEntries[static_cast<size_t>(i)].m_Holder) holder->SetActive(i < count);
}
