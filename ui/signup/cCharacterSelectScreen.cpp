/*
 * Runs the sign-up page, where the player types a name and picks a shirt number, a team and a skin
 * colour. Build creates the widgets and ties them to the handlers; OnEnable starts from random
 * picks and the default name. Update polls the touch keyboard while there is one and repeats the
 * step of a held arrow. Choices go into the player record as they are made, because the preview
 * figure is dressed from that record. Signing marks the player as created and saves the game.
 */
#include "ui/signup/cCharacterSelectScreen.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "core/save/cSaveDataManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "presentation/audio/cAudioManager.h"
#include "services/cAnalyticsManager.h"
#include "ui/cButton.h"
#include "ui/cPageArt.h"
#include "ui/cUIManager.h"
#include "ui/signup/cCharacterPreview.h"
#include "ui/widgets/cBlinkUnderscoreInText.h"

#include <algorithm>
#include <cstdio>

namespace {
// A refused press plays the usual button sound at this lower pitch.
constexpr float kDeniedPitch = 0.6f;

// Pads with a zero: 7 gives "07", while 42 stays "42".
std::string TwoDigits(int number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", number);
  return digits;
}

std::string OfCount(int value, int count) { return std::to_string(value) + "/" + std::to_string(count); }
}  // namespace

void cCharacterSelectScreen::Click(bool denied) {
  if (Main::AudioManager)
    Main::AudioManager->TryPlaySound(cAudioManager::eSound::BUTTON_PRESS, std::nullopt, true, true, denied ? kDeniedPitch : 1.0f);
}

void cCharacterSelectScreen::OnAwake() { Main::Register(Main::m_CharacterSelectScreen, this, "m_CharacterSelectScreen"); }

int cCharacterSelectScreen::m_nMaxNameLength() const { return cSaveDataComponent_Player::cSaveDataPlayer::PLAYER_NAME_MAX_LENGTH; }

// Filters first, then trims, then cuts to the length limit. In that order, spaces left at the ends
// by dropped characters are trimmed too, and neither those characters nor the outer spaces use up
// the limit. The result is empty when nothing but spaces is left.
std::string cCharacterSelectScreen::ValidateName(std::string_view text) {
  if (text.empty()) return {};
  std::string kept;
  // Characters outside the set, whole multi-byte ones included, are dropped byte by
  // byte: every allowed character is a single byte.
  for (char c : text)
    if (_definedCharacters.find(c) != std::string_view::npos) kept.push_back(c);
  const size_t first = kept.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  // Both ends count: for two spaces, "AB" and one space, first is 2 and the last letter is at 3,
  // so 3 - 2 + 1 = 2 characters are kept.
  kept = kept.substr(first, kept.find_last_not_of(' ') - first + 1);
  const auto limit = static_cast<size_t>(cSaveDataComponent_Player::cSaveDataPlayer::PLAYER_NAME_MAX_LENGTH);
  if (kept.size() > limit) kept.resize(limit);
  return kept;
}

// Each showing starts afresh: an earlier name is replaced by the default and the other choices are
// drawn again.
void cCharacterSelectScreen::OnEnable() {
  cUIManager::Hide(cPage::ePage::TOP_BAR_SCREEN);
  m_nSkinColours = cCharacterPreview::SkinColourCount();
  m_HoldState = eHoldIncreaeState::Idle;
  m_nLastTeamIndex = cCharacterPreview::TeamCount() - 1;
  m_bEnteredName = false;
  m_Name = m_DefaultName;
  if (m_NameInputText) m_NameInputText->SetText(m_Name);
  // The upper bound is left out of the draw, hence the + 1: numbers run from 1 to kHighestNumber,
  // team indices from 0 to the last one.
  m_nTeamNumber = engine::Random::Range(1, kHighestNumber + 1);
  m_nTeamIconIndex = engine::Random::Range(0, m_nLastTeamIndex + 1);
  m_nSkinColourIndex = engine::Random::Range(0, m_nSkinColours);
  if (auto* player = Main::SaveDataPlayer()) {
    player->SetPlayerNumber(m_nTeamNumber);
    player->SetPlayerTeam(m_nTeamIconIndex);
    player->SetPlayerSkinColour(m_nSkinColourIndex);
    player->SetPlayerName(m_Name);
  }
  // The name is the default again and none has been entered, so CanSign would refuse; the button
  // starts hidden.
  if (m_SignButton) {
    m_SignButton->interactable = false;
    m_SignButton->gameObject().SetActive(false);
  }
  RefreshNumberText();
  RefreshTeamIcon();
  RefreshSkinButtons();
  RefreshPreview();
}

