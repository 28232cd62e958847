// Cost of the run's marks in the real game scene at 1080 x 1920, drawn offscreen in software the
// way --render and --screenshot draw: the built-in player plays (seed 3) up to the moment a mark
// is at its largest, and that frame is drawn again and again. Frames: two frames after the first
// cut enemy (slash, flash and "+1" over the run), two after the first gem (its burst), four after
// the lost run (the culprit's pulse under the results popping in), and, for comparison, the same
// run's first frame (no marks).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/host/ContentSettings.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/HostSettings.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRenderer.h"

namespace {

using namespace platform;

constexpr double kFrameSeconds = 1.0 / 60.0;

struct Offscreen {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<Renderer> renderer = std::make_unique<Renderer>(sdl, surface);
  Offscreen() {
    renderer->SetViewport({0, 0, 1080, 1920});
    Renderer::SetCurrent(renderer.get());
  }
  ~Offscreen() {
    Renderer::SetCurrent(nullptr);
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
};

// The game scene with the built-in player, as the headless host runs it.
struct AutoplayedGame {
  std::unique_ptr<PrefsDatabase> prefs = PrefsDatabase::OpenInMemory();
  ContentLibrary content{MOODCUT_SOURCE_CONTENT_DIR};
  World world;
  Offscreen output;
  FrameLoop loop{world, {}};
  int traced = 0;  // trace lines of the name asked for, since the last ask
  std::string watched;

  AutoplayedGame() {
    SetLogToStderr(false);
    Trace::SetSink([this](const std::string& line) {
      if (!watched.empty() && line.find("\"" + watched + "\"") != std::string::npos) ++traced;
    });
    HostSettings::headless = true;
    HostSettings::autoplay = true;
    Device::SetHeadless(true);
    Audio::Init(/*silent=*/true);
    PrefsStore::Install(prefs.get());
    Time::Reset();
    Random::Seed(3);
    ContentLibrary::SetCurrent(&content);
    ApplyContentSettings(content);
    content.Preload();
    SceneManager::Install([this](int index, World& w) { content.LoadScene(index, w); },
                          static_cast<int>(content.Scenes().size()));
    SceneManager::LoadScene(2);
  }
  ~AutoplayedGame() {
    world.UnloadScene();
    PrefsStore::Install(nullptr);
    ContentLibrary::SetCurrent(nullptr);
    SceneManager::Reset();
    Audio::Shutdown();
    Device::SetHeadless(false);
    HostSettings::autoplay = false;
    HostSettings::headless = false;
    TextRenderer::SetIconSheet({});
    TextRenderer::SetDefaultFont(nullptr);
    Time::Reset();
    Trace::Close();
    SetLogToStderr(true);
  }

  // Plays on until the trace shows `name` (or two minutes pass), then `after` frames more.
  bool PlayUntil(const std::string& name, int after) {
    watched = name;
    traced = 0;
    for (int frame = 0; frame < 120 * 60 && traced == 0; ++frame) loop.Step(kFrameSeconds);
    for (int frame = 0; frame < after; ++frame) loop.Step(kFrameSeconds);
    return traced > 0;
  }
};

void DrawFrozen(benchmark::State& state, const std::function<bool(AutoplayedGame&)>& reach) {
  AutoplayedGame game;
  if (!reach(game)) {
    state.SkipWithError("the moment never came");
    return;
  }
  for (auto _ : state) DrawFrame(game.world, *game.output.renderer);
}

void BM_DrawGameWithoutMarks(benchmark::State& state) {
  DrawFrozen(state, [](AutoplayedGame& g) { return g.PlayUntil("UI.onGameStart", 1); });
}
BENCHMARK(BM_DrawGameWithoutMarks)->Unit(benchmark::kMillisecond);

void BM_DrawCutMarks(benchmark::State& state) {
  DrawFrozen(state, [](AutoplayedGame& g) { return g.PlayUntil("Emoji.onKill", 2); });
}
BENCHMARK(BM_DrawCutMarks)->Unit(benchmark::kMillisecond);

void BM_DrawGemBurst(benchmark::State& state) {
  DrawFrozen(state, [](AutoplayedGame& g) { return g.PlayUntil("_killGem", 2); });
}
BENCHMARK(BM_DrawGemBurst)->Unit(benchmark::kMillisecond);

void BM_DrawLostRun(benchmark::State& state) {
  DrawFrozen(state, [](AutoplayedGame& g) { return g.PlayUntil("Emoji.onMiss", 4); });
}
BENCHMARK(BM_DrawLostRun)->Unit(benchmark::kMillisecond);

// Whole frames of play (updates, physics, the marks and drawing), the built-in player cutting.
void BM_PlayedFrame(benchmark::State& state) {
  AutoplayedGame game;
  game.loop.Step(kFrameSeconds);
  for (auto _ : state) {
    game.loop.Step(kFrameSeconds);
    DrawFrame(game.world, *game.output.renderer);
  }
}
BENCHMARK(BM_PlayedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
