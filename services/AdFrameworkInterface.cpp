#include "services/AdFrameworkInterface.h"

#include "core/Main.h"

void AdFrameworkInterface::Awake() { Main::Register(Main::AdFrameworkInterface, this, "AdFrameworkInterface"); }

void AdFrameworkInterface::OnDestroy() {
  if (Main::AdFrameworkInterface.get() == this) Main::Register(Main::AdFrameworkInterface, static_cast<AdFrameworkInterface*>(nullptr), "AdFrameworkInterface");
}

bool AdFrameworkInterface::IsActive() const { return false; }
int AdFrameworkInterface::GetInterstitialSkipCount(const std::string&) const { return 0; }
int AdFrameworkInterface::GetInterstitialsRemaining(const std::string&) const { return 0; }
int AdFrameworkInterface::GetInterstitialBlockTime() const { return 0; }
