// The shop's pages as the game scene lays them out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "scenarios/GameSceneHarness.h"
#include "shop/OnScroll.h"
#include "shop/ShopElement.h"
#include "shop/ShopElementVideos.h"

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

// The first page has fewer weapons than the kills page: its free-gems offer takes a row of its
// own, as wide as the rows of weapons. The videos page has four weapons, in two rows of two on
// larger tiles. Both reach as far down as the kills page's three rows, and as wide, leaving no
// empty band above the page dots.
TEST(ShopLayout, EveryPageOfTilesSpansWhatTheKillsPageDoes) {
  GameSceneHarness game;
  game.Start();
  game.Step();
  const Box kills = TilesOf(game, "KillsPage");
  for (const char* page : {"GemsPage", "VideosPage"}) {
    const Box tiles = TilesOf(game, page);
    EXPECT_NEAR(tiles.top, kills.top, 1.0f) << page;
    EXPECT_NEAR(tiles.bottom, kills.bottom, 1.0f) << page;
    EXPECT_NEAR(tiles.left, kills.left, 1.0f) << page;
    EXPECT_NEAR(tiles.right, kills.right, 1.0f) << page;
  }
  const Box gems = TilesOf(game, "GemsPage"), weapons = TilesOf(game, "GemsPage", true);
  EXPECT_LT(weapons.bottom, gems.bottom) << "the offer is not below the weapons";
  EXPECT_NEAR(gems.left, weapons.left, 1.0f);
  EXPECT_NEAR(gems.right, weapons.right, 1.0f);
}

// The equipped weapon's highlight is a copy of its icon laid over it: on the videos page's larger
// icons it grows with them, and back on another page it is the size of that page's icons again.
TEST(ShopLayout, TheEquippedHighlightCoversItsIconWhateverItsSize) {
  GameSceneHarness game;
  game.Start();
  game.Step();
  platform::SceneObject& highlight = game.Get<OnScroll>("UI/ShopCanvas/Panel/Scroll").highlightCanvGr->gameObject();
  auto sizeOf = [](platform::SceneObject& object) { return object.GetComponent<platform::RectTransform>()->Size(); };
  game.Get<ShopElementVideos>(kPages + "VideosPage/Tile_baguette").HighlightItem();
  EXPECT_EQ(highlight.parent(), &game.Object(kPages + "VideosPage/Tile_baguette/Icon"));
  EXPECT_EQ(sizeOf(highlight), sizeOf(game.Object(kPages + "VideosPage/Tile_baguette/Icon")));
  game.Get<ShopElement>(kPages + "GemsPage/Tile_katana").HighlightItem();
  EXPECT_EQ(sizeOf(highlight), sizeOf(game.Object(kPages + "GemsPage/Tile_katana/Icon")));
}

}  // namespace
}  // namespace scenario
