// Cost of drawing one frame at 1080 x 1920 with the software renderer (the screenshot and
// offscreen path): a game frame of about 40 face and bubble sprites, 3 kill bursts and a few
// texts, and a menu frame of tinted nine-slices, a big logo and a pulsing button. Each is drawn
// by SDL's blitters and by the Renderer straight into the surface (what the headless output does).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "platform/content/Assets.h"
#include "Offscreen.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/Runtime.h"
#include "platform/render/BlendSpan.h"
#include "platform/render/Camera.h"
#include "platform/render/FlatAreas.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/Gui.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "platform/render/SoftwareDrawing.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

namespace {

using namespace platform;

const std::string kContent = MOODCUT_SOURCE_CONTENT_DIR;

Sprite ContentSprite(const std::string& name, float pixelsPerUnit) {
  Sprite s;
  s.name = name;
  s.path = kContent + "/" + name;
  s.pixelsPerUnit = pixelsPerUnit;
  return s;
}

// A game-like scene: faces with bubbles thrown about, three bursts, a score and a price text.
struct Scene {
  Runtime runtime{RuntimeOptions{}};  // seed 1
  World& world = runtime.world();
  std::deque<Sprite> sprites;  // stable addresses: textures are cached per handle
  std::vector<ParticleSystem*> bursts;
  Font font{"fonts/Comfortaa-Bold.ttf", kContent + "/fonts/Comfortaa-Bold.ttf"};

  Scene() {
    SceneObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->AddComponent<Camera>()->backgroundColor = {0.95f, 0.85f, 0.3f, 1};
    for (int i = 0; i < 12; ++i) {
      char face[64], bubble[64];
      std::snprintf(face, sizeof face, "sprites/faces/%s_%02d.png", i % 2 ? "angry" : "friendly", i);
      std::snprintf(bubble, sizeof bubble, "sprites/bubbles/bubble_%02d.png", i);
      sprites.push_back(ContentSprite(face, 200));
      sprites.push_back(ContentSprite(bubble, 200));
    }
    for (int i = 0; i < 40; ++i) {
      SceneObject* target = world.CreateObject("Target");
      target->transform().localPosition = {Random::Range(-4.0f, 4.0f), Random::Range(-7.0f, 7.0f), 0};
      target->transform().localEulerAngles = {0, 0, Random::Range(0.0f, 360.0f)};
      auto* r = target->AddComponent<SpriteRenderer>();
      r->sprite = &sprites[static_cast<size_t>(i % 24)];
      r->sortingOrder = i % 2;
    }
    const Sprite& gem = sprites.emplace_back(ContentSprite("sprites/gem.png", 400));
    for (int i = 0; i < 3; ++i) {
      SceneObject* fx = world.CreateObject("KillFx");
      fx->transform().localPosition = {-3.0f + 3.0f * i, 2, 0};
      auto* burst = fx->AddComponent<ParticleSystem>();
      burst->playOnAwake = false;
      burst->sprite = i == 2 ? &gem : nullptr;
      burst->burstCount = 40;
      burst->duration = 0.1f;
      burst->startLifetime = 1.0f;
      burst->startSpeedMin = 2;
      burst->startSpeedMax = 6;
      burst->gravityModifier = 0.5f;
      burst->trailEnabled = i == 1;
      burst->trailPerParticle = true;
      burst->trailWidth = 0.1f;
      bursts.push_back(burst);
    }
  }

  void Step() {
    for (ParticleSystem* burst : bursts)
      if (!burst->isPlaying()) burst->Play();
    world.Service<FrameLoop>().Step(1.0 / 60.0);
  }

