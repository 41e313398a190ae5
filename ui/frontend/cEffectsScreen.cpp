/*
 * Builds the weather overlay and picks what it shows each time it is enabled. Build makes one
 * holder for rain and one for ice, and OnEnable switches them by the current level's weather. The
 * weather is read only there, so a change while the overlay is on has no effect until it is
 * enabled again.
 */
#include "ui/frontend/cEffectsScreen.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "presentation/quality/cQualityManager.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTRVK.h"
#include "ui/cPageArt.h"

#include <string>

cEffectsScreen* cEffectsScreen::Build(engine::GameObject& content) {
  auto* screen = content.AddComponent<cEffectsScreen>();
  const auto none = nlohmann::json::object();
  engine::Image* rain = cPageArt::AddImage(content.transform(), "RainHolder", none);
  // The streaks are children of the holder, named Streak1 to Streak6, so switching the holder
  // switches them all.
  for (int i = 1; i <= kRainStreaks; ++i) cPageArt::AddImage(rain->transform(), ("Streak" + std::to_string(i)).c_str(), none);
  screen->m_RainHolder = &rain->gameObject();
  engine::Image* ice = cPageArt::AddImage(content.transform(), "IceHolder", none);
  for (const char* edge : {"Top", "Bottom", "Left", "Right"}) cPageArt::AddImage(ice->transform(), edge, none);
  screen->m_IceHolder = &ice->gameObject();
  // Both start off: only the weather switches them on.
  screen->m_RainHolder->SetActive(false);
  screen->m_IceHolder->SetActive(false);
  return screen;
}

void cEffectsScreen::OnEnable() {
  using W = cLevelManager::WeaterState;
  const cLevelManager* levels = Main::LevelManager.get();
  const cLevelTRVK* level = levels ? levels->m_currentLevel.get() : nullptr;
  // No level manager or no current level counts as normal weather, which turns the overlay off.
  const W weather = level ? level->m_eWeatherState : W::Normal;
  auto set = [](engine::GameObject* holder, bool on) {
    if (holder) holder->SetActive(on);
  };
  switch (weather) {
    case W::Snow:
      set(m_RainHolder, false);
      set(m_IceHolder, true);
      break;
    case W::Rain: {
      // The lowest level keeps whatever the rain holder was.
      const cQualityManager* quality = Main::QualityManager.get();
      // The comparison is strict: LOW itself does not switch the rain on, and neither does a
      // missing quality manager.
      if (quality && quality->GetQualityLevel() > cQualityManager::eQuality::LOW) set(m_RainHolder, true);
      set(m_IceHolder, false);
      break;
    }
    case W::Fog:
    // This switches off the screen's own object and leaves both holders as they are. The object
    // has to be activated again before OnEnable can show other weather.
    case W::Normal: gameObject().SetActive(false); break;
  }
}
