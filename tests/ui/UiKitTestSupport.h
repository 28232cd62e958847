#pragma once
// Small helpers for the UI kit's tests: objects built the way a scene load builds them, fields
// set through the component's own content table (so the names content uses are checked too),
// and a recorder of a channel's raises.
#include "support/Frames.h"
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/TypeTable.h"
#include "platform/core/EventChannel.h"
#include "platform/host/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PrefsStore.h"

namespace uikit_test {

using namespace platform;

// The first object of that name in the world, active or not; null when there is none.
inline SceneObject* FindByName(World& world, const std::string& name) {
  SceneObject* found = nullptr;
  for (SceneObject* root : world.Roots())
    root->ForEachInTree([&](SceneObject& o) {
      if (!found && o.name == name) found = &o;
    });
  return found;
}

// Resolves object references by name among every object of the world, active or not.
class WorldFieldContext final : public LoadContext {
 public:
  explicit WorldFieldContext(World& world) : _world(world) {}

  SceneObject* ResolveObject(const nlohmann::json& reference) override {
    SceneObject* found = reference.is_string() ? FindByName(_world, reference.get<std::string>()) : nullptr;
    if (!found) Fail("no object " + reference.dump());
    return found;
  }
  const Sprite* FindSprite(const std::string& name) override { Fail("no sprites here: " + name); }
  const AudioClip* FindSound(const std::string& name) override { Fail("no sounds here: " + name); }
  const Font* FindFont(const std::string& name) override { Fail("no fonts here: " + name); }
  DataAsset* FindData(const std::string& name) override { Fail("no data here: " + name); }
  [[noreturn]] void Fail(const std::string& message) override { throw std::runtime_error(message); }

 private:
  World& _world;
};

// Sets fields by their content names, as a scene file would.
template <class T>
void SetFields(T& component, const nlohmann::json& fields) {
  const TypeTable* table = TypeTables::Find(component.TypeName());
  ASSERT_NE(table, nullptr) << component.TypeName();
  WorldFieldContext context(*component.gameObject().world());
  for (const auto& item : fields.items()) {
    const FieldInfo* field = table->FindField(item.key());
    ASSERT_NE(field, nullptr) << component.TypeName() << " has no content field " << item.key();
    field->read(dynamic_cast<void*>(&component), item.value(), context);
  }
}

// Within its lifetime objects are built without lifecycle calls; when it ends every component
// is created and enabled, as at the end of a scene load.
class SceneLoad {
 public:
  explicit SceneLoad(World& world) : _world(world) { _world.BeginLoad(); }
  ~SceneLoad() { _world.EndLoad(); }
  SceneLoad(const SceneLoad&) = delete;
  SceneLoad& operator=(const SceneLoad&) = delete;

 private:
  World& _world;
};

// An object with one component whose fields content sets, created and enabled at once.
template <class T>
T* Build(World& world, const std::string& name, const nlohmann::json& fields = nlohmann::json::object(),
         SceneObject* parent = nullptr) {
  SceneLoad load(world);
  T* component = world.CreateObject(name, parent)->AddComponent<T>();
  SetFields(*component, fields);
  return component;
}

// Calls a method the way a content-bound action list does.
inline void InvokeBound(SceneObject& target, const std::string& component, const std::string& method) {
  Action action;
  action.target = &target;
  action.component = component;
  action.method = method;
  Invoke({action});
}

using test_support::RunFrame;

// Every raise of a channel while this lives, with its arguments.
template <class... Args>
class ChannelRecorder {
 public:
  explicit ChannelRecorder(EventChannel<Args...>& channel)
      : _heard(channel.Connect(this, this, [this](Args... args) { calls.emplace_back(args...); })) {}
  ChannelRecorder(const ChannelRecorder&) = delete;
  ChannelRecorder& operator=(const ChannelRecorder&) = delete;

  std::vector<std::tuple<Args...>> calls;

 private:
  platform::ScopedConnection _heard;
};

// A fresh clock and an empty preference store in memory for each test, or the runtime `options` ask for.
class UiKitTest : public ::testing::Test {
 protected:
  explicit UiKitTest(platform::RuntimeOptions options = {}) : _runtime(std::move(options)) {}
  platform::Runtime& runtime() { return _runtime; }

 private:
  platform::Runtime _runtime;
};

}  // namespace uikit_test
