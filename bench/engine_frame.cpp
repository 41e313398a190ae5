// The engine's own cost of a frame per live component: 1,000 components spread over
// 250 objects (some parented), each with trivial FixedUpdate, Update and LateUpdate;
// the second case adds 6,000 more under hidden pages (inactive objects), as the game
// builds every page at start: they cost nothing per frame.
//
// Figures (RelWithDebInfo, one core of the shared build machine, which was busy: only
// the comparison holds; three alternating runs each, before: every live component
// walked, after: only the active and enabled ones):
//                                    before          after
//   1,000 components                 11-12 us        12-14 us
//   1,000 and 6,000 hidden           45-70 us        14-16 us
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Time.h"

#include <benchmark/benchmark.h>

namespace {

class Ticker : public engine::Component {
public:
  void FixedUpdate() override { ++fixedTicks; }
  void Update() override { ++ticks; }
  void LateUpdate() override { ++lateTicks; }
  int fixedTicks = 0, ticks = 0, lateTicks = 0;
};

void BM_FrameWith1000Components(benchmark::State& state) {
  engine::Engine e;
  const int components = static_cast<int>(state.range(0));
  const int hidden = static_cast<int>(state.range(1));
  engine::GameObject* page = engine::GameObject::Create("hidden page");
  page->SetActive(false);
  for (int i = 0; i < hidden / 4; ++i) {
    auto* object = engine::GameObject::Create("widget", &page->transform());
    for (int c = 0; c < 4; ++c) object->AddComponent<Ticker>();
  }
  engine::GameObject* parent = nullptr;
  for (int i = 0; i < components / 4; ++i) {
    auto* object = engine::GameObject::Create("object", (i % 2 && parent) ? &parent->transform() : nullptr);
    for (int c = 0; c < 4; ++c) object->AddComponent<Ticker>();
    if (i % 2 == 0) parent = object;
  }
  engine::Time::SetFixedDeltaTime(1.0f / 60.0f);  // one fixed step per frame
  e.Frame(1.0f / 60.0f);
  for (auto _ : state) e.Frame(1.0f / 60.0f);
  // Seconds per component per frame (shown with an SI prefix: "13n" is 13 ns).
  state.counters["per_component"] = benchmark::Counter(
      static_cast<double>(components), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWith1000Components)->Args({1000, 0})->Args({1000, 6000})->Unit(benchmark::kMicrosecond);

}  // namespace
