/*
 * Runs the boot screen until the main scene is loaded. Start builds the bar if needed, empties it
 * and hides the children; each Update then counts down to showing them, advances m_State and moves
 * the bar. The load handle made on leaving INIT drives both the later states and the bar, so the
 * bar stays empty until the delay has passed.
 */
#include "ui/cLoadingScreen.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "ui/cPageArt.h"

#include <algorithm>

namespace {

// Moves the right edge of a rectangle, keeping its left edge.
void SetRightOffset(engine::RectTransform& rect, float right) {
  // The pivot's share of the width is taken off to find the left edge, then added back for the new
  // width. With left 0, pivot 0.5 and right -1000, sizeDelta.x becomes -1000 and
  // anchoredPosition.x -500.
  const float left = rect.anchoredPosition.x - rect.sizeDelta.x * rect.pivot.x;
  rect.sizeDelta.x = right - left;
  rect.anchoredPosition.x = left + rect.sizeDelta.x * rect.pivot.x;
}

}  // namespace

// Progress up to 0.05 gives -945, 0.5 gives -450 and 1.0 gives 100.
float cLoadingScreen::ProgressBarRightOffset(float progress) { return std::max(progress, 0.05f) * 1000.0f * 1.1f - 1000.0f; }

void cLoadingScreen::BuildArt() {
  // The boot scene has no interface canvas of its own: the loading screen is one.
  if (!GetComponent<engine::Canvas>()) {
    gameObject().AddComponent<engine::Canvas>();
    gameObject().AddComponent<engine::CanvasScaler>()->referenceResolution = {1280.0f, 720.0f};
  }
  // A fill image set beforehand ends the work here, so the page art is not applied either.
  if (m_ProgressBarFillImage) return;
  engine::Transform* bar = transform().Find("ProgressBar");
  if (!bar) bar = &engine::GameObject::Create("ProgressBar", &transform())->transform();
  if (!bar->gameObject().GetComponent<engine::Image>()) bar->gameObject().AddComponent<engine::Image>();
  auto* fill = engine::GameObject::Create("Fill", bar);
  fill->AddComponent<engine::RectTransform>()->Fill();
  m_ProgressBarFillImage = fill->AddComponent<engine::Image>();
  if (auto art = engine::Resources::LoadJson(cPageArt::kArtFile))
    cPageArt::Apply(art->value("boot_loading_screen", nlohmann::json::object()),
                    art->value("button_style", nlohmann::json::object()), gameObject(), "boot loading screen");
}

void cLoadingScreen::Start() {
  BuildArt();
  if (m_ProgressBarFillImage)
    if (auto* rect = m_ProgressBarFillImage->GetComponent<engine::RectTransform>()) SetRightOffset(*rect, -1000.0f);
  SetLoadingScreenVisible(false);
}

void cLoadingScreen::Update() {
  // The first frames show nothing, then the screen comes on.
  if (m_BlankingCounter >= 0) {
    --m_BlankingCounter;
    // From a start of 3, the counter drops below 0 on the fourth Update.
    if (m_BlankingCounter < 0) SetLoadingScreenVisible(true);
  }
  switch (m_State) {
    case eState::INIT:
      // Clamping to the delay makes the equality test below exact: 0.19 plus 0.03 stops at 0.2.
      m_fTimer = std::min(m_fTimer + engine::Time::deltaTime(), m_DelayLoadingTime);
      if (m_fTimer == m_DelayLoadingTime) {
        m_LoadingProgress = engine::SceneManager::LoadSceneAsync("Main", engine::LoadSceneMode::Single);
        m_State = eState::SHADERS;
      }
      break;
    case eState::SHADERS:
      if (m_LoadingProgress && m_LoadingProgress->progress() > 0.5f) m_State = eState::MAIN_SCENE;
      break;
    case eState::MAIN_SCENE:
      if (m_LoadingProgress && m_LoadingProgress->isDone()) m_State = eState::DONE;
      break;
    case eState::DONE: break;
  }
  if (m_LoadingProgress && m_ProgressBarFillImage)
    if (auto* rect = m_ProgressBarFillImage->GetComponent<engine::RectTransform>())
      SetRightOffset(*rect, ProgressBarRightOffset(m_LoadingProgress->progress()));
}

void cLoadingScreen::SetLoadingScreenVisible(bool visible) {
  // Switches the children and not this object, so Update keeps running while the screen is hidden.
  for (int i = 0; i < transform().childCount(); ++i) transform().GetChild(i)->gameObject().SetActive(visible);
}
