/*
 * Builds a coloured image with a text label inside it, and recolours and relabels the two whenever
 * a logo is set.
 */
#include "progression/sponsors/cSponsorLogoImage.h"

#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Text.h"

void cSponsorLogoImage::SetLogo(const cSponsorsManager::sSponsorLogo& logo) {
  // The copy is kept even without widgets, since GetLogo is how another screen reads back what
  // this one was given.
  m_Logo = logo;
  if (m_Image) m_Image->SetColor(logo.m_Colour);
  if (m_Name) {
    m_Name->SetText(logo.m_Name);
    m_Name->SetColor(logo.m_TextColour);
  }
}

cSponsorLogoImage* cSponsorLogoImage::Build(engine::Transform& parent, const char* name) {
  auto* object = engine::GameObject::Create(name, &parent);
  object->AddComponent<engine::RectTransform>();
  auto* logo = object->AddComponent<cSponsorLogoImage>();
  logo->m_Image = object->AddComponent<engine::Image>();
  auto* label = engine::GameObject::Create("Name", &object->transform());
  label->AddComponent<engine::RectTransform>()->Fill();
  logo->m_Name = label->AddComponent<engine::Text>();
  return logo;
}
