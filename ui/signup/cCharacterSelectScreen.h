#pragma once
// The sign-up page: a name typed on the touch keyboard, a shirt number from 1 to 99, a
// team and a skin colour, on a live preview. While it is open the player record already
// holds the provisional choices, so the preview reads them; signing makes them final,
// gives the team's kit and marks the character created.
#include "engine/Component.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "ui/IAwake.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class cBlinkUnderscoreInText;
class cCharacterPreview;

class cCharacterSelectScreen : public engine::Component, public IAwake {
public:
  enum class eHoldIncreaeState : int { Idle = 0, HoldNumber = 1, HoldIcon = 2 };

  static constexpr const char* m_DefaultName = "Enter Name";
  // Every character a name may hold.
  static constexpr std::string_view _definedCharacters =
      " !#%&',-.0123456789:?ABCDEFGHIJKLMNOPQRSTUVWXYZ[]_abcdefghijklmnopqrstuvwxyz{}";
  static constexpr int kHighestNumber = 99;

  void OnAwake() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

  void ShowKeyboard();
  void OnSkinColourButtonPressed(int index);
  void OnNumberFieldLeft(bool down) { OnArrow(down, eHoldIncreaeState::HoldNumber, false); }
  void OnNumberFieldRight(bool down) { OnArrow(down, eHoldIncreaeState::HoldNumber, true); }
  void OnIconFieldLeft(bool down) { OnArrow(down, eHoldIncreaeState::HoldIcon, false); }
  void OnIconFieldRight(bool down) { OnArrow(down, eHoldIncreaeState::HoldIcon, true); }
  void OnSignButtonPressed();

  // The allowed characters of a typed text in their order, trimmed, at most the record's
  // name length; empty when nothing allowed is left.
  static std::string ValidateName(std::string_view text);
  int m_nMaxNameLength() const;
  bool CanSign() const;

  // The page's parts and this screen under a page's content.
  static cCharacterSelectScreen* Build(engine::GameObject& content);

  cCharacterPreview* m_CharacterRefs = nullptr;
  engine::Text* m_NameInputText = nullptr;
  std::shared_ptr<engine::TouchScreenKeyboard> m_Keyboard;
  engine::TouchScreenKeyboard::Type m_KeyboardStyle = engine::TouchScreenKeyboard::Type::NamePhonePad;
  std::string m_Name;
  bool m_bEnteredName = false;
  cBlinkUnderscoreInText* m_UnderscoreBlinking = nullptr;
  engine::Button* m_SignButton = nullptr;
  engine::Text* m_TeamNumberText = nullptr;
  engine::Text* m_NumberIndexText = nullptr;
  engine::GameObject* m_NumberFieldButtonLeft = nullptr;
  engine::GameObject* m_NumberFieldButtonRight = nullptr;
  engine::Image* m_TeamIconImage = nullptr;
  engine::Text* m_IconIndexText = nullptr;
  engine::GameObject* m_IconFieldButtonLeft = nullptr;
  engine::GameObject* m_IconFieldButtonRight = nullptr;
  std::vector<engine::Button*> m_SkinColourButtons;
  int m_nTeamNumber = -1;
  int m_nTeamIconIndex = -1;
  int m_nSkinColourIndex = -1;
  eHoldIncreaeState m_HoldState = eHoldIncreaeState::Idle;
  bool m_bHoldIncreaseValue = false;
  float m_fHoldIncreaseInterval = 0.2f;
  float m_fHoldIncreaseIntervalFast = 0.05f;
  float m_fHoldIncreaseTimer = 0.0f;
  float m_fHoldPassedCount = 0.0f;
  bool m_bArrowPressedThisFrame = false;
  int m_nLastTeamIndex = 0;
  int m_nSkinColours = 0;

private:
  void OnArrow(bool down, eHoldIncreaeState hold, bool up);
  void UpdateKeyboard();
  void UpdateHold();
  void TakeName(const std::string& name);
  void SetRecordName();
  void UpdateSignButton();
  void RefreshNumberText();
  void RefreshTeamIcon();
  void RefreshSkinButtons();
  void RefreshPreview();
  static void Click(bool denied);
};
