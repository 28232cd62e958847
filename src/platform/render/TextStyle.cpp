/*
 * Ties each TextAlign value to its name; numbers run row by row, so 5, "MiddleRight", is column 5
 * % 3 = 2 and row 5 / 3 = 1.
 */
#include "platform/render/TextStyle.h"

#include "platform/core/EnumNames.h"

namespace platform {

MOODCUT_ENUM_NAMES(TextAlign, {{0, "UpperLeft"},
                               {1, "UpperCenter"},
                               {2, "UpperRight"},
                               {3, "MiddleLeft"},
                               {4, "MiddleCenter"},
                               {5, "MiddleRight"},
                               {6, "LowerLeft"},
                               {7, "LowerCenter"},
                               {8, "LowerRight"}});

}  // namespace platform
