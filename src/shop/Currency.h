#pragma once
#include <cstdint>

// How a weapon (or an offer) is unlocked. The number is also the offer's icon in the inline
// icon sheet: 0 kills, 1 gem, 2 video.
enum class Currency : int32_t { kills = 0, gems = 1, videos = 2, pack_1 = 3, pack_2 = 4, pack_3 = 5, free = 7, packs = 8 };
