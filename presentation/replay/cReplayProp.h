#pragma once
// A loose scene prop in the replay: its pose per key, blended on playback.
#include "engine/Component.h"
#include "presentation/replay/cReplayTypeProp.h"
#include "presentation/replay/iReplayObject.h"

#include <vector>

class cReplayProp : public engine::Component, public iReplayObject {
public:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnReplayStart() override {}
  void OnReplayStop() override {}
  void OnReplayRecordFrame(cReplayManager::sReplayData data) override;
  void OnReplayUpdate(cReplayManager::sReplayData data) override;

  std::vector<cReplayTypeProp> m_ReplayData;
};
