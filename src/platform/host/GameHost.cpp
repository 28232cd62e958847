#include "platform/host/GameHost.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "platform/content/ContentError.h"
#include "platform/core/FrameStats.h"
#include "platform/core/ShortText.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/host/AdHosting.h"
#include "platform/gameservices/GameServicesClient.h"
#include "platform/host/ContentDir.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/FrameOutput.h"
#include "platform/host/GameInput.h"
#include "platform/host/Runtime.h"
#include "platform/host/ScriptPlayer.h"
#include "platform/overlay/OverlayStack.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/render/FrameRenderer.h"

namespace platform {

namespace {

std::filesystem::path DataDir(const Options& o, const AppInfo& app) {
  if (!o.dataDir.empty()) return o.dataDir;
  char* base = SDL_GetPrefPath(app.companyName.c_str(), app.productName.c_str());
  std::filesystem::path dir = base ? base : ".";
  SDL_free(base);
  return dir;
}

int Fail(const std::string& line) {
  std::fprintf(stderr, "%s\n", ShortText("moodcut: " + line, kMessageLength).c_str());
  return 2;
}

}  // namespace

int RunGame(const Options& options, const AppInfo& app) {
  if (options.dumpPrefs) {
    std::unique_ptr<PrefsDatabase> prefs = PrefsDatabase::Open(DataDir(options, app));
    std::printf("%s\n", prefs->ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    return 0;
  }
  std::optional<FrameStats> frameStats;
  if (!options.frameStatsFile.empty() && !frameStats.emplace(options.frameStatsFile).Ok())
    return Fail("cannot write the frame statistics file " + options.frameStatsFile.string());
  std::vector<InputCommand> script;
  std::unique_ptr<Runtime> runtime;
  try {
    if (!options.inputScript.empty()) script = LoadInputScript(options.inputScript);
    RuntimeOptions settings;
    settings.app = app;
    settings.contentDir = FindContentDir(options.contentDir);
    settings.preloadContent = true;
    settings.dataDir = DataDir(options, app);
    settings.seed = options.seed ? *options.seed
                                 : static_cast<unsigned long long>(
                                       std::chrono::steady_clock::now().time_since_epoch().count());
    settings.headless = options.headless;
    settings.autoplay = options.autoplay;
    settings.lang = options.lang;
    settings.traceFile = options.traceFile;
    settings.offline = options.offline;
    settings.servicesWriter = true;
    // Pictures are decoded on a worker while the window opens and each scene is built, so that
    // frames only take them; a run that draws nothing decodes nothing.
    settings.decodePictures = !options.headless || options.render || !options.screenshots.empty();
    runtime = std::make_unique<Runtime>(std::move(settings));
  } catch (const ScriptError& e) {
    return Fail(e.what());
  } catch (const ContentError& e) {
    return Fail(e.what());
  } catch (const RuntimeError& e) {
    return Fail(e.what());
  }
  const int sceneCount = runtime->SceneCount();
  if (options.scene < 0 || options.scene >= sceneCount)
    return Fail("--scene " + std::to_string(options.scene) + ": there are scenes 0 to " +
                std::to_string(sceneCount - 1));
  runtime->PreparePictures(options.scene);
  World& world = runtime->world();

  std::unique_ptr<FrameOutput> output;
  if (!options.headless) output = MakeWindowOutput(app.productName);
  if (!output) {
    std::set<long long> shots;
    for (const Screenshot& s : options.screenshots) shots.insert(s.frame);
    output = MakeHeadlessOutput(options.dt, options.render, shots);
  }
  std::map<long long, std::filesystem::path> shotFiles;
  for (const Screenshot& s : options.screenshots) shotFiles[s.frame] = s.file;

  std::unique_ptr<AdHosting> ads;
  try {
    ads = std::make_unique<AdHosting>(world, *runtime->content(), options.ads, options.headless);
  } catch (const ContentError& e) {
    return Fail(e.what());
  }

  GameInput input(world);
  std::unique_ptr<ScriptPlayer> player;
  if (!options.inputScript.empty())
    player = std::make_unique<ScriptPlayer>(std::move(script), options.inputScript.string(), input.Target());

  const FrameOutput::Events events = input.Events();  // made once, not every frame
  int status = 0;
  runtime->loop().SetHooks(FrameLoop::Hooks{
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
          FrameStats::Scope presenting(FrameStats::Phase::Present);
          if (!output->Present(shot == shotFiles.end() ? std::filesystem::path() : shot->second)) status = 2;
        }
      },
      [&] { input.EndFrame(); },
      [&] {
        ads->Sync();
        runtime->gameServices().Sync();
      },
  });
  try {
    runtime->LoadScene(options.scene);
    while (!world.QuitRequested() && status == 0) {
      runtime->Step(output->NextFrameSeconds());
      if (options.frames > 0 && Time::frameCount >= options.frames) break;
    }
  } catch (const ContentError& e) {
    status = Fail(e.what());
  } catch (const ScriptError& e) {
    status = Fail(e.what());
  }
  // The scene goes first, while the output and the input it may still reach exist.
  world.UnloadScene();
  ads.reset();  // its thread ends before the kept objects and the world go
  return status;
}

}  // namespace platform
