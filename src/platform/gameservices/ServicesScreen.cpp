#include "platform/gameservices/ServicesScreen.h"

namespace platform {

void ServicesScreen::Open(GameServicesClient::Screen, GameServicesClient&) {}

}  // namespace platform
