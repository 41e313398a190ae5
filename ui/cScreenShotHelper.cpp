/*
 * Turns a share button's press into a delayed share. TakeScreenshot arms the request and enables
 * the component; LateUpdate waits for a later frame, builds the localised text and hands it to
 * shareScreenshot. The enabled state does the waiting: a finished request stays enabled for one
 * more update, which switches the component off.
 */
#include "ui/cScreenShotHelper.h"

#include "core/Main.h"
#include "core/cUtils.h"
#include "core/app/ZelApp.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/RenderModule.h"
#include "platform/localisation/Localisation.h"
#include "progression/cCharacterManager.h"
#include "progression/cZelStoreManager.h"
#include "ui/cUIManager.h"

cScreenShotHelper* cScreenShotHelper::Find() {
  cUIManager* ui = Main::UIManager.get();
  engine::Transform* holder = ui ? ui->m_UIHolder : nullptr;
  // The helper has to sit on the same object as the interface's holder, which is null until
  // cUIManager::Start has run.
  return holder ? holder->gameObject().GetComponent<cScreenShotHelper>() : nullptr;
}

void cScreenShotHelper::Awake() { SetEnabled(false); }

void cScreenShotHelper::TakeScreenshot(cButton::eButton type) {
  m_bTakeScreenshot = true;
  m_Type = type;
  // A press in frame 100 makes every update up to frame 100 return early; the share is made in
  // frame 101.
  m_nArmedFrame = engine::Time::frameCount();
  m_bReportedNoCharacter = false;
  SetEnabled(true);
}

void cScreenShotHelper::LateUpdate() {
  // The screen holds the last frame drawn: wait for one drawn after the request.
  if (engine::Time::frameCount() <= m_nArmedFrame) return;
  // This is the pass after a share or a dropped request: the kind is cleared and the updates stop.
  if (!m_bTakeScreenshot) {
    m_Type = cButton::eButton::COUNT;
    SetEnabled(false);
    return;
  }
  std::string text;
  switch (m_Type) {
    case cButton::eButton::SHARE_CHARACTER_SHARE: {
      const cCharacterManager* roster = Main::CharacterManager.get();
      const cCharacterManager::cCharacterItem* character = roster ? roster->GetLastAwardedCharacter() : nullptr;
      if (!character) {
        if (!m_bReportedNoCharacter) engine::Log::Error("Unable to share this character; no character found");
        m_bReportedNoCharacter = true;
        return;  // still armed: the next drawn frame tries again
      }
      text = platform::Localisation::GetTranslation("Sharing/ShareCharacter");
      const cZelStoreManager* store = Main::ZelStoreManager.get();
      cUtils::ReplaceAll(text, kCharacterNameTag, store ? store->GetItemName(character->m_StoreItemID, false) : "");
      break;
    }
    case cButton::eButton::GAME_RESULT_SHARE: text = platform::Localisation::GetTranslation("Sharing/ShareScore"); break;
    default:
      // Any other kind has no text to share: the request is dropped, and the next frame switches
      // the helper off.
      m_bTakeScreenshot = false;
      return;
  }
  // The store link goes with the share itself; the gap the tag leaves goes too.
  cUtils::ReplaceAll(text, kStoreLinkTag, "");
  const size_t first = text.find_first_not_of(' ');
  // Trims spaces at both ends: "  Play now " has its first letter at 2 and its last at 9, so 8
  // characters are kept. A text of nothing but spaces has no first letter, and substr would throw
  // on npos.
  text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
  shareScreenshot(text);
  m_bTakeScreenshot = false;
}

void cScreenShotHelper::shareScreenshot(const std::string& shareText) {
  ZelApp* app = Main::ZelApp.get();
  if (!app) return;
  // Without a window only the snapshots' frames are drawn: draw this one for the picture.
  const auto* render = engine::Engine::Current().GetModule<engine::RenderModule>();
  if (render && !render->rendersEveryFrame()) engine::RenderModule::RenderFrame();
  app->ShowShareSheet(shareText, app->m_GameName, app->TakeScreenshot(), app->SHARE_APP_URL());
}
