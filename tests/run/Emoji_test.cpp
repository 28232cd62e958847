#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/device/RecordedTrace.h"
#include "platform/physics/PhysicsWorld.h"
#include "run/TargetTestSupport.h"
#include "support/TestRuntime.h"

using namespace run_test;

namespace {

// A target with its pictures, on a runtime of its own.
struct TargetScene {
  explicit TargetScene(platform::RuntimeOptions options) : runtime(std::move(options)) {}
  platform::Runtime runtime;
  platform::World& world = runtime.world();
  TargetPictures pictures;
  TargetObjects target = MakeTarget(world, pictures);
};

class EmojiTest : public ::testing::Test {
 protected:
  // Starts again from a new runtime: a seed or a fixed step of the test's own.
  void Restart(platform::RuntimeOptions options) {
    _scene.reset();  // one runtime at a time
    _scene = std::make_unique<TargetScene>(std::move(options));
  }
  void Restart(uint64_t seed) { Restart(test_support::CodeRuntimeOptions(seed)); }
  platform::World& world() { return _scene->world; }
  const TargetPictures& pictures() { return _scene->pictures; }
  TargetObjects& target() { return _scene->target; }
  Emoji& emoji() { return *_scene->target.emoji; }

 private:
  std::unique_ptr<TargetScene> _scene = std::make_unique<TargetScene>(test_support::CodeRuntimeOptions());
};

// The kind a unit draw gives with the default chances (friend below 0.25, gem above 0.9).
struct KindCase {
  float draw;
  Emotion kind;
};

TEST_F(EmojiTest, DrawGivesFriendBelowTheFriendChanceGemAboveTheGemChanceEnemyOnAndBetweenBoth) {
  const std::vector<KindCase> cases = {
      {0.0f, Emotion::Friend},  {0.2499f, Emotion::Friend}, {0.25f, Emotion::Enemy}, {0.5f, Emotion::Enemy},
      {0.9f, Emotion::Enemy},   {0.9001f, Emotion::Gem},    {1.0f, Emotion::Gem},
  };
  for (const KindCase& c : cases) EXPECT_EQ(emoji().KindFor(c.draw), c.kind) << "draw " << c.draw;
}

// What one pooled throw shows once it is dressed (its pictures by name: "" for none), and the spin
// it has after one frame.
struct ThrowSeen {
  platform::Vec3 at, angles;
  Emotion kind;
  std::string face;
  std::string phrase;
  bool bubble;
  float spin;
  bool operator==(const ThrowSeen&) const = default;
};

bool Holds(const SpritesData& d, const std::string& name) {
  return std::any_of(d.sprites.begin(), d.sprites.end(), [&](const platform::Sprite* s) { return s->name == name; });
}

std::string NameOf(const platform::Sprite* sprite) { return sprite ? sprite->name : ""; }

class EmojiThrowTest : public EmojiTest {
 protected:
  ThrowSeen ThrowWithSeed(uint64_t seed) {
    Restart(seed);  // each case throws with a seed of its own, on a target thrown and retired once
    emoji().SetPosition();
    emoji().Throw();
    emoji().SetEmoji();
    emoji().Die();
    emoji().SetPosition();
    emoji().Throw();
    emoji().SetEmoji();
    ThrowSeen t{target().root->transform().Position(), target().root->transform().EulerAngles(), emoji().emotion(),
                NameOf(target().face->sprite), NameOf(target().phrase->sprite), target().bubble->enabled(), 0.0f};
    EXPECT_FALSE(emoji().isKilled());
    EXPECT_TRUE(target().root->activeSelf());
    EXPECT_FALSE(target().body->isKinematic());
    world().Service<platform::PhysicsWorld>().Simulate(1.0f / 60.0f);
    t.spin = target().body->angularVelocity();
    emoji().Die();
    return t;
  }
};

// Over a seeded set of throws: every start point lies high up within 1..4 of the centre line, the
// face comes from the set its kind allows, only enemies carry a phrase bubble, and both sides, both
// spins and all three kinds turn up. The same seed throws the same target twice.
TEST_F(EmojiThrowTest, PooledThrowsStayInTheirRangesReachEverySideSpinAndKindAndFollowTheSeed) {
  bool left = false, right = false, clockwise = false, anticlockwise = false;
  std::set<Emotion> kinds;
  for (uint64_t seed = 1; seed <= 64; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const ThrowSeen t = ThrowWithSeed(seed);
    EXPECT_GE(std::abs(t.at.x), 1.0f);
    EXPECT_LE(std::abs(t.at.x), 4.0f);
    EXPECT_GE(t.at.y, 2.5f);
    EXPECT_LE(t.at.y, 3.0f);
    EXPECT_EQ(t.angles, platform::Vec3{});
    switch (t.kind) {
      case Emotion::Enemy: EXPECT_TRUE(Holds(pictures().bad, t.face)); break;
      case Emotion::Friend: EXPECT_TRUE(Holds(pictures().good, t.face)); break;
      case Emotion::Gem: EXPECT_EQ(t.face, pictures().gem.name); break;
    }
    const bool enemy = t.kind == Emotion::Enemy;
    EXPECT_EQ(t.bubble, enemy);
    if (enemy) EXPECT_TRUE(Holds(pictures().phrase, t.phrase));
    else EXPECT_EQ(t.phrase, "");
    EXPECT_EQ(ThrowWithSeed(seed), t) << "the same seed threw another target";
    (t.at.x < 0 ? left : right) = true;
    if (t.spin != 0.0f) (t.spin < 0 ? clockwise : anticlockwise) = true;
    kinds.insert(t.kind);
  }
  EXPECT_TRUE(left && right) << "one side never throws";
  EXPECT_TRUE(clockwise && anticlockwise) << "one spin never turns up";
  EXPECT_EQ(kinds.size(), 3u) << "a kind never turns up";
}

// The push is a force over the next step: x / S per unit of mass, S the fixed-step setting, so a
// frame of 1/60 s speeds the target up by x / (60 S) toward the other side.
TEST_F(EmojiTest, ThrowPushesAcrossTheCentreLineByTheStartDistanceOverTheFixedStep) {
  platform::RuntimeOptions options = test_support::CodeRuntimeOptions(5);
  options.fixedDeltaTime = 0.01f;
  Restart(options);
  target().body->SetMass(1.0f);
  emoji().SetPosition();
  emoji().Throw();
  const float x = EmojiTestAccess::RandomX(emoji());
  world().Service<platform::PhysicsWorld>().Simulate(1.0f / 60.0f);
  EXPECT_NEAR(target().body->velocity().x, -x / 0.01f / 60.0f, 1e-3f);
  EXPECT_LT(target().body->velocity().y, 0.0f);  // no lift: it falls from the start
}

// A table of contacts: the kind when touched, the tags touched in turn, and what follows.
struct ContactCase {
  const char* name;
  Emotion kind;
  std::vector<std::string> touches;
  std::vector<nlohmann::json> kills;
  int misses;
  bool stillFlying;
  Emotion kindAfter;
};

TEST_F(EmojiTest, ContactsDecideKillsMissesAndRetirement) {
  const std::vector<ContactCase> cases = {
      {"cut enemy falls harmlessly", Emotion::Enemy, {"Player", "Player", "Finish"}, {{"Enemy"}}, 0, false,
       Emotion::Friend},
      {"cut enemy keeps falling", Emotion::Enemy, {"Player"}, {{"Enemy"}}, 0, true, Emotion::Friend},
      {"enemy falls out uncut", Emotion::Enemy, {"Finish"}, {}, 1, false, Emotion::Enemy},
      {"friend cut", Emotion::Friend, {"Player"}, {}, 1, true, Emotion::Friend},
      {"friend cut twice", Emotion::Friend, {"Player", "Player"}, {}, 1, true, Emotion::Friend},
      {"friend falls out", Emotion::Friend, {"Finish"}, {}, 0, false, Emotion::Friend},
      {"gem cut", Emotion::Gem, {"Player"}, {{"Gem"}}, 0, false, Emotion::Gem},
      {"gem falls out", Emotion::Gem, {"Finish"}, {}, 0, false, Emotion::Gem},
      {"untagged", Emotion::Enemy, {"Untagged"}, {}, 0, true, Emotion::Enemy},
  };
  for (const ContactCase& c : cases) {
    SCOPED_TRACE(c.name);
    Restart(1);  // each case starts from the same throw
    platform::BoxCollider2D* blade = MakeToucher(world(), "Player");
    platform::BoxCollider2D* bottom = MakeToucher(world(), "Finish");
    platform::BoxCollider2D* other = MakeToucher(world(), "Untagged");
    emoji().SetPosition();
    emoji().Throw();
    emoji().SetEmoji();
    EmojiTestAccess::SetKind(emoji(), c.kind);
    target().bubble->SetEnabled(c.kind == Emotion::Enemy);
    target().phrase->sprite = c.kind == Emotion::Enemy ? pictures().phrase.sprites[0] : nullptr;
    RecordedTrace trace;
    for (const std::string& tag : c.touches)
      EmojiTestAccess::Touch(emoji(), tag == "Player" ? *blade : tag == "Finish" ? *bottom : *other);

    EXPECT_EQ(trace.Args("channel", "Emoji.onKill"), c.kills);
    EXPECT_EQ(trace.Args("channel", "Emoji.onMiss").size(), size_t(c.misses));
    EXPECT_EQ(target().root->activeSelf(), c.stillFlying);
    EXPECT_EQ(target().body->isKinematic(), !c.stillFlying);
    EXPECT_EQ(emoji().emotion(), c.kindAfter);
    if (c.kind == Emotion::Enemy && !c.kills.empty()) {
      // The angry face stays; the bubble goes with its trigger.
      EXPECT_EQ(target().phrase->sprite, nullptr);
      EXPECT_FALSE(target().bubble->enabled());
      EXPECT_NE(target().face->sprite, nullptr);
    }
  }
}

TEST_F(EmojiTest, DieStopsTheBodyAndRetiresEvenATargetThatNeverFlew) {
  emoji().Die();
  EXPECT_FALSE(target().root->activeSelf());
  EXPECT_TRUE(target().body->isKinematic());

  emoji().SetPosition();
  emoji().Throw();
  target().body->SetVelocity({3, -2});
  target().body->SetAngularVelocity(90);
  emoji().Die();
  EXPECT_EQ(target().body->velocity(), (platform::Vec2{0, 0}));
  EXPECT_EQ(target().body->angularVelocity(), 0.0f);
  EXPECT_TRUE(target().body->isKinematic());
  EXPECT_FALSE(target().root->activeSelf());
}

// Through the physics: a thrown enemy falls onto the bottom trigger and the run is lost.
TEST_F(EmojiTest, EnemyFallingOntoTheBottomTriggerRaisesMiss) {
  Restart(3);  // the throw this test lets fall
  platform::SceneObject* bottom = world().CreateObject("Bottom");
  bottom->tag = Emoji::FINISH_TAG;
  bottom->transform().localPosition = {0, -6, 0};
  auto* edge = bottom->AddComponent<platform::BoxCollider2D>();
  edge->isTrigger = true;
  edge->size = {40, 1};
  emoji().SetPosition();
  emoji().Throw();
  emoji().SetEmoji();
  EmojiTestAccess::SetKind(emoji(), Emotion::Enemy);
  RecordedTrace trace;
  for (int i = 0; i < 600 && target().root->activeSelf(); ++i)
    world().Service<platform::PhysicsWorld>().Simulate(1.0f / 60.0f);
  EXPECT_FALSE(target().root->activeSelf());
  EXPECT_EQ(trace.Args("channel", "Emoji.onMiss").size(), 1u);
}

}  // namespace
