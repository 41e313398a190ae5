/*
 * Shows the hint cards for unlocked moves and a tip while a level loads. Build creates one card
 * per move, Awake loads the tips, and OnEnable sets the cards against the saved progress and draws
 * a new tip, so progress made since the last showing is picked up.
 */
#include "ui/frontend/cLevelLoadingScreen.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "ui/cPageArt.h"

namespace {

// A hint card: a panel with the move's name and how to make it (the page art's texts).
engine::GameObject* AddHint(engine::Transform& row, const char* name) {
  engine::Image* card = cPageArt::AddImage(row, name, nlohmann::json::object());
  cPageArt::AddLabel(card->transform(), "Move", nlohmann::json::object());
  cPageArt::AddLabel(card->transform(), "How", nlohmann::json::object());
  return &card->gameObject();
}

}  // namespace

cLevelLoadingScreen* cLevelLoadingScreen::Build(engine::GameObject& content) {
  auto* screen = content.AddComponent<cLevelLoadingScreen>();
  auto* row = engine::GameObject::Create("Hints", &content.transform());
  row->AddComponent<engine::RectTransform>();
  engine::Transform& hints = row->transform();
  // Each move has a list, though Build puts a single card in it, so further objects can be
  // switched together with the card.
  screen->m_SprintButtons = {AddHint(hints, "SprintHint")};
  screen->m_JukeButtons = {AddHint(hints, "JukeHint")};
  screen->m_TruckButtons = {AddHint(hints, "TruckHint")};
  screen->m_JumpButtons = {AddHint(hints, "JumpHint")};
  screen->m_SpinButtons = {AddHint(hints, "SpinHint")};
  screen->m_Tips = cPageArt::AddLabel(content.transform(), "Tip", nlohmann::json::object());
  return screen;
}

// OnEnable draws from this collection, so it has to be loaded before the page's content comes on.
void cLevelLoadingScreen::Awake() { m_TipsStringCollection = cStringCollection::Load(kTipsCollection); }

void cLevelLoadingScreen::SetActive(const std::vector<engine::GameObject*>& objects, int iUnlockLevel) {
  const auto* record = Main::SaveDataPlayer();
  // Without a save record the index counts as 0, below the lowest threshold of 1, so no hint
  // shows. At index 11 the sprint, juke and truck hints are on, while jump (21) and spin (36) are
  // off.
  const bool on = (record ? record->GetLevelUnlockedIndex() : 0) >= iUnlockLevel;
  for (engine::GameObject* object : objects)
    if (object) object->SetActive(on);
}

void cLevelLoadingScreen::OnEnable() {
  SetActive(m_SprintButtons, kSprintFrom);
  SetActive(m_JukeButtons, kJukeFrom);
  SetActive(m_TruckButtons, kTruckFrom);
  SetActive(m_JumpButtons, kJumpFrom);
  SetActive(m_SpinButtons, kSpinFrom);
  if (m_Tips) m_Tips->SetText(m_TipsStringCollection.GetShuffledRandomEntry());
}
