/*
 * Gives the mask an empty description, as it has no fields.
 */
#include "platform/ui/RectMask.h"

namespace platform {

MOODCUT_COMPONENT(RectMask);

void RectMask::Describe(TypeBuilder<RectMask>&) {}

}  // namespace platform
