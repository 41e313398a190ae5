#pragma once
// The dialogue page: shows a dialogue's bubbles one at a time and, when the last is
// dismissed, does what the dialogue's kind asks (the run's countdown, the career
// map, the skills page, ...). A tap on the page or the back key advances, but only
// once the input delay (longer over the league table) and the short delay between
// bubbles have passed. A tutorial bubble may point at a HUD control and move the
// level's tutorial camera on.
#include "core/cTimer.h"
#include "engine/Component.h"
#include "ui/IAwake.h"
#include "ui/IUIBackButtonListener.h"
#include "ui/dialogue/cFtueDialogue.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class cFtueDialogueScreen : public engine::Component, public IAwake, public Zelmont::UI::IUIBackButtonListener {
public:
  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void RegisterBackButton() override;
  void DeregisterBackButton() override;
  bool BackButtonPressed() override;

  // Starts a dialogue: a fresh copy is shown from its first bubble. One without
  // bubbles ends at once.
  void Setup(const cFtueDialogue& dialogue);
  // The dialogue authored under that name (content/dialogue/); true when it is now
  // showing. A name with no dialogue ends at once as a dialogue of the `expected`
  // kind would (the career map, the skills page, the countdown...).
  bool Setup(const std::string& dialogueName, cFtueDialogue::eType expected);
  // Sets the named dialogue up on the registered screen and shows the page, for
  // screens that start their own dialogues.
  static void ShowDialogue(const std::string& dialogueName, cFtueDialogue::eType expected);

  void OnTap() { TryToAdvanceDialogue(); }
  void TryToAdvanceDialogue();
  virtual void OnAdvanceDialogue();
  virtual void OnAdvanceOnLastBubble();

  bool m_bHasFTUECamera() const;
  bool IsShowingDialogue() const { return m_Dialogue != nullptr; }

  // Builds the page's panels, labels and tap area under a page's content.
  static cFtueDialogueScreen* Build(engine::GameObject& content);

  engine::GameObject* m_FullPanelObject = nullptr;
  engine::GameObject* m_SmallPanelObject = nullptr;
  engine::GameObject* m_TapIndicator = nullptr;
  engine::Image* m_AvatarImage = nullptr;
  engine::Text* m_SpeakerNameText = nullptr;
  engine::Text* m_SpeechText = nullptr;
  engine::Text* m_TipText = nullptr;
  engine::GameObject* m_LogoObject = nullptr;
  engine::GameObject* m_TiltObject = nullptr;

  std::unique_ptr<cFtueDialogue> m_Dialogue;
  std::string m_KelvarWelcomeDialogue = "Welcome";

  float m_fLeaderboardInputDelay = 4.0f;
  float m_fNormalInputDelay = 1.0f;
  float m_fShowNextDelay = 0.2f;
  std::optional<cTimer> m_ShowNextDelayTimer;
  std::optional<cTimer> m_DelayTimer;
  bool m_bCanShowNext = false;

private:
  void UpdateUi();
  void EndDialogue(cFtueDialogue::eType type);
};
