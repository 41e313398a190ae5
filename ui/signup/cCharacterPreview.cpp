#include "ui/signup/cCharacterPreview.h"

#include "core/Main.h"
#include "core/save/cSaveDataComponent_Player.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"
#include "ui/cPageArt.h"

#include <string>

namespace {
struct sTeamCache {
  std::string m_ContentPath;
  cTeamData::TeamList m_Teams;
  bool m_bLoaded = false;
};

engine::Image* AddPart(engine::Transform& parent, const char* name, glm::vec2 anchor, glm::vec2 size, bool round) {
  auto* object = engine::GameObject::Create(name, &parent);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = anchor;
  rect->sizeDelta = size;
  auto* image = object->AddComponent<engine::Image>();
  image->raycastTarget = false;
  if (round) image->SetSprite(cPageArt::Disc());
  return image;
}

engine::Text* AddLabel(engine::Transform& parent, const char* name, glm::vec2 anchor, glm::vec2 size, int fontSize) {
  auto* object = engine::GameObject::Create(name, &parent);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = anchor;
  rect->sizeDelta = size;
  auto* text = object->AddComponent<engine::Text>();
  text->raycastTarget = false;
  text->SetFontSize(fontSize);
  text->alignment = engine::TextAnchor::MiddleCenter;
  return text;
}
}  // namespace

const cTeamData::TeamList& cCharacterPreview::Teams() {
  // Read once per content folder: the teams do not change while the game runs.
  static sTeamCache cache;
  if (!cache.m_bLoaded || cache.m_ContentPath != engine::Application::contentPath()) {
    cache.m_Teams = cTeamData::LoadAll();
    cache.m_ContentPath = engine::Application::contentPath();
    cache.m_bLoaded = true;
  }
  return cache.m_Teams;
}

const cTeamData* cCharacterPreview::Team(int index) {
  const auto& teams = Teams();
  if (index < 0 || index >= static_cast<int>(teams.size())) return nullptr;
  return teams[static_cast<size_t>(index)].get();
}

const std::vector<engine::Color>& cCharacterPreview::SkinColours() {
  static const std::vector<engine::Color> colours = {
      {0.96f, 0.80f, 0.69f, 1.0f},
      {0.87f, 0.66f, 0.49f, 1.0f},
      {0.63f, 0.42f, 0.27f, 1.0f},
      {0.36f, 0.23f, 0.15f, 1.0f},
  };
  return colours;
}

void cCharacterPreview::ShowEmblem(engine::Image* image, const cTeamData* team) {
  if (!image) return;
  image->gameObject().SetActive(team != nullptr);
  if (!team) return;
  image->SetSprite(cPageArt::Disc());
  image->SetColor(team->m_ColourScheme.m_KitColours.m_BaseColour);
}

// The preview writes the name and number as labels of its own, so there is no texture
// to render yet; the in-run look reads the saved name and number itself.
void cCharacterPreview::GeneratePlayerNameTexture() {}
void cCharacterPreview::SetPlayerNumberFromGeneratedNumbers() {}

void cCharacterPreview::InitializeAsPlayer() {
  const auto* player = Main::SaveDataPlayer();
  if (!player) return;
  const auto& skins = SkinColours();
  const int skin = player->GetPlayerSkinColour();
  const engine::Color skinColour =
      skin >= 0 && skin < static_cast<int>(skins.size()) ? skins[static_cast<size_t>(skin)] : skins.front();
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
}

cCharacterPreview* cCharacterPreview::Build(engine::Transform& parent) {
  auto* object = engine::GameObject::Create("Preview", &parent);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->sizeDelta = {260.0f, 420.0f};
  auto& root = object->transform();
  auto* preview = object->AddComponent<cCharacterPreview>();
  preview->m_Legs = AddPart(root, "Legs", {0.5f, 0.14f}, {120.0f, 110.0f}, false);
  preview->m_Jersey = AddPart(root, "Jersey", {0.5f, 0.47f}, {220.0f, 200.0f}, false);
  preview->m_Stripe = AddPart(root, "Stripe", {0.5f, 0.6f}, {220.0f, 22.0f}, false);
  preview->m_Helmet = AddPart(root, "Helmet", {0.5f, 0.84f}, {130.0f, 130.0f}, true);
  preview->m_Face = AddPart(root, "Face", {0.56f, 0.82f}, {70.0f, 70.0f}, true);
  preview->m_Name = AddLabel(root, "Name", {0.5f, 0.54f}, {220.0f, 34.0f}, 24);
  preview->m_Number = AddLabel(root, "Number", {0.5f, 0.42f}, {220.0f, 100.0f}, 84);
  return preview;
}
