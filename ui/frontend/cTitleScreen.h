#pragma once
// The title page's controller. While its content is up it listens to the back key:
// with nothing else over the title, the key sends the app to the background.
#include "engine/Component.h"
#include "ui/IAwake.h"
#include "ui/IUIBackButtonListener.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class cTitleScreen : public engine::Component, public Zelmont::UI::IUIBackButtonListener, public IAwake {
public:
  void RegisterBackButton() override;
  void DeregisterBackButton() override;
  bool BackButtonPressed() override;
  void OnAwake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The title's buttons, its tap-to-play and this screen under a page's content.
  static cTitleScreen* Build(engine::GameObject& content);

  engine::GameObject* m_TriatsButton = nullptr;  // shown only once a character exists
  engine::Animator* m_CampaignPulseAnim = nullptr;
};
