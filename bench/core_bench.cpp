// The runtime's own costs: a channel raise, and one frame of many idle components.
#include <benchmark/benchmark.h>

#include "platform/core/EventChannel.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/host/FrameLoop.h"

namespace {

struct Counter {
  int hits = 0;
  void OnKill(int) { ++hits; }
};

void BM_ChannelRaiseToFourListeners(benchmark::State& state) {
  platform::EventChannel<int> channel("Bench.onKill");
  Counter listeners[4];
  for (Counter& c : listeners) channel.Join(&c, &Counter::OnKill);
  for (auto _ : state) channel.Raise(1);
  benchmark::DoNotOptimize(listeners[0].hits);
}
BENCHMARK(BM_ChannelRaiseToFourListeners);

class Idle : public platform::Component {
 public:
  void Update() override {}
};

void BM_FrameOfIdleComponents(benchmark::State& state) {
  platform::World world;
  for (int i = 0; i < state.range(0); ++i) {
    // A shallow tree, as a real scene has: ten groups of a hundred.
    static platform::SceneObject* group = nullptr;
    if (i % 100 == 0) group = world.CreateObject("Group");
    world.CreateObject("Idle", group)->AddComponent<Idle>();
  }
  platform::FrameLoop& loop = world.Service<platform::FrameLoop>();
  for (auto _ : state) loop.Step(1.0 / 60.0);
}
BENCHMARK(BM_FrameOfIdleComponents)->Arg(1000);

}  // namespace
