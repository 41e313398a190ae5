/*
 * Turns each enabled option into a module that the engine takes over, and returns plain pointers
 * to them. The order of the ifs is the order of adding, so moving one changes which module runs
 * first within a phase. Options come by value because the script and net settings are moved out of
 * them.
 */
#include "app/StandardModules.h"

#include "app/InputScriptPlayer.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationModule.h"
#include "engine/animation/ClipPlayerModule.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMesh.h"
#include "engine/net/NetModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderModule.h"
#include "platform/device/DeviceModule.h"

#include <memory>

StandardModules AddStandardModules(engine::Engine& engine, ModuleOptions options) {
  StandardModules added;
  if (options.input) added.input = engine.AddModule(std::make_unique<engine::Input>());
  if (options.script) {
    added.script = engine.AddModule(std::make_unique<InputScriptPlayer>(std::move(*options.script)));
    // At the end of a frame the player feeds only entries due by the next one, so without this
    // call the first frame's touches would arrive a frame late.
    added.script->Prime();
  }
  if (options.net) added.net = engine.AddModule(std::make_unique<engine::net::NetModule>(std::move(*options.net)));
  if (options.physics) added.physics = engine.AddModule(std::make_unique<engine::PhysicsWorld>());
  if (options.navigation) added.navMesh = engine.AddModule(std::make_unique<engine::NavMesh>());
  if (options.device) added.device = engine.AddModule(std::make_unique<platform::DeviceModule>(options.deviceWindow));
  if (options.render) added.render = engine.AddModule(std::make_unique<engine::RenderModule>(*options.render));
  // The first animator would add these itself; here their place is plain. Clip
  // players follow the animators, so they come second.
  if (options.animation && !engine.GetModule<engine::AnimationModule>()) {
    // Both are skipped when an animation module is already present, and neither is reported in the
    // returned struct.
    engine.AddModule(std::make_unique<engine::AnimationModule>());
    engine.AddModule(std::make_unique<engine::ClipPlayerModule>());
  }
  if (options.audio) added.audio = engine.AddModule(std::make_unique<engine::AudioModule>(*options.audio));
  return added;
}
