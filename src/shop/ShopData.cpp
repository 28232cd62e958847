#include "shop/ShopData.h"

#include <string>

MOODCUT_DATA_ASSET(ShopData);

namespace {

// A negative price would pay the player for a purchase; a weapon must at least cost nothing.
void RequireNoNegativePrice(const int& price, platform::LoadContext& context) {
  if (price < 0) context.Fail("a price may not be below 0, got " + std::to_string(price));
}

// Every entry names its weapon: the name is the key its unlock is stored under.
void RequireName(const std::string& name, platform::LoadContext& context) {
  if (name.empty()) context.Fail("a weapon needs a name");
}

}  // namespace

void ShopItem::Describe(platform::TypeBuilder<ShopItem>& t) {
  t.Field("itemIcon", &ShopItem::itemIcon)
      .Field("itemName", &ShopItem::itemName, &RequireName)
      .Field("itemPrice", &ShopItem::itemPrice, &RequireNoNegativePrice)
      .Field("itemTemplate", &ShopItem::itemTemplate);
}

void ShopData::Describe(platform::TypeBuilder<ShopData>& t) {
  t.Field("currency", &ShopData::currency).Field("shopItems", &ShopData::shopItems);
}
