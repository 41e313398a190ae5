#pragma once
// Set-up of a component under a page, run once when the page manager creates the
// page (before its content is switched off). Screens write their registry slot here.
class IAwake {
public:
  virtual ~IAwake() = default;
  virtual void OnAwake() = 0;
};
