/*
 * Keeps the strip's texts in step with the player's save record and assembles the strip's object
 * tree. Points go to the record first and are then read back into the counter, with the pop, sound
 * and flight following from that. The static Give methods look for the registered bar and fall
 * back to the record when there is none. Build creates the parts and fills the pointers that the
 * other methods use, and those methods pass over a pointer that is null. The title is held in
 * three labels, of which one is shown at a time.
 */
#include "ui/topbar/cTopBarScreen.h"

#include "core/Main.h"
#include "core/Saturate.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "engine/render/UIParticleRenderer.h"
#include "engine/ui/Button.h"
#include "presentation/audio/cAudioManager.h"
#include "presentation/effects/cScaleAnimation.h"
#include "ui/PageBuilder.h"
#include "ui/cButton.h"
#include "ui/cPageArt.h"
#include "ui/signup/cCharacterPreview.h"
#include "ui/topbar/cCoinsDisplay.h"
#include "ui/topbar/cCollectableUiObjectAnimation.h"
#include "ui/topbar/cCollectableUiObjectParticle.h"
#include "ui/topbar/cExperienceDisplay.h"
#include "ui/topbar/cTapesDisplay.h"

#include <cstdio>

// The registered pointer is how the static Give and Refresh methods find the bar.
void cTopBarScreen::OnAwake() { Main::Register(Main::m_TopBarScreen, this, "m_TopBarScreen"); }

bool cTopBarScreen::IsCharacterCreated() {
  const auto* player = Main::SaveDataPlayer();
  // Also false when there is no player record, which is why SetTeam can use the record without a
  // check once this is true.
  return player && player->GetIsPlayerCreated();
}

void cTopBarScreen::OnEnable() {
  const auto* player = Main::SaveDataPlayer();
  if (!player) return;
  SetSurgePointsText(player->GetSurgePoints());
  SetStarPointsText(player->GetStarsCollected());
  if (m_bWasCharacterCreated) return;
  // Written on the first showing after sign-up; later showings keep them.
  SetTeamNumber(player->GetPlayerNumber());
  SetTeam(cCharacterPreview::Team(player->GetPlayerTeam()));
  // While no character exists this stays false, so the number, name and emblem are tried again on
  // the next enable.
  m_bWasCharacterCreated = IsCharacterCreated();
}

void cTopBarScreen::SetSurgePointsText(int amount) {
  if (m_SurgePointText) m_SurgePointText->SetText(std::to_string(amount));
}

void cTopBarScreen::SetStarPointsText(int amount) {
  if (m_StarPointText) m_StarPointText->SetText(std::to_string(amount));
}

std::string cTopBarScreen::TeamNumberText(int number) {
  char digits[16];
  // 7 becomes #07 and 123 becomes #123. The longest int takes 12 characters with the sign and the
  // #, so it fits in 16 with its closing zero.
  std::snprintf(digits, sizeof digits, "#%02d", number);
  return digits;
}

void cTopBarScreen::SetTeamNumber(int number) {
  if (!m_TeamNumberText) return;
  const bool created = IsCharacterCreated();
  if (created) m_TeamNumberText->SetText(TeamNumberText(number));
  m_TeamNumberText->gameObject().SetActive(created);
}

void cTopBarScreen::SetTeam(const cTeamData* teamData) {
  const bool created = IsCharacterCreated();
  if (m_PlayerName) {
    if (created) m_PlayerName->SetText(Main::SaveDataPlayer()->GetPlayerName());
    m_PlayerName->gameObject().SetActive(created);
  }
  if (m_TeamEmblem) {
    if (created) cCharacterPreview::ShowEmblem(m_TeamEmblem, teamData);
    else m_TeamEmblem->gameObject().SetActive(false);
  }
}

// Callers pass exactly one true: the indented label beside the home button, the plain one without
// it, the top one inside the scrolling band.
void cTopBarScreen::SetTitles(bool top, bool plain, bool indented) {
  if (m_GameStateTopText) m_GameStateTopText->gameObject().SetActive(top);
  if (m_GameStateText) m_GameStateText->gameObject().SetActive(plain);
  if (m_GameStateIndentedText) m_GameStateIndentedText->gameObject().SetActive(indented);
}

void cTopBarScreen::ShowHomeButton() {
  if (m_HomeButton) m_HomeButton->SetActive(true);
  SetTitles(false, false, true);
  if (m_TextScrollMask) m_TextScrollMask->SetActive(false);
}

void cTopBarScreen::HideHomeButton() {
  if (m_HomeButton) m_HomeButton->SetActive(false);
  SetTitles(false, true, false);
  if (m_TextScrollMask) m_TextScrollMask->SetActive(false);
}

void cTopBarScreen::SetGameStateTitleText() {
  // Build makes the top title a child of this band, so it can be seen only while the band is on. A
  // band that is already on is left as it is.
  if (m_TextScrollMask && !m_TextScrollMask->activeSelf()) {
    m_TextScrollMask->SetActive(true);
    if (m_Scrolling1Anim) m_Scrolling1Anim->cullingType = engine::AnimationCullingType::AlwaysAnimate;
  }
  if (m_HomeButton) m_HomeButton->SetActive(false);
  SetTitles(true, false, false);
}