void cCharacterSelectScreen::ShowKeyboard() {
  // Until a name has been entered the keyboard opens empty, so the player needn't delete the
  // default first.
  m_Keyboard = engine::TouchScreenKeyboard::Open(m_bEnteredName ? m_Name : "", m_KeyboardStyle, false, false, false);
}

void cCharacterSelectScreen::Update() {
  if (m_Keyboard) UpdateKeyboard();
  if (m_HoldState != eHoldIncreaeState::Idle) UpdateHold();
}

// Releases the latch set in OnArrow, which lets one arrow press per frame start a hold.
void cCharacterSelectScreen::LateUpdate() { m_bArrowPressedThisFrame = false; }

void cCharacterSelectScreen::TakeName(const std::string& name) {
  m_Name = name;
  if (m_NameInputText) m_NameInputText->SetText(m_Name);
}

void cCharacterSelectScreen::SetRecordName() {
  if (auto* player = Main::SaveDataPlayer()) player->SetPlayerName(m_Name);
  // The preview's kit carries the name.
  if (m_CharacterRefs) m_CharacterRefs->InitializeAsPlayer();
}

// Works in two stages. While the keyboard is active, its filtered text is copied to the page and
// the record as it changes; once it reports Done, the final text is taken as the entered name and
// the keyboard is let go.
void cCharacterSelectScreen::UpdateKeyboard() {
  if (m_Keyboard->active()) {
    const std::string typed = ValidateName(m_Keyboard->text());
    // A text of nothing but unsupported characters takes the entered name back.
    if (typed.empty() && !m_Keyboard->text().empty()) m_bEnteredName = false;
    // Without this comparison the figure would be dressed again on every frame the keyboard is
    // open.
    if (!m_NameInputText || typed != m_NameInputText->text()) {
      TakeName(typed);
      if (m_UnderscoreBlinking) m_UnderscoreBlinking->SetEnabled(m_Name == m_DefaultName);
      UpdateSignButton();
      SetRecordName();
    }
    return;
  }
  if (m_Keyboard->status() != engine::TouchScreenKeyboard::Status::Done) return;
  const std::string typed = ValidateName(m_Keyboard->text());
  // The text has to be read before this. With the keyboard gone, Update stops polling it.
  m_Keyboard.reset();
  if (typed.empty()) {
    m_bEnteredName = false;
  } else {
    TakeName(typed);
    if (m_UnderscoreBlinking) m_UnderscoreBlinking->SetEnabled(false);
    // Set before UpdateSignButton, since CanSign tests it.
    m_bEnteredName = true;
    UpdateSignButton();
    SetRecordName();
    // The name on the preview's back, rendered once the typing is done.
    if (m_CharacterRefs) m_CharacterRefs->ShowNewName();
  }
  // Needed for the empty result above, which only clears the flag: CanSign then fails and the
  // button is hidden.
  UpdateSignButton();
}

// Typing alone doesn't allow a first signing: m_bEnteredName is set only when the keyboard is
// finished with a usable name. Entering the default name doesn't count either.
bool cCharacterSelectScreen::CanSign() const { return !m_Name.empty() && m_bEnteredName && m_Name != m_DefaultName; }

void cCharacterSelectScreen::UpdateSignButton() {
  if (!m_SignButton) return;
  const bool can = CanSign();
  m_SignButton->interactable = can;
  m_SignButton->gameObject().SetActive(can);
}

// Starts a hold on pointer down and ends it on pointer up. The value itself is changed in
// UpdateHold, not here.
void cCharacterSelectScreen::OnArrow(bool down, eHoldIncreaeState hold, bool up) {
  if (!down) {
    m_HoldState = eHoldIncreaeState::Idle;
    RefreshPreview();
    return;
  }
  if (m_bArrowPressedThisFrame) return;
  m_bArrowPressedThisFrame = true;
  m_HoldState = hold;
  m_bHoldIncreaseValue = up;
  // With the timer at zero the next UpdateHold steps at once instead of waiting out an interval
  // first.
  m_fHoldIncreaseTimer = 0.0f;
  m_fHoldPassedCount = 0.0f;
}

