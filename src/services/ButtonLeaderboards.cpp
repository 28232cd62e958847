/*
 * Fills in the menu button's action by asking PlayServices for the leaderboards screen.
 */
#include "services/ButtonLeaderboards.h"

#include "services/PlayServices.h"

MOODCUT_COMPONENT(ButtonLeaderboards);

void ButtonLeaderboards::SelecAction() { PlayServices::ShowLeaderboardsUI(); }
