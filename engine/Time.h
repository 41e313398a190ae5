#pragma once
// Frame time of the running engine. Inside FixedUpdate and the physics step,
// deltaTime reads the fixed step, as game code expects.
namespace engine {

class Time {
public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();          // scaled seconds since start
  static float unscaledTime();  // unscaled seconds since start
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  static float fixedTime();
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static int frameCount();
  static bool inFixedTimeStep();
};

}  // namespace engine
