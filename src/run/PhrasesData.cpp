/*
 * Registers the phrase list as a data asset with one field.
 */
#include "run/PhrasesData.h"

MOODCUT_DATA_ASSET(PhrasesData);

void PhrasesData::Describe(platform::TypeBuilder<PhrasesData>& t) { t.Field("phrases", &PhrasesData::phrases); }
