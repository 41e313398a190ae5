/*
 * Builds a row of dummies with boxes that fit it, knocks one dummy over and records a dummy's pose
 * for replays. CreateDummies stores the level's values and rebuilds the row: ResetDummies returns
 * it to the two original models and the base boxes, and BuildRow adds copies and widens the boxes.
 * CreateDummies has to come before Start, which checks the falling index against the finished row
 * and then lists the first dummy again at the end. KnockoutDummy's random choice relies on that
 * extra entry.
 */
#include "run/field/cTackleDummies.h"

#include "core/Main.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "presentation/replay/cReplayManager.h"

#include <algorithm>

namespace {
engine::BoxCollider* BoxOn(engine::Transform& row, const char* child) {
  engine::Transform* t = row.Find(child);
  return t ? t->gameObject().GetComponent<engine::BoxCollider>() : nullptr;
}
}  // namespace

engine::GameObject* cTackleDummies::FirstChild(engine::GameObject* object) {
  return object && object->transform().childCount() > 0 ? &object->transform().GetChild(0)->gameObject() : object;
}

void cTackleDummies::CreateDummies(int iCount, int iFallingDummy, const glm::vec3& iPadding) {
  m_NumDummies = iCount;
  // The level's 3 becomes index 2; a 0 becomes -1, which Start treats as no choice.
  m_DummyToFall = iFallingDummy - 1;
  m_TriggerAreaPadding = iPadding;
  BuildRow();
}

void cTackleDummies::ResetDummies() {
  // The size check keeps size() - 1 from wrapping round on an empty list. Entries 0 and 1 are the
  // originals, and the comparisons also spare the repeated first dummy that Start adds.
  if (m_Dummies.size() > 2)
    for (size_t i = m_Dummies.size() - 1; i >= 2; --i)
      if (engine::GameObject* copy = m_Dummies[i].get(); copy && copy != m_DefaultDummyModel.get() &&
                                                         copy != m_AdditionalDummyModel.get())
      {
        // Out of the row at once, so the rebuild never sees it; removed at the frame's end.
        copy->SetActive(false);
        copy->transform().SetParent(nullptr);
        engine::Destroy(copy);
      }
  m_Dummies.clear();
  m_Dummies.push_back(m_DefaultDummyModel);
  m_Dummies.push_back(m_AdditionalDummyModel);
  m_TriggerArea = BoxOn(transform(), "TriggerArea");
  // BuildRow widens the boxes step by step, so each rebuild must start from fixed values. With the
  // default scale the centre is (0.6, 1, 2) and the depth runs from 0.5 to 3.5.
  if (engine::BoxCollider* trigger = m_TriggerArea.get()) {
    trigger->transform().SetLocalPosition(glm::vec3(0.0f));
    trigger->SetCenter({0.6f, m_vInitialTriggerScale.y * 0.5f, m_vInitialTriggerScale.z * 0.5f + 0.5f});
    trigger->SetSize({2.3f, m_vInitialTriggerScale.y, m_vInitialTriggerScale.z});
  }
  m_ChallengeArea = BoxOn(transform(), "ChallengeArea");
  if (engine::BoxCollider* challenge = m_ChallengeArea.get()) {
    challenge->transform().SetLocalPosition({0.0f, 0.0f, -2.0f});
    challenge->SetCenter(glm::vec3(0.0f));
    challenge->SetSize({2.3f, 2.0f, 1.0f});
  }
}

void cTackleDummies::BuildRow() {
  ResetDummies();
  if (m_NumDummies > m_MaxDummyCount) {
    engine::Log::Warning("10 is Max Dummy Count per Obstacle");
    m_NumDummies = m_MaxDummyCount;
  }
  engine::GameObject* model = m_AdditionalDummyModel.get();
  if (!model) return;
  // Two models are already in the row, so a count of 5 makes three copies and a count of 2 or less
  // makes none.
  for (int i = 2; i < m_NumDummies && m_DummyCopyTemplate; ++i) {
    engine::GameObject* copy = m_DummyCopyTemplate->Instantiate(model->transform().position(),
                                                                 model->transform().rotation(), &transform());
    m_Dummies.emplace_back(copy);
  }
  engine::BoxCollider* trigger = m_TriggerArea.get();
  for (size_t i = 2; i < m_Dummies.size(); ++i) {
    // The third dummy stands 1.18 past the second; each later one a further offset.
    m_Dummies[i]->transform().SetLocalPosition(model->transform().localPosition() + glm::vec3(1.18f, 0.0f, 0.0f) +
                                               m_vDummyOffset * static_cast<float>(i - 2));
    if (trigger) {
      // Five dummies take three of these steps: width 2.3 + 3.45 = 5.75, centre x 0.6 + 1.8 = 2.4.
      trigger->SetSize(trigger->size() + glm::vec3(1.15f, 0.0f, 0.0f));
      trigger->SetCenter(trigger->center() + glm::vec3(0.6f, 0.0f, 0.0f));
    }
  }
  if (trigger) {
    trigger->SetSize(trigger->size() + m_TriggerAreaPadding);
    // Placed before the trigger's shift below, so depth padding does not move the challenge area.
    if (engine::BoxCollider* challenge = m_ChallengeArea.get()) {
      challenge->SetSize({trigger->size().x, challenge->size().y, challenge->size().z});
      challenge->SetCenter(trigger->center() - glm::vec3(0.0f, 0.0f, 6.0f));
    }
    // Moving the centre by half the added depth keeps the near face in place: a padding of 2 turns
    // 0.5 to 3.5 into 0.5 to 5.5.
    if (m_TriggerAreaPadding.z != 0.0f)
      trigger->SetCenter(trigger->center() + glm::vec3(0.0f, 0.0f, m_TriggerAreaPadding.z * 0.5f));
  }
  m_ReplayTransform = FirstChild(m_DefaultDummyModel.get());
}

