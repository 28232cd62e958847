// The angry targets' phrase bubbles are drawn upright and wholly on screen wherever the target
// flies, while the bubble's cut box keeps turning with the target: drawing never changes what
// can be cut.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/content/ContentLibrary.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "run/SpritesData.h"
#include "scenarios/GameSceneHarness.h"

namespace scenario {
namespace {

// The picture's whole box lies inside the viewport, upright.
void ExpectUprightInside(const platform::SpritePlacement& at, const SDL_Rect& view) {
  EXPECT_EQ(at.angle, 0.0f);
  EXPECT_GE(at.dest.x, view.x);
  EXPECT_GE(at.dest.y, view.y);
  EXPECT_LE(at.dest.x + at.dest.w, view.x + view.w);
  EXPECT_LE(at.dest.y + at.dest.h, view.y + view.h);
}

SDL_Rect CellOf(const platform::Sprite& sprite) { return {0, 0, sprite.width, sprite.height}; }

TEST(ScenarioPhraseBubbles, ABubbleNearAnEdgeOrTheTopIsDrawnUprightOnScreenWhileItsCutBoxTurnsWithTheTarget) {
  GameSceneHarness game;
  game.Start();
  game.Step();
  const platform::Camera& camera = *platform::Camera::Main();
  platform::SceneObject& target = game.Object("Targets/Emoji 0");
  platform::SceneObject& bubble = game.Object("Targets/Emoji 0/Bubble");
  target.SetActive(true);  // as a throw wakes it; no frame runs, so nothing moves it
  auto& picture = *bubble.GetComponent<platform::SpriteRenderer>();
  const auto& box = *bubble.GetComponent<platform::BoxCollider2D>();
  const platform::Vec3 authored = bubble.transform().localPosition;
  const auto& bubbles = dynamic_cast<SpritesData&>(*platform::ContentLibrary::Current().FindData("data/phrases.json"));
  ASSERT_FALSE(bubbles.sprites.empty());

  struct Throw {
    const char* where;
    float x, y, degrees;
  };
  // Start points reach x = +-4 and y = 3; targets cross the screen, spinning, and fall out below.
  const Throw throws[] = {
      {"right start", 4.0f, 3.0f, 0.0f},     {"right, turned", 4.0f, 2.5f, 90.0f},
      {"right edge", 4.45f, -2.0f, 180.0f},  {"left start", -4.0f, 3.0f, 0.0f},
      {"left edge", -4.45f, -3.0f, 270.0f},  {"top", 0.0f, 7.6f, 0.0f},
      {"top right", 4.2f, 7.7f, 45.0f},      {"bottom left", -4.3f, -7.9f, 135.0f},
  };
  // The reference screen, and a smaller one placed off the window's corner.
  const SDL_Rect views[] = {{0, 0, 1080, 1920}, {40, 0, 720, 1280}};
  for (const Throw& t : throws) {
    SCOPED_TRACE(t.where);
    target.transform().SetPosition({t.x, t.y, 0.0f});
    target.transform().SetEulerAngles({0.0f, 0.0f, t.degrees});
    // The box stays at the authored place turned with the target.
    const float turn = t.degrees * 3.14159265f / 180.0f;
    const platform::Vec2 local{authored.x + box.offset.x, authored.y + box.offset.y};
    const platform::Vec2 boxAt = bubble.transform().TransformPoint(box.offset);
    EXPECT_NEAR(boxAt.x, t.x + local.x * std::cos(turn) - local.y * std::sin(turn), 1e-4f);
    EXPECT_NEAR(boxAt.y, t.y + local.x * std::sin(turn) + local.y * std::cos(turn), 1e-4f);
    for (const SDL_Rect& view : views)
      for (const platform::Sprite* sprite : bubbles.sprites) {
        picture.sprite = sprite;
        const auto at = picture.Placement(camera, view, CellOf(*sprite));
        ASSERT_TRUE(at) << sprite->name;
        ExpectUprightInside(*at, view);
      }
  }

  // Away from the edges the picture keeps its authored place beside the face, unturned.
  target.transform().SetPosition({0.5f, 0.0f, 0.0f});
  target.transform().SetEulerAngles({0.0f, 0.0f, 160.0f});
  const SDL_Rect screen{0, 0, 1080, 1920};
  const auto at = picture.Placement(camera, screen, CellOf(*picture.sprite));
  ASSERT_TRUE(at);
  const SDL_FPoint pivot = camera.WorldToScreen({0.5f + authored.x, authored.y}, screen);
  EXPECT_NEAR(at->dest.x + at->centre.x, pivot.x, 0.01f);
  EXPECT_NEAR(at->dest.y + at->centre.y, pivot.y, 0.01f);
}

TEST(ScenarioPhraseBubbles, EveryBubbleOfAPlayedRunIsDrawnUprightOnScreen) {
  GameSceneHarness game(SceneOptions().Seed(7).Autoplay());
  game.Start();
  const platform::Camera& camera = *platform::Camera::Main();
  const SDL_Rect screen{0, 0, 1080, 1920};
  int shown = 0, nearAnEdge = 0;
  for (int frame = 0; frame < 1200; ++frame) {
    game.Step();
    for (int i = 0;; ++i) {
      platform::SceneObject* target = game.Object("Targets").FindChild("Emoji " + std::to_string(i));
      if (!target) break;
      platform::SceneObject& bubble = *target->FindChild("Bubble");
      const auto& picture = *bubble.GetComponent<platform::SpriteRenderer>();
      if (!bubble.activeInHierarchy() || !picture.sprite) continue;
      SCOPED_TRACE("frame " + std::to_string(frame) + ", target " + std::to_string(i));
      const auto at = picture.Placement(camera, screen, CellOf(*picture.sprite));
      ASSERT_TRUE(at);
      ExpectUprightInside(*at, screen);
      ++shown;
      // The picture is 1.4 units wide about its object: this close, drawn there it would cross.
      if (std::fabs(bubble.transform().Position().x) > 4.5f - 0.7f) ++nearAnEdge;
    }
  }
  EXPECT_GT(shown, 0);
  EXPECT_GT(nearAnEdge, 0) << "the run should bring a bubble to a side of the screen";
}

}  // namespace
}  // namespace scenario
