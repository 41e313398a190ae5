// The particle emitter: emission rate, duration, stop, shape, velocity over
// lifetime, simulation space, and drawing in a scene and on a canvas.
#include "support/RenderTestSupport.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/UIParticleRenderer.h"

namespace {

using engine::ParticleSystem;

// Shared set-up for the emitter tests. Make builds a system that stays idle until a test calls
// Play or Emit, and time then moves either by hand through Simulate or through whole engine frames
// with Frames.
struct ParticleSystemTest : HeadlessRenderTest {
  // A rate of 0 leaves Emit as the only source of particles. The default lifetime of 10 seconds
  // outlasts the time simulated by the tests that rely on it, so no particle dies in the middle of
  // a count.
  ParticleSystem* Make(float rate, float lifetime = 10.0f) {
    auto* go = engine::GameObject::Create("Particles");
    auto* p = go->AddComponent<ParticleSystem>();
    p->rateOverTime = rate;
    p->startLifetime = lifetime;
    p->playOnAwake = false;
    return p;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) m_Engine->Frame(1.0f / 60.0f);
  }
};

TEST_F(ParticleSystemTest, EmitsAtTheSetRate) {
  ParticleSystem* p = Make(20.0f);
  p->Play();
  // 20 steps of 0.05 s make one second, so each step earns exactly one particle.
  for (int i = 0; i < 20; ++i) p->Simulate(0.05f);
  EXPECT_EQ(p->particleCount(), 20);
  p->rateOverTime = 5.0f;
  // Each step now earns only half a particle (5 * 0.1), so the fraction has to carry over between
  // steps; 2 s at 5 a second adds 10 to the 20 already there.
  for (int i = 0; i < 20; ++i) p->Simulate(0.1f);
  EXPECT_EQ(p->particleCount(), 30) << "two more seconds at 5 a second";

  ParticleSystem* framed = Make(30.0f);
  // Set after the component was added but before the first frame, which is still early enough for
  // the system to start by itself.
  framed->playOnAwake = true;
  Frames(60);  // played at start-up, one second of frames
  EXPECT_NEAR(framed->particleCount(), 30, 1);
}

TEST_F(ParticleSystemTest, StartColoursGiveEachParticleOneOfThemAndNoneLeavesTheStartColour) {
  const engine::Color red(1, 0, 0, 1), blue(0, 0, 1, 1), plain(0.5f, 0.5f, 0.5f, 1);
  ParticleSystem* mixed = Make(0.0f);
  mixed->startColor = plain;
  mixed->startColors = {red, blue};
  // Emit creates the particles at once, without Play or a simulation step.
  mixed->Emit(200);
  int reds = 0, blues = 0;
  for (const auto& particle : mixed->particles()) {
    reds += particle.color == red;
    blues += particle.color == blue;
  }
  // A total of 200 means that no particle took the plain start colour. With an even choice each
  // colour gets about 100, so the bound of 60 leaves ample room for chance.
  EXPECT_EQ(reds + blues, 200);
  EXPECT_GT(reds, 60);
  EXPECT_GT(blues, 60);
  ParticleSystem* single = Make(0.0f);
  single->startColor = plain;
  single->Emit(5);
  for (const auto& particle : single->particles()) EXPECT_EQ(particle.color, plain);
}

TEST_F(ParticleSystemTest, AStoppedSystemEmitsNoMoreAndIsAliveUntilItsLastParticleDies) {
  // With a lifetime of 1 s, the five particles born during the first 0.5 s are all gone by 1.5 s,
  // which is where the third loop ends.
  ParticleSystem* p = Make(10.0f, 1.0f);
  EXPECT_FALSE(p->IsAlive());
  p->Play();
  for (int i = 0; i < 5; ++i) p->Simulate(0.1f);
  EXPECT_EQ(p->particleCount(), 5);
  p->Stop();
  EXPECT_FALSE(p->isEmitting());
  EXPECT_TRUE(p->IsAlive());
  for (int i = 0; i < 5; ++i) p->Simulate(0.1f);
  EXPECT_EQ(p->particleCount(), 5) << "no new particles; the first dies at 1 s";
  for (int i = 0; i < 5; ++i) p->Simulate(0.1f);
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_FALSE(p->IsAlive());
  p->Play();
  // Passing true leaves nothing alive straight away, with no step needed in between.
  p->Stop(true);
  EXPECT_FALSE(p->IsAlive());
}

