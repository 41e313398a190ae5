#pragma once
// A settings label that follows the player's settings (music, effects, voice,
// screen recording). It refreshes every frame while enabled, and on every show of
// its page when asked to; the page manager can also reach it by its type.
#include "engine/Component.h"

#include <string>

namespace engine {
class Text;
}

class cTextUpdater : public engine::Component {
public:
  enum class eText : int {
    NOT_SET = 0,
    SETTINGS_MUSIC = 1,
    SETTINGS_REPLAYKIT = 2,
    SETTINGS_SFX = 3,
    SETTINGS_VO = 4,
    COUNT = 5,
  };
  static std::string TextName(eText text);

  void Awake() override;
  void Start() override;
  void Update() override;

  void RefreshText();
  void SetText(const std::string& text);
  // The number with thousands separators ("12,345").
  void SetFormattedNumber(int value);

  eText m_TextType = eText::NOT_SET;
  engine::Text* m_Text = nullptr;
  bool m_bUpdateEnabled = true;
  bool m_bAccesFromManager = false;
  bool m_bRefreshOnPageTransition = false;
};
