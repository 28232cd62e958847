/*
 * The pulsing is all inherited from PulseScaler; ButtonScaler adds no behaviour.
 */
#include "ui/ButtonScaler.h"

MOODCUT_COMPONENT(ButtonScaler);
