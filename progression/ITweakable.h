#pragma once
// A listener of the remote tunables: registers itself with the tunables manager and
// is told to re-read them after every refresh.
class ITweakable {
public:
  virtual ~ITweakable() = default;
  virtual void RegisterForTweakablesUpdate() = 0;
  virtual void UpdateTweakables() = 0;
};
