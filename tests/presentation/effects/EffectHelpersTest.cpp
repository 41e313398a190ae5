// The small effect components: switchable interface particles, self-disabling
// particles, material time values and the pop scale.
#include "presentation/effects/cMaterialTimeProperty.h"
#include "presentation/effects/cParticleDisable.h"
#include "presentation/effects/cScaleAnimation.h"
#include "presentation/effects/cSharedMaterialTimeProperty.h"
#include "presentation/effects/cUIParticleSystem.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace {

// Gives each test its own engine, so no objects carry over. The default step of 0.1 seconds keeps
// the times worked out in the tests to round numbers.
struct EffectHelpersTest : ::testing::Test {
  engine::Engine e;
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) e.Frame(dt);
  }
};

TEST_F(EffectHelpersTest, InterfaceParticlesComeBackAtTheirRatesAfterASecondSwitchOff) {
  auto* root = engine::GameObject::Create("Sparkles");
  auto* a = engine::GameObject::Create("A", &root->transform())->AddComponent<engine::ParticleSystem>();
  auto* hidden = engine::GameObject::Create("B", &root->transform());
  auto* b = hidden->AddComponent<engine::ParticleSystem>();
  // Switched off before the component wakes, so the count of 2 below shows that the search reaches
  // inactive children.
  hidden->SetActive(false);
  a->rateOverTime = 12.0f;
  b->rateOverTime = 3.0f;
  auto* ui = root->AddComponent<cUIParticleSystem>();
  ui->OnAwake();
  EXPECT_EQ(ui->m_nSize, 2) << "inactive systems too";

  ui->SetEmission(false);
  EXPECT_EQ(a->rateOverTime, 0.0f);
  // The rate is already 0 at this second switch-off. If it were remembered again, the 0 would
  // overwrite the 12 and switching on would bring nothing back.
  ui->SetEmission(false);
  ui->SetEmission(true);
  EXPECT_EQ(a->rateOverTime, 12.0f);
  EXPECT_EQ(b->rateOverTime, 3.0f);
  a->rateOverTime = 20.0f;  // changed while on: remembered at the next switch-off
  ui->SetEmission(false);
  ui->SetEmission(true);
  EXPECT_EQ(a->rateOverTime, 20.0f);
}

TEST_F(EffectHelpersTest, AOneShotEffectSwitchesItselfOffWhenItsParticlesAreGone) {
  auto* go = engine::GameObject::Create("Burst");
  auto* p = go->AddComponent<engine::ParticleSystem>();
  p->loop = false;
  // Particles are emitted for 0.2 seconds and live 0.5, so the last is gone by about 0.7. After 3
  // frames (0.3 seconds) some must still be alive; after 11 frames (1.1 seconds) the object must
  // be off.
  p->duration = 0.2f;
  p->startLifetime = 0.5f;
  p->rateOverTime = 20.0f;
  go->AddComponent<cParticleDisable>();
  Frames(3);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_GT(p->particleCount(), 0);
  Frames(8);
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(EffectHelpersTest, ASharedMaterialTimeWithAnIntervalRestsAtItsMaximumThenStartsAgain) {
  auto* go = engine::GameObject::Create("Shine");
  auto* shared = go->AddComponent<cSharedMaterialTimeProperty>();
  cSharedMaterialTimeProperty::cMaterialSetup setup;
  setup.m_TimeMax = 0.3f;
  setup.m_TimeInterval = 0.25f;
  setup.m_SharedMaterial = std::make_shared<engine::Material>("Unlit/Color");
  shared->m_SharedMaterials = {setup};
  // Refers to the component's own entry, not to the local setup, which was copied in and no longer
  // changes.
  const auto& entry = shared->m_SharedMaterials[0];
  Frames(3);  // 0.1, 0.2, 0.3: reached, the pause starts
  EXPECT_FLOAT_EQ(entry.m_CurrentTime, 0.3f);
  EXPECT_FLOAT_EQ(entry.m_SharedMaterial->GetFloat("_MaterialTime"), 0.3f);
  Frames(2);  // pause 0.25 -> 0.15 -> 0.05
  EXPECT_FLOAT_EQ(entry.m_CurrentTime, 0.3f);
  // The pause goes from 0.05 to -0.05, and this frame only resets the time. It starts to advance
  // on the frame after, which is why that one reads 0.1 and not 0.2.
  Frames(1);  // below 0: back to 0
  EXPECT_FLOAT_EQ(entry.m_CurrentTime, 0.0f);
  Frames(1);
  EXPECT_NEAR(entry.m_CurrentTime, 0.1f, 1e-5f);
}

TEST_F(EffectHelpersTest, AnImageGetsAPrivateMaterialWhoseTimeWraps) {
  auto* go = engine::GameObject::Create("Glow");
  auto* image = go->AddComponent<engine::Image>();
  auto shared = std::make_shared<engine::Material>("UI/Default");
  // The shared material is set before the first frame, so the component has something to make its
  // private instance from.
  image->SetMaterial(shared);
  auto* time = go->AddComponent<cMaterialTimeProperty>();
  time->m_Image = image;
  time->m_TimeMax = 0.25f;
  Frames(3);  // 0.1, 0.2, 0.3 -> 0.05
  ASSERT_TRUE(time->m_MaterialInstance);
  EXPECT_NE(image->material(), shared);
  EXPECT_EQ(image->material(), time->m_MaterialInstance);
  // The wrap keeps the remainder: 0.3 less the maximum of 0.25 leaves 0.05, where a plain reset
  // would give 0.
  EXPECT_NEAR(time->m_MaterialInstance->GetFloat("_MaterialTime"), 0.05f, 1e-5f);
  // The shared material must stay untouched, or every other image using it would animate too.
  EXPECT_FLOAT_EQ(shared->GetFloat("_MaterialTime"), 0.0f);
}

TEST_F(EffectHelpersTest, APopRunsTheCurveFromItsStartAndRestsAtItsEndValue) {
  engine::GameObject* go = nullptr;
  cScaleAnimation* pop = nullptr;
  {
    // As on a page: woken before it is first enabled.
    engine::Engine::BuildScope page;
    go = engine::GameObject::Create("Wallet");
    // The resting scale is set before OnAwake is called, and it is the scale the pop must come
    // back to. It is 2 and not 1 so that a return to a fixed scale of 1 would be noticed.
    go->transform().SetLocalScale(glm::vec3(2.0f));
    pop = go->AddComponent<cScaleAnimation>();
    pop->m_TopScale = 3.0f;
    pop->m_fDuration = 0.4f;
    // A curve value of 1 means the top scale of 3 and a value of 0 the object's own scale of 2.
    // The curve holds the top for the first half and then falls to rest.
    pop->m_Curve = engine::AnimationCurve({{0.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    pop->OnAwake();
  }
  Frames(1);
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 2.0f) << "at rest: curve time 1";
  pop->PlayScaleAnimation();
  // One frame of 0.1 over a duration of 0.4 gives 0.25, where the curve is still 1, so the scale
  // is already 3 on the first frame.
  Frames(1);  // curve time 0.25
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 3.0f);
  // Five frames make 0.5 seconds, past the duration of 0.4, so the time has stopped at 1 and the
  // curve's last value of 0 gives the scale 2.
  Frames(4);
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 2.0f);
}

}  // namespace
