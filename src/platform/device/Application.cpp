/*
 * Holds the program's names and version for the game and passes a quit request on to the current
 * world, if any.
 */
#include "platform/device/Application.h"

#include "platform/core/World.h"

namespace platform {

namespace {
std::string g_version;
}  // namespace

std::string Application::Version() { return g_version; }

void Application::SetInfo(const AppInfo& info) {
  productName = info.productName;
  companyName = info.companyName;
  g_version = info.version;
}

void Application::Quit() {
  if (World* world = World::CurrentOrNull()) world->Quit();
}

}  // namespace platform
