/*
 * Registers the page type; its behaviour comes from the TilePage template.
 */
#include "shop/ShopPageVideos.h"

MOODCUT_COMPONENT(ShopPageVideos);

void ShopPageVideos::Describe(platform::TypeBuilder<ShopPageVideos>& t) { DescribePage(t); }
