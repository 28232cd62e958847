// One physics step of a busy moment: targets with circle triggers falling through a wide trigger
// along the bottom, each put back on top once it has fallen through, as the pool is. 20 targets
// is about a real pool; 200 is the stress figure.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

using namespace platform;

class CountBegins : public Component {
 public:
  void OnTriggerEnter2D(Collider&) override { ++begins; }
  static inline long begins = 0;
};

void BM_PhysicsStepOfFallingTargets(benchmark::State& state) {
  World world;
  PhysicsWorld& physics = world.Service<PhysicsWorld>();
  SceneObject* floor = world.CreateObject("Floor");
  floor->tag = "Finish";
  floor->transform().localPosition = {0, -5, 0};
  auto* edge = floor->AddComponent<BoxCollider2D>();
  edge->size = {40, 1};
  edge->isTrigger = true;
  std::vector<SceneObject*> targets;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    SceneObject* target = world.CreateObject("Emoji" + std::to_string(i));
    // Spread in a band above the floor so that some cross it on every step.
    target->transform().localPosition = {(i % 20) * 1.8f - 18.0f, -4.0f + (i / 20) * 1.1f, 0};
    target->AddComponent<Rigidbody2D>()->AddTorque(i % 2 ? 3.0f : -3.0f);
    auto* face = target->AddComponent<CircleCollider2D>();
    face->radius = 0.4f;
    face->isTrigger = true;
    target->AddComponent<CountBegins>();
    targets.push_back(target);
  }
  const float dt = 1.0f / 60.0f;
  for (auto _ : state) {
    physics.Simulate(dt);
    for (SceneObject* target : targets) {
      Transform& t = target->transform();
      if (t.localPosition.y < -7.0f) {
        t.localPosition.y += 12.0f;
        target->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
      }
    }
  }
  state.counters["begins/step"] = benchmark::Counter(static_cast<double>(CountBegins::begins) / state.iterations());
  CountBegins::begins = 0;
}
BENCHMARK(BM_PhysicsStepOfFallingTargets)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
