#pragma once
// The real game scene run in this process, frame by frame, as the headless host runs it: the
// source tree's content, a preference store of the test's choosing, a fixed seed and 1/60 s
// frames. For what the trace alone cannot show: object state, the time scale, colours.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "GameApp.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/EventChannel.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/core/World.h"
#include "platform/host/Runtime.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Pressable.h"
#include "platform/ui/RectTransform.h"
#include "scenarios/ScenarioTrace.h"

namespace scenario {

constexpr int GAME_SCENE = 2;
constexpr double FRAME = 1.0 / 60.0;

struct SceneOptions {
  unsigned long long seed = 1;
  bool autoplay = false;
  std::filesystem::path dataDir;  // empty: a store in memory

  SceneOptions& Seed(unsigned long long n) {
    seed = n;
    return *this;
  }
  SceneOptions& Autoplay() {
    autoplay = true;
    return *this;
  }
  SceneOptions& DataDir(std::filesystem::path dir) {
    dataDir = std::move(dir);
    return *this;
  }
};

class GameSceneHarness {
 public:
  explicit GameSceneHarness(SceneOptions options = {})
      : _runtime(RuntimeOptionsFor(options, _trace)) {}

  ~GameSceneHarness() {
    world().UnloadScene();
    // And what the scene kept across loads (the ad overlay, say): the game is over.
    for (platform::SceneObject* kept : std::vector<platform::SceneObject*>(world().Roots())) world().Destroy(kept);
    world().EndFrame();
    // Channels are static: a listener left behind by the scene would be called by the next one.
    for (const platform::ChannelBase* channel : platform::ChannelBase::All())
      EXPECT_EQ(channel->ListenerCount(), 0u) << channel->Name() << " still has listeners after the scene went";
  }

  GameSceneHarness(const GameSceneHarness&) = delete;
  GameSceneHarness& operator=(const GameSceneHarness&) = delete;

  // Loads the game scene (or another); what the store holds by then is what the scene reads.
  void Start(int scene = GAME_SCENE) { _runtime.LoadScene(scene); }

  void Step() { _runtime.Step(FRAME); }
  void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }
  // The built-in player lets go: the game stays where it is (the results, after a death).
  void StopAutoplay() { _runtime.SetAutoplay(false); }
  void StepSeconds(double seconds) { StepFrames(static_cast<int>(seconds / FRAME + 0.5)); }
  // Steps until `done` holds (checked after every frame); false if it did not within the time.
  bool StepUntil(const std::function<bool()>& done, double maxSeconds) {
    for (int i = 0; i < static_cast<int>(maxSeconds / FRAME); ++i) {
      Step();
      if (done()) return true;
    }
    return false;
  }
  // Steps until a trace line of that name has been written, at most `count` lines in all.
  bool StepUntilTraced(const std::string& name, size_t count, double maxSeconds) {
    return StepUntil([&] { return _trace.Count(name) >= count; }, maxSeconds);
  }

  // A press and release at reference-canvas coordinates, as a finger gives them.
  void Tap(platform::Vec2 at) {
    auto& events = world().Service<platform::EventSystem>();
    events.PointerDown(0, at);
    events.PointerUp(0, at);
  }
  // A tap on the centre of the active object of that name, as an input script's click: it must
  // be something a player could press now.
  void Click(const std::string& name) {
    const platform::PressCheck check = platform::CheckPressableNamed(world(), name);
    ASSERT_TRUE(check.pressable()) << name << ": " << check.problem;
    Tap(check.centre);
  }

  // The object at a path of names from a root ("UI/TotalsCanvas/Totals"), active or not.
  platform::SceneObject& Object(const std::string& path) {
    std::istringstream parts(path);
    std::string part;
    std::getline(parts, part, '/');
    platform::SceneObject* object = nullptr;
    for (platform::SceneObject* root : world().Roots())
      if (root->name == part) object = root;
    while (object && std::getline(parts, part, '/')) object = object->FindChild(part);
    if (!object) throw std::runtime_error("no object at " + path);
    return *object;
  }
  template <class T>
  T& Get(const std::string& path) {
    T* component = Object(path).GetComponent<T>();
    if (!component) throw std::runtime_error("no such component at " + path);
    return *component;
  }

  platform::World& world() { return _runtime.world(); }
  platform::Runtime& runtime() { return _runtime; }  // to draw the scene with
  platform::PrefsDatabase& prefs() { return _runtime.prefs(); }
  const ScenarioTrace& trace() const { return _trace; }

 private:
  static platform::RuntimeOptions RuntimeOptionsFor(const SceneOptions& scene, ScenarioTrace& trace) {
    platform::RuntimeOptions options;
    options.app = GameAppInfo();
    options.contentDir = MOODCUT_SOURCE_CONTENT_DIR;
    options.dataDir = scene.dataDir;
    options.seed = scene.seed;
    options.autoplay = scene.autoplay;
    options.traceSink = [&trace](const std::string& line) { trace.Add(line); };
    options.logToStderr = false;
    return options;
  }

  ScenarioTrace _trace;  // before the runtime, which writes to it
  platform::Runtime _runtime;
};

}  // namespace scenario
