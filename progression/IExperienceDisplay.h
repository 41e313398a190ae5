#pragma once
// What the experience manager asks of an experience bar that has subscribed to it.
#include <string>

class IExperienceDisplay {
public:
  virtual ~IExperienceDisplay() = default;
  // Animates towards the manager's values (or its level's end when a level was gained).
  virtual void UpdateData(bool bDontSetFromExp) = 0;
  // Shows the manager's level and experience at once.
  virtual void UpdateDataInstantly() = 0;
  // For the manager's error lines: the display's scene object.
  virtual std::string DisplayObjectName() const = 0;
};
