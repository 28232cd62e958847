#include "platform/host/GameHost.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "platform/audio/Audio.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/ShortText.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/gameservices/GameServicesClient.h"
#include "platform/gameservices/ServicesStore.h"
#include "platform/host/AdHosting.h"
#include "platform/host/ContentDir.h"
#include "platform/host/ContentSettings.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/FrameOutput.h"
#include "platform/host/GameInput.h"
#include "platform/host/HostSettings.h"
#include "platform/host/ScriptPlayer.h"
#include "platform/overlay/OverlayStack.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/render/PictureStore.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/FrameRenderer.h"
#include "platform/review/ReviewService.h"

namespace platform {

namespace {

std::filesystem::path DataDir(const Options& o) {
  if (!o.dataDir.empty()) return o.dataDir;
  char* base = SDL_GetPrefPath("Quorvel", "Moodcut");
  std::filesystem::path dir = base ? base : ".";
  SDL_free(base);
  return dir;
}

// The libraries every mode needs: pictures and fonts load headless too.
struct MediaLibraries {
  explicit MediaLibraries(bool silent) {
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    Audio::Init(silent);
  }
  ~MediaLibraries() {
    Audio::Shutdown();
    Device::Shutdown();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
  }
};

int Fail(const std::string& line) {
  std::fprintf(stderr, "%s\n", ShortText("moodcut: " + line, kMessageLength).c_str());
  return 2;
}

}  // namespace

int RunGame(const Options& options) {
  std::unique_ptr<PrefsDatabase> prefs = PrefsDatabase::Open(DataDir(options));
  if (options.dumpPrefs) {
    std::printf("%s\n", prefs->ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    return 0;
  }
  if (!options.traceFile.empty() && !Trace::OpenFile(options.traceFile))
    return Fail("cannot write the trace file " + options.traceFile.string());
  struct TraceCloser {
    ~TraceCloser() { Trace::Close(); }
  } traceCloser;

  HostSettings::Apply(options);
  MediaLibraries media(options.headless);
  PrefsStore::Install(prefs.get());
  // The local game services and review service keep their data beside the preferences.
  const std::unique_ptr<ServicesStore> servicesStore = ServicesStore::Open(DataDir(options));
  GameServicesClient gameServices(*servicesStore, options.offline);
  GameServicesClient::Install(&gameServices);
  ReviewService::Install(servicesStore.get(), options.offline);
  struct ServicesUninstaller {
    ~ServicesUninstaller() { ReviewService::Install(nullptr, false); }
  } servicesUninstaller;
  Time::Reset();
  Random::Seed(options.seed ? *options.seed
                            : static_cast<unsigned long long>(
                                  std::chrono::steady_clock::now().time_since_epoch().count()));

  std::vector<InputCommand> script;
  try {
    if (!options.inputScript.empty()) script = LoadInputScript(options.inputScript);
  } catch (const ScriptError& e) {
    return Fail(e.what());
  }

  std::unique_ptr<ContentLibrary> content;
  World world;
  try {
    content = std::make_unique<ContentLibrary>(FindContentDir(options.contentDir));
    ContentLibrary::SetCurrent(content.get());
    ApplyContentSettings(*content);  // first: the icon sheet is what texts are checked against
    content->Preload();
    const int sceneCount = static_cast<int>(content->Scenes().size());
    if (options.scene < 0 || options.scene >= sceneCount)
      return Fail("--scene " + std::to_string(options.scene) + ": there are scenes 0 to " +
                  std::to_string(sceneCount - 1));
    // Pictures are decoded on a worker while the window opens and each scene is built, so that
    // frames only take them; a run that draws nothing decodes nothing.
    const bool draws = !options.headless || options.render || !options.screenshots.empty();
    if (draws) PictureStore::Shared().Preload(content->ScenePictures(options.scene));
    SceneManager::Install(
        [&content, draws](int index, World& w) {
          if (draws) PictureStore::Shared().Preload(content->ScenePictures(index));
          content->LoadScene(index, w);
        },
        sceneCount);
  } catch (const ContentError& e) {
    return Fail(e.what());
  }

  std::unique_ptr<FrameOutput> output;
  if (!options.headless) output = MakeWindowOutput();
  if (!output) {
    std::set<long long> shots;
    for (const Screenshot& s : options.screenshots) shots.insert(s.frame);
    output = MakeHeadlessOutput(options.dt, options.render, shots);
  }
  std::map<long long, std::filesystem::path> shotFiles;
  for (const Screenshot& s : options.screenshots) shotFiles[s.frame] = s.file;

  std::unique_ptr<AdHosting> ads;
  try {
    ads = std::make_unique<AdHosting>(world, *content, options.ads, options.headless);
  } catch (const ContentError& e) {
    return Fail(e.what());
  }

  GameInput input(world);
  std::unique_ptr<ScriptPlayer> player;
  if (!options.inputScript.empty())
    player = std::make_unique<ScriptPlayer>(std::move(script), options.inputScript.string(), input.Target());

  const FrameOutput::Events events = input.Events();  // made once, not every frame
  int status = 0;
  FrameLoop loop(world, FrameLoop::Hooks{
                            [&] {
                              output->PumpEvents(events);
                              if (player) player->Advance(Time::unscaledTime);
                            },
                            [&] {
                              const long long frame = Time::frameCount;
                              if (Renderer* renderer = output->FrameRenderer(frame)) {
                                DrawFrame(world, *renderer);
                                world.Service<OverlayStack>().Draw(*renderer);
                                auto shot = shotFiles.find(frame);
                                if (!output->Present(shot == shotFiles.end() ? std::filesystem::path() : shot->second))
                                  status = 2;
                              }
                            },
                            [&] { input.EndFrame(); },
                            [&] { ads->Sync(); },
                        });
  try {
    SceneManager::LoadScene(options.scene);
    while (!world.QuitRequested() && status == 0) {
      loop.Step(output->NextFrameSeconds());
      if (options.frames > 0 && Time::frameCount >= options.frames) break;
    }
  } catch (const ContentError& e) {
    status = Fail(e.what());
  } catch (const ScriptError& e) {
    status = Fail(e.what());
  }
  world.UnloadScene();
  ads.reset();  // its thread ends before the kept objects and the world go
  PictureStore::Shared().Clear();
  PrefsStore::Install(nullptr);
  ContentLibrary::SetCurrent(nullptr);
  SceneManager::Reset();
  return status;
}

}  // namespace platform
