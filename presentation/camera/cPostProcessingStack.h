#pragma once
// The camera's post-processing: the stadium's profile and the depth-of-field focal
// length the camera works out for the screen. Nothing is drawn with it yet; it is
// the state the quality levels add and remove.
#include "engine/Component.h"

#include <string>

class cPostProcessingStack : public engine::Component {
public:
  std::string m_Profile;       // the stadium's profile for the quality level
  float m_fFocalLength = 0.0f;  // depth of field, of that profile
};
