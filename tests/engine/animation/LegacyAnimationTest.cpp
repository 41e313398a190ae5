// The legacy clip player: playing on enable, and its events told to the object's components.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Steps the legacy player in frames of 0.1 s and checks which clip events reach a component on the
// same object. Listener logs each message as "method:argument", so an event without an argument
// leaves a trailing colon. The log is never cleared, so later expectations count everything heard
// since the test began.
struct Listener : engine::Component {
  std::vector<std::string> heard;
  bool OnMessage(const std::string& method, const std::string& argument) override {
    heard.push_back(method + ":" + argument);
    return true;
  }
};

struct LegacyAnimation : ::testing::Test {
  engine::Engine engine;
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(0.1f);
  }
};

TEST_F(LegacyAnimation, AnAutomaticClipPlaysOnEveryEnableAndTellsItsEventsOncePerPlay) {
  auto* object = engine::GameObject::Create("Star");
  auto* listener = object->AddComponent<Listener>();
  auto* clip = object->AddComponent<engine::Animation>();
  clip->SetEnabled(false);
  clip->playAutomatically = true;
  auto& pop = clip->AddClip("Pop", 0.5f);
  // One event at the very start, one that falls between two frames and one exactly on the clip's
  // end.
  pop.events = {{0.0f, "Start", ""}, {0.25f, "Fill", "one"}, {0.5f, "End", ""}};
  Frames(3);
  EXPECT_TRUE(listener->heard.empty()) << "disabled: nothing plays";

  clip->SetEnabled(true);
  EXPECT_TRUE(clip->isPlaying());
  Frames(3);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Start:", "Fill:one"}));
  // Seven frames in all, 0.7 s, run well past the 0.5 s length, so an end event told again on
  // later frames would show up here.
  Frames(4);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"Start:", "Fill:one", "End:"})) << "the end's event, once";
  EXPECT_FALSE(clip->isPlaying());

  // Enabled again (a page shown again): from the start once more.
  clip->SetEnabled(false);
  clip->SetEnabled(true);
  // Six frames are 0.6 s, a whole play: three more events on top of the first three.
  Frames(6);
  EXPECT_EQ(listener->heard.size(), 6u);
}

TEST_F(LegacyAnimation, AClipDisabledBeforeItsEventTimeTellsNothing) {
  auto* object = engine::GameObject::Create("Star");
  auto* listener = object->AddComponent<Listener>();
  auto* clip = object->AddComponent<engine::Animation>();
  clip->AddClip("Pop", 1.0f).events = {{0.5f, "Fill", ""}};
  clip->Play();
  Frames(2);
  clip->SetEnabled(false);
  // Ten frames would carry a running clip from 0.2 s past the event at 0.5 s, so the silence comes
  // from the disabling.
  Frames(10);
  EXPECT_TRUE(listener->heard.empty());
  EXPECT_FALSE(clip->playAutomatically) << "a plain clip waits to be told to play";
}

}  // namespace
