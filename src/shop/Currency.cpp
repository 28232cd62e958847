/*
 * Maps each Currency number to its enumerator's spelling; the two lists must agree, and both skip
 * 6.
 */
#include "shop/Currency.h"

#include "platform/core/EnumNames.h"

MOODCUT_ENUM_NAMES(Currency, {{0, "kills"},
                              {1, "gems"},
                              {2, "videos"},
                              {3, "pack_1"},
                              {4, "pack_2"},
                              {5, "pack_3"},
                              {7, "free"},
                              {8, "packs"}});
