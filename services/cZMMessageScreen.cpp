#include "services/cZMMessageScreen.h"

#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "services/cRemoteDataManager.h"
#include "core/Main.h"
#include "ui/PageBuilder.h"
#include "ui/cButton.h"

cZMMessageScreen* cZMMessageScreen::Build(engine::GameObject& content) {
  using B = cButton::eButton;
  auto* screen = content.AddComponent<cZMMessageScreen>();
  auto& panel = PageBuilder::AddImage(content.transform(), "Panel", PageBuilder::eTouch::Takes)->transform();
  screen->m_Title = PageBuilder::AddText(panel, "Title");
  screen->m_Body = PageBuilder::AddText(panel, "Body");
  // A message of any length wraps to the panel and is set smaller rather than run over.
  screen->m_Body->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
  screen->m_Body->resizeTextForBestFit = true;
  screen->m_Body->resizeTextMinSize = kBodyMinFontSize;
  screen->m_OneButtonLayout = PageBuilder::AddWidget(content.transform(), "OneButtonLayout");
  cButton::CreateWayBack(screen->m_OneButtonLayout->transform(), "OkButton", B::ZM_MESSAGE_CLOSE);
  screen->m_TwoButtonLayout = PageBuilder::AddWidget(content.transform(), "TwoButtonLayout");
  cButton::CreateWayBack(screen->m_TwoButtonLayout->transform(), "CloseButton", B::ZM_MESSAGE_CLOSE);
  cButton::Create(screen->m_TwoButtonLayout->transform(), "OkButton", B::ZM_MESSAGE_OK);
  return screen;
}

void cZMMessageScreen::OnEnable() {
  std::string title, message, url;
  cRemoteDataManager::GetZMMessageContents(title, message, url);
  if (Main::RemoteDataManager) Main::RemoteDataManager->SetZMMessageShown();
  if (m_Title) m_Title->SetText(title);
  if (m_Body) m_Body->SetText(message);
  if (!m_OneButtonLayout || !m_TwoButtonLayout) return;
  // A link the OK button would refuse to open (javascript:, file:, ...) gets no button
  // that offers to open it.
  const bool opens = cButton::IsOpenableMessageLink(url);
  m_OneButtonLayout->SetActive(!opens);
  m_TwoButtonLayout->SetActive(opens);
}
