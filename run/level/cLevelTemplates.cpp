/*
 * Holds the building recipes for the objects of a level: each is a name, a tag and a function that
 * adds components and children to a fresh object. The helpers at the top do the steps the recipes
 * share, and the two Register functions put the recipes into one registry keyed by name. Nothing
 * is built at that point; a recipe runs when its template is instantiated, so it reads the
 * registry and the current level as they are then. SetupLevelManager fills the registry first and
 * then hands the level manager pointers into it, together with its scene, weather, attack data and
 * level lists.
 */
#include "run/level/cLevelTemplates.h"

#include "core/Main.h"
#include "core/cJsonIO.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeAssembly.h"
#include "presentation/camera/cFTUECamera.h"
#include "run/defenders/cDefenderModel.h"
#include "run/field/cBreakableWall.h"
#include "run/field/cCollisionEnterExitCheck.h"
#include "run/field/cEditableObstacle.h"
#include "run/field/cEndZone.h"
#include "run/field/cEndZoneScore.h"
#include "run/defenders/cEnemyAI.h"
#include "run/defenders/cEnemyAttackData.h"
#include "run/field/cGroupConnector.h"
#include "run/field/cKnockoutTackleDummy.h"
#include "run/level/cLevelListTRVK.h"
#include "run/level/cLevelManager.h"
#include "run/level/cLevelTRVK.h"
#include "run/field/cMovingDummy.h"
#include "run/field/cObstacleHolder.h"
#include "run/field/cPlayingFieldBounds.h"
#include "run/field/cPointsMultiplierZone.h"
#include "run/field/cPointsZone.h"
#include "run/field/cVictoryZone.h"
#include "run/field/cStadium.h"
#include "run/field/cSurgeModePickup.h"
#include "run/field/cTackleDummies.h"
#include "run/level/cTeamData.h"
#include "run/field/cTimeFlag.h"
#include "run/field/cTriangluator.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Type = cEditableObstacle::ObjectType;
// The entry names passed to Art are looked up in this one file.
constexpr const char* kArt = "render/placeholders.json";

// A local static is made on first use, so a template can be registered at any point in start-up.
// The std::less<> comparison lets Find search with a string_view without making a string. Map
// nodes do not move when others are added, which is why Find, All and the level manager can keep
// plain pointers to the templates.
std::map<std::string, cObjectTemplate, std::less<>>& Registry() {
  static std::map<std::string, cObjectTemplate, std::less<>> registry;
  return registry;
}

// Placed runs this before the kind's own build function, so the identity component is already
// there when that function starts. Templates that go straight to Register do not get one.
void Identity(engine::GameObject& object, const std::string& name, Type type) {
  auto* identity = object.AddComponent<cEditableObstacle>();
  identity->m_PrefabName = name;
  identity->m_eObjectType = type;
}

// The shapes go in under the object's transform, so a recipe that gathers renderers has to call
// this first.
void Art(engine::GameObject& object, const char* entry) {
  engine::ShapeAssembly::BuildFromContent(kArt, entry, &object.transform());
}

// A box centred at half its height stands on the object's ground level, which is why many recipes
// pass a y centre of size.y / 2: a 4 high zone has its centre at 2.
engine::BoxCollider* Box(engine::GameObject& object, const glm::vec3& size, const glm::vec3& center, bool trigger) {
  auto* box = object.AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetCenter(center);
  box->SetTrigger(trigger);
  return box;
}

// A child trigger that credits an obstacle challenge when the runner comes out of it
// on his feet.
engine::BoxCollider* ChallengeArea(engine::GameObject& object, const glm::vec3& size, const glm::vec3& center,
                                   cSponsorsManager::eChallengeTypes kind) {
  // The area is a child object of its own, so its trigger and check stay apart from the obstacle's
  // collider. The returned box lets a caller move the child afterwards, as the dummy row does.
  auto* area = engine::GameObject::Create("ChallengeArea", &object.transform());
  auto* box = Box(*area, size, center, true);
  area->AddComponent<cCollisionEnterExitCheck>()->m_ObjectChallengeType = kind;
  return box;
}

// The pickup's collection clip (see content/levels/README.md).
void CollectionClip(engine::GameObject& object) {
  object.AddComponent<engine::Animation>()->AddClip("Collect", 0.5f);
}

