#include "platform/host/SoftwareWindowFrame.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/host/FrameOutput.h"
#include "platform/render/Renderer.h"
#include "support/Process.h"

using namespace platform;

namespace {

// A window of the dummy video driver: its surface is plain memory, read back here.
class SoftwareWindowFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dummy driver whatever the environment names: another one may open a real display and
    // leave its allocations behind (LeakSanitizer fails the test for them).
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    _window = SDL_CreateWindow("frame", 0, 0, 600, 800, 0);
    ASSERT_NE(_window, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  static Uint32 Pixel(const SDL_Surface* surface, int x, int y) {
    Uint8 r, g, b, a;
    const Uint32 raw = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    SDL_GetRGBA(raw, surface->format, &r, &g, &b, &a);
    return (Uint32{r} << 16) | (Uint32{g} << 8) | b;
  }

  SDL_Window* _window = nullptr;
};

TEST_F(SoftwareWindowFrameTest, TheDrawnFrameFillsTheGameAreaAndTheBarsAreBlackAtFullOrReducedSize) {
  struct Case {
    const char* name;
    int drawW, drawH;  // the frame drawn; the game area of the 600 x 800 window is 450 x 800
  };
  const Case cases[] = {{"full size", 450, 800}, {"three quarters, filtered up", 337, 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoftwareWindowFrame frame(_window, /*showAside=*/false);
    const SDL_Point output = frame.OutputSize();
    ASSERT_EQ(output.x, 600);
    ASSERT_EQ(output.y, 800);
    const SDL_Rect area = LetterboxViewport(output.x, output.y);
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 255));  // what a stale frame left

    Renderer* renderer = frame.Begin(c.drawW, c.drawH);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->Viewport().w, c.drawW);
    renderer->FillRect({0, 0, static_cast<float>(c.drawW), static_cast<float>(c.drawH)}, Color{1, 0, 0, 1});
    test_support::TempDir dir;
    ASSERT_TRUE(frame.Show(area, dir / "shot.png"));

    surface = SDL_GetWindowSurface(_window);
    EXPECT_EQ(Pixel(surface, 0, 0), 0x000000u);  // left bar
    EXPECT_EQ(Pixel(surface, 599, 799), 0x000000u);  // right bar
    EXPECT_EQ(Pixel(surface, area.x, 0), 0xff0000u);
    EXPECT_EQ(Pixel(surface, area.x + area.w - 1, area.h - 1), 0xff0000u);
    EXPECT_EQ(Pixel(surface, 300, 400), 0xff0000u);

    SDL_Surface* shot = IMG_Load((dir / "shot.png").c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 600);
    EXPECT_EQ(shot->h, 800);
    EXPECT_EQ(Pixel(shot, 300, 400), 0xff0000u);
    EXPECT_EQ(Pixel(shot, 0, 400), 0x000000u);
    SDL_FreeSurface(shot);
  }
}

TEST_F(SoftwareWindowFrameTest, FramesShownAsideAreWholeInTheWindowWhenItIsNextRead) {
  const SDL_Rect area = LetterboxViewport(600, 800);
  std::optional<SoftwareWindowFrame> frame(std::in_place, _window, /*showAside=*/true);
  const Color colours[] = {{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}};  // the first is shown at once
  const Uint32 expected[] = {0xff0000u, 0x0000ffu, 0x00ff00u};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Renderer* renderer = frame->Begin(area.w, area.h);
    ASSERT_NE(renderer, nullptr);
    renderer->FillRect({0, 0, static_cast<float>(area.w), static_cast<float>(area.h)}, colours[i]);
    ASSERT_TRUE(frame->Show(area, {}));
    EXPECT_EQ(frame->OutputSize().x, 600);  // waits for the frame handed over
    EXPECT_EQ(Pixel(SDL_GetWindowSurface(_window), 300, 400), expected[i]);
  }
  frame->Begin(area.w, area.h);
  ASSERT_TRUE(frame->Show(area, {}));
  frame.reset();  // while that frame may still be being shown: waits for it before letting go
}

TEST_F(SoftwareWindowFrameTest, ANewSizeGetsAFrameOfThatSize) {
  SoftwareWindowFrame frame(_window, /*showAside=*/false);
  Renderer* first = frame.Begin(450, 800);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(frame.Begin(450, 800), first);  // the same frame while the size holds
  Renderer* second = frame.Begin(300, 533);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Viewport().w, 300);
  EXPECT_EQ(second->Viewport().h, 533);
}

}  // namespace
