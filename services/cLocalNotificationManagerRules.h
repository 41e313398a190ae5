#pragma once
// The notification manager's rules hook: when the permission request may be shown. The
// game supplies the implementation on the manager's object.
#include "engine/Component.h"

class cLocalNotificationManagerRules : public engine::Component {
public:
  virtual void SetupRules() = 0;
  virtual bool PassRulesForFirstRequest() = 0;
  virtual bool PassRulesForReRequest() = 0;
};
