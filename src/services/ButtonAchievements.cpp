/*
 * Fills in the menu button's action by asking PlayServices for the achievements screen.
 */
#include "services/ButtonAchievements.h"

#include "services/PlayServices.h"

MOODCUT_COMPONENT(ButtonAchievements);

void ButtonAchievements::SelecAction() { PlayServices::ShowAchievementsUI(); }
