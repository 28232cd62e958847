#pragma once
#include <vector>

#include "platform/content/DataAsset.h"
#include "platform/content/TypeTable.h"
#include "shop/Currency.h"
#include "shop/ShopItem.h"

// A shop list: the weapons of one page (or pack) in tile order. For the kills list the order is
// also the order in which the kill milestones unlock them.
class ShopData : public platform::DataAsset {
 public:
  static void Describe(platform::TypeBuilder<ShopData>& t);

  Currency currency = Currency::kills;
  std::vector<ShopItem> shopItems;
};
