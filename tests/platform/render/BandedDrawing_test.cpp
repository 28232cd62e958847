// The offscreen frame's draws played in bands of rows on several threads: the same pixels as one
// by one on the frame's thread, and in the order they were asked for, SDL's own draws included.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/core/Random.h"
#include "platform/render/SoftwareDrawing.h"
#include "platform/render/TextRenderer.h"
#include "support/TestRuntime.h"

using namespace platform;
using render_test::Rgb;

namespace {

// An odd size, so that no band edge falls on a round row.
constexpr int kWidth = 157, kHeight = 263;

class BandedDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    font.name = "fonts/Comfortaa-Regular.ttf";
    font.path = (std::filesystem::path(MOODCUT_SOURCE_CONTENT_DIR) / font.name).string();
  }

  // A frame of everything the offscreen frame draws: fills, turned, mirrored, scaled and sliced
  // pictures across band edges, a clip, a partial fill, a text, particles, and SDL's geometry
  // (as a trail draws it) between direct draws. `frame` turns and moves things a little.
  void DrawScene(render_test::Canvas& canvas, int frame) {
    Renderer& r = canvas.renderer();
    r.FillRect({0, 0, kWidth, kHeight}, {0.2f, 0.3f, 0.4f, 1});
    const float turn = 17.0f + 9.0f * frame;
    r.DrawSprite(gradient, {10, 20, 90, 70}, {1, 1, 1, 1}, turn);
    r.DrawSprite(gradient, {40.5f, 90.25f, 70, 110}, {1, 0.6f, 0.3f, 0.8f}, -turn, nullptr, true, false);
    r.DrawSprite(gradient, {3.7f + frame, 150.2f, 60.6f, 40.3f}, {1, 1, 1, 0.5f});
    r.FillRect({20, 60, 120, 100}, {0, 1, 0, 0.35f});
    // SDL's own drawing in between: a strip of two triangles, as a trail is drawn.
    const SDL_Vertex strip[4] = {{{5, 30}, {255, 40, 40, 200}, {0, 0}},
                                 {{150, 70}, {40, 255, 40, 120}, {0, 0}},
                                 {{15, 200}, {40, 40, 255, 180}, {0, 0}},
                                 {{140, 250}, {255, 255, 40, 90}, {0, 0}}};
    const int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_SetRenderDrawBlendMode(r.Sdl(), SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r.Sdl(), nullptr, strip, 4, indices, 6);
    r.DrawSpriteSliced(frameSprite, {30, 120 - frame * 2.0f, 100, 64 + frame * 3.0f}, {0.9f, 0.9f, 1, 1}, 4.0f);
    const SDL_Rect clip{25, 33, 90, 101};
    SDL_RenderSetClipRect(r.Sdl(), &clip);
    r.DrawSprite(gradient, {0, 40, 150, 90}, {1, 1, 1, 1}, 180.0f + turn);
    SDL_RenderSetClipRect(r.Sdl(), nullptr);
    r.DrawSpriteFilled(gradient, {10, 210, 130, 40}, {1, 1, 1, 1}, 0.3f + 0.1f * frame);
    std::vector<SpriteQuad> particles;
    for (int i = 0; i < 30; ++i)
      particles.push_back({{static_cast<float>(i * 5 % kWidth), static_cast<float>(i * 37 % kHeight) + 0.5f * frame,
                            6.0f + i % 4, 6.0f + i % 3},
                           {255, static_cast<Uint8>(8 * i), 100, static_cast<Uint8>(255 - 6 * i)}});
    r.DrawSpriteQuads(&gradient, particles);
    r.DrawSpriteQuads(nullptr, particles);
    if (std::filesystem::exists(font.path))
      r.Text().Draw({&font, 22.0f + frame, {1, 1, 1, 0.9f}, TextAlign::MiddleCenter, true}, "Cut the angry ones",
                    {5, 100, 147, 80});
  }

  // The pixels of each of three frames drawn with `threads`.
  std::vector<std::string> Frames(int threads) {
    render_test::Canvas canvas{runtime, kWidth, kHeight, true};
    canvas.renderer().Software()->SetThreads(threads);
    EXPECT_EQ(canvas.renderer().Software()->Threads(), threads);
    std::vector<std::string> frames;
    for (int frame = 0; frame < 3; ++frame) {
      DrawScene(canvas, frame);
      frames.push_back(canvas.Pixels());  // read before the frame ends
      canvas.renderer().EndFrame();
    }
    return frames;
  }

  Runtime runtime{test_support::CodeRuntimeOptions()};
  render_test::PictureDir pictures;
  const Sprite gradient = pictures.Make("gradient", 37, 29, [](int x, int y) {
    return Rgb{x * 7 % 256, y * 9 % 256, (x * y) % 256};
  });
  Sprite frameSprite = [this] {
    Sprite s = pictures.Make("frame", 9, 9, [](int x, int y) { return Rgb{x * 28, y * 28, 200}; });
    for (float& b : s.border) b = 3;
    return s;
  }();
  Font font;
};

