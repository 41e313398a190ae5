/*
 * Builds and runs the muscle bodies of one character. Setup makes a capsule body per bone, joins
 * each to its parent and hooks up the behaviour, which then calls SetPinned, DriveToBones,
 * SnapshotMuscles and Settle as its state changes. Pinned, poses flow from bones to bodies as
 * velocities; unpinned, LateUpdate copies them from bodies to bones. Everything relies on
 * m_Muscles keeping the definition's order, parents first, and on its indices matching those of
 * m_Snapshot and m_BonePoses.
 */
#include "platform/ragdoll/Ragdoll.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "platform/ragdoll/MuscleCollisionBroadcaster.h"
#include "platform/ragdoll/PropHolder.h"
#include "platform/ragdoll/PuppetBehaviour.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Depth-first search that tests the root itself too; with duplicate names the first one met wins.
engine::Transform* FindBone(engine::Transform& root, std::string_view name) {
  if (root.gameObject().name() == name) return &root;
  for (int i = 0; i < root.childCount(); ++i)
    if (engine::Transform* found = FindBone(*root.GetChild(i), name)) return found;
  return nullptr;
}

// The capsule runs along one of the bone's axes; pick the nearest and its sign.
int CapsuleAxis(const glm::vec3& axis, float& sign) {
  const glm::vec3 a = glm::abs(axis);
  // Ties go to x, then y. An axis of (0.1, -0.9, 0.2) gives index 1 and sign -1.
  const int index = a.x >= a.y && a.x >= a.z ? 0 : (a.y >= a.z ? 1 : 2);
  sign = axis[index] < 0.0f ? -1.0f : 1.0f;
  return index;
}

}  // namespace

bool Ragdoll::Setup(engine::Transform& character, const RagdollDefinition& definition) {
  // Muscles are built once; a second call changes nothing.
  if (!m_Muscles.empty()) return false;
  // All bones are looked up before anything is created, so a missing one leaves no half-built body
  // behind.
  std::vector<engine::Transform*> bones;
  for (const RagdollMuscleDefinition& m : definition.muscles) {
    engine::Transform* bone = FindBone(character, m.bone);
    if (!bone) {
      engine::Log::Error("Ragdoll: no bone '{0}' under '{1}'", m.bone, character.gameObject().name());
      return false;
    }
    bones.push_back(bone);
  }
  m_Character = &character;
  m_Rest = definition.rest;
  for (size_t i = 0; i < definition.muscles.size(); ++i) {
    const RagdollMuscleDefinition& m = definition.muscles[i];
    RagdollMuscle muscle;
    muscle.bone = bones[i];
    muscle.object = engine::GameObject::Create(m.bone, &transform());
    muscle.object->SetLayer(gameObject().layer());
    muscle.object->transform().SetPositionAndRotation(muscle.bone->position(), muscle.bone->rotation());
    // Only earlier muscles are searched, so a parent listed after its child is not found and the
    // child gets no joint.
    for (size_t p = 0; p < i; ++p)
      if (definition.muscles[p].bone == m.parent) muscle.parent = static_cast<int>(p);
    float sign = 1.0f;
    const int axis = CapsuleAxis(m.axis, sign);
    glm::vec3 along(0.0f);
    along[axis] = sign;
    muscle.collider = muscle.object->AddComponent<engine::CapsuleCollider>();
    muscle.collider->SetDirection(axis);
    muscle.collider->SetRadius(m.radius);
    // A capsule can't be shorter than its two caps: length 0.1 with radius 0.08 becomes 0.16.
    muscle.collider->SetHeight(std::max(m.length, 2.0f * m.radius));
    // The bone's origin is at one end, so a length of 0.3 puts the centre 0.15 along the signed
    // axis.
    muscle.collider->SetCenter(along * (m.length * 0.5f));
    muscle.body = muscle.object->AddComponent<engine::Rigidbody>();
    muscle.body->SetMass(m.mass);
    muscle.body->SetUseGravity(false);
    if (muscle.parent >= 0) {
      muscle.joint = muscle.object->AddComponent<engine::CharacterJoint>();
      muscle.joint->SetAxis(along);
      // The swing axis must be perpendicular to the twist axis: z for a capsule along x, x for the
      // other two.
      muscle.joint->SetSwingAxis(axis == 0 ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0));
      muscle.joint->SetLimits(m.twist, m.swing1, m.swing2);
      muscle.joint->SetLimitsEnabled(m_bAngularLimits);
      muscle.joint->SetConnectedBody(m_Muscles[static_cast<size_t>(muscle.parent)].body);
    }
    muscle.object->AddComponent<MuscleCollisionBroadcaster>(*this, static_cast<int>(i));
    m_Muscles.push_back(muscle);
  }
  if (!m_Muscles.empty()) {
    // Stores the character's forward in the root muscle's space, while both still stand in the
    // starting pose. IsProne turns it back with the body's current rotation.
    const glm::quat rootRotation = m_Muscles.front().object->transform().rotation();
    m_FrontAxis = glm::inverse(rootRotation) * character.forward();
  }
  // Called directly, because m_bPinned starts out true and SetPinned(true) would return before
  // applying the settings.
  ApplyRestSettings();
  for (engine::Collider* own : character.gameObject().GetComponentsInChildren<engine::Collider>(true))
    IgnoreCollisionsWith(*own);
  ApplyInternalCollisions();
  if (!definition.propBone.empty())
    if (const RagdollMuscle* holder = GetMuscle(definition.propBone)) {
      m_PropHolder = holder->object->AddComponent<PropHolder>();
      m_PropHolder->offset = definition.propOffset;
    }
  m_Behaviour = GetComponent<PuppetBehaviour>();
  if (!m_Behaviour) m_Behaviour = gameObject().AddComponent<PuppetBehaviour>();
  m_Behaviour->m_Ragdoll = this;
  SetPinned(m_Behaviour->state() != PuppetState::Unpinned);
  // The mode can have been set before there were muscles to switch off.
  if (m_Mode == RagdollMode::Disabled)
    for (RagdollMuscle& muscle : m_Muscles) muscle.object->SetActive(false);
  return true;
}

