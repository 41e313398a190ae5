#pragma once
// Engine modules (physics, animation, render, input, ...) hook into the frame at
// fixed points; see Engine::Frame for the order.
namespace engine {

class Module {
public:
  virtual ~Module() = default;
  // 1. Input is sampled; runs before native messages are delivered.
  virtual void OnInput() {}
  // 2. One physics step, after FixedUpdate on every component; raises callbacks.
  virtual void OnPhysicsStep(float /*fixedDeltaTime*/) {}
  // 4. Animators advance.
  virtual void OnAnimate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
  // 5. Rendering, then after-render hooks.
  virtual void OnRender() {}
  virtual void OnAfterRender() {}
  // 6. After destroyed objects were removed.
  virtual void OnFrameEnd() {}
};

}  // namespace engine
