// The per-object quality switches: each acts once, at creation, on the level then.
#include "support/QualityFixture.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "presentation/effects/cMaterialTimeProperty.h"
#include "presentation/quality/cDisableBasedOnQuality.h"
#include "presentation/quality/cDisableOnQuality.h"

#include <memory>

namespace {

using Q = cQualityManager::eQuality;

// Supplies the order these tests rely on: first set the level, then create the object that carries
// the switch. The switch reads the level as it wakes, so reversing the two would test the wrong
// level.
class QualitySwitches : public QualityFixture {
protected:
  // Makes a new manager on each call, so a test can go through several levels in a loop.
  void AtLevel(Q level) { MakeQualityManager()->SetQualityLevel(level); }

  // An object with a switch set up by `setup` before it wakes.
  template <class Switch, class Setup>
  engine::GameObject* Made(Setup setup) {
    // The object is made outside the scope but its components inside it. The switch is added
    // before the setup runs, so without the scope it could wake before its fields are set and
    // before the renderer or script it acts on exists.
    auto* object = engine::GameObject::Create("Trimmed");
    {
      engine::Engine::BuildScope scope;
      setup(*object, *object->AddComponent<Switch>());
    }
    return object;
  }
};

// One row: the current level, the switch's mark, and whether the object should still be active
// afterwards.
struct BelowCase {
  Q level;
  Q disableBelow;
  bool kept;
};

class DisableBasedOnQuality : public QualitySwitches, public ::testing::WithParamInterface<BelowCase> {};

// The comparison is strict: at MEDIUM a mark of MEDIUM keeps the object and a mark of HIGH
// switches it off. A mark of LOW never removes anything, as no level lies below it.
TEST_P(DisableBasedOnQuality, SwitchesItsObjectOffOnlyBelowItsMark) {
  const BelowCase& c = GetParam();
  AtLevel(c.level);
  auto* object = Made<cDisableBasedOnQuality>([&](engine::GameObject&, cDisableBasedOnQuality& s) { s.m_DisableBelow = c.disableBelow; });
  EXPECT_EQ(object->activeSelf(), c.kept);
}

INSTANTIATE_TEST_SUITE_P(Levels, DisableBasedOnQuality,
                         ::testing::Values(BelowCase{Q::LOW, Q::MEDIUM, false}, BelowCase{Q::MEDIUM, Q::MEDIUM, true},
                                           BelowCase{Q::MEDIUM, Q::HIGH, false}, BelowCase{Q::HIGH, Q::HIGH, true},
                                           BelowCase{Q::LOW, Q::LOW, true}));

TEST_F(QualitySwitches, WithAScriptNamedOnlyThatScriptGoesOffAndTheObjectStays) {
  AtLevel(Q::LOW);
  engine::Component* script = nullptr;
  auto* object = Made<cDisableBasedOnQuality>([&](engine::GameObject& o, cDisableBasedOnQuality& s) {
    script = o.AddComponent<engine::MeshRenderer>();
    // Naming a script changes the target from the whole object to that one component. LOW is below
    // the mark of HIGH, so without the script the object itself would have gone off.
    s.m_ScriptToDisable = script;
    s.m_DisableBelow = Q::HIGH;
  });
  EXPECT_TRUE(object->activeSelf());
  EXPECT_FALSE(script->enabled());
}

TEST_F(QualitySwitches, ALaterLevelChangeDoesNotReapplyThem) {
  // Starts at HIGH, where neither switch acts. Both would switch their object off if created at
  // LOW, so their staying on after the change shows that the level is not read again.
  AtLevel(Q::HIGH);
  auto* below = Made<cDisableBasedOnQuality>([](engine::GameObject&, cDisableBasedOnQuality& s) { s.m_DisableBelow = Q::HIGH; });
  auto* onMedium = Made<cDisableOnQuality>([](engine::GameObject&, cDisableOnQuality& s) { s.m_bDisableOnMedium = true; });
  Main::QualityManager->SetQualityLevel(Q::LOW);
  // A frame is run so that a switch reacting in its update would have had the chance to act.
  engine.Frame(1.0f / 60.0f);
  EXPECT_TRUE(below->activeSelf());
  EXPECT_TRUE(onMedium->activeSelf());
}

// One row: the level, the two flags as set on the switch, and whether the object should stay
// active.
struct OnQualityCase {
  Q level;
  bool disableOnLow, disableOnMedium;
  bool kept;
};

class DisableOnQuality : public QualitySwitches, public ::testing::WithParamInterface<OnQualityCase> {};

// The medium flag is "anything below HIGH": it takes LOW as well.
TEST_P(DisableOnQuality, TheFlagsSwitchTheObjectOff) {
  const OnQualityCase& c = GetParam();
  AtLevel(c.level);
  // Filled in by the setup, so that the component itself can be checked once it has acted.
  cDisableOnQuality* trim = nullptr;
  auto* object = Made<cDisableOnQuality>([&](engine::GameObject&, cDisableOnQuality& s) {
    s.m_bDisableOnLow = c.disableOnLow;
    s.m_bDisableOnMedium = c.disableOnMedium;
    trim = &s;
  });
  EXPECT_EQ(object->activeSelf(), c.kept);
  // Holds for every row, including those where the object is kept.
  EXPECT_FALSE(trim->enabled()) << "it switches itself off once it has acted";
}

// The second row shows that the low flag leaves MEDIUM alone, the third that the medium flag by
// itself also covers LOW, and the last that neither flag touches HIGH.
INSTANTIATE_TEST_SUITE_P(Levels, DisableOnQuality,
                         ::testing::Values(OnQualityCase{Q::LOW, true, false, false}, OnQualityCase{Q::MEDIUM, true, false, true},
                                           OnQualityCase{Q::LOW, false, true, false}, OnQualityCase{Q::MEDIUM, false, true, false},
                                           OnQualityCase{Q::HIGH, true, true, true}));

TEST_F(QualitySwitches, OnLowTheSharedMaterialTakesTheCheaperShaderAndItsTimeDriverStops) {
  AtLevel(Q::LOW);
  engine::Shader* cheap = engine::Shader::Find("Unlit/Color");
  ASSERT_NE(cheap, nullptr);
  auto material = std::make_shared<engine::Material>("UI/Default");
  // Makes sure the material does not start with the cheap shader, or the check after the swap
  // would pass without one.
  ASSERT_NE(material->shader(), cheap);
  cMaterialTimeProperty* time = nullptr;
  Made<cDisableOnQuality>([&](engine::GameObject& o, cDisableOnQuality& s) {
    // The renderer is given the shared material itself, and the test keeps its own pointer to it,
    // so a swap made on a private copy would not be seen below.
    o.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    time = o.AddComponent<cMaterialTimeProperty>();
    s.m_ShaderToSwap = cheap;
  });
  EXPECT_EQ(material->shader(), cheap) << "every user of the material sees the swap";
  // The time driver is a separate component on the same object; it stops as part of the swap,
  // without being named in the setup.
  EXPECT_FALSE(time->enabled());
}

TEST_F(QualitySwitches, ShadowsGoBelowHighAndStayOnHigh) {
  // Each pass makes a new manager and a new object, because a switch acts only once. The HIGH row
  // also shows that the renderer starts with both kinds of shadow on.
  for (const auto& [level, shadows] : {std::pair{Q::LOW, false}, std::pair{Q::MEDIUM, false}, std::pair{Q::HIGH, true}}) {
    SCOPED_TRACE(cQualityManager::QualityName(level));
    AtLevel(level);
    engine::MeshRenderer* renderer = nullptr;
    Made<cDisableOnQuality>([&](engine::GameObject& o, cDisableOnQuality& s) {
      renderer = o.AddComponent<engine::MeshRenderer>();
      // Only this flag is set, so the shadows go while the object stays. Despite the words "low
      // end" it applies at MEDIUM too.
      s.m_bDisableShadowsOnLowEnd = true;
    });
    EXPECT_EQ(renderer->castShadows, shadows);
    EXPECT_EQ(renderer->receiveShadows, shadows);
  }
}

}  // namespace
