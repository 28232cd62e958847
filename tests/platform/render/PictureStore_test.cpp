// Pictures decoded ahead on the worker and taken once by a drawing path.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "RenderTestSupport.h"
#include "platform/render/PictureStore.h"
#include "platform/render/PixelImage.h"
#include "support/Process.h"

using namespace platform;
using render_test::Rgb;

TEST(PictureStore, PreloadedPicturesAreDecodedAheadAndTakenOnce) {
  render_test::PictureDir pictures;
  const std::string wide = pictures.Solid("wide", 6, 2, Rgb{255, 0, 0}).path;
  const std::string tall = pictures.Solid("tall", 3, 5, Rgb{0, 255, 0}).path;
  PictureStore store;
  EXPECT_EQ(store.Progress(), 1.0f);  // nothing asked for
  store.Preload({wide, tall, wide});
  store.Wait();
  EXPECT_EQ(store.Progress(), 1.0f);

  PictureStore::Surface taken = store.Take(tall);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->w, 3);
  EXPECT_EQ(taken->h, 5);
  // A picture once taken is not queued again; taken a second time it is decoded on the spot.
  store.Preload({tall});
  EXPECT_EQ(store.Progress(), 1.0f);
  PictureStore::Surface again = store.Take(tall);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->w, 3);
  ASSERT_TRUE(store.Take(wide));
}

TEST(PictureStore, DecodesAheadOnlyWhatFitsUntilPicturesAreTaken) {
  render_test::PictureDir pictures;
  // 16 x 16 pictures, 1 KiB each: room ahead for two of them.
  std::vector<std::string> paths;
  for (const char* name : {"a", "b", "c", "d"}) paths.push_back(pictures.Solid(name, 16, 16, Rgb{9, 9, 9}).path);
  PictureStore store(2 * 16 * 16 * 4);
  store.Preload(paths);
  store.Wait();  // returns with two decoded and two held back
  EXPECT_EQ(store.Progress(), 1.0f);
  ASSERT_TRUE(store.Take(paths[0]));
  ASSERT_TRUE(store.Take(paths[1]));
  store.Wait();
  for (size_t i = 2; i < paths.size(); ++i) {
    PictureStore::Surface surface = store.Take(paths[i]);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->w, 16);
  }
}

TEST(PictureStore, FilesNeverPreloadedOrUnreadableAreDecodedOnTheSpotOrNull) {
  render_test::PictureDir pictures;
  const std::string fine = pictures.Solid("fine", 4, 4, Rgb{0, 0, 255}).path;
  const std::string broken = fine + ".broken.png";
  std::ofstream(broken) << "\x89PNG\r\n\x1a\n but nothing after the signature";
  PictureStore store;
  store.Preload({broken, fine + ".missing.png"});
  EXPECT_FALSE(store.Take(broken));
  EXPECT_FALSE(store.Take(fine + ".missing.png"));
  EXPECT_EQ(store.Progress(), 1.0f);
  PictureStore::Surface direct = store.Take(fine);
  ASSERT_TRUE(direct);
  EXPECT_EQ(direct->w, 4);
  store.Preload({fine + ".other.png"});
  store.Clear();  // stops the worker, whatever it was doing
  EXPECT_EQ(store.Progress(), 1.0f);
}

// The worker's premultiplied copies are those a drawing path would make, and either kind of
// picture can be taken whatever the worker made: premultiplied ahead or not, preloaded or not.
TEST(PictureStore, PremultipliedAheadOrNotThePicturesAreTheSame) {
  test_support::TempDir dir;
  const std::string path = (dir / "glass.png").string(), copy = (dir / "copy.png").string();
  SDL_Surface* glass = SDL_CreateRGBSurfaceWithFormat(0, 7, 3, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int i = 0; i < 21; ++i) static_cast<Uint32*>(glass->pixels)[i] = (Uint32(i * 12) << 24) | 0x00C08040u;
  ASSERT_EQ(IMG_SavePNG(glass, path.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(glass);
  std::filesystem::copy_file(path, copy);
  const PictureStore::Surface decoded(IMG_Load(path.c_str()), SDL_FreeSurface);
  ASSERT_TRUE(decoded);
  const std::vector<Uint32> expected = PremultipliedCopy(decoded.get())->pixels;

  for (const bool ahead : {false, true}) {
    const std::string how = ahead ? "premultiplied ahead" : "premultiplied when taken";
    PictureStore store;
    store.PremultiplyAhead(ahead);
    store.Preload({path, copy});
    store.Wait();
    const std::shared_ptr<const PixelImage> taken = store.TakePremultiplied(path);
    ASSERT_TRUE(taken) << how;
    EXPECT_EQ(taken->pixels, expected) << how;
    EXPECT_EQ(store.TakePremultiplied(path)->pixels, expected) << how << ", taken again";
    const PictureStore::Surface surface = store.Take(copy);
    ASSERT_TRUE(surface) << how;
    EXPECT_EQ(PremultipliedCopy(surface.get())->pixels, expected) << how << ", taken as a surface";
  }
}
