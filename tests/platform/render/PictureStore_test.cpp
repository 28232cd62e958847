// Pictures decoded ahead on the worker and taken once by a drawing path.
#include <gtest/gtest.h>

#include <fstream>

#include "RenderTestSupport.h"
#include "platform/render/PictureStore.h"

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
