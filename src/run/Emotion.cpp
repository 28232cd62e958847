/*
 * Pairs each Emotion number with its name, matching the enum's values.
 */
#include "run/Emotion.h"

#include "platform/core/EnumNames.h"

MOODCUT_ENUM_NAMES(Emotion, {{0, "Enemy"}, {1, "Friend"}, {2, "Gem"}});