// Unlike Box this makes a trigger every time, so the pickups that use it do not block the runner.
void Sphere(engine::GameObject& object, float radius, const glm::vec3& center) {
  auto* sphere = object.AddComponent<engine::SphereCollider>();
  sphere->SetRadius(radius);
  sphere->SetCenter(center);
  sphere->SetTrigger(true);
}

// A placed object: its layout identity, then what the kind adds.
void Placed(const std::string& name, Type type, std::function<void(engine::GameObject&)> build,
            const std::string& tag = "Untagged") {
  // Name, type and build are held by value because the recipe lives in the registry long after
  // this call has returned. An empty build function is allowed and gives an object with only its
  // identity and tag, as for the danger area markers.
  cLevelTemplates::Register({name, tag, [name, type, build = std::move(build)](engine::GameObject& object) {
                               Identity(object, name, type);
                               if (build) build(object);
                             }});
}

// One emitter of an effect, `at` in its parent, emitting along its forward axis
// (turned by `euler`) from a box, or outwards from a sphere.
engine::ParticleSystem* Emitter(engine::GameObject& parent, const char* name, const glm::vec3& at,
                                const glm::vec3& euler) {
  auto* object = engine::GameObject::Create(name, &parent.transform());
  object->transform().SetLocalPosition(at);
  object->transform().SetLocalEulerAngles(euler);
  auto* particles = object->AddComponent<engine::ParticleSystem>();
  // In world space the particles already in the air stay where they are when the emitter's object
  // moves.
  particles->simulationSpace = engine::ParticleSystem::SimulationSpace::World;
  // The seed comes from the emitter's name, so the same name gives the same pattern on each run
  // with the same standard library, while "Burst 1" and "Burst 2" get seeds of their own. The cast
  // keeps the low 32 bits of the hash.
  particles->randomSeed = static_cast<uint32_t>(std::hash<std::string>{}(name));
  return particles;
}

// A confetti piece: a fifth of a yard, a small fleck even from the celebration's camera.
constexpr float kConfettiSize = 0.2f;

