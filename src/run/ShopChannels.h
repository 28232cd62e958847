#pragma once
#include "platform/core/EventChannel.h"
#include "platform/core/SceneObject.h"

// The shop's channels that the run hears: the weapon spawner equips what a tile or the
// kill-milestone window picks, and the sounds play the unlock jingle. They are declared here,
// beside the run that hears them, so the run builds without the shop; the shop's classes raise
// them under their own names (ShopElement::onSelect and the rest are references to these).
struct ShopChannels {
  static inline platform::EventChannel<platform::SceneObject*> tileSelect{"ShopElement.onSelect"};
  static inline platform::EventChannel<platform::SceneObject*> videoTileSelect{"ShopElementVideos.onSelect"};
  static inline platform::EventChannel<int> killsUnlock{"UnlockerKills.onUnlock"};
  static inline platform::EventChannel<platform::SceneObject*> killsEquip{"UnlockerKills.onEquip"};
};
