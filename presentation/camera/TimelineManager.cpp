/*
 * Remembers the director's own asset in Start and plays it, under the tap-to-skip page, when the
 * animation message arrives.
 */
#include "presentation/camera/TimelineManager.h"

#include "core/Main.h"
#include "engine/timeline/PlayableDirector.h"
#include "ui/cUIManager.h"

void TimelineManager::Awake() { Main::Register(Main::TimelineManager, this, "TimelineManager"); }

void TimelineManager::Start() {
  m_Director = GetComponent<engine::PlayableDirector>();
  if (engine::PlayableDirector* director = m_Director.get()) m_IntroClip = director->playableAsset;
}

bool TimelineManager::OnMessage(const std::string& method, const std::string&) {
  if (method != "StartIntro") return false;
  StartIntro();
  return true;
}

void TimelineManager::StartIntro() {
  if (cUIManager* ui = Main::UIManager.get(); ui && !ui->IsPageActive(cPage::ePage::TAP_TO_SKIP_SCREEN))
    ui->ShowPage(cPage::ePage::TAP_TO_SKIP_SCREEN);
  engine::PlayableDirector* director = m_Director.get();
  if (!director) return;
  // Put back before every play, in case the director was given another asset since Start.
  director->playableAsset = m_IntroClip;
  director->Play();
}

bool TimelineManager::EndedIntro(bool hasEnded) {
  engine::PlayableDirector* director = m_Director.get();
  if (hasEnded) {
    if (director) director->Stop();
    return true;
  }
  // With no director the intro counts as ended, so a caller waiting for it is not held up.
  return !director || director->state() != engine::PlayState::Playing;
}
