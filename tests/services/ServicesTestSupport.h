/*
 * Sets up a runtime for tests of the services code and records what it does. Trace lines reach a
 * sink that keeps log entries and services calls as short strings, while screens the client wants
 * to show go to a presenter that only notes them. A test adds components to objects, runs a frame,
 * raises events and then takes the collected strings. The sink and the presenter both hold a
 * pointer to the ServicesWorld, so it must stay at one address while its runtime lives.
 */
#pragma once
// A runtime with the game-services client over a store in memory, the game's catalogue, and the
// trace's "services.*" calls and log lines collected.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/gameservices/GameServicesClient.h"
#include "platform/gameservices/ServicesCatalogue.h"
#include "platform/gameservices/ServicesStore.h"
#include "platform/host/Runtime.h"
#include "support/Frames.h"
#include "support/Process.h"

namespace services_test {

// The path is passed along with the parsed JSON as the second argument of FromJson.
inline platform::ServicesCatalogue GameCatalogue() {
  const std::string file = std::string(MOODCUT_SOURCE_CONTENT_DIR) + "/services.json";
  return platform::ServicesCatalogue::FromJson(nlohmann::json::parse(test_support::ReadFile(file)), file);
}

class ServicesWorld {
 public:
  // The presenter replaces the display of a screen with an entry in `screens`, in the order of the
  // requests.
  explicit ServicesWorld(bool offline = false) : runtime(Options(offline)) {
    client.SetPresenter([this](platform::GameServicesClient::Screen screen, platform::GameServicesClient&) {
      screens.push_back(screen);
    });
  }

  // Every component added to `object` is created, enabled and started.
  platform::SceneObject* Object(const std::string& name) { return world.CreateObject(name); }
  void Frame() { test_support::RunFrame(world); }

  // Hands over the collected lines and leaves the list empty, so each call returns only what came
  // in since the previous one.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  // Searches the current catalogue, not one held by this object, so call it once a ServicesWorld
  // has been built.
  static std::string Achievement(const char* name) {
    return platform::ServicesCatalogue::IdOf(platform::ServicesCatalogue::Current().achievements, name);
  }
  static std::string Event(const char* name) {
    return platform::ServicesCatalogue::IdOf(platform::ServicesCatalogue::Current().events, name);
  }

  // The order of these members matters. `calls` must exist before `runtime`, whose sink may write
  // to it during construction and until it is destroyed, and the store, client and world below are
  // taken from the finished runtime.
  std::vector<std::string> calls;
  std::vector<platform::GameServicesClient::Screen> screens;
  platform::Runtime runtime;
  platform::ServicesStore* store = &runtime.servicesStore();
  platform::GameServicesClient& client = runtime.gameServices();
  platform::World& world = runtime.world();

 private:
  // Runs while `runtime` is being initialised, when the members declared after it are not yet set.
  // The sink may therefore touch only `calls`.
  platform::RuntimeOptions Options(bool offline) {
    platform::RuntimeOptions options;
    options.offline = offline;
    options.servicesCatalogue = GameCatalogue();
    options.traceSink = [this](const std::string& line) {
      const nlohmann::json j = nlohmann::json::parse(line);
      const std::string name = j["name"];
      // Log lines are kept whatever their text, other entries only if their name starts with
      // "services.". The name, a space and the compact JSON of the arguments make one string, such
      // as "services.signIn [true]".
      if (j["kind"] == "log" || name.rfind("services.", 0) == 0) calls.push_back(name + " " + j["args"].dump());
    };
    return options;
  }
};

}  // namespace services_test
