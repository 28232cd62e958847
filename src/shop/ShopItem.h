#pragma once
#include <string>

#include "platform/content/Assets.h"
#include "platform/content/Record.h"
#include "platform/core/SceneObject.h"

// One entry of a shop list: a weapon and what it costs in the list's currency.
struct ShopItem : platform::Record {
  static void Describe(platform::TypeBuilder<ShopItem>& t);

  const platform::Sprite* itemIcon = nullptr;
  // The weapon template's name, and the key under which its unlock is stored.
  std::string itemName;
  // Gems to pay, the kill total to reach, or the videos to watch; never below 0.
  int itemPrice = 0;
  platform::SceneObject* itemTemplate = nullptr;
};