  void Texts(const std::string& readout) {
    TextStyle big{&font, 160, {1, 1, 1, 1}, TextAlign::UpperCenter, false};
    TextStyle small{&font, 38, {0, 0, 0, 1}, TextAlign::UpperLeft, false};
    TextStyle wrapped{&font, 60, {0.2f, 0.2f, 0.2f, 1}, TextAlign::MiddleCenter, true};
    Gui::Label({0, 150, 1080, 200}, "128", big);
    Gui::Label({40, 1700, 1000, 80}, "250 <sprite=1>", small);
    Gui::Label({140, 800, 800, 300}, "Tap anywhere to swing the blade over the top", wrapped);
    Gui::Label({0, 0, 1080, 40}, readout, small);
  }
};

// state.range(0): 0 keeps every text the same; 1 changes one readout every frame (a frame-time
// display), which rasterises that one text each frame. state.range(1): 1 draws directly.
void BM_DrawGameFrame(benchmark::State& state) {
  Scene scene;
  bench::Offscreen output(scene.runtime, state.range(1) != 0);
  std::vector<const Sprite*> icons{&scene.sprites.back(), &scene.sprites.back()};
  TextRenderer::SetIconSheet(icons);
  int frame = 0;
  for (auto _ : state) {
    scene.Step();
    scene.Texts(state.range(0) ? std::to_string(16.0 + (frame++ % 50) * 0.1) + " ms" : std::string("16.7 ms"));
    DrawFrame(scene.world, *output.renderer);
  }
  state.counters["rasterised_texts"] = output.renderer->Text().RasterCount();
  TextRenderer::SetIconSheet({});
}
// The direct drawing plays its draws on several threads (MOODCUT_DRAW_THREADS sets how many): the
// time is the wall clock's, the processor time every thread's.
BENCHMARK(BM_DrawGameFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

Sprite SlicedSprite(const std::string& name, float border) {
  Sprite s = ContentSprite(name, 100);
  for (float& b : s.border) b = border;
  return s;
}

// A menu: two counters and three buttons as tinted nine-slices, a 860 px logo, a 480 px play
// button pulsing by up to 5 % in groups, with its icon, and a text. state.range(0): 1 draws directly.
void BM_DrawMenuFrame(benchmark::State& state) {
  Runtime runtime{RuntimeOptions{}};
  bench::Offscreen output(runtime, state.range(0) != 0);
  Renderer& r = *output.renderer;
  World& world = runtime.world();
  SceneObject* cameraObject = world.CreateObject("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->AddComponent<Camera>()->backgroundColor = {0.08f, 0.1f, 0.17f, 1};
  const Sprite button = SlicedSprite("sprites/ui/button.png", 64);
  const Sprite logo = ContentSprite("sprites/ui/logo.png", 100);
  const Sprite icon = ContentSprite("sprites/gem.png", 100);
  Font font{"fonts/Comfortaa-Bold.ttf", kContent + "/fonts/Comfortaa-Bold.ttf"};
  const Color panel{0.15f, 0.19f, 0.3f, 1}, green{0.2f, 0.88f, 0.63f, 1};
  const auto drawMenu = [&](Renderer& renderer, int frame) {
    renderer.DrawSpriteSliced(button, {40, 40, 420, 130}, panel, 1.0f);
    renderer.DrawSpriteSliced(button, {620, 40, 420, 130}, panel, 1.0f);
    renderer.DrawSprite(icon, {75, 65, 80, 80}, {1, 0.8f, 0.2f, 1});
    renderer.DrawSprite(logo, {110, 260, 860, 330}, {1, 1, 1, 1});
    const float phase = static_cast<float>(frame % 110) / 50.0f;  // two pulses, then a rest
    const float pulse = phase < 2.0f ? 1.0f + 0.05f * std::sin(phase * 3.14159265f) * std::sin(phase * 3.14159265f) : 1.0f;
    const float side = 480 * pulse;
    renderer.DrawSpriteSliced(button, {540 - side / 2, 920 - side / 2, side, side}, green, pulse);
    renderer.DrawSprite(icon, {540 - 130 * pulse, 920 - 130 * pulse, 260 * pulse, 260 * pulse}, panel);
    renderer.DrawSpriteSliced(button, {300, 1360, 180, 180}, panel, 0.6f);
    renderer.DrawSpriteSliced(button, {600, 1360, 180, 180}, panel, 0.6f);
    renderer.Text().Draw({&font, 60, {0.6f, 0.65f, 0.8f, 1}, TextAlign::MiddleCenter, true}, "Tap anywhere to swing",
                         {110, 1200, 860, 100});
  };
  int frame = 0;
  for (auto _ : state) {
    DrawFrame(world, r);  // the background
    drawMenu(r, frame++);
  }
  state.counters["cached_bytes"] = r.Software() ? static_cast<double>(r.Software()->Cache().Bytes()) : 0.0;
}
BENCHMARK(BM_DrawMenuFrame)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

// The memory floor of BM_DrawGameFrame/0/1: the same 1080 x 1920 clear and, for each of its 40
// sprites, one blend of its drawn box (a face or bubble 120 px per unit) from rows of its
// picture, with the SSE2 spans the direct path uses; no sampling, sorting or scene work.
void BM_DrawGameFrameFloor(benchmark::State& state) {
  Scene scene;
  bench::Offscreen output(scene.runtime, true);
  scene.Step();
  std::vector<std::pair<SDL_Rect, std::shared_ptr<const PixelImage>>> boxes;
  for (SpriteRenderer* r : scene.world.FindObjectsOfType<SpriteRenderer>()) {
    const Sprite& sprite = *r->sprite;
    std::shared_ptr<const PixelImage> picture = output.renderer->Picture(sprite);
    const float pixels = 1920.0f / (2 * 8.0f) / sprite.pixelsPerUnit;  // output pixels per picture pixel
    const int w = static_cast<int>(picture->width * pixels), h = static_cast<int>(picture->height * pixels);
    const Vec3 at = r->gameObject().transform().Position();
    const int x = std::clamp(static_cast<int>(540 + at.x * 120 - w / 2.0f), 0, 1080 - w);
    const int y = std::clamp(static_cast<int>(960 - at.y * 120 - h / 2.0f), 0, 1920 - h);
    boxes.push_back({SDL_Rect{x, y, w, h}, picture});
  }
  const pixel::Modulation plain;
  const Uint32 background = 0xFFF2D94Du;
  for (auto _ : state) {
    SDL_Surface* s = output.surface;
    for (int y = 0; y < s->h; ++y)
      FillSpan(reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch), s->w, background);
    for (const auto& [box, picture] : boxes)
      for (int y = 0; y < box.h; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + (box.y + y) * s->pitch) + box.x;
        BlendSpan(row, picture->Row(y * picture->height / box.h), std::min(box.w, picture->width), plain);
      }
    benchmark::DoNotOptimize(s->pixels);
  }
  state.counters["blended_pixels"] = static_cast<double>(
      std::accumulate(boxes.begin(), boxes.end(), 0LL, [](long long n, const auto& b) { return n + b.first.w * b.first.h; }));
}
BENCHMARK(BM_DrawGameFrameFloor)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// What the first turned or stretched draw of a picture adds: working out its flat areas (a face,
// 256 x 256 pixels).
void BM_FlatAreasOfAPicture(benchmark::State& state) {
  Scene scene;
  bench::Offscreen output(scene.runtime, true);
  const Sprite face = ContentSprite("sprites/faces/angry_01.png", 100);
  const std::shared_ptr<const PixelImage> picture = output.renderer->Picture(face);
  for (auto _ : state) benchmark::DoNotOptimize(FlatAreas(*picture));
  state.counters["pixels"] = static_cast<double>(picture->width * picture->height);
}
BENCHMARK(BM_FlatAreasOfAPicture)->Unit(benchmark::kMicrosecond);