TEST_F(BandedDrawing, AnyNumberOfThreadsDrawsTheSamePixelsAsOne) {
  const std::vector<std::string> one = Frames(1);
  for (int threads : {2, 3, 8}) {
    const std::vector<std::string> many = Frames(threads);
    ASSERT_EQ(many.size(), one.size());
    for (size_t frame = 0; frame < one.size(); ++frame)
      EXPECT_TRUE(many[frame] == one[frame]) << threads << " threads, frame " << frame;
  }
}

// Triangles drawn by the frame's own drawing come out byte for byte as SDL's software renderer
// draws them: turning either way, reaching off the frame, under a clip, one colour or mixed,
// corners at fractions, below zero and far off, sliver-thin, a trail-like strip, and a rectangle.
TEST_F(BandedDrawing, TrianglesComeOutAsSdlDrawsThem) {
  Random::Seed(11);
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  const auto corner = [](float x, float y, SDL_Color c) { return SDL_Vertex{{x, y}, c, {0, 0}}; };
  const auto colour = [] {
    return SDL_Color{static_cast<Uint8>(Random::Range(0, 256)), static_cast<Uint8>(Random::Range(0, 256)),
                     static_cast<Uint8>(Random::Range(0, 256)), static_cast<Uint8>(Random::Range(0, 256))};
  };
  for (int i = 0; i < 60; ++i) {
    const int k = static_cast<int>(vertices.size());
    const SDL_Color c = colour();
    const bool uniform = i % 5 == 0;
    for (int j = 0; j < 3; ++j)
      vertices.push_back(corner(Random::Range(-40.0f, kWidth + 40.0f), Random::Range(-40.0f, kHeight + 40.0f),
                                uniform ? c : colour()));
    indices.insert(indices.end(), {k, k + 1, k + 2});
  }
  const int sliver = static_cast<int>(vertices.size());
  vertices.push_back(corner(3.2f, 1.0f, {255, 255, 255, 255}));
  vertices.push_back(corner(150.7f, 2.4f, {0, 0, 0, 0}));
  vertices.push_back(corner(80.5f, 260.9f, {9, 200, 90, 128}));
  indices.insert(indices.end(), {sliver, sliver + 1, sliver + 2});
  // Corners so far off that SDL's 32-bit edge functions wrap around.
  const int huge = static_cast<int>(vertices.size());
  vertices.push_back(corner(-30000.0f, 50.5f, {200, 10, 10, 90}));
  vertices.push_back(corner(30157.0f, 120.0f, {10, 200, 10, 160}));
  vertices.push_back(corner(80.0f, 90000.0f, {10, 10, 200, 220}));
  indices.insert(indices.end(), {huge, huge + 1, huge + 2});
  // A strip like a trail's: corner pairs of one colour, fading along it.
  std::vector<SDL_Vertex> strip;
  std::vector<int> stripIndices;
  for (int i = 0; i < 12; ++i) {
    const float x = 20.0f + i * 10.3f, y = 240.0f - i * 19.7f, w = 2.0f + i * 0.8f;
    const SDL_Color c{250, 240, 200, static_cast<Uint8>(20 * i + 5)};
    strip.push_back(corner(x - w, y - w * 0.4f, c));
    strip.push_back(corner(x + w, y + w * 0.4f, c));
    if (i > 0) {
      const int k = 2 * (i - 1);
      stripIndices.insert(stripIndices.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
    }
  }
  // An upright rectangle of one colour as two triangles, which SDL fills as a rectangle.
  const SDL_Color blue{40, 60, 250, 150};
  const std::vector<SDL_Vertex> box{corner(10.5f, 12, blue), corner(70, 12, blue), corner(70, 44.7f, blue),
                                    corner(10.5f, 44.7f, blue)};
  const std::vector<int> boxIndices{0, 1, 2, 0, 2, 3};
  const SDL_Rect clip{17, 29, 101, 177};
  const auto draw = [&](render_test::Canvas& canvas, bool bySdl) {
    Renderer& r = canvas.renderer();
    r.Software()->SetThreads(3);
    for (int y = 0; y < kHeight; y += 20)
      r.FillRect({0, static_cast<float>(y), kWidth, 20}, {y / 300.0f, 0.5f, 1 - y / 300.0f, 1});
    const auto triangles = [&](const std::vector<SDL_Vertex>& v, const std::vector<int>& i) {
      if (!bySdl) return r.DrawTriangles(v, i);
      SDL_SetRenderDrawBlendMode(r.Sdl(), SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(r.Sdl(), nullptr, v.data(), static_cast<int>(v.size()), i.data(), static_cast<int>(i.size()));
    };
    triangles(vertices, indices);
    SDL_RenderSetClipRect(r.Sdl(), &clip);
    triangles(vertices, indices);
    SDL_RenderSetClipRect(r.Sdl(), nullptr);
    triangles(strip, stripIndices);
    triangles(box, boxIndices);
    return canvas.Pixels();
  };
  render_test::Canvas ours{runtime, kWidth, kHeight, true}, sdls{runtime, kWidth, kHeight, true};
  EXPECT_TRUE(draw(ours, false) == draw(sdls, true));
}

TEST_F(BandedDrawing, WhatSdlDrawsAfterADirectDrawLandsOnTopOfIt) {
  render_test::Canvas canvas{runtime, kWidth, kHeight, true};
  Renderer& r = canvas.renderer();
  r.Software()->SetThreads(3);
  r.FillRect({0, 0, kWidth, kHeight}, {1, 0, 0, 1});
  SDL_SetRenderDrawBlendMode(r.Sdl(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r.Sdl(), 0, 0, 255, 255);
  const SDL_Rect box{10, 100, 50, 50};
  SDL_RenderFillRect(r.Sdl(), &box);
  r.FillRect({40, 120, 50, 50}, {0, 1, 0, 1});  // and a direct draw after it lands over it
  EXPECT_EQ(canvas.At(20, 110), (Rgb{0, 0, 255}));
  EXPECT_EQ(canvas.At(45, 125), (Rgb{0, 255, 0}));
  EXPECT_EQ(canvas.At(100, 20), (Rgb{255, 0, 0}));
}

TEST_F(BandedDrawing, ADrawIsInTheSurfaceBeforeItIsRead) {
  render_test::Canvas canvas{runtime, kWidth, kHeight, true};
  canvas.renderer().Software()->SetThreads(4);
  canvas.renderer().FillRect({0, 0, kWidth, kHeight}, {0, 0, 1, 1});
  canvas.renderer().DrawSprite(gradient, {10, 10, 100, 200}, {1, 1, 1, 1}, 30.0f);
  const SDL_Surface* surface = canvas.surface();  // as the window's frame and the screenshot read it
  const Uint32 corner = static_cast<const Uint32*>(surface->pixels)[(kHeight - 1) * (surface->pitch / 4)];
  EXPECT_EQ(corner & 0xFFFFFFu, 0x0000FFu);
}

}  // namespace
