// Cost of the run's marks in the real game scene at 1080 x 1920, drawn offscreen in software the
// way --render and --screenshot draw: the built-in player plays (seed 3) up to the moment a mark
// is at its largest, and that frame is drawn again and again. Frames: two frames after the first
// cut enemy (slash, flash and "+1" over the run), two after the first gem (its burst), four after
// the lost run (the culprit's pulse under the results popping in), and, for comparison, the same
// run's first frame (no marks).
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "GameApp.h"
#include "Offscreen.h"
#include "platform/host/Runtime.h"
#include "platform/render/FrameRenderer.h"

namespace {

using namespace platform;

// The game scene with the built-in player, as the headless host runs it.
struct AutoplayedGame {
  int traced = 0;  // trace lines of the watched name since the last ask
  std::string watched;
  Runtime runtime{Options()};
  bench::Offscreen output{runtime, /*drawDirectly=*/true};

  RuntimeOptions Options() {
    RuntimeOptions options;
    options.app = GameAppInfo();
    options.contentDir = MOODCUT_SOURCE_CONTENT_DIR;
    options.seed = 3;
    options.autoplay = true;
    options.logToStderr = false;
    options.traceSink = [this](const std::string& line) {
      if (!watched.empty() && line.find("\"" + watched + "\"") != std::string::npos) ++traced;
    };
    return options;
  }
  AutoplayedGame() { runtime.LoadScene(2); }

  // Plays on until the trace shows `name` (or two minutes pass), then `after` frames more.
  bool PlayUntil(const std::string& name, int after) {
    watched = name;
    traced = 0;
    for (int frame = 0; frame < 120 * 60 && traced == 0; ++frame) runtime.Step();
    runtime.StepFrames(after);
    return traced > 0;
  }
  void Draw() { DrawFrame(runtime.world(), *output.renderer); }
};

void DrawFrozen(benchmark::State& state, const std::function<bool(AutoplayedGame&)>& reach) {
  AutoplayedGame game;
  if (!reach(game)) {
    state.SkipWithError("the moment never came");
    return;
  }
  for (auto _ : state) game.Draw();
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
  game.runtime.Step();
  for (auto _ : state) {
    game.runtime.Step();
    game.Draw();
  }
}
BENCHMARK(BM_PlayedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