bool cTopBarScreen::IsHomeButtonActive() const { return m_HomeButton && m_HomeButton->activeSelf(); }

void cTopBarScreen::SetGameStateText(const std::string& text) {
  // All three labels get the text, so a later switch of layout needs no new text.
  for (engine::Text* label : {m_GameStateTopText, m_GameStateText, m_GameStateIndentedText})
    if (label) label->SetText(text);
}

void cTopBarScreen::AddSurgePoints(int amount, bool bAnimation) {
  auto* player = Main::SaveDataPlayer();
  if (!player) return;
  player->SetSurgePoints(Saturate::Add(player->GetSurgePoints(), amount));
  // Read back from the record, so the counter shows what is stored there and not a sum worked out
  // separately.
  SetSurgePointsText(player->GetSurgePoints());
  // bAnimation governs only the pop; the sound and the flight depend on the amount being above 0.
  if (bAnimation && m_SurgePointAnimation) m_SurgePointAnimation->PlayScaleAnimation();
  if (amount <= 0) return;
  if (Main::AudioManager) Main::AudioManager->TryPlaySound(cAudioManager::eSound::UI_EARN_SP);
  if (m_SurgePointCollectionAnim) m_SurgePointCollectionAnim->PlayAnimation(amount, 0);
}

void cTopBarScreen::GiveSurgePoints(int amount) {
  if (cTopBarScreen* bar = Main::m_TopBarScreen.get()) {
    bar->AddSurgePoints(amount, true);
    // AddSurgePoints has already paid the points and played the sound, so going on would do both
    // twice.
    return;
  }
  if (auto* player = Main::SaveDataPlayer()) player->SetSurgePoints(Saturate::Add(player->GetSurgePoints(), amount));
  if (amount > 0 && Main::AudioManager) Main::AudioManager->TryPlaySound(cAudioManager::eSound::UI_EARN_SP);
}

// Unlike Surge points, stars come without a sound on either path.
void cTopBarScreen::GiveStarPoints(int amount) {
  if (cTopBarScreen* bar = Main::m_TopBarScreen.get()) {
    bar->AddStarPoints(amount, true);
    return;
  }
  if (auto* player = Main::SaveDataPlayer()) player->SetStarsCollected(Saturate::Add(player->GetStarsCollected(), amount));
}

void cTopBarScreen::RefreshSurgePoints() {
  // Adding 0 rewrites the text and plays the pop, but AddSurgePoints returns before the sound and
  // the flight.
  if (cTopBarScreen* bar = Main::m_TopBarScreen.get()) bar->AddSurgePoints(0, true);
}

void cTopBarScreen::AddStarPoints(int amount, bool bAnimation) {
  auto* player = Main::SaveDataPlayer();
  if (!player) return;
  player->SetStarsCollected(Saturate::Add(player->GetStarsCollected(), amount));
  SetStarPointsText(player->GetStarsCollected());
  if (bAnimation && m_StarPointAnimation) m_StarPointAnimation->PlayScaleAnimation();
}

// ------------------------------------------------------------ building

namespace {
using PageBuilder::AddImage;
using PageBuilder::AddText;
using PageBuilder::AddWidget;

// Up to the top scale and back down again.
cScaleAnimation* AddPop(engine::GameObject& object) {
  auto* pop = object.AddComponent<cScaleAnimation>();
  // The rise takes the first 0.3 of the curve and the fall the other 0.7, so the pop jumps up and
  // settles more slowly.
  pop->m_Curve = engine::AnimationCurve({{0.0f, 0.0f}, {0.3f, 1.0f}, {1.0f, 0.0f}});
  pop->m_TopScale = 1.4f;
  pop->m_fDuration = 0.4f;
  return pop;
}

// A flight whose icons burst from `start` and home in on `end`.
cCollectableUiObjectAnimation* AddFlight(engine::Transform& parent, const char* name, engine::RectTransform* start,
                                         engine::RectTransform* end) {
  auto* object = AddWidget(parent, name);
  object->GetComponent<engine::RectTransform>()->Fill();
  auto* flight = object->AddComponent<cCollectableUiObjectAnimation>();
  flight->m_ParticleHolder = &object->transform();
  auto* example = &AddImage(object->transform(), "Icon")->gameObject();
  auto* exampleRect = example->GetComponent<engine::RectTransform>();
  // Both anchors meet in one point, so sizeDelta is the icon's full size, 36 by 36, with nothing
  // added from the parent.
  exampleRect->anchorMin = exampleRect->anchorMax = glm::vec2(0.0f);
  exampleRect->sizeDelta = {36.0f, 36.0f};
  flight->m_ParticleExample = example->AddComponent<cCollectableUiObjectParticle>();
  flight->m_OriginalStartTransform = start;
  flight->m_OriginalEndTransform = end;
  return flight;
}
}  // namespace