const RagdollMuscle* Ragdoll::GetMuscle(std::string_view bone) const {
  for (const RagdollMuscle& muscle : m_Muscles)
    if (muscle.object->name() == bone) return &muscle;
  return nullptr;
}

void Ragdoll::SetMode(RagdollMode mode) {
  if (m_Mode == mode) return;
  m_Mode = mode;
  if (mode == RagdollMode::Active) {
    // Back where the animation has the bones now, as a puppet.
    PlaceMusclesOnBones();
    // Activated only after they are placed, so they don't come back at the poses they had when
    // switched off.
    for (RagdollMuscle& muscle : m_Muscles) muscle.object->SetActive(true);
    // Set without SetState, so switching the mode fires no balance callback.
    if (m_Behaviour && m_Behaviour->state() != PuppetState::Puppet) m_Behaviour->m_State = PuppetState::Puppet;
    SetPinned(true);
  } else {
    for (RagdollMuscle& muscle : m_Muscles) muscle.object->SetActive(false);
  }
}

void Ragdoll::SetAngularLimits(bool on) {
  // Kept as well as applied, since Setup reads it for joints made later.
  m_bAngularLimits = on;
  for (RagdollMuscle& muscle : m_Muscles)
    if (muscle.joint) muscle.joint->SetLimitsEnabled(on);
}

void Ragdoll::SetInternalCollisions(bool on) {
  if (m_bInternalCollisions == on) return;
  m_bInternalCollisions = on;
  ApplyInternalCollisions();
}

void Ragdoll::ApplyInternalCollisions() {
  // Jointed neighbours never touch; the others only when internal collisions are on.
  for (size_t i = 0; i < m_Muscles.size(); ++i)
    for (size_t j = i + 1; j < m_Muscles.size(); ++j) {
      // Each pair is visited once, so the parent link is tested in both directions.
      const bool neighbours = m_Muscles[j].parent == static_cast<int>(i) || m_Muscles[i].parent == static_cast<int>(j);
      engine::Physics::IgnoreCollision(*m_Muscles[i].collider, *m_Muscles[j].collider,
                                       neighbours || !m_bInternalCollisions);
    }
}

