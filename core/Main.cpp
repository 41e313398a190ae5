/*
 * Sets up the registry's diagnostic state and the random seed before main(), then notes the
 * objects that report their initialisation and writes slot changes to the trace.
 */
#include "core/Main.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Engine.h"
#include "engine/Trace.h"

namespace {
// Runs once before main(), as the registry's static set-up.
struct MainStaticSetup {
  // Main.h is included above, so the inline statics cleared here are already constructed when this
  // object runs.
  MainStaticSetup() { Main::InitialiseStatics(engine::Clock::Millisecond()); }
} g_MainStaticSetup;
}  // namespace

void Main::InitialiseStatics(int millisecond) {
  m_InitialisedClasses.clear();
  m_ScriptExecutionDebugMessage.clear();
  engine::Random::InitState(millisecond);
}

void Main::ClassInitialised(const engine::Object* scriptObject) {
  if (!scriptObject) return;
  // This is the run-time type, so two objects of one class clash even when both arrive as base
  // pointers.
  const std::type_index type(typeid(*scriptObject));
  auto it = m_InitialisedClasses.find(type);
  if (it != m_InitialisedClasses.end()) {
    engine::Log::Error("Class {0} already initialised -> {1}", scriptObject->ToString(), it->second->ToString());
  } else {
    m_InitialisedClasses.emplace(type, scriptObject);
  }
  // With no current engine, the frame is written as 0.
  const int frame = engine::Engine::TryCurrent() ? engine::Time::frameCount() : 0;
  m_ScriptExecutionDebugMessage =
      m_ScriptExecutionDebugMessage + "[" + std::to_string(frame) + "] " + scriptObject->ToString() + "\n";
}

void Main::ShowScriptExecutionDebugMessage() { engine::Log::Warning("{0}", m_ScriptExecutionDebugMessage); }

void Main::TraceSlot(const char* slotName, const engine::Object* object) {
  engine::Trace::Write("main_slot", {{"slot", slotName}, {"object", object ? object->ToString() : "null"}});
}
