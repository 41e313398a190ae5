#pragma once
// The share buttons' helper on the interface: a share asked for is taken after the
// next frame has been drawn (so the picture is of the screen the player saw), with the
// localised text, through the app shell's share sheet. Idle it is switched off; it
// switches itself off again one drawn frame after sharing.
#include "engine/Component.h"
#include "ui/cButton.h"

#include <string>

class cScreenShotHelper : public engine::Component {
public:
  static constexpr const char* kCharacterNameTag = "#character_name";
  static constexpr const char* kStoreLinkTag = "[Store Link]";

  // The helper on the interface's canvas; none when the interface has none.
  static cScreenShotHelper* Find();

  void Awake() override;
  void LateUpdate() override;

  // Arms a share of this kind (GAME_RESULT_SHARE, SHARE_CHARACTER_SHARE) and wakes up.
  void TakeScreenshot(cButton::eButton type);
  // A picture of the whole screen and the text, the game's name and its store link to
  // the share sheet.
  void shareScreenshot(const std::string& shareText);

  cButton::eButton m_Type = cButton::eButton::COUNT;
  bool m_bTakeScreenshot = false;

private:
  int m_nArmedFrame = 0;
  // A character share waiting for its character says so once, not on every frame it retries.
  bool m_bReportedNoCharacter = false;
};
