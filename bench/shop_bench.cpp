// The frame that opens the shop, on the real game scene: the press on the menu's shop button and
// the frame after it (the shop canvas shown and popping in, the scroller back on its first page,
// the button hidden), then the rest of the pop-in. Each is timed without drawing and drawn at
// 1080 x 1920 offscreen with a picture cache that has only seen the menu, as at the first visit.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "GameApp.h"
#include "Offscreen.h"
#include "platform/core/World.h"
#include "platform/host/Runtime.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/PictureStore.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Pressable.h"

namespace {

using namespace platform;
using bench::Offscreen;

constexpr int POP_IN_FRAMES = 15;  // the screens' pop-in takes about a quarter of a second

RuntimeOptions GameOptions() {
  RuntimeOptions options;
  options.app = GameAppInfo();
  options.contentDir = MOODCUT_SOURCE_CONTENT_DIR;
  options.decodePictures = true;
  options.logToStderr = false;
  return options;
}

// The game scene on its menu, its pictures decoded ahead by the worker (as the game has them by
// the time a player can press anything) and the menu drawn once.
struct Game {
  Runtime runtime{GameOptions()};
  std::unique_ptr<Offscreen> output;
  explicit Game(bool draw) {
    runtime.LoadScene(2);
    PictureStore::Shared().Wait();
    runtime.StepFrames(60);
    if (draw) {
      output = std::make_unique<Offscreen>(runtime);
      Draw();
    }
  }
  void Draw() {
    if (output) DrawFrame(runtime.world(), *output->renderer);
  }
  void Press(const char* name) {
    World& world = runtime.world();
    const PressCheck check = CheckPressable(world, *world.Find(name));
    auto& events = world.Service<EventSystem>();
    events.PointerDown(0, check.centre);
    events.PointerUp(0, check.centre);
  }
  // The press on the shop button and the frame it gives.
  void OpenShop() {
    Press("ShopButton");
    runtime.Step();
    Draw();
  }
  void BackToTheMenu() {
    Press("ShopCloseButton");
    runtime.StepFrames(30);
    Draw();
  }
};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// 0: not drawn. 1: drawn, the first visit (every shop picture scaled and every text rasterised
// for the first time). 2: drawn, a later visit.
void BM_OpenShopFrame(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  std::unique_ptr<Game> game;
  for (auto _ : state) {
    state.PauseTiming();
    if (!game || kind == 1) {
      game.reset();
      game = std::make_unique<Game>(kind != 0);
      if (kind == 2) {
        game->OpenShop();
        game->BackToTheMenu();
      }
    }
    state.ResumeTiming();
    game->OpenShop();
    state.PauseTiming();
    game->BackToTheMenu();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenShopFrame)->Arg(0)->Arg(1)->Arg(2)->Iterations(12)->Unit(benchmark::kMillisecond);

// The frames of the first visit's pop-in after the opening one, drawn: the time is per frame,
// and slowest_frame_ms the slowest frame of a visit (the median over the visits timed, since a
// shared machine now and then stalls one frame).
void BM_ShopPopInFrames(benchmark::State& state) {
  std::vector<double> slowest;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<Game>(true);
    game->OpenShop();
    state.ResumeTiming();
    double visitSlowest = 0;
    for (int frame = 0; frame < POP_IN_FRAMES; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      game->runtime.Step();
      game->Draw();
      visitSlowest = std::max(visitSlowest, Seconds(start));
    }
    slowest.push_back(visitSlowest);
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  std::nth_element(slowest.begin(), slowest.begin() + static_cast<std::ptrdiff_t>(slowest.size() / 2), slowest.end());
  state.counters["slowest_frame_ms"] = slowest[slowest.size() / 2] * 1000.0;
  state.SetItemsProcessed(state.iterations() * POP_IN_FRAMES);
}
BENCHMARK(BM_ShopPopInFrames)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
