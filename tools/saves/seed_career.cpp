// seed_career LEVELS DATA_DIR: boots the game headless on DATA_DIR and leaves its player as
// a career would after LEVELS levels won with three stars: signed up, welcomed, the next
// level open, and every skill those levels open at its first tier. The game's own save
// code writes the folder, so the game reads it as any other.
#include "app/GameRunner.h"
#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataManager.h"
#include "gameflow/cGameManager.h"
#include "progression/cTraitsUpgradeData.h"

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  const int levels = argc == 3 ? std::atoi(argv[1]) : -1;
  if (levels < 1 || levels > 79) {
    std::cerr << "usage: seed_career LEVELS DATA_DIR (LEVELS from 1 to 79)\n";
    return 2;
  }
  GameOptions options;
  options.headless = true;
  options.network = false;
  options.dataDir = argv[2];
  GameRunner game(options);
  if (!game.Start()) return 1;
  for (int i = 0; i < 600 && !(Main::GameManager && Main::GameManager->m_State == cGameManager::eState::TITLE_SCREEN); ++i)
    game.Step();
  auto* player = Main::SaveDataPlayer();
  if (!player || !Main::SaveDataManager) {
    std::cerr << "seed_career: the game did not reach its title\n";
    return 1;
  }
  for (int level = 0; level < levels; ++level) player->SetLevelStars(level, 3);
  player->SetStarsCollected(3 * levels);
  player->SetLevelUnlockedIndex(levels);
  player->SetIsPlayerCreated(true);
  player->SetHasShownKelvarWelcomeDialogue(true);
  // A skill opens when the level of its index shows stars.
  if (const auto traits = cTraitsUpgradeData::Load()) {
    if (levels > traits->m_nSurgeModeUnlockLevel) player->SetSurgeModeTier(0);
    if (levels > traits->m_nTruckUnlockLevel) player->SetTruckTier(0);
    if (levels > traits->m_nJumpUnlockLevel) player->SetJumpTier(0);
    if (levels > traits->m_nSpinUnlockLevel) player->SetSpinTier(0);
  }
  Main::SaveDataManager->SaveGame();
  Main::SaveDataManager->Flush();
  for (int i = 0; i < 10; ++i) game.Step();
  std::cout << argv[2] << ": " << levels << " levels won\n";
  return 0;
}