void Ragdoll::SetMuscleLayer(int layer) {
  for (RagdollMuscle& muscle : m_Muscles) muscle.object->SetLayer(layer);
}

void Ragdoll::IgnoreCollisionsWith(engine::Collider& collider) {
  for (RagdollMuscle& muscle : m_Muscles) engine::Physics::IgnoreCollision(*muscle.collider, collider, true);
}

void Ragdoll::ReleaseProps() {
  if (m_PropHolder) m_PropHolder->DropProp();
}

void Ragdoll::PlaceMusclesOnBones() {
  for (RagdollMuscle& muscle : m_Muscles) {
    muscle.body->Teleport(muscle.bone->position(), muscle.bone->rotation());
    // Speed left from before the move would carry the muscle off its bone again.
    muscle.body->SetVelocity(glm::vec3(0.0f));
    muscle.body->SetAngularVelocity(glm::vec3(0.0f));
  }
}

void Ragdoll::Teleport(const glm::vec3& position, const glm::quat& rotation) {
  // The bones hang below the character, so it moves first and the muscles then go to the bones'
  // new places.
  if (m_Character) m_Character->SetPositionAndRotation(position, rotation);
  PlaceMusclesOnBones();
}

void Ragdoll::ApplyRestSettings() {
  // Pinned, the muscles keep their plain settings, so what knocks a character down is
  // as it was. Fallen, they lose their energy, and the thin limbs neither spin about
  // their length nor pass through the ground, so the body can come to rest.
  const RagdollRestDefinition plain;
  // Pinned uses the struct's defaults, whatever the definition's "rest" says.
  const RagdollRestDefinition& r = m_bPinned ? plain : m_Rest;
  for (size_t i = 0; i < m_Muscles.size(); ++i) {
    engine::Rigidbody& body = *m_Muscles[i].body;
    body.SetDrag(r.drag);
    body.SetAngularDrag(r.angularDrag);
    body.SetInertiaFloor(r.inertiaFloor);
    // With a sweep of 0.5 and a radius of 0.08 this is 0.04; a sweep of 0 gives 0.
    body.SetContinuousRadius(r.sweep * m_Muscles[i].collider->radius());
  }
}

void Ragdoll::SetPinned(bool pinned) {
  // Done before the early return, so muscles fresh from Setup get their gravity setting even when
  // the pinned flag does not change.
  for (RagdollMuscle& muscle : m_Muscles) muscle.body->SetUseGravity(!pinned);
  m_fSlowTime = 0.0f;
  if (pinned == m_bPinned) return;
  m_bPinned = pinned;
  ApplyRestSettings();
  if (!pinned) {
    // LateUpdate is about to overwrite the bones with the fallen pose, so their local poses are
    // saved now.
    m_BonePoses.clear();
    for (const RagdollMuscle& muscle : m_Muscles)
      m_BonePoses.push_back({muscle.bone->localPosition(), muscle.bone->localRotation()});
  } else if (m_BonePoses.size() == m_Muscles.size()) {
    // Restored only when there is one saved pose per muscle. Local poses keep the skeleton
    // wherever the character has moved meanwhile.
    for (size_t i = 0; i < m_Muscles.size(); ++i) {
      m_Muscles[i].bone->SetLocalPosition(m_BonePoses[i].position);
      m_Muscles[i].bone->SetLocalRotation(m_BonePoses[i].rotation);
    }
  }
}

void Ragdoll::SnapshotMuscles() {
  // Poses of the bodies, not the bones: DriveToBones blends away from them while the weight is
  // under 1.
  m_Snapshot.resize(m_Muscles.size());
  for (size_t i = 0; i < m_Muscles.size(); ++i)
    m_Snapshot[i] = {m_Muscles[i].body->position(), m_Muscles[i].body->rotation()};
}