// The stadium's effects: the touchdown fireworks and the three kinds of weather, all
// particles over the field (which runs along z, the end zone at +55).
void RegisterEffectTemplates() {
  cLevelTemplates::Register({cLevelTemplates::kFireworks, "Untagged", [](engine::GameObject& o) {
                               // Confetti of the four colours from every burst: small pieces
                               // that drift down, never a wall of one colour before the camera.
                               const std::vector<engine::Color> colours = {
                                   engine::Color(1.0f, 0.85f, 0.2f, 1), engine::Color(0.9f, 0.2f, 0.2f, 1),
                                   engine::Color(0.3f, 0.6f, 1.0f, 1), engine::Color(1.0f, 1.0f, 1.0f, 1)};
                               // Over the side stands towards the end zone, where the
                               // celebration's camera looks back up the field.
                               const std::array<glm::vec3, 4> places = {glm::vec3(-26, 9, 38), glm::vec3(26, 9, 38),
                                                                        glm::vec3(-20, 11, 15), glm::vec3(20, 11, 15)};
                               // One index picks both the place and the first colour, so `colours`
                               // needs at least as many entries as `places`; both have four.
                               // Adding a place without a colour would read past the end.
                               for (size_t i = 0; i < places.size(); ++i) {
                                 const std::string name = "Burst " + std::to_string(i + 1);
                                 auto* burst = Emitter(o, name.c_str(), places[i], glm::vec3(0.0f));
                                 burst->radius = 0.5f;
                                 burst->startSpeed = 6.0f;
                                 burst->startLifetime = 1.8f;
                                 burst->startSize = kConfettiSize;
                                 // At 80 pieces a second that live 1.8 seconds, each burst asks
                                 // for about 144 pieces in the air, and the four together for
                                 // about 576.
                                 burst->rateOverTime = 80.0f;
                                 burst->startColor = colours[i];
                                 burst->startColors = colours;
                                 // The pieces fall as they fade.
                                 burst->velocityOverLifetimeEnabled = true;
                                 // Over the 1.8 second lifetime this adds 5.4 yards of fall, so a
                                 // piece thrown level from a height of 9 fades at about 3.6,
                                 // before it reaches the grass.
                                 burst->velocityOverLifetime = {0.0f, -3.0f, 0.0f};
                                 burst->velocityOverLifetimeSpace = engine::ParticleSystem::SimulationSpace::World;
                               }
                             }});
  // Shared by snow and rain. Speed times lifetime has to match `height`, or the particles vanish
  // in mid-air or go on far below the ground.
  auto fallFromAbove = [](engine::GameObject& o, const char* name, float height) {
    // A box the size of the field, turned so that its forward axis points down.
    auto* fall = Emitter(o, name, {0.0f, height, 0.0f}, {90.0f, 0.0f, 0.0f});
    fall->shapeType = engine::ParticleSystem::ShapeType::Box;
    // The scale is in the turned emitter's own axes: x stays across the field, y lies along its
    // length and z is the thin vertical side. The 60 by 130 box therefore reaches a little past
    // the 53.3 by 120 playing field on all four sides.
    fall->shapeScale = {60.0f, 130.0f, 1.0f};
    return fall;
  };
  // The helper is captured by copy, since the local one is gone by the time the effect is
  // instantiated.
  cLevelTemplates::Register({cLevelTemplates::kSnowEffect, "Untagged", [fallFromAbove](engine::GameObject& o) {
                               auto* snow = fallFromAbove(o, "Snow", 14.0f);
                               snow->startSpeed = 2.5f;
                               // At 2.5 yards a second for 5.5 seconds a flake falls 13.75 yards,
                               // which ends it just above the ground from a height of 14. The 180
                               // flakes a second then add up to about 990 at once.
                               snow->startLifetime = 5.5f;
                               snow->startSize = 0.15f;
                               snow->rateOverTime = 180.0f;
                               snow->startColor = engine::Color(1.0f, 1.0f, 1.0f, 0.9f);
                               snow->velocityOverLifetimeEnabled = true;
                               // Over a flake's life this moves it about 3.3 yards sideways.
                               snow->velocityOverLifetime = {0.6f, 0.0f, 0.0f};  // a light drift
                               snow->velocityOverLifetimeSpace = engine::ParticleSystem::SimulationSpace::World;
                             }});
  cLevelTemplates::Register({cLevelTemplates::kRainEffect, "Untagged", [fallFromAbove](engine::GameObject& o) {
                               auto* rain = fallFromAbove(o, "Rain", 14.0f);
                               rain->startSpeed = 22.0f;
                               // At 22 yards a second for 0.65 seconds a drop covers 14.3 yards,
                               // just enough to reach the ground from 14. The short life keeps 600
                               // drops a second down to about 390 at once.
                               rain->startLifetime = 0.65f;
                               rain->startSize = 0.16f;
                               rain->rateOverTime = 600.0f;
                               rain->startColor = engine::Color(0.75f, 0.85f, 1.0f, 0.8f);
                             }});
  cLevelTemplates::Register({cLevelTemplates::kFogEffect, "Untagged", [](engine::GameObject& o) {
                               // Large, faint, slow puffs low over the grass.
                               auto* fog = Emitter(o, "Fog", {0.0f, 1.5f, 0.0f}, {-90.0f, 0.0f, 0.0f});
                               fog->shapeType = engine::ParticleSystem::ShapeType::Box;
                               fog->shapeScale = {60.0f, 130.0f, 1.0f};
                               fog->startSpeed = 0.3f;
                               fog->startLifetime = 8.0f;
                               fog->startSize = 7.0f;
                               fog->rateOverTime = 30.0f;
                               // The low alpha matters because the puffs are 7 yards wide and
                               // about 240 of them overlap; a higher one would soon hide the
                               // field.
                               fog->startColor = engine::Color(0.85f, 0.87f, 0.9f, 0.14f);
                             }});
}

