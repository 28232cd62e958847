// The shop's pages as the game scene lays them out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "scenarios/GameSceneHarness.h"

namespace scenario {
namespace {

const std::string kPages = "UI/ShopCanvas/Panel/Scroll/Viewport/Content/";

// The box around a page's tiles (weapons and offers), from the top left of the page, in canvas pixels.
struct Box {
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
};

Box TilesOf(GameSceneHarness& game, const std::string& page, bool weaponsOnly = false) {
  platform::SceneObject& holder = game.Object(kPages + page);
  const SDL_FRect at = holder.GetComponent<platform::RectTransform>()->CanvasRect();
  Box box;
  for (platform::SceneObject* tile : holder.children()) {
    const bool weapon = tile->name.starts_with("Tile_");
    if (!weapon && (weaponsOnly || tile->name != "FreeGemsTile")) continue;
    const SDL_FRect r = tile->GetComponent<platform::RectTransform>()->CanvasRect();
    box = {std::min(box.left, r.x - at.x), std::min(box.top, r.y - at.y), std::max(box.right, r.x + r.w - at.x),
           std::max(box.bottom, r.y + r.h - at.y)};
  }
  return box;
}

// The first page has fewer weapons than the kills page; its free-gems offer takes a row of its
// own, as wide as the rows of weapons, so that the page reaches as far down as the kills page's
// and leaves no empty band above the page dots.
TEST(ShopLayout, TheGemsPageReachesAsFarDownAsTheKillsPage) {
  GameSceneHarness game;
  game.Start();
  game.Step();
  const Box gems = TilesOf(game, "GemsPage"), weapons = TilesOf(game, "GemsPage", true), kills = TilesOf(game, "KillsPage");
  EXPECT_NEAR(gems.top, kills.top, 1.0f);
  EXPECT_NEAR(gems.bottom, kills.bottom, 1.0f);
  EXPECT_LT(weapons.bottom, gems.bottom) << "the offer is not below the weapons";
  EXPECT_NEAR(gems.left, weapons.left, 1.0f);
  EXPECT_NEAR(gems.right, weapons.right, 1.0f);
}

}  // namespace
}  // namespace scenario