cTopBarScreen* cTopBarScreen::Build(engine::GameObject& content) {
  engine::Transform& root = content.transform();
  auto* bar = content.AddComponent<cTopBarScreen>();
  AddImage(root, "Bar");

  bar->m_HomeButton =
      &cButton::Create(root, "HomeButton", cButton::eButton::SET_GAME_STATE, cGameManager::eState::TITLE_SCREEN)->gameObject();

  // The top title goes under the band and the other two under the root, so switching the band off
  // hides the top title but leaves them alone.
  bar->m_TextScrollMask = &AddImage(root, "TitleBand")->gameObject();
  bar->m_GameStateTopText = AddText(bar->m_TextScrollMask->transform(), "TopTitle");
  bar->m_GameStateText = AddText(root, "Title");
  bar->m_GameStateIndentedText = AddText(root, "IndentedTitle");

  auto& player = AddWidget(root, "Player")->transform();
  bar->m_TeamEmblem = AddImage(player, "Emblem");
  bar->m_PlayerName = AddText(player, "Name");
  bar->m_TeamNumberText = AddText(player, "Number");

  auto& surge = AddWidget(root, "SurgePoints")->transform();
  // The name matters: iconOf below finds this child by it and uses the result at once, so the
  // flight cannot be built if the icon is renamed.
  AddImage(surge, "Icon");
  bar->m_SurgePointText = AddText(surge, "Value");
  bar->m_SurgePointAnimation = AddPop(bar->m_SurgePointText->gameObject());

  auto& stars = AddWidget(root, "Stars")->transform();
  // A text serves as the icon here. The star flight needs only the name and a RectTransform to end
  // on.
  AddText(stars, "Icon");
  bar->m_StarPointText = AddText(stars, "Value");
  bar->m_StarPointAnimation = AddPop(bar->m_StarPointText->gameObject());

  auto& coins = AddWidget(root, "Coins")->transform();
  AddImage(coins, "Icon");
  bar->m_CoinsDisplay = coins.gameObject().AddComponent<cCoinsDisplay>();
  bar->m_CoinsDisplay->m_Text = AddText(coins, "Value");
  bar->m_CoinsDisplay->m_ScaleCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.2f, 0.25f}, {1.0f, 0.0f}});

  auto& keys = AddWidget(root, "Keys")->transform();
  bar->m_TapesDisplay = keys.gameObject().AddComponent<cTapesDisplay>();
  // m_Icons and m_Effects are filled in the same pass, so one index means the same slot in both,
  // as Refresh relies on when it lights icons and picks bursts.
  for (int i = 0; i < cTapesDisplay::kMaxKeys; ++i) {
    const std::string slotName = "Slot" + std::to_string(i);
    auto& slot = AddImage(keys, slotName.c_str())->transform();
    // The icon is a child of the slot, not the slot itself. When a key is taken, the icon goes off
    // while the slot and its burst stay on, so the burst can still play.
    bar->m_TapesDisplay->m_Icons.push_back(&AddImage(slot, "Key")->gameObject());
    auto* burst = AddWidget(slot, "Burst");
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    // The burst waits for ShowEffect and then plays once: 60 a second for 0.2 seconds is about 12
    // particles, the last gone after about 0.7 seconds.
    particles->playOnAwake = false;
    particles->loop = false;
    particles->duration = 0.2f;
    particles->rateOverTime = 60.0f;
    particles->startLifetime = 0.5f;
    particles->startSpeed = 90.0f;
    particles->startSize = 8.0f;
    particles->radius = 4.0f;
    // The burst keeps its speed while game time is slowed or stopped.
    particles->useUnscaledTime = true;
    burst->AddComponent<engine::UIParticleRenderer>();
    bar->m_TapesDisplay->m_Effects.push_back(particles);
  }

  auto& fans = AddWidget(root, "Fans")->transform();
  bar->m_ExperienceDisplay = fans.gameObject().AddComponent<cExperienceDisplay>();
  AddImage(fans, "Background");
  bar->m_ExperienceDisplay->m_ExperienceFillImage = AddImage(fans, "Fill");
  // The fill amount shows only on a filled image. This bar grows that way alone: the transforms of
  // the sliding bar stay null here, so UpdateUiComponents skips them.
  bar->m_ExperienceDisplay->m_ExperienceFillImage->type = engine::Image::Type::Filled;
  bar->m_ExperienceDisplay->m_CurrentLevelText = AddText(fans, "Level");
  bar->m_ExperienceDisplay->m_AllInOneExperienceText = AddText(fans, "Amount");

  // The flights start in the middle of the screen, where rewards are shown.
  auto* from = AddWidget(root, "FlightStart")->GetComponent<engine::RectTransform>();
  auto iconOf = [](engine::Transform& holder) { return holder.Find("Icon")->gameObject().GetComponent<engine::RectTransform>(); };
  bar->m_SurgePointCollectionAnim = AddFlight(root, "SurgePointFlight", from, iconOf(surge));
  bar->m_StarsCollectionAnim = AddFlight(root, "StarFlight", from, iconOf(stars));
  // The fans widget has no child named Icon, so this flight ends on the widget itself.
  bar->m_FanCollectionAnim = AddFlight(root, "FanFlight", from, fans.gameObject().GetComponent<engine::RectTransform>());
  return bar;
}
