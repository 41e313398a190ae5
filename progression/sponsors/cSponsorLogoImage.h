#pragma once
// A sponsor logo on a page: the placeholder art is the sponsor's name on a panel of its
// colours. The reward icons (fans, Surge points) are drawn the same way.
#include "engine/Component.h"
#include "progression/sponsors/cSponsorsManager.h"

#include <optional>

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class cSponsorLogoImage : public engine::Component {
public:
  void SetLogo(const cSponsorsManager::sSponsorLogo& logo);
  const std::optional<cSponsorsManager::sSponsorLogo>& GetLogo() const { return m_Logo; }

  // An image named `name` under `parent` with the name label inside it.
  static cSponsorLogoImage* Build(engine::Transform& parent, const char* name);

  engine::Image* m_Image = nullptr;
  engine::Text* m_Name = nullptr;

private:
  std::optional<cSponsorsManager::sSponsorLogo> m_Logo;
};
