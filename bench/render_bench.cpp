// Cost of drawing one game frame at 1080 x 1920 with the software renderer (the screenshot and
// offscreen path): about 40 face and bubble sprites, 3 kill bursts and a few texts.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "platform/content/Assets.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/Gui.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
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
  World world;
  std::deque<Sprite> sprites;  // stable addresses: textures are cached per handle
  std::vector<ParticleSystem*> bursts;
  Font font{"fonts/Comfortaa-Bold.ttf", kContent + "/fonts/Comfortaa-Bold.ttf"};

  Scene() {
    Random::Seed(1);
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
    Time::Advance(1.0 / 60.0);
    for (ParticleSystem* burst : bursts)
      if (!burst->isPlaying()) burst->Play();
    world.RunPendingStarts();
    world.RunUpdate();
    world.EndFrame();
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

struct Output {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  Renderer* renderer = new Renderer(sdl);
  Output() {
    renderer->SetViewport({0, 0, 1080, 1920});
    Renderer::SetCurrent(renderer);
  }
  ~Output() {
    delete renderer;
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
};

// state.range(0): 0 keeps every text the same; 1 changes one readout every frame (a frame-time
// display), which rasterises that one text each frame.
void BM_DrawGameFrame(benchmark::State& state) {
  Output output;
  Scene scene;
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
BENCHMARK(BM_DrawGameFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