void cCharacterSelectScreen::UpdateHold() {
  m_fHoldIncreaseTimer -= engine::Time::deltaTime();
  if (m_fHoldIncreaseTimer > 0.0f) return;
  // The count is of steps already made in this hold. Steps one to three see 0, 1 and 2 and set the
  // normal interval; the fourth sees 3, and from then on the fast interval applies.
  m_fHoldIncreaseTimer = m_fHoldPassedCount < 3.0f ? m_fHoldIncreaseInterval : m_fHoldIncreaseIntervalFast;
  const int step = m_bHoldIncreaseValue ? 1 : -1;
  int value = 0;
  if (m_HoldState == eHoldIncreaeState::HoldNumber) {
    m_nTeamNumber += step;
    // Numbers start at 1: stepping down from 1 gives 0, which becomes kHighestNumber, and stepping
    // past the highest gives 1.
    if (m_nTeamNumber <= 0) m_nTeamNumber = kHighestNumber;
    if (m_nTeamNumber >= kHighestNumber + 1) m_nTeamNumber = 1;
    value = m_nTeamNumber;
  } else {
    m_nTeamIconIndex += step;
    // Indices start at 0, so the wrap differs from the number's: with 8 teams, 0 goes down to 7
    // and 7 goes up to 0.
    if (m_nTeamIconIndex < 0) m_nTeamIconIndex = m_nLastTeamIndex;
    if (m_nTeamIconIndex > m_nLastTeamIndex) m_nTeamIconIndex = 0;
    value = m_nTeamIconIndex;
  }
  // A fast run clicks on every other value only.
  if (m_fHoldPassedCount < 3.0f || value % 2 == 0) Click(false);
  if (m_HoldState == eHoldIncreaeState::HoldNumber) RefreshNumberText();
  else RefreshTeamIcon();
  RefreshPreview();
  m_fHoldPassedCount += 1.0f;
  UpdateSignButton();
}

void cCharacterSelectScreen::OnSkinColourButtonPressed(int index) {
  if (index < 0 || index > m_nSkinColours - 1) {
    engine::Log::Error("Invalid skin colour index '{0}'! Should be in range [0, {1}]!\nClamping the index to a valid value...",
                       index, m_nSkinColours - 1);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // doesn't allow: with no colours it would be -1, and becomes 0.
    index = std::clamp(index, 0, std::max(0, m_nSkinColours - 1));
  }
  // A clamped index can also land here; the current colour is left alone and only the low click is
  // heard.
  if (index == m_nSkinColourIndex) {
    Click(true);
    return;
  }
  Click(false);
  m_nSkinColourIndex = index;
  if (auto* player = Main::SaveDataPlayer()) player->SetPlayerSkinColour(index);
  RefreshSkinButtons();
  RefreshPreview();
}

// Writes the choices once more and unlocks the chosen team. The name isn't written here, as
// SetRecordName stores it whenever it changes.
void cCharacterSelectScreen::OnSignButtonPressed() {
  auto* player = Main::SaveDataPlayer();
  if (!player) return;
  player->SetPlayerSkinColour(m_nSkinColourIndex);
  player->SetPlayerNumber(m_nTeamNumber);
  player->SetPlayerTeam(m_nTeamIconIndex);
  player->SetTeamUnlocked(m_nTeamIconIndex, true);
  player->SetIsPlayerCreated(true);
  if (Main::AnalyticsManager)
    if (const cTeamData* team = cCharacterPreview::Team(m_nTeamIconIndex)) Main::AnalyticsManager->LogFreeKit(team->m_DisplayName);
  // Saved last, so the created mark and the unlocked team are in the record by then.
  if (Main::SaveDataManager) Main::SaveDataManager->SaveGame();
}

void cCharacterSelectScreen::RefreshNumberText() {
  if (m_TeamNumberText) m_TeamNumberText->SetText(TwoDigits(m_nTeamNumber));
  if (m_NumberIndexText) m_NumberIndexText->SetText(OfCount(m_nTeamNumber, kHighestNumber));
}

void cCharacterSelectScreen::RefreshTeamIcon() {
  // For an index without a team, Team gives null and ShowEmblem hides the image.
  cCharacterPreview::ShowEmblem(m_TeamIconImage, cCharacterPreview::Team(m_nTeamIconIndex));
  // Shown counting from one: index 0 of 8 teams reads "1/8".
  if (m_IconIndexText) m_IconIndexText->SetText(OfCount(m_nTeamIconIndex + 1, m_nLastTeamIndex + 1));
}

// Disables the chosen colour's button and enables the others, so it has to run after each change
// of m_nSkinColourIndex.
void cCharacterSelectScreen::RefreshSkinButtons() {
  for (size_t i = 0; i < m_SkinColourButtons.size(); ++i)
    if (m_SkinColourButtons[i]) m_SkinColourButtons[i]->interactable = static_cast<int>(i) != m_nSkinColourIndex;
}

// Stores number and team before dressing, because the figure takes them from the record. Name and
// skin colour aren't stored here: whoever changes them must write them first.
void cCharacterSelectScreen::RefreshPreview() {
  if (auto* player = Main::SaveDataPlayer()) {
    player->SetPlayerNumber(m_nTeamNumber);
    player->SetPlayerTeam(m_nTeamIconIndex);
  }
  if (m_CharacterRefs) m_CharacterRefs->InitializeAsPlayer();
}

// ------------------------------------------------------------ building

