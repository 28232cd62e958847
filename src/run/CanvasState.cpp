/*
 * Ties each stored screen number to its name; the pairs must match the enum's values.
 */
#include "run/CanvasState.h"

#include "platform/core/EnumNames.h"

MOODCUT_ENUM_NAMES(CanvasState, {{0, "Menu"}, {1, "Game"}, {2, "Over"}, {3, "Shop"}, {4, "Settings"}});
