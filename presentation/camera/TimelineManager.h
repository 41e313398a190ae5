#pragma once
// Holds the intro timeline: plays it when the intro camera starts (the flight clip's
// "StartIntro" event) and stops it when the intro is cut short.
#include "engine/Component.h"

#include <memory>

namespace engine {
class PlayableDirector;
class TimelineAsset;
}  // namespace engine

class TimelineManager : public engine::Component {
public:
  void Awake() override;
  void Start() override;
  bool OnMessage(const std::string& method, const std::string& argument) override;

  void StartIntro();
  // true: stops the timeline and answers true; false: whether it is not playing.
  bool EndedIntro(bool hasEnded);

  engine::Handle<engine::PlayableDirector> m_Director;
  std::shared_ptr<const engine::TimelineAsset> m_IntroClip;
};
