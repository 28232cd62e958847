/*
 * Ties each PrefsType number to its name, matching the header's values.
 */
#include "ui/PrefsType.h"

#include "platform/core/EnumNames.h"

MOODCUT_ENUM_NAMES(PrefsType, {{0, "Int"}, {1, "Float"}, {2, "String"}});
