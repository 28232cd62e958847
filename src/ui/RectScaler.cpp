/*
 * The pulsing is all inherited from PulseScaler; RectScaler adds no behaviour.
 */
#include "ui/RectScaler.h"

MOODCUT_COMPONENT(RectScaler);