TEST_F(ParticleSystemTest, AOneShotSystemEmitsForItsDurationOnly) {
  ParticleSystem* p = Make(10.0f, 2.0f);
  p->loop = false;
  p->duration = 0.5f;
  p->Play();
  // The steps cover a full second, but emission ends after 0.5 s: 10 a second * 0.5 s = 5
  // particles. Their 2 s lifetime keeps the system alive past that point.
  for (int i = 0; i < 10; ++i) p->Simulate(0.1f);
  EXPECT_EQ(p->particleCount(), 5);
  EXPECT_FALSE(p->isEmitting());
  EXPECT_TRUE(p->IsAlive());
  // This reaches 3 s, beyond the 2.5 s at which the last particle can die. The system then stops
  // playing without a call to Stop.
  for (int i = 0; i < 20; ++i) p->Simulate(0.1f);
  EXPECT_FALSE(p->IsAlive());
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleSystemTest, TheShapeScaleBoundsWhereParticlesStart) {
  ParticleSystem* p = Make(0.0f);
  p->shapeType = ParticleSystem::ShapeType::Box;
  // A scale of 4 centred on the emitter gives x from -2 to 2, and the zero scales flatten y and z
  // so that they can be compared exactly.
  p->shapeScale = {4.0f, 0.0f, 0.0f};
  p->startSpeed = 0.0f;
  p->Emit(200);
  float lo = 0, hi = 0;
  for (const auto& particle : p->particles()) {
    ASSERT_EQ(particle.position.y, 0.0f);
    ASSERT_EQ(particle.position.z, 0.0f);
    lo = std::min(lo, particle.position.x);
    hi = std::max(hi, particle.position.x);
  }
  EXPECT_GE(lo, -2.0f);
  EXPECT_LE(hi, 2.0f);
  // Beyond 1.5 lies an eighth of the box at each end, so 200 evenly spread particles practically
  // cannot miss either one.
  EXPECT_LT(lo, -1.5f) << "the whole stretched box is used";
  EXPECT_GT(hi, 1.5f);
  p->shapeType = ParticleSystem::ShapeType::Sphere;
  p->radius = 0.5f;
  // The scale goes back to one so that the radius alone bounds the sphere, and Clear removes the
  // box's particles, which may lie up to 2 units out.
  p->shapeScale = glm::vec3(1.0f);
  p->Clear();
  p->Emit(200);
  for (const auto& particle : p->particles()) ASSERT_LE(glm::length(particle.position), 0.5f + 1e-5f);
}