namespace {
engine::GameObject* AddWidget(engine::Transform& parent, const std::string& name) {
  auto* object = engine::GameObject::Create(name, &parent);
  object->AddComponent<engine::RectTransform>();
  return object;
}

engine::Text* AddText(engine::Transform& parent, const std::string& name) {
  auto* text = AddWidget(parent, name)->AddComponent<engine::Text>();
  // Labels lie over arrows and the name field; ignoring raycasts, they leave the press to the
  // widget beneath.
  text->raycastTarget = false;
  return text;
}

// An arrow that acts while held: pointer down starts the hold, up ends it.
engine::GameObject* AddArrow(engine::Transform& parent, const std::string& name, std::function<void(bool)> onHold) {
  auto* arrow = AddWidget(parent, name);
  // Gives the pointer something to hit, as the label takes no raycasts.
  arrow->AddComponent<engine::Image>();
  auto* trigger = arrow->AddComponent<engine::EventTrigger>();
  // Both handlers hold their own copy of onHold, which as a parameter is gone once AddArrow
  // returns.
  trigger->onPointerDown.Add([onHold](const engine::PointerEventData&) { onHold(true); });
  trigger->onPointerUp.Add([onHold](const engine::PointerEventData&) { onHold(false); });
  AddText(arrow->transform(), "Label");
  return arrow;
}
}  // namespace

// Puts the screen on the content object and its widgets below it. The callbacks keep a plain
// pointer to the screen, so they must not be called after it is destroyed.
cCharacterSelectScreen* cCharacterSelectScreen::Build(engine::GameObject& content) {
  engine::Transform& root = content.transform();
  auto* screen = content.AddComponent<cCharacterSelectScreen>();

  screen->m_CharacterRefs = cCharacterPreview::Build(root);

  auto* nameField = AddWidget(root, "NameField");
  nameField->AddComponent<engine::Image>();
  nameField->AddComponent<engine::Button>();
  auto* show = nameField->AddComponent<cButton>();
  // Unlike the arrows and swatches, this button gets no listener here; the cButton value names its
  // action.
  show->m_Button = cButton::eButton::CHARACTER_SELECT_SHOW_KEYBOARD;
  show->m_bAccessButtonGlobally = true;
  screen->m_NameInputText = AddText(nameField->transform(), "Text");
  auto* cursor = AddText(nameField->transform(), "Underscore");
  cursor->SetText("_");
  screen->m_UnderscoreBlinking = nameField->AddComponent<cBlinkUnderscoreInText>();
  screen->m_UnderscoreBlinking->m_Item = &cursor->gameObject();

  auto& number = AddWidget(root, "NumberField")->transform();
  screen->m_NumberFieldButtonLeft = AddArrow(number, "LeftArrow", [screen](bool down) { screen->OnNumberFieldLeft(down); });
  screen->m_TeamNumberText = AddText(number, "Number");
  screen->m_NumberFieldButtonRight = AddArrow(number, "RightArrow", [screen](bool down) { screen->OnNumberFieldRight(down); });
  screen->m_NumberIndexText = AddText(number, "Index");

  auto& team = AddWidget(root, "TeamField")->transform();
  screen->m_IconFieldButtonLeft = AddArrow(team, "LeftArrow", [screen](bool down) { screen->OnIconFieldLeft(down); });
  screen->m_TeamIconImage = AddWidget(team, "Emblem")->AddComponent<engine::Image>();
  screen->m_TeamIconImage->raycastTarget = false;
  screen->m_IconFieldButtonRight = AddArrow(team, "RightArrow", [screen](bool down) { screen->OnIconFieldRight(down); });
  screen->m_IconIndexText = AddText(team, "Index");

  auto& skins = AddWidget(root, "SkinColours")->transform();
  const std::vector<engine::Color> colours = cCharacterPreview::SkinColours();
  for (size_t i = 0; i < colours.size(); ++i) {
    auto* swatch = AddWidget(skins, "Skin" + std::to_string(i));
    auto* image = swatch->AddComponent<engine::Image>();
    image->SetSprite(cPageArt::Disc());
    image->SetColor(colours[i]);
    auto* button = swatch->AddComponent<engine::Button>();
    const int index = static_cast<int>(i);
    button->AddListener([screen, index] { screen->OnSkinColourButtonPressed(index); });
    // Added in colour order, since RefreshSkinButtons compares a button's place in this list with
    // the skin colour index.
    screen->m_SkinColourButtons.push_back(button);
  }

  auto* sign = AddWidget(root, "SignButton");
  screen->m_SignButton = sign->AddComponent<engine::Button>();
  auto* signAction = sign->AddComponent<cButton>();
  signAction->m_Button = cButton::eButton::CHARACTER_SELECT_SIGN;
  signAction->m_bAccessButtonGlobally = true;
  return screen;
}
