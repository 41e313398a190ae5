#pragma once
// Every touch sample since the last frame, from the maker's input agent in the
// activity, so a swipe that starts and ends between two frames is not lost. An
// activity without an agent gets the substitute, answered by Mimic from the
// engine's own touches (one sample per finger and frame).
#include "platform/device/JavaObject.h"
#include "run/input/ConciseTouch.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class SubFrameInput {
public:
  static constexpr const char* kAgentField = "mInputAgent";
  static constexpr const char* kSubstituteClass = "com.zelmont.inputagent.AgentSubstitute";

  // The substitute's game side ("com.zelmont.inputagent.AgentMimic").
  class Mimic : public platform::JavaObject {
  public:
    static constexpr const char* kInterfaceName = "com.zelmont.inputagent.AgentMimic";
    Mimic();
  };

  static int touchCount();
  static int GetBackTouchCount(int fingerIndex);
  static ConciseTouch GetTouch(int fingerIndex, int backIndex);
  static void Update();

  // Forgets the agent, so the next call looks it up again (tests swap activities).
  static void Reset();
  static const std::shared_ptr<platform::JavaObject>& inputAgent();

private:
  struct Prepared;
  static std::optional<Prepared>& Storage();
  static Prepared& Prepare();
};