// Sizes are in yards, as the field is; see content/levels/README.md.
void RegisterGameTemplates() {
  Placed("ObstacleHolder", Type::Holder, [](engine::GameObject& o) { o.AddComponent<cObstacleHolder>(); });
  Placed("TouchdownZone", Type::Object, [](engine::GameObject& o) {
    // As wide as the field and 10 yards deep; placed with its centre at z 55 it covers 50 to 60.
    Box(o, {53.3f, 4.0f, 10.0f}, {0.0f, 2.0f, 0.0f}, true);
    auto* endZone = o.AddComponent<cEndZone>();
    // The lookup runs when a zone is built, not when it is registered. The score template is
    // registered further down in this function, so a lookup made out here would not find it. The
    // zone keeps its own copy, and with no such template its member stays as it was constructed.
    if (const cObjectTemplate* score = cLevelTemplates::Find(cLevelTemplates::kEndZoneScore))
      endZone->m_ScoreObjectTemplate = *score;
    o.AddComponent<cVictoryZone>();
  });
  Placed("PlayingFieldBounds", Type::Object,
         [](engine::GameObject& o) {
           // The length of 120 covers the 100 yards between the goal lines and both 10 yard end
           // zones. The box reaches from the ground to a height of 10.
           Box(o, {53.3f, 10.0f, 120.0f}, {0.0f, 5.0f, 0.0f}, true);
           o.AddComponent<cPlayingFieldBounds>();
         });
  // The level data stores the name while the score comes from the number beside it, so the two
  // must be changed together.
  for (const auto& [points, value] : {std::pair{"PointsZone_100", 100}, std::pair{"PointsZone_200", 200},
                                       std::pair{"PointsZone_500", 500}, std::pair{"PointsZone_1000", 1000}})
    // A named copy: clang 14 cannot capture a structured binding.
    Placed(points, Type::Object, [amount = value](engine::GameObject& o) {
      // A radius of 1 around a height of 1 reaches from the ground to 2 yards up.
      Sphere(o, 1.0f, {0.0f, 1.0f, 0.0f});
      Art(o, "pickup");
      CollectionClip(o);
      o.AddComponent<cPointsZone>()->m_nPoints = amount;
    });
  Placed("MultiplierZone", Type::Object, [](engine::GameObject& o) {
    Sphere(o, 1.0f, {0.0f, 1.0f, 0.0f});
    Art(o, "pickup");
    CollectionClip(o);
    o.AddComponent<cPointsMultiplierZone>();
  });
  Placed("SurgeModePickup", Type::Object, [](engine::GameObject& o) {
    Sphere(o, 1.0f, {0.0f, 1.0f, 0.0f});
    Art(o, "surge_pickup");
    auto* pickup = o.AddComponent<cSurgeModePickup>();
    // This has to follow Art, which builds the shapes whose renderers are collected here; run
    // earlier, the list would miss them.
    for (engine::MeshRenderer* mesh : o.GetComponentsInChildren<engine::MeshRenderer>(true))
      pickup->m_MeshRenderers.emplace_back(mesh);
  });
  // Everything beyond the identity is left to the defender model, which also adds whatever
  // colliders and scripts the defender has.
  Placed("Defender", Type::Object, [](engine::GameObject& o) { cDefenderModel::Build(o); });
  for (const auto& [wall, level, surge] :
       {std::tuple{"BreakableWall_0", 0, false}, std::tuple{"BreakableWall_1", 1, false},
        std::tuple{"BreakableWall_2", 2, false}, std::tuple{"BreakableWall_3", 3, false},
        std::tuple{"SurgeWall", 0, true}})
    Placed(wall, Type::Object, [level = level, surge = surge](engine::GameObject& o) {
      // One trigger covers the whole wall and is slightly wider and deeper than the boxes, 4.4 by
      // 1.4 against 4 by 0.6, so a runner enters it before he reaches them.
      Box(o, {4.4f, 2.5f, 1.4f}, {0.0f, 1.25f, 0.0f}, true);
      Art(o, "wall");
      auto* breakable = o.AddComponent<cBreakableWall>();
      breakable->m_iLevel = level;
      breakable->m_bSurgeModeWall = surge;
      // Two by two boxes, each its own body so the wall comes apart.
      for (int i = 0; i < 4; ++i) {
        auto* box = engine::GameObject::Create("Box" + std::to_string(i), &o.transform());
        // The index gives the column by its parity and the row by its half: 0 is at (-1, 0.625), 1
        // at (1, 0.625), 2 at (-1, 1.875) and 3 at (1, 1.875). With boxes of 2 by 1.25 they fill x
        // from -2 to 2 and y from 0 to 2.5 without a gap, so size and offsets must change
        // together.
        box->transform().SetLocalPosition({i % 2 == 0 ? -1.0f : 1.0f, i < 2 ? 0.625f : 1.875f, 0.0f});
        Box(*box, {2.0f, 1.25f, 0.6f}, {0.0f, 0.0f, 0.0f}, false);
        auto* body = box->AddComponent<engine::Rigidbody>();
        body->SetMass(20.0f);
        // Kinematic bodies ignore gravity and pushes, so the wall stands still until its boxes are
        // made dynamic.
        body->SetKinematic(true);
        breakable->m_Boxes.emplace_back(body);
      }
    });
  // The bar is low enough that only a trucking runner gets under it; coming out of the
  // space below it on his feet counts the challenge.
  Placed("TruckBar", Type::Object, [](engine::GameObject& o) {
    // The bar takes up the heights from 1.05 to 1.35, and the challenge area below it runs from 0
    // to 1, so the two do not overlap.
    Box(o, {4.0f, 0.3f, 0.3f}, {0.0f, 1.2f, 0.0f}, false);
    Art(o, "gate");
    ChallengeArea(o, {4.0f, 1.0f, 1.0f}, {0.0f, 0.5f, 0.0f}, cSponsorsManager::eChallengeTypes::TRUCK_UNDER_BARS);
  }, "LowBar");
  // Only a jump takes the runner through the space above the hurdle.
  Placed("JumpHurdle", Type::Object, [](engine::GameObject& o) {
    // The hurdle is 0.8 high and the challenge area starts exactly there and ends at 2.8. A lower
    // area would also count a runner who is still on the ground.
    Box(o, {3.0f, 0.8f, 0.2f}, {0.0f, 0.4f, 0.0f}, false);
    Art(o, "gate");
    ChallengeArea(o, {3.0f, 2.0f, 1.0f}, {0.0f, 1.8f, 0.0f}, cSponsorsManager::eChallengeTypes::JUMP_OBSTACLES);
  }, "Jumpable");
  Placed("TackleDummies", Type::Object, [](engine::GameObject& o) {
    auto* row = o.AddComponent<cTackleDummies>();
    auto* trigger = engine::GameObject::Create("TriggerArea", &o.transform());
    // The trigger lies on the +z side of the row, from z 0.5 to 3.5, and its x centre of 0.6 is
    // about midway between the first two dummies at 0 and 1.18.
    Box(*trigger, {2.3f, 2.0f, 3.0f}, {0.6f, 1.0f, 2.0f}, true);
    trigger->AddComponent<cKnockoutTackleDummy>();
    // This area lies on the opposite side, from z -2.5 to -1.5. The child is moved rather than its
    // box, so the box centre stays at zero.
    ChallengeArea(o, {2.3f, 2.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, cSponsorsManager::eChallengeTypes::BEAT_FALLING_DUMMIES)
        ->transform()
        .SetLocalPosition({0.0f, 0.0f, -2.0f});
    // Two dummies 1.18 apart; the row copies the second for every further one.
    const cObjectTemplate dummy{"TackleDummy", "Dummies", [](engine::GameObject& d) {
                                  auto* capsule = d.AddComponent<engine::CapsuleCollider>();
                                  // With a radius of 0.4 and the dummies 1.18 apart, a gap of 0.38
                                  // is left between two neighbouring capsules.
                                  capsule->SetRadius(0.4f);
                                  capsule->SetHeight(1.8f);
                                  capsule->SetCenter({0.0f, 0.9f, 0.0f});
                                  Art(d, "dummy");
                                }};
    row->m_DefaultDummyModel = dummy.Instantiate(o.transform().position(), o.transform().rotation(), &o.transform());
    // TransformPoint turns the offset in the row's own axes into a world position, so the second
    // dummy stands beside the first whichever way the row faces.
    row->m_AdditionalDummyModel = dummy.Instantiate(o.transform().TransformPoint({1.18f, 0.0f, 0.0f}),
                                                    o.transform().rotation(), &o.transform());
    // The row keeps a copy, since the local template ends with this function and further dummies
    // are made from it later.
    row->m_DummyCopyTemplate = dummy;
  });
  Placed("MovingDummy", Type::Object, [](engine::GameObject& o) {
    auto* moving = o.AddComponent<cMovingDummy>();
    // The dummy is a child, so it can move while the object that holds the script and the
    // challenge area stays in place.
    auto* dummy = engine::GameObject::Create("Dummy", &o.transform());
    dummy->SetTag("Dummies");
    moving->dummyt = dummy;
    auto* capsule = dummy->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.4f);
    capsule->SetHeight(1.8f);
    capsule->SetCenter({0.0f, 0.9f, 0.0f});
    // A kinematic body is moved by script, and collisions do not push it off its path.
    dummy->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    Art(*dummy, "moving_dummy");
    // Across the dummy's whole sweep: through it on his feet, the runner beat the dummy.
    const float sweep = moving->m_Distance.y - moving->m_Distance.x + 1.0f;
    // The width is the length of the movement range plus a yard: a range of -3 to 3 gives 7, half
    // a yard more at each end, which covers the capsule's radius of 0.4. The range is the one the
    // component has as it is built; a later change to it does not resize this box.
    ChallengeArea(o, {sweep, 2.0f, 1.0f}, {0.0f, 1.0f, 0.0f}, cSponsorsManager::eChallengeTypes::BEAT_MOVING_DUMMIES);
  });
  // Through the gate on his feet, the runner counts a time gate for the challenges.
  Placed("TimeFlag", Type::Object, [](engine::GameObject& o) {
    // The flag's own trigger and the challenge area are the same box on two objects, so the time
    // bonus and the challenge are each handled by their own component.
    Box(o, {4.0f, 3.0f, 1.0f}, {0.0f, 1.5f, 0.0f}, true);
    o.AddComponent<cTimeFlag>();
    ChallengeArea(o, {4.0f, 3.0f, 1.0f}, {0.0f, 1.5f, 0.0f}, cSponsorsManager::eChallengeTypes::RUN_THROUGH_TIME_GATES);
  });
  Placed(cLevelTemplates::kDangerAreaEdgeMarker, Type::Object, {}, cLevelTemplates::kDangerAreaEdgeTag);
  Placed(cLevelTemplates::kDangerAreaCornerMarker, Type::Object, {}, cLevelTemplates::kDangerAreaCornerTag);

  // The end zone's score display: a banner over the zone whose clip plays on the touchdown.
  cLevelTemplates::Register({cLevelTemplates::kEndZoneScore, "Untagged", [](engine::GameObject& o) {
                               // The score, the effects and the templates below go straight to
                               // Register, so their objects have no cEditableObstacle.
                               Art(o, "endzone_score");
                               o.AddComponent<engine::Animation>()->AddClip("Collect", 1.0f);
                               o.AddComponent<cEndZoneScore>();
                             }});
  RegisterEffectTemplates();

  cLevelTemplates::Register({cLevelTemplates::kDangerArea, "Untagged", [](engine::GameObject& o) {
                               // No mesh is set here, so a new danger area has neither a visible
                               // shape nor a collision shape until one is given to it.
                               o.AddComponent<engine::MeshFilter>();
                               // The material is made inside the recipe, so each area gets its own
                               // and a change to one does not show on the others.
                               o.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
                                   std::make_shared<engine::Material>("Vertex Colour"));
                               o.AddComponent<engine::MeshCollider>();
                               o.AddComponent<cTriangluator>();
                             }});
  // The tutorial camera of a teaching level: its shots stand round the level's spawn.
  cLevelTemplates::Register({"TutorialCamera", "Untagged", [](engine::GameObject& o) {
                               const cLevelManager* levels = Main::LevelManager.get();
                               // The rig must be moved before the shots are added, because the
                               // look-at points below are worked out from its world position.
                               // Without a current level it stays where it was instantiated.
                               if (levels && levels->m_currentLevel) o.transform().SetPosition(levels->m_currentLevel->m_vSpawnPosition);
                               auto* rig = o.AddComponent<cFTUECamera>();
                               const auto art = engine::Resources::LoadJson("camera/tutorial_camera.json");
                               // With no file or no shots the camera component is still there, but
                               // its list of positions stays empty.
                               if (!art || !art->contains("shots")) return;
                               for (const auto& shot : (*art)["shots"]) {
                                 auto* position = engine::GameObject::Create("Shot", &o.transform());
                                 position->transform().SetLocalPosition(cJsonIO::Vec3Or(shot, "position", glm::vec3(0.0f)));
                                 auto* lookAt = engine::GameObject::Create("LookAt", &position->transform());
                                 // The point is an offset from the rig, not from the shot,
                                 // although its object is the shot's child; setting the world
                                 // position keeps the shot's own offset out of it. With the rig at
                                 // (0, 0, -40) a look_at of (0, 1, 10) lands at (0, 1, -30).
                                 lookAt->transform().SetPosition(o.transform().position() +
                                                                 cJsonIO::Vec3Or(shot, "look_at", glm::vec3(0.0f)));
                                 // The order in the file is the order of the shots. The pointers
                                 // refer to child objects, so they last only as long as those do.
                                 rig->m_vCamPostions.push_back(&position->transform());
                               }
                             }});
  cLevelTemplates::Register({cLevelTemplates::kGroupConnector, "Untagged", [](engine::GameObject& o) {
                               auto* line = o.AddComponent<engine::LineRenderer>();
                               line->startWidth = line->endWidth = 0.15f;
                               o.AddComponent<cGroupConnector>();
                             }});
}

}  // namespace

