#include "platform/device/Application.h"

#include "platform/core/World.h"

namespace platform {

std::string Application::Version() { return MOODCUT_VERSION; }

void Application::Quit() {
  if (World* world = World::CurrentOrNull()) world->Quit();
}

}  // namespace platform
