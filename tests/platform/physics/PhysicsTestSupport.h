#pragma once
// Small scenes for the physics tests: balls with bodies, zones without, and a component that
// writes down every trigger begin it receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ComponentType.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/TestRuntime.h"

namespace physics_test {

using namespace platform;

// One delivered begin: the object whose component got it, and the other collider's object.
struct Begin {
  std::string receiver;
  std::string other;
  std::string otherTag;
  friend bool operator==(const Begin&, const Begin&) = default;
  friend std::ostream& operator<<(std::ostream& o, const Begin& b) {
    return o << b.receiver << "<-" << b.other << "(" << b.otherTag << ")";
  }
};

inline std::vector<Begin>& Begins() {
  static std::vector<Begin> begins;
  return begins;
}

inline int CountBegins(const std::string& receiver, const std::string& other) {
  int n = 0;
  for (const Begin& b : Begins()) n += b.receiver == receiver && b.other == other;
  return n;
}

class BeginLog : public Component {
 public:
  void OnTriggerEnter2D(Collider& other) override {
    Begins().push_back({gameObject().name, other.gameObject().name, other.gameObject().tag});
  }
};

inline const bool kBeginLogRegistered = [] {
  ComponentTypes::Register<BeginLog>("PhysicsTestBeginLog");
  return true;
}();

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override { Begins().clear(); }

  // A dynamic ball with a circle collider and a begin log.
  SceneObject* Ball(const std::string& name, Vec2 at, float radius = 0.25f, bool trigger = false) {
    SceneObject* ball = world.CreateObject(name);
    ball->transform().localPosition = {at.x, at.y, 0};
    ball->AddComponent<Rigidbody2D>();
    auto* circle = ball->AddComponent<CircleCollider2D>();
    circle->radius = radius;
    circle->isTrigger = trigger;
    ball->AddComponent<BeginLog>();
    return ball;
  }

  // A box collider with no body of its own, tagged, with a begin log.
  SceneObject* Zone(const std::string& name, const std::string& tag, Vec2 at, Vec2 size, bool trigger = true,
                    SceneObject* parent = nullptr) {
    SceneObject* zone = world.CreateObject(name, parent);
    zone->tag = tag;
    zone->transform().localPosition = {at.x, at.y, 0};
    auto* box = zone->AddComponent<BoxCollider2D>();
    box->size = size;
    box->isTrigger = trigger;
    zone->AddComponent<BeginLog>();
    return zone;
  }

  static Rigidbody2D& Body(SceneObject* object) { return *object->GetComponent<Rigidbody2D>(); }

  void Steps(int count, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) physics.Simulate(dt);
  }

  Runtime runtime{test_support::CodeRuntimeOptions()};
  World& world = runtime.world();
  PhysicsWorld& physics = world.Service<PhysicsWorld>();
};

}  // namespace physics_test
