// Cost of the showcase (tests/fixtures/showcase) at 1080 x 1920 with the software renderer, the
// screenshot and offscreen path: the scene is built through ContentLibrary as the binary builds
// it. Draw only: the frame as it stands half a second in (three falling bodies, a faded canvas
// with a sliced panel, a text with icons, a clipped scroll view of tiles and a button). Whole
// frame: one FrameLoop step (updates, physics, drawing), the scene loaded afresh every 90 frames
// (outside the timing) so the bodies are always on screen.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "Offscreen.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/World.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/Runtime.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRenderer.h"

namespace {

using namespace platform;
using bench::Offscreen;

// The source tree's tests/fixtures/showcase, found beside the game's content folder.
const std::filesystem::path kShowcase =
    std::filesystem::path(MOODCUT_SOURCE_CONTENT_DIR).parent_path() / "tests" / "fixtures" / "showcase";

constexpr double kFrameSeconds = 1.0 / 60.0;

RuntimeOptions ShowcaseOptions() {
  RuntimeOptions options;
  options.contentDir = kShowcase;
  options.preloadContent = true;
  return options;
}

struct Showcase {
  Runtime runtime{ShowcaseOptions()};  // first made, last gone: the output's SDL goes before it
  World& world = runtime.world();
  Offscreen output{runtime};
  FrameLoop& loop = runtime.loop();

  Showcase() {
    loop.SetHooks({{}, [this] { DrawFrame(world, *output.renderer); }, {}, {}});
    Reload();
  }
  ~Showcase() { world.UnloadScene(); }  // the scene's objects go before the output
  // The scene starts again; the clock runs on.
  void Reload() { runtime.LoadScene(0); }
};

void BM_DrawShowcaseFrame(benchmark::State& state) {
  Showcase showcase;
  for (int frame = 0; frame < 30; ++frame) showcase.loop.Step(kFrameSeconds);
  for (auto _ : state) DrawFrame(showcase.world, *showcase.output.renderer);
  state.counters["rasterised_texts"] = showcase.output.renderer->Text().RasterCount();
}
BENCHMARK(BM_DrawShowcaseFrame)->Unit(benchmark::kMillisecond);

void BM_ShowcaseFrame(benchmark::State& state) {
  Showcase showcase;
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 90 == 0) {
      state.PauseTiming();
      showcase.Reload();
      state.ResumeTiming();
    }
    showcase.loop.Step(kFrameSeconds);
  }
}
BENCHMARK(BM_ShowcaseFrame)->Unit(benchmark::kMillisecond);

}  // namespace
