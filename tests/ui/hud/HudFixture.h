#pragma once
// A run with the in-game HUD as its page builds it, dressed in its art, woken as the
// page manager wakes pages and still off; Show() brings it in.
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/RectTransform.h"
#include "support/RunTestFixture.h"
#include "ui/IAwake.h"
#include "ui/cPageArt.h"
#include "ui/hud/cGameplayScreen.h"
#include "ui/hud/cGameplayScreenBuilder.h"
#include "ui/hud/cScoreGameplayPopup.h"

namespace hud_test {

class HudFixture : public run_test::RunFixture {
protected:
  void SetUp() override {
    RunFixture::SetUp();
    {
      engine::Engine::BuildScope build;
      content = engine::GameObject::Create("Content");
      content->AddComponent<engine::RectTransform>()->Fill();
      content->SetActive(false);
      hud = cGameplayScreenBuilder::Build(*content);
      if (auto art = engine::Resources::LoadJson(cPageArt::kArtFile))
        cPageArt::ApplyToPage(*art, "GAMEPLAY_SCREEN", *content);
    }
    for (engine::Component* c : content->GetComponentsInChildren<engine::Component>(true))
      if (auto* awake = dynamic_cast<IAwake*>(c)) awake->OnAwake();
    scores = Main::m_ScoreGameplayPopup.get();
  }
  void Show() {
    content->SetActive(true);
    Frames(1);
  }
  void Hide() { content->SetActive(false); }
  engine::GameObject* Find(const char* path) const {
    engine::Transform* t = content->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
  }
  cSaveDataComponent_Player::cSaveDataPlayer& Player() { return *Main::SaveDataPlayer(); }

  engine::GameObject* content = nullptr;
  cGameplayScreen* hud = nullptr;
  cScoreGameplayPopup* scores = nullptr;
};

}  // namespace hud_test
