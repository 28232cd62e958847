#pragma once
// Frames run by hand and a pooled target built in code, for the tests of the targets, their
// spawner and the weapon.
#include "support/Frames.h"
#include <memory>
#include <string>
#include <vector>

#include "platform/content/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "run/Emoji.h"
#include "run/SpritesData.h"

namespace run_test {

using test_support::kFrame;
using test_support::RunFrame;
using test_support::RunFrames;

// Pictures the targets choose from: named sprites that are never drawn.
struct TargetPictures {
  explicit TargetPictures(int badCount = 3, int goodCount = 2, int phraseCount = 4) {
    Fill(bad, badSprites, "bad", badCount);
    Fill(good, goodSprites, "good", goodCount);
    Fill(phrase, phraseSprites, "phrase", phraseCount);
    gem.name = "gem";
  }
  std::vector<std::unique_ptr<platform::Sprite>> badSprites, goodSprites, phraseSprites;
  SpritesData bad, good, phrase;
  platform::Sprite gem;

 private:
  static void Fill(SpritesData& data, std::vector<std::unique_ptr<platform::Sprite>>& own, const std::string& name,
                   int count) {
    for (int i = 0; i < count; ++i) {
      own.push_back(std::make_unique<platform::Sprite>());
      own.back()->name = name + std::to_string(i);
      data.sprites.push_back(own.back().get());
    }
  }
};

}  // namespace run_test

// Reaches the content fields of a target, as the scene author sets them.
struct EmojiTestAccess {
  static void Dress(Emoji& e, const run_test::TargetPictures& p, platform::SpriteRenderer* face,
                    platform::SpriteRenderer* phrase, platform::BoxCollider2D* bubble) {
    e._emojiBadSprites = const_cast<SpritesData*>(&p.bad);
    e._emojiGoodSprites = const_cast<SpritesData*>(&p.good);
    e._phraseSprites = const_cast<SpritesData*>(&p.phrase);
    e._bitsSprite = &p.gem;
    e._emojiRenderer = face;
    e._phraseRenderer = phrase;
    e._phraseCollider = bubble;
  }
  static void SetKind(Emoji& e, Emotion kind) { e._emotion = kind; }
  static void Touch(Emoji& e, platform::Collider& other) { e.OnTriggerEnter2D(other); }
  static float RandomX(const Emoji& e) { return e._randomX; }
};

namespace run_test {

// One pooled target as the game scene has it: a face with a body and a trigger, and a phrase
// bubble with its own box trigger on a child. It starts retired (inactive and kinematic).
struct TargetObjects {
  platform::SceneObject* root = nullptr;
  Emoji* emoji = nullptr;
  platform::Rigidbody2D* body = nullptr;
  platform::SpriteRenderer* face = nullptr;
  platform::SpriteRenderer* phrase = nullptr;
  platform::BoxCollider2D* bubble = nullptr;
};

inline TargetObjects MakeTarget(platform::World& world, const TargetPictures& pictures,
                                const std::string& name = "Emoji") {
  TargetObjects t;
  world.BeginLoad();
  t.root = world.CreateObject(name);
  t.body = t.root->AddComponent<platform::Rigidbody2D>();
  t.body->SetKinematic(true);
  t.root->AddComponent<platform::CircleCollider2D>()->isTrigger = true;
  t.face = t.root->AddComponent<platform::SpriteRenderer>();
  platform::SceneObject* bubbleObject = world.CreateObject("Phrase", t.root);
  t.phrase = bubbleObject->AddComponent<platform::SpriteRenderer>();
  t.bubble = bubbleObject->AddComponent<platform::BoxCollider2D>();
  t.bubble->isTrigger = true;
  t.emoji = t.root->AddComponent<Emoji>();
  EmojiTestAccess::Dress(*t.emoji, pictures, t.face, t.phrase, t.bubble);
  t.root->SetActive(false);
  world.EndLoad();
  return t;
}

// A collider to touch targets with: the blade ("Player") or the bottom edge ("Finish").
inline platform::BoxCollider2D* MakeToucher(platform::World& world, const std::string& tag) {
  platform::SceneObject* object = world.CreateObject(tag);
  object->tag = tag;
  auto* box = object->AddComponent<platform::BoxCollider2D>();
  box->isTrigger = true;
  return box;
}

}  // namespace run_test
