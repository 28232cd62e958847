#pragma once
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "shop/ShopData.h"

// Gives each weapon tile its entry of a shop list, in order: icon, name, price and template.
// Tiles beyond the list are hidden and dropped from `tiles` (with a log line), since a tile
// without an entry would offer a weapon that does not exist.
template <class Tile>
void FillTiles(std::vector<Tile*>& tiles, const ShopData* data, const std::string& owner) {
  const size_t entries = data ? data->shopItems.size() : 0;
  if (tiles.size() > entries) {
    platform::LogLine(fmt::format("shop {} has {} weapon tiles but its list only {} entries; the rest are hidden",
                                  owner, tiles.size(), entries));
    for (size_t i = entries; i < tiles.size(); ++i) tiles[i]->gameObject().SetActive(false);
    tiles.resize(entries);
  }
  for (size_t i = 0; i < tiles.size(); ++i) {
    const ShopItem& item = data->shopItems[i];
    tiles[i]->itemIcon = item.itemIcon;
    tiles[i]->itemName = item.itemName;
    tiles[i]->itemPrice = item.itemPrice;
    tiles[i]->itemTemplate = item.itemTemplate;
  }
}
