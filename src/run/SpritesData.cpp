#include "run/SpritesData.h"

#include "platform/content/FieldChecks.h"

MOODCUT_DATA_ASSET(SpritesData);

// The targets draw a picture from the list at random: an empty one leaves nothing to draw.
void SpritesData::Describe(platform::TypeBuilder<SpritesData>& t) {
  t.Field("sprites", &SpritesData::sprites, &platform::checks::NotEmpty<const platform::Sprite*>);
}
