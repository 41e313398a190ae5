/*
 * Reads touch samples from a Java input agent by calling its methods and then reading its fields.
 * Each public call except Reset goes through Prepare, which finds the agent on first use and keeps
 * it, with reusable argument arrays, in one static store. Where the activity has no agent, a
 * substitute backed by Mimic takes its place, so the reading code is the same for both.
 */
#include "run/input/SubFrameInput.h"

#include "core/app/ZelApp_AndroidJava.h"
#include "engine/input/Input.h"
#include "platform/device/InputAgent.h"


namespace {

using platform::JavaArgs;
using platform::JavaObject;
using platform::JavaValue;

// The held type must match T exactly: nothing is converted, so an int in a field read as float
// gives the fallback.
template <class T>
T FieldOr(const JavaObject& agent, const std::string& field, T fallback) {
  const JavaValue value = agent.GetField(field);
  if (const T* v = std::get_if<T>(&value)) return *v;
  return fallback;
}

}  // namespace

// Prepared once: the agent, the argument arrays reused on every call, and the names
// of the agent's methods and fields (the bridge finds both by name).
struct SubFrameInput::Prepared {
  std::shared_ptr<JavaObject> inputAgent;
  JavaArgs args0;
  JavaArgs args1{JavaValue(0)};
  JavaArgs args2{JavaValue(0), JavaValue(0)};
  const std::string countMethod = "touchCount";
  const std::string backCountMethod = "backTouchCount";
  const std::string readMethod = "readTouch";
  const std::string updateMethod = "update";
  const std::string fingerIdField = "fingerId";
  const std::string deltaTimeField = "deltaTime";
  const std::string positionXField = "position_x";
  const std::string positionYField = "position_y";
  const std::string touchPhaseField = "touchPhase";
};

SubFrameInput::Mimic::Mimic() : JavaObject(kInterfaceName) {
  Define("touchCount", [](const JavaArgs&) -> JavaValue { return engine::Input::touchCount(); });
  // only the current sample of each finger exists
  Define("backTouchCount", [](const JavaArgs&) -> JavaValue { return 0; });
  // Arguments are the finger index, the back index, ignored because there are no older samples,
  // and the agent that receives the sample. A bad index or missing agent writes nothing.
  Define("readTouch", [](const JavaArgs& args) -> JavaValue {
    const int index = Arg<int>(args, 0);
    auto agent = Arg<std::shared_ptr<JavaObject>>(args, 2);
    if (!agent || index < 0 || index >= engine::Input::touchCount()) return {};
    platform::InputAgent::WriteSample(*agent, engine::Input::GetTouch(index));
    return {};
  });
  Define("update", [](const JavaArgs&) -> JavaValue { return {}; });
}

std::optional<SubFrameInput::Prepared>& SubFrameInput::Storage() {
  static std::optional<Prepared> prepared;
  return prepared;
}

// The returned reference holds until Reset. A null or wrongly typed agent field throws on purpose,
// so it ends in the same catch as a failed lookup and gets the substitute.
SubFrameInput::Prepared& SubFrameInput::Prepare() {
  std::optional<Prepared>& prepared = Storage();
  if (prepared) return *prepared;
  prepared.emplace();
  try {
    const auto activity = ZelApp_AndroidJava::GetCurrentActivity();
    const JavaValue field = activity->GetField(kAgentField);
    if (const auto* agent = std::get_if<std::shared_ptr<JavaObject>>(&field); agent && *agent)
      prepared->inputAgent = *agent;
    else
      throw platform::JavaException(JavaObject::kNullResultMessage);
  } catch (const platform::JavaException&) {
    // No agent in this activity: the substitute answers from the engine's touches.
    prepared->inputAgent = platform::JavaClass::ForName(kSubstituteClass)
                               ->CallObject("build", {std::static_pointer_cast<JavaObject>(std::make_shared<Mimic>())});
  }
  return *prepared;
}

void SubFrameInput::Reset() { Storage().reset(); }

const std::shared_ptr<platform::JavaObject>& SubFrameInput::inputAgent() { return Prepare().inputAgent; }

int SubFrameInput::touchCount() {
  Prepared& p = Prepare();
  const JavaValue count = p.inputAgent->Call(p.countMethod, p.args0);
  const int* value = std::get_if<int>(&count);
  return value ? *value : 0;
}

int SubFrameInput::GetBackTouchCount(int fingerIndex) {
  Prepared& p = Prepare();
  p.args1[0] = fingerIndex;
  const JavaValue count = p.inputAgent->Call(p.backCountMethod, p.args1);
  const int* value = std::get_if<int>(&count);
  return value ? *value : 0;
}

// The read method leaves its result in the agent's fields, so they must be copied before the next
// read overwrites them. Positions arrive as fractions of the screen: 0.5 on a screen 1080 wide
// becomes 540 pixels.
ConciseTouch SubFrameInput::GetTouch(int fingerIndex, int backIndex) {
  Prepared& p = Prepare();
  p.args2[0] = fingerIndex;
  p.args2[1] = backIndex;
  p.inputAgent->Call(p.readMethod, p.args2);
  const JavaObject& agent = *p.inputAgent;
  const glm::ivec2 screen = engine::Input::screenSize();
  ConciseTouch touch;
  touch.fingerId = FieldOr(agent, p.fingerIdField, 0);
  touch.phase = static_cast<engine::TouchPhase>(FieldOr(agent, p.touchPhaseField, 0));
  touch.deltaTime = FieldOr(agent, p.deltaTimeField, 0.0f);
  touch.position = {FieldOr(agent, p.positionXField, 0.0f) * static_cast<float>(screen.x),
                    FieldOr(agent, p.positionYField, 0.0f) * static_cast<float>(screen.y)};
  return touch;
}

// Borrows the one-argument array for the multi-touch flag, then puts back the int that
// GetBackTouchCount's calls use for the finger index.
void SubFrameInput::Update() {
  Prepared& p = Prepare();
  p.args1[0] = engine::Input::multiTouchEnabled();
  p.inputAgent->Call(p.updateMethod, p.args1);
  p.args1[0] = 0;
}
