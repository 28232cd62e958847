#pragma once
// The runtime of one game process
// ===============================
// A Runtime owns what the game's statics reach: the clock and the random source (reset and
// seeded here), the trace, the preference store, the content library and the scene list, the
// device settings, the text and sound caches, the renderer frames are drawn with, the services
// catalogue, the ad SDK, the world and the one FrameLoop. Building one
// sets all of it up; destroying it puts every piece back as it was found, so the next runtime
// in the same process (the next test) starts clean and writes the same trace.
//
// The host builds one from the command line; a test or a benchmark from RuntimeOptions:
//
//   platform::RuntimeOptions options;
//   options.contentDir = MOODCUT_SOURCE_CONTENT_DIR;
//   options.seed = 7;
//   options.traceSink = [&](const std::string& line) { lines.push_back(line); };
//   platform::Runtime runtime(options);
//   runtime.LoadScene(2);
//   runtime.StepFrames(600);          // ten seconds of 1/60 s frames, through the game's loop
//
// Tests that build their objects in code leave contentDir empty and add objects to
// runtime.world(); what content would give them (a fixed step, a scene list, a services
// catalogue) and what the host would hand over (a renderer, an ad SDK) come through the options
// or the runtime, never by setting the statics. One runtime lives at a time: the game's statics
// (Time, Random, PrefsStore, ContentLibrary::Current, SceneManager, the channels) act on it, and
// a second one built while it lives is refused with a RuntimeError.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/device/Application.h"
#include "platform/gameservices/GameServicesClient.h"
#include "platform/gameservices/ServicesCatalogue.h"
#include "platform/host/FrameLoop.h"

namespace platform {

namespace ads {
class AdProvider;
}
class ContentLibrary;
class PrefsDatabase;
class Renderer;
class ServicesStore;
class World;

struct RuntimeOptions {
  AppInfo app;
  // The content to load; empty: none (objects built in code).
  std::filesystem::path contentDir;
  // Reads every content file at start-up, as the game does, rather than on first use.
  bool preloadContent = false;
  // With preloadContent: the files are checked on a worker while the caller goes on (the window
  // opens meanwhile), then the pictures of scene `firstScene` are queued for decoding. Whatever
  // reads the content first waits for the check and throws its ContentError (FinishContentCheck).
  bool checkContentAside = false;
  int firstScene = 0;
  // Where the preference store lives; empty: a store in memory.
  std::filesystem::path dataDir;
  uint64_t seed = 1;
  bool headless = true;
  // Opens the sound device even when headless (the device's own tests).
  bool openSoundDevice = false;
  bool autoplay = false;
  std::string lang;  // "", "en" or "ru": overrides the system language
  // Where the trace goes: a file, or a callback (tests); neither: no trace.
  std::filesystem::path traceFile;
  // The local game services cannot sign in.
  bool offline = false;
  // How the game services write (see GameServicesClient); whoever sets the loop's hooks then
  // calls gameServices().Sync() once a frame. Unset: they write at once.
  std::optional<GameServicesClient::Pacing> servicesPacing;
  // Frames will be drawn: pictures are decoded on a worker ahead of each scene.
  bool decodePictures = false;
  std::function<void(const std::string&)> traceSink;
  bool logToStderr = true;

  // What content would otherwise give, for runtimes whose objects are built in code:
  // the physics step (unset: the content's, else 0.02 s), the game speed at the start,
  // the services catalogue (unset: the content's, else none) and a scene list.
  std::optional<float> fixedDeltaTime;
  float timeScale = 1.0f;
  std::optional<ServicesCatalogue> servicesCatalogue;
  std::function<void(int index, World& world)> sceneBuilder;  // used when there is no contentDir
  int sceneCount = 0;
  std::function<void(int index)> scenePreparer;  // with sceneBuilder: gets a scene ready ahead
  // The ad SDK the game's ads are made with while the runtime lives (a stand-in, in tests).
  std::shared_ptr<ads::AdProvider> adProvider;
};

class Runtime {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  // Throws ContentError for broken content, and RuntimeError when another runtime still lives,
  // the trace cannot be written or the language asked for is not one the game has.
  explicit Runtime(RuntimeOptions options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime* CurrentOrNull();

  World& world() { return *_world; }
  FrameLoop& loop();
  PrefsDatabase& prefs() { return *_prefs; }
  GameServicesClient& gameServices() { return *_gameServices; }
  ServicesStore& servicesStore() { return *_servicesStore; }
  ContentLibrary* content() {
    FinishContentCheck();
    return _content.get();
  }
  const RuntimeOptions& options() const { return _options; }

  // Replaces the loaded scene now (start-up); a load the game asks for happens in the loop.
  void LoadScene(int index);
  int SceneCount() const;
  // Starts decoding the pictures of a scene ahead of its load (when frames are drawn).
  void PreparePictures(int index);
  // Waits for a content check running aside, once; throws the ContentError it found.
  void FinishContentCheck();

  // The renderer the camera measures the screen by, until another (or none) is given; drawing
  // code that owns a renderer hands it over here, and forgets it with StopDrawingWith before the
  // renderer goes. The runtime forgets it when it goes.
  void DrawWith(Renderer* renderer);
  void StopDrawingWith(const Renderer& renderer);

  // The built-in player takes over or lets go from the next frame on.
  void SetAutoplay(bool on);

  // Frames of `seconds` each, through the game's frame loop.
  void Step(double seconds = kFrame);
  void StepFrames(int frames, double seconds = kFrame);

 private:
  struct Libraries;
  void Build();
  void Teardown();
  void QueuePictures(int index);

  RuntimeOptions _options;
  std::unique_ptr<PrefsDatabase> _prefs;
  bool _traceOpen = false;
  std::unique_ptr<Libraries> _libraries;
  std::unique_ptr<ServicesStore> _servicesStore;
  std::unique_ptr<GameServicesClient> _gameServices;
  // Declared so that the world goes before the content and the store it uses.
  std::unique_ptr<ContentLibrary> _content;
  std::unique_ptr<World> _world;
  std::future<void> _contentCheck;  // while the content is checked aside
};

// The trace file could not be opened, or the runtime could not otherwise start.
class RuntimeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