void Ragdoll::DriveToBones(float step, float weight) {
  // Both velocities are divided by the step.
  if (step <= 0.0f) return;
  for (size_t i = 0; i < m_Muscles.size(); ++i) {
    RagdollMuscle& muscle = m_Muscles[i];
    glm::vec3 target = muscle.bone->position();
    glm::quat targetRotation = muscle.bone->rotation();
    if (weight < 1.0f && i < m_Snapshot.size()) {
      // A weight of 0.25 aims a quarter of the way from the snapshot to the bone.
      target = glm::mix(m_Snapshot[i].position, target, weight);
      targetRotation = glm::slerp(m_Snapshot[i].rotation, targetRotation, weight);
    }
    // Velocities are of the centre of mass: aim that at where the target puts it.
    const glm::quat rotation = muscle.body->rotation();
    const glm::vec3 targetCentre = target + targetRotation * muscle.body->centerOfMass();
    // A centre 0.1 m off with a step of 0.02 s needs 5 m/s to arrive within that step.
    muscle.body->SetVelocity((targetCentre - muscle.body->worldCenterOfMass()) / step);
    glm::quat delta = targetRotation * glm::inverse(rotation);
    // A quaternion and its negative are the same rotation; a positive w takes the short way round.
    // A w of -0.5 would turn 240 degrees, 0.5 turns 120 the other way.
    if (delta.w < 0.0f) delta = -delta;
    // Rounding can lift w just over 1, where acos gives NaN.
    const float half = std::acos(std::min(delta.w, 1.0f));
    const float s = std::sin(half);
    // With almost no rotation left the axis is undefined, so the spin is set to zero.
    const glm::vec3 axis = s > 1.0e-6f ? glm::vec3(delta.x, delta.y, delta.z) / s : glm::vec3(0.0f);
    // The quaternion holds half the angle. A quarter turn has a half of 0.785, so 1.571 radians
    // over 0.02 s is about 78.5 rad/s.
    muscle.body->SetAngularVelocity(axis * (2.0f * half / step));
  }
}

void Ragdoll::Settle(float step) {
  // A sleepTime of 0 turns this rule off. A body already asleep is left alone.
  if (m_bPinned || m_Rest.sleepTime <= 0.0f || m_Muscles.empty() || IsAsleep()) return;
  bool slow = true;
  for (const RagdollMuscle& muscle : m_Muscles)
    slow = slow && glm::length(muscle.body->velocity()) < m_Rest.sleepSpeed &&
           glm::length(muscle.body->angularVelocity()) < m_Rest.sleepAngularSpeed;
  // The whole body counts as one: a single muscle over either limit starts the time again.
  m_fSlowTime = slow ? m_fSlowTime + step : 0.0f;
  if (m_fSlowTime < m_Rest.sleepTime) return;
  for (RagdollMuscle& muscle : m_Muscles) muscle.body->Sleep();
}

bool Ragdoll::IsAsleep() const {
  // True for an empty list, which Settle rules out beforehand.
  return std::all_of(m_Muscles.begin(), m_Muscles.end(), [](const RagdollMuscle& m) { return m.body->IsSleeping(); });
}

float Ragdoll::MaxMuscleSpeed() const {
  float fastest = 0.0f;
  for (const RagdollMuscle& muscle : m_Muscles) fastest = std::max(fastest, glm::length(muscle.body->velocity()));
  return fastest;
}

bool Ragdoll::IsProne() const {
  if (m_Muscles.empty()) return false;
  const glm::vec3 front = m_Muscles.front().body->rotation() * m_FrontAxis;
  // Face down means the front points below the horizon; exactly level counts as on its back.
  return front.y < 0.0f;
}

void Ragdoll::LateUpdate() {
  // Fallen, the skeleton shows where physics has put the muscles (parents first).
  if (m_Mode != RagdollMode::Active || !m_Behaviour || m_Behaviour->state() != PuppetState::Unpinned) return;
  // Setting a bone's world pose carries its children along, so a parent placed after its child
  // would shift it.
  for (RagdollMuscle& muscle : m_Muscles)
    muscle.bone->SetPositionAndRotation(muscle.object->transform().position(), muscle.object->transform().rotation());
}

}  // namespace platform
