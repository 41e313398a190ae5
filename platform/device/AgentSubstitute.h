#pragma once
// "com.zelmont.inputagent.AgentSubstitute": for an activity without an input agent,
// build(mimic) makes an agent that answers every call through the game's mimic
// ("com.zelmont.inputagent.AgentMimic"). The mimic's readTouch gets the agent as a
// third argument and writes the sample into its fields.
#include "platform/device/JavaClass.h"

namespace platform {

class AgentSubstitute {
public:
  static constexpr const char* kClassName = "com.zelmont.inputagent.AgentSubstitute";
  static std::shared_ptr<JavaClass> MakeClass();
};

}  // namespace platform
