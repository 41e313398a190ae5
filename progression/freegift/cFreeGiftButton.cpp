/*
 * Polls the gift manager on every refresh and sets the button and its label from the remaining
 * wait. The label is rewritten only when the shown second changes.
 */
#include "progression/freegift/cFreeGiftButton.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "platform/localisation/Localisation.h"
#include "progression/cGlobalData.h"
#include "progression/freegift/cFreeGiftManager.h"

#include <string>

void cFreeGiftButton::Refresh() {
  if (!m_Button) m_Button = GetComponent<engine::Button>();
  if (!m_Label)
    if (engine::Transform* label = transform().Find("Label")) m_Label = label->gameObject().GetComponent<engine::Text>();
  cFreeGiftManager* gifts = Main::FreeGiftManager.get();
  const bool ready = gifts && gifts->IsFreeGiftReady();
  // Being ready counts as -1, apart from the 0 shown during the last part of a second, so the
  // change to ready still rewrites the label.
  const int seconds = ready || !gifts ? -1 : static_cast<int>(gifts->GetTimeTillNextFreeGift(false));
  if (m_Button) m_Button->interactable = ready;
  if (seconds == m_nShownSeconds || !m_Label) return;
  m_nShownSeconds = seconds;
  if (ready) {
    m_Label->SetText(platform::Localisation::GetTranslation("UI/FreeGiftScreen/Ready"));
    return;
  }
  std::string text = platform::Localisation::GetTranslation("UI/FreeGiftScreen/NextIn");
  const std::string time(cGlobalData::GetFormattedTime(static_cast<float>(seconds), false, true, false));
  // Three is the length of the placeholder; a translation without it is shown unchanged.
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, time);
  m_Label->SetText(text);
}
