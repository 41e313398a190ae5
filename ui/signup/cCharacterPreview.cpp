#include "ui/signup/cCharacterPreview.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "presentation/character/cCharacterCreationLookup.h"
#include "presentation/character/cCharacterCreationManager.h"
#include "presentation/character/cTextureGenerationManager.h"
#include "ui/cPageArt.h"

#include <algorithm>
#include <string>

namespace {
// A part of the figure over a fraction of its rectangle (min and max corners, 0..1), so
// the figure keeps its shape at any size its page gives it.
engine::RectTransform* Span(engine::GameObject& object, glm::vec2 min, glm::vec2 max) {
  auto* rect = object.AddComponent<engine::RectTransform>();
  rect->anchorMin = min;
  rect->anchorMax = max;
  rect->sizeDelta = glm::vec2(0.0f);
  return rect;
}

engine::Image* AddPart(engine::Transform& parent, const char* name, glm::vec2 min, glm::vec2 max, bool round) {
  auto* object = engine::GameObject::Create(name, &parent);
  Span(*object, min, max);
  auto* image = object->AddComponent<engine::Image>();
  image->raycastTarget = false;
  if (round) image->SetSprite(cPageArt::Disc());
  return image;
}

engine::Text* AddLabel(engine::Transform& parent, const char* name, glm::vec2 min, glm::vec2 max) {
  auto* object = engine::GameObject::Create(name, &parent);
  Span(*object, min, max);
  auto* text = object->AddComponent<engine::Text>();
  text->raycastTarget = false;
  text->alignment = engine::TextAnchor::MiddleCenter;
  return text;
}

// Font sizes as shares of the figure's height.
constexpr float kNumberFont = 0.2f, kNameFont = 0.057f;
}  // namespace

const cTeamData::TeamList& cCharacterPreview::Teams() {
  static const cTeamData::TeamList none;
  const cCharacterCreationManager* characters = Main::m_CharacterCreationManager.get();
  return characters ? characters->m_TeamArray : none;
}

const cTeamData* cCharacterPreview::Team(int index) {
  const auto& teams = Teams();
  if (index < 0 || index >= static_cast<int>(teams.size())) return nullptr;
  return teams[static_cast<size_t>(index)].get();
}

std::vector<engine::Color> cCharacterPreview::SkinColours() {
  std::vector<engine::Color> colours;
  const cCharacterCreationManager* characters = Main::m_CharacterCreationManager.get();
  if (characters && characters->m_LookupAsset)
    for (const cCharacterSkinColour& entry : characters->m_LookupAsset->m_SkinColours) colours.push_back(entry.m_SkinColour);
  return colours;
}

void cCharacterPreview::ShowEmblem(engine::Image* image, const cTeamData* team) {
  if (!image) return;
  image->gameObject().SetActive(team != nullptr);
  if (!team) return;
  image->SetSprite(cPageArt::Disc());
  image->SetColor(team->m_ColourScheme.m_KitColours.m_BaseColour);
}

void cCharacterPreview::GeneratePlayerNameTexture() {
  if (Main::m_TexGenManager) Main::m_TexGenManager->GeneratePlayerNameTexture();
}

void cCharacterPreview::SetPlayerNumberFromGeneratedNumbers() {
  if (Main::m_TexGenManager) Main::m_TexGenManager->SetPlayerNumberFromGeneratedNumbers();
}

void cCharacterPreview::InitializeAsPlayer() {
  const auto* player = Main::SaveDataPlayer();
  if (!player) return;
  const std::vector<engine::Color> skins = SkinColours();
  const int skin = player->GetPlayerSkinColour();
  const engine::Color skinColour = skin >= 0 && skin < static_cast<int>(skins.size()) ? skins[static_cast<size_t>(skin)]
                                   : skins.empty()                                      ? engine::Color::white()
                                                                                        : skins.front();
  if (m_Face) m_Face->SetColor(skinColour);
  if (m_Legs) m_Legs->SetColor(skinColour);
  if (const cTeamData* team = Team(player->GetPlayerTeam())) {
    const cColourScheme& scheme = team->m_ColourScheme;
    const auto& helmet = scheme.m_bOverrideHelmet ? scheme.m_HelmetColours : scheme.m_KitColours;
    if (m_Helmet) m_Helmet->SetColor(helmet.m_BaseColour);
    if (m_Jersey) m_Jersey->SetColor(scheme.m_KitColours.m_BaseColour);
    if (m_Stripe) m_Stripe->SetColor(scheme.m_KitColours.m_ColourB);
    if (m_Number) m_Number->SetColor(scheme.m_NumberFillColour);
    if (m_Name) m_Name->SetColor(scheme.m_NumberFillColour);
  }
  if (m_Number) m_Number->SetText(std::to_string(player->GetPlayerNumber()));
  if (m_Name) m_Name->SetText(player->GetPlayerName());
  const float height = GetComponent<engine::RectTransform>()->canvasRect().size.y;
  if (m_Number) m_Number->SetFontSize(std::max(1, static_cast<int>(height * kNumberFont)));
  if (m_Name) m_Name->SetFontSize(std::max(1, static_cast<int>(height * kNameFont)));
}

cCharacterPreview* cCharacterPreview::Build(engine::Transform& parent) {
  auto* object = engine::GameObject::Create("Preview", &parent);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->sizeDelta = {260.0f, 420.0f};
  auto& root = object->transform();
  auto* preview = object->AddComponent<cCharacterPreview>();
  preview->m_Legs = AddPart(root, "Legs", {0.27f, 0.01f}, {0.73f, 0.27f}, false);
  preview->m_Jersey = AddPart(root, "Jersey", {0.08f, 0.23f}, {0.92f, 0.71f}, false);
  preview->m_Stripe = AddPart(root, "Stripe", {0.08f, 0.575f}, {0.92f, 0.627f}, false);
  preview->m_Helmet = AddPart(root, "Helmet", {0.25f, 0.69f}, {0.75f, 1.0f}, true);
  preview->m_Face = AddPart(root, "Face", {0.425f, 0.74f}, {0.695f, 0.907f}, true);
  preview->m_Name = AddLabel(root, "Name", {0.08f, 0.5f}, {0.92f, 0.58f});
  preview->m_Number = AddLabel(root, "Number", {0.08f, 0.3f}, {0.92f, 0.54f});
  return preview;
}