// The key is a copy of its own, so moving the template away cannot empty it. A second template of
// the same name is assigned into the existing node, so a pointer obtained earlier stays valid and
// then shows the new one.
void cLevelTemplates::Register(cObjectTemplate objectTemplate) {
  std::string name = objectTemplate.m_Name;
  Registry().insert_or_assign(std::move(name), std::move(objectTemplate));
}

// Gives null for an unknown name. Otherwise the pointer leads into the registry, which keeps
// ownership.
const cObjectTemplate* cLevelTemplates::Find(std::string_view name) {
  auto& registry = Registry();
  auto it = registry.find(name);
  return it == registry.end() ? nullptr : &it->second;
}

// The list is a snapshot of pointers, not of templates: one registered later is absent from it,
// while one replaced later shows through it.
std::vector<const cObjectTemplate*> cLevelTemplates::All() {
  std::vector<const cObjectTemplate*> all;
  for (const auto& [name, objectTemplate] : Registry()) all.push_back(&objectTemplate);
  return all;
}

void cLevelTemplates::RegisterAll() {
  // A local static is initialised once, even with several threads, and the comma expression runs
  // the registration on the way to `true`. Later calls do nothing, so a template that has since
  // replaced one of the game's own is kept.
  static const bool registered = (RegisterGameTemplates(), true);
  (void)registered;
}

