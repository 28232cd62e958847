/*
 * Binds both colours of the pair to the field names content uses.
 */
#include "run/ColorsData.h"

MOODCUT_DATA_ASSET(ColorsData);

void ColorsData::Describe(platform::TypeBuilder<ColorsData>& t) {
  t.Field("color1", &ColorsData::color1).Field("color2", &ColorsData::color2);
}
