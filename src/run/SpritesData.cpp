#include "run/SpritesData.h"

MOODCUT_DATA_ASSET(SpritesData);

void SpritesData::Describe(platform::TypeBuilder<SpritesData>& t) { t.Field("sprites", &SpritesData::sprites); }
