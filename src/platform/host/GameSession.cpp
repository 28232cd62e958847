#include "platform/host/GameSession.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "platform/content/ContentError.h"
#include "platform/core/FrameStats.h"
#include "platform/core/ShortText.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/gameservices/GameServicesClient.h"
#include "platform/host/AdHosting.h"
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

// The ad SDK and the game services work beside the frame loop. With frames of a fixed length
// (lockstep) each frame waits for what it handed them, so the same input gives the same trace;
// in a window's real-time frames they run free; without threads the frame loop does their work
// at the moments lockstep gives. Both pacings are chosen here, so that they cannot part.
template <class Pacing>
Pacing WorkerPacing(bool threads, bool lockstep) {
  return !threads ? Pacing::Inline : lockstep ? Pacing::Lockstep : Pacing::FreeRunning;
}

}  // namespace

// Declared in the order they are built; they go in the reverse one.
struct GameSession::Parts {
  Options options;
  std::optional<FrameStats> frameStats;
  std::unique_ptr<Runtime> runtime;
  std::unique_ptr<FrameOutput> output;
  std::map<long long, std::filesystem::path> shotFiles;
  std::unique_ptr<AdHosting> ads;
  std::unique_ptr<GameInput> input;
  std::unique_ptr<ScriptPlayer> player;
  FrameOutput::Events events;
  int status = 0;
  bool finished = false;
};

GameSession::GameSession(std::unique_ptr<Parts> parts) : _parts(std::move(parts)) {}

GameSession::~GameSession() { Finish(); }

std::unique_ptr<GameSession> GameSession::Start(const Options& options, const AppInfo& app, bool threads,
                                                int& status) {
  status = 0;
  if (options.dumpPrefs) {
    std::unique_ptr<PrefsDatabase> prefs = PrefsDatabase::Open(DataDir(options, app));
    std::printf("%s\n", prefs->ToJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    return nullptr;
  }
  auto p = std::make_unique<Parts>();
  p->options = options;
  if (!options.frameStatsFile.empty() && !p->frameStats.emplace(options.frameStatsFile).Ok()) {
    status = Fail("cannot write the frame statistics file " + options.frameStatsFile.string());
    return nullptr;
  }
  // Frames of a fixed length (headless, or --dt asked for) give the same trace for the same input.
  const bool lockstep = options.headless || options.fixedDt;
  std::vector<InputCommand> script;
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
    settings.servicesPacing = WorkerPacing<GameServicesClient::Pacing>(threads, lockstep);
    // Pictures are decoded on a worker while the window opens and each scene is built, so that
    // frames only take them; a run that draws nothing decodes nothing.
    settings.decodePictures = threads && (!options.headless || options.render || !options.screenshots.empty());
    // A window takes a while to open: the content is checked meanwhile.
    settings.checkContentAside = threads && !options.headless;
    settings.firstScene = options.scene;
    p->runtime = std::make_unique<Runtime>(std::move(settings));
  } catch (const ScriptError& e) {
    status = Fail(e.what());
  } catch (const ContentError& e) {
    status = Fail(e.what());
  } catch (const RuntimeError& e) {
    status = Fail(e.what());
  }
  if (status != 0) return nullptr;
  const int sceneCount = p->runtime->SceneCount();
  if (options.scene < 0 || options.scene >= sceneCount) {
    status = Fail("--scene " + std::to_string(options.scene) + ": there are scenes 0 to " +
                  std::to_string(sceneCount - 1));
    return nullptr;
  }
  World& world = p->runtime->world();

  if (!options.headless) p->output = MakeWindowOutput(app.productName);
  // Real-time frames should not wait on the disk; in lockstep, saves stay in step with the trace.
  if (threads && !lockstep) p->runtime->prefs().WriteOnThread();
  if (!p->output) {
    std::set<long long> shots;
    for (const Screenshot& s : options.screenshots) shots.insert(s.frame);
    p->output = MakeHeadlessOutput(options.dt, options.render, shots);
  }
  try {
    p->runtime->PreparePictures(options.scene);  // after the content check, when it ran aside
  } catch (const ContentError& e) {
    status = Fail(e.what());
    return nullptr;
  }
  for (const Screenshot& s : options.screenshots) p->shotFiles[s.frame] = s.file;

  try {
    p->ads = std::make_unique<AdHosting>(world, *p->runtime->content(), options.ads,
                                         WorkerPacing<ads::AdSdk::Pacing>(threads, lockstep));
  } catch (const ContentError& e) {
    status = Fail(e.what());
    return nullptr;
  }

  p->input = std::make_unique<GameInput>(world);
  if (!options.inputScript.empty())
    p->player = std::make_unique<ScriptPlayer>(std::move(script), options.inputScript.string(), p->input->Target());

  p->events = p->input->Events();  // made once, not every frame
  Parts* parts = p.get();
  p->runtime->loop().SetHooks(FrameLoop::Hooks{
      [parts] {
        parts->output->PumpEvents(parts->events);
        if (parts->player) parts->player->Advance(Time::unscaledTime);
      },
      [parts] {
        World& world = parts->runtime->world();
        const long long frame = Time::frameCount;
        if (Renderer* renderer = parts->output->FrameRenderer(frame)) {
          DrawFrame(world, *renderer);
          world.Service<OverlayStack>().Draw(*renderer);
          auto shot = parts->shotFiles.find(frame);
          FrameStats::Scope presenting(FrameStats::Phase::Present);
          if (!parts->output->Present(shot == parts->shotFiles.end() ? std::filesystem::path() : shot->second))
            parts->status = 2;
        }
      },
      [parts] { parts->input->EndFrame(); },
      [parts] {
        parts->ads->Sync();
        parts->runtime->gameServices().Sync();
        parts->runtime->prefs().Sync();
      },
  });
  try {
    p->runtime->LoadScene(options.scene);
  } catch (const ContentError& e) {
    p->status = Fail(e.what());
  } catch (const ScriptError& e) {
    p->status = Fail(e.what());
  }
  return std::unique_ptr<GameSession>(new GameSession(std::move(p)));
}

bool GameSession::StepFrame() {
  Parts& p = *_parts;
  World& world = p.runtime->world();
  if (p.finished || world.QuitRequested() || p.status != 0) return false;
  try {
    const double real = p.output->NextFrameSeconds();  // paces the frames in every mode
    p.runtime->Step(p.options.fixedDt ? p.options.dt : real);
  } catch (const ContentError& e) {
    p.status = Fail(e.what());
  } catch (const ScriptError& e) {
    p.status = Fail(e.what());
  }
  if (p.options.frames > 0 && Time::frameCount >= p.options.frames) return false;
  return !world.QuitRequested() && p.status == 0;
}

int GameSession::Finish() {
  Parts& p = *_parts;
  if (!p.finished) {
    p.finished = true;
    // The scene goes first, while the output and the input it may still reach exist.
    p.runtime->world().UnloadScene();
    p.ads.reset();  // its thread ends before the kept objects and the world go
  }
  return p.status;
}

}  // namespace platform
