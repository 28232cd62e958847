#pragma once
// A world with the game-services client over a store in memory, the game's catalogue, and the
// trace's "services.*" calls and log lines collected.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Trace.h"
#include "platform/core/World.h"
#include "platform/gameservices/GameServicesClient.h"
#include "platform/gameservices/ServicesCatalogue.h"
#include "platform/gameservices/ServicesStore.h"
#include "support/Frames.h"
#include "support/Process.h"

namespace services_test {

inline platform::ServicesCatalogue GameCatalogue() {
  const std::string file = std::string(MOODCUT_SOURCE_CONTENT_DIR) + "/services.json";
  return platform::ServicesCatalogue::FromJson(nlohmann::json::parse(test_support::ReadFile(file)), file);
}

class ServicesWorld {
 public:
  explicit ServicesWorld(bool offline = false)
      : store(platform::ServicesStore::OpenInMemory()), client(*store, offline) {
    platform::ServicesCatalogue::SetCurrent(GameCatalogue());
    platform::GameServicesClient::Install(&client);
    client.SetPresenter([this](platform::GameServicesClient::Screen screen, platform::GameServicesClient&) {
      screens.push_back(screen);
    });
    platform::Trace::SetSink([this](const std::string& line) {
      const nlohmann::json j = nlohmann::json::parse(line);
      const std::string name = j["name"];
      if (j["kind"] == "log" || name.rfind("services.", 0) == 0) calls.push_back(name + " " + j["args"].dump());
    });
  }
  ~ServicesWorld() {
    platform::Trace::SetSink(nullptr);
    platform::GameServicesClient::Install(nullptr);
    platform::ServicesCatalogue::SetCurrent({});
  }

  // Every component added to `object` is created, enabled and started.
  platform::SceneObject* Object(const std::string& name) { return world.CreateObject(name); }
  void Frame() { test_support::RunFrame(world); }

  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  static std::string Achievement(const char* name) {
    return platform::ServicesCatalogue::IdOf(platform::ServicesCatalogue::Current().achievements, name);
  }
  static std::string Event(const char* name) {
    return platform::ServicesCatalogue::IdOf(platform::ServicesCatalogue::Current().events, name);
  }

  std::unique_ptr<platform::ServicesStore> store;
  platform::GameServicesClient client;
  platform::World world;
  std::vector<std::string> calls;
  std::vector<platform::GameServicesClient::Screen> screens;
};

}  // namespace services_test