std::vector<std::shared_ptr<const cEnemyAttackData>> cLevelTemplates::AttackDataList() {
  // The defender kinds are authored with the characters.
  return cEnemyAttackData::LoadAll();
}

void cLevelTemplates::SetupLevelManager(cLevelManager& manager, bool loadLevelList,
                                        std::shared_ptr<const cTeamData::TeamList> teams) {
  // This must come first: with an empty registry the lookups below would all give null.
  RegisterAll();
  manager.m_GroupConnectorPrefab = Find(kGroupConnector);
  manager.m_DangerArea = Find(kDangerArea);
  manager.m_DangerAreaEdgeMarker = Find(kDangerAreaEdgeMarker);
  manager.m_DangerAreaCornerMarker = Find(kDangerAreaCornerMarker);
  // Clearing the list lets the function run again on the same manager without listing templates
  // twice.
  manager.m_PrefabList.clear();
  // The danger area and the connector are reached only through their own members above. The two
  // markers stay in the list as well, since they are ordinary placed objects.
  for (const cObjectTemplate* objectTemplate : All())
    if (objectTemplate->m_Name != kDangerArea && objectTemplate->m_Name != kGroupConnector)
      manager.m_PrefabList.push_back(objectTemplate);
  manager.m_ConfigurationDataList = AttackDataList();
  // Each stadium has a post-processing profile per quality level, named after it.
  for (int i = 0; i < 4; ++i) {
    const std::string scene = cStadium::SceneName(static_cast<cLevelManager::LevelSceneEnum>(i));
    // The plain scene name comes first and the three quality profiles follow in the order low,
    // mid, high; a scene called "Dome" would give "Dome_Low", "Dome_Mid" and "Dome_High".
    manager.m_SceneMappings[static_cast<size_t>(i)] = {scene, scene + "_Low", scene + "_Mid", scene + "_High"};
  }
  // By cLevelManager::WeaterState: snow, fog, rain; normal weather has no effect object.
  manager.m_WeatherMappings = {{{kSnowEffect}, {kFogEffect}, {kRainEffect}, {""}}};
  // Without the list the templates and mappings are still set, no team file is read and
  // m_LevelList is left as it was.
  if (!loadLevelList) return;
  if (!teams) teams = std::make_shared<const cTeamData::TeamList>(cTeamData::LoadAll());
  // The resolver holds the shared pointer by value, so the team list stays alive for as long as
  // any copy of the resolver does.
  manager.m_LevelList =
      cLevelListTRVK::Load([teams](const std::string& name) { return cTeamData::Find(*teams, name); });
}
