#pragma once
// A row of tackle dummies, built from the level's count, falling dummy and trigger
// margin; the runner entering the row knocks one dummy over.
#include "engine/Component.h"
#include "engine/Object.h"
#include "presentation/replay/cReplayTypeTackleDummy.h"
#include "presentation/replay/iReplayObject.h"
#include "run/level/cObjectTemplate.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace engine {
class BoxCollider;
}

class cTackleDummies : public engine::Component, public iReplayObject {
public:
  engine::Handle<engine::GameObject> m_DefaultDummyModel;
  engine::Handle<engine::GameObject> m_AdditionalDummyModel;
  std::optional<cObjectTemplate> m_DummyCopyTemplate;  // builds a copy of the additional dummy
  int m_DummyToFall = -1;  // counted from 0; outside the row = chosen at random
  int m_NumDummies = 3;
  glm::vec3 m_vDummyOffset{1.194f, 0.0f, 0.0f};
  glm::vec3 m_TriggerAreaPadding{0.0f};
  bool m_bKnockedDummy = false;
  engine::Handle<engine::BoxCollider> m_TriggerArea;
  engine::Handle<engine::BoxCollider> m_ChallengeArea;
  std::vector<engine::Handle<engine::GameObject>> m_Dummies;
  int m_MaxDummyCount = 10;
  bool m_HasChosenDummyToFall = false;
  glm::vec3 m_vInitialTriggerScale{2.3f, 2.0f, 3.0f};
  std::vector<cReplayTypeTackleDummy> m_ReplayData;
  engine::Handle<engine::GameObject> m_ReplayTransform;

  // The level counts the falling dummy from 1.
  void CreateDummies(int iCount, int iFallingDummy, const glm::vec3& iPadding);
  void ResetDummies();
  void KnockoutDummy();

  void Start() override;
  void OnDisable() override;

  void OnReplayStart() override;
  void OnReplayStop() override;
  void OnReplayRecordFrame(cReplayManager::sReplayData data) override;
  void OnReplayUpdate(cReplayManager::sReplayData data) override;

private:
  void BuildRow();
  static engine::GameObject* FirstChild(engine::GameObject* object);
};
