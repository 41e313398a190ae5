#include "platform/device/Intent.h"

namespace platform {

Intent::Intent(std::string action) : JavaObject("android.content.Intent"), m_Action(std::move(action)) {}

std::shared_ptr<Intent> Intent::createChooser(std::shared_ptr<Intent> target, const std::string& title) {
  auto chooser = std::make_shared<Intent>(ACTION_CHOOSER);
  chooser->putExtra(EXTRA_TITLE, title);
  chooser->m_Target = std::move(target);
  return chooser;
}

std::string Intent::getStringExtra(const std::string& name) const {
  auto it = m_Extras.find(name);
  return it == m_Extras.end() ? std::string() : it->second;
}

nlohmann::json Intent::ToJson() const {
  nlohmann::json json = {{"action", m_Action}, {"extras", m_Extras}, {"flags", m_Flags}};
  if (!m_Type.empty()) json["type"] = m_Type;
  if (m_Target) json["target"] = m_Target->ToJson();
  return json;
}

}  // namespace platform