void cTackleDummies::Start() {
  // Checked before the repeated entry is added, so that entry's index cannot count as a choice.
  m_HasChosenDummyToFall = m_DummyToFall >= 0 && m_DummyToFall < static_cast<int>(m_Dummies.size());
  // The first dummy is listed last as well, which the random choice below allows for.
  m_Dummies.push_back(m_DefaultDummyModel);
  cReplayManager* replay = Main::ReplayManager.get();
  m_ReplayData.assign(replay ? static_cast<size_t>(replay->GetMaxReplayFrames()) : 0, {});
  m_ReplayTransform = FirstChild(m_DefaultDummyModel.get());
  if (replay) replay->Register(this, false);
}

void cTackleDummies::OnDisable() {
  if (cReplayManager* replay = Main::ReplayManager.get()) replay->Unregister(this);
}

void cTackleDummies::KnockoutDummy() {
  if (m_bKnockedDummy) return;
  if (!m_HasChosenDummyToFall) {
    // A row of five lists six entries, so end is 4 and the draw is Range(1, 4): neither the first
    // dummy nor its repeat can come up. A row of two gives end 1 and takes dummy 1 directly.
    const int end = static_cast<int>(m_Dummies.size()) - 2;
    m_DummyToFall = end > 1 ? engine::Random::Range(1, end) : 1;
  }
  if (m_DummyToFall < 0 || m_DummyToFall >= static_cast<int>(m_Dummies.size())) return;
  engine::GameObject* dummy = m_Dummies[static_cast<size_t>(m_DummyToFall)].get();
  if (!dummy) return;
  if (auto* animator = dummy->GetComponentInChildren<engine::Animator>()) animator->SetBool("TackleObstacleStart", true);
  if (auto* collider = dummy->GetComponent<engine::Collider>()) collider->SetEnabled(false);
  m_bKnockedDummy = true;
  m_ReplayTransform = FirstChild(dummy);
}

void cTackleDummies::OnReplayStart() {
  if (engine::BoxCollider* trigger = m_TriggerArea.get()) trigger->SetEnabled(false);
}

void cTackleDummies::OnReplayStop() {
  if (engine::BoxCollider* trigger = m_TriggerArea.get()) trigger->SetEnabled(true);
}

void cTackleDummies::OnReplayRecordFrame(cReplayManager::sReplayData data) {
  engine::GameObject* recorded = m_ReplayTransform.get();
  if (!recorded || data.nKey0 < 0 || data.nKey0 >= static_cast<int>(m_ReplayData.size())) return;
  // The position is local, so frames recorded from the first dummy before the knock do not move
  // the fallen one to the first one's place.
  m_ReplayData[static_cast<size_t>(data.nKey0)] = {recorded->transform().localPosition(), recorded->transform().rotation()};
}

void cTackleDummies::OnReplayUpdate(cReplayManager::sReplayData data) {
  engine::GameObject* recorded = m_ReplayTransform.get();
  const int n = static_cast<int>(m_ReplayData.size());
  if (!recorded || data.nKey0 < 0 || data.nKey0 >= n || data.nKey1 < 0 || data.nKey1 >= n) return;
  const auto& a = m_ReplayData[static_cast<size_t>(data.nKey0)];
  const auto& b = m_ReplayData[static_cast<size_t>(data.nKey1)];
  const float t = data.fInterpolationTime;
  recorded->transform().SetLocalPosition(a.vLocalPosition + (b.vLocalPosition - a.vLocalPosition) * t);
  recorded->transform().SetRotation(glm::slerp(a.qRotation, b.qRotation, t));
}