TEST_F(ParticleSystemTest, VelocityOverLifetimeAddsToTheStartSpeed) {
  ParticleSystem* p = Make(0.0f);
  p->startSpeed = 0.0f;
  p->velocityOverLifetimeEnabled = true;
  p->velocityOverLifetime = {0.0f, 2.0f, 0.0f};
  p->transform().SetPosition({5, 0, 0});
  p->Emit(1);
  // The start point is random within the shape and the emitter is off the origin, so only the
  // difference from it is checked: 10 steps of 0.1 s at 2 units a second give 2 along y.
  const glm::vec3 start = p->PositionOf(p->particles()[0]);
  for (int i = 0; i < 10; ++i) p->Simulate(0.1f);
  const glm::vec3 moved = p->PositionOf(p->particles()[0]) - start;
  EXPECT_NEAR(moved.y, 2.0f, 1e-4f);
  EXPECT_NEAR(moved.x, 0.0f, 1e-4f);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayWhereTheyWereEmittedWhenTheEmitterMoves) {
  ParticleSystem* local = Make(0.0f);
  ParticleSystem* world = Make(0.0f);
  world->simulationSpace = ParticleSystem::SimulationSpace::World;
  // Both emit at the origin and then move 10 units along x. PositionOf follows the emitter for the
  // local system and stays near 0 for the world one; the tiny radius keeps the random start within
  // the 0.01 tolerance.
  for (ParticleSystem* p : {local, world}) {
    p->startSpeed = 0.0f;
    p->radius = 0.001f;
    p->Emit(1);
    p->transform().SetPosition({10, 0, 0});
  }
  EXPECT_NEAR(local->PositionOf(local->particles()[0]).x, 10.0f, 0.01f);
  EXPECT_NEAR(world->PositionOf(world->particles()[0]).x, 0.0f, 0.01f);
}

TEST_F(ParticleSystemTest, ACameraDrawsParticlesAsQuadsFacingIt) {
  auto* go = engine::GameObject::Create("Camera");
  go->transform().SetPosition({0, 0, -10});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(engine::Color::black());
  auto target = std::make_shared<engine::RenderTexture>(64, 48);
  camera->SetTargetTexture(target);
  ParticleSystem* p = Make(0.0f);
  p->startSpeed = 0.0f;
  p->radius = 0.001f;
  p->startSize = 3.0f;
  p->startColor = engine::Color(1, 0, 0, 1);
  // Rendering before anything is emitted shows that the red pixel found later comes from the
  // particle.
  camera->Render();
  auto pixels = target->ReadPixels();
  EXPECT_TRUE(Near(At(pixels, 64, 32, 24), {0, 0, 0, 255})) << "nothing emitted yet";
  p->Emit(1);
  camera->Render();
  pixels = target->ReadPixels();
  EXPECT_TRUE(Near(At(pixels, 64, 32, 24), {255, 0, 0, 255}));
  EXPECT_TRUE(Near(At(pixels, 64, 2, 2), {0, 0, 0, 255}));
}

TEST_F(ParticleSystemTest, ASystemOnACanvasDrawsAroundItsRectangleCentre) {
  auto* canvasObject = engine::GameObject::Create("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  canvasObject->AddComponent<engine::CanvasScaler>()->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
  auto* go = engine::GameObject::Create("Sparkles", &canvasObject->transform());
  auto* rect = go->AddComponent<engine::RectTransform>();
  // With both anchors in the same corner, the anchored position is a plain offset from it, which
  // puts the centre at pixel (16, 12) when one unit is one pixel.
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->anchoredPosition = {16, 12};
  rect->sizeDelta = {4, 4};
  ParticleSystem* p = go->AddComponent<ParticleSystem>();
  p->playOnAwake = false;
  p->startSpeed = 0.0f;
  p->radius = 0.001f;
  p->startSize = 6.0f;
  // The particle keeps its default start colour, so the green comes from the canvas renderer.
  go->AddComponent<engine::UIParticleRenderer>()->SetColor(engine::Color(0, 1, 0, 1));
  p->Emit(1);
  // Overlays go to the screen here, so the screen is what gets cleared and read back, with no
  // render texture involved.
  engine::Graphics::SetRenderTarget(nullptr);
  engine::Graphics::Clear(true, true, engine::Color::black());
  engine::Canvas::RenderOverlays();
  const auto pixels = engine::Graphics::ReadPixels(0, 0, 64, 48);
  EXPECT_TRUE(Near(At(pixels, 64, 16, 12), {0, 255, 0, 255}));
  // A size of 6 reaches 3 pixels either side of 16, so x = 24 lies well outside it.
  EXPECT_TRUE(Near(At(pixels, 64, 24, 12), {0, 0, 0, 255})) << "6 units across, no more";
}

}  // namespace
