// What the showcase looks like from the binary's screenshots: the camera's background, the faded
// sliced panel, the totals drawn inside it, and a face that falls between two frames.
#include <gtest/gtest.h>

#include "ShowcaseTestSupport.h"

using namespace showcase_test;
using test_support::TempDir;

namespace {

class ShowcasePicture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = new TempDir();
    const auto r = RunShowcase(kShowcase, *dir,
                               {"--frames", "41", "--screenshot", "10:" + (*dir / "early.png").string(), "--screenshot",
                                "40:" + (*dir / "late.png").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    early = new Picture(*dir / "early.png");
    late = new Picture(*dir / "late.png");
  }
  static void TearDownTestSuite() {
    delete early;
    delete late;
    delete dir;
  }
  void SetUp() override {
    ASSERT_TRUE(early && early->Loaded() && late && late->Loaded()) << "the screenshots were not written";
  }
  static inline TempDir* dir = nullptr;
  static inline Picture* early = nullptr;
  static inline Picture* late = nullptr;
};

TEST_F(ShowcasePicture, IsTheReferenceCanvasWithTheCamerasBackgroundInAnEmptyCorner) {
  EXPECT_EQ(late->Width(), 1080);
  EXPECT_EQ(late->Height(), 1920);
  EXPECT_LE(late->At(kEmptyCorner.x, kEmptyCorner.y).DistanceTo(kBackground), 3);
  EXPECT_LE(late->At(1080 - kEmptyCorner.x, 1920 - kEmptyCorner.y).DistanceTo(kBackground), 3);
}

TEST_F(ShowcasePicture, ThePanelShowsItsTintFadedByTheCanvasGroup) {
  // Left of the text, clear of the rounded corners.
  const SDL_Point inside{kPanel.x + 30, kPanel.y + kPanel.h / 2};
  EXPECT_LE(late->At(inside.x, inside.y).DistanceTo(kPanelColour), 6);
  // Just outside the panel is background again.
  EXPECT_LE(late->At(kPanel.x + kPanel.w / 2, kPanel.y - 10).DistanceTo(kBackground), 3);
}

TEST_F(ShowcasePicture, TheTotalsAreDrawnInsideThePanel) {
  EXPECT_GT(late->CountUnlike(kTotals, kPanelColour, 60), 2000);
  // Icons and glyphs keep to the text's box: the panel's margin above it is plain.
  EXPECT_EQ(late->CountUnlike({kPanel.x + 100, kPanel.y + 5, kPanel.w - 200, 20}, kPanelColour, 6), 0);
}

TEST_F(ShowcasePicture, AFaceFallsBetweenTwoFrames) {
  const int top = kPanel.y + kPanel.h + 20, bottom = 1040;  // between the panel and the scroll view
  const int earlyTop = FirstRowUnlikeBackground(*early, kFaceLeftColumn, top, bottom);
  const int lateTop = FirstRowUnlikeBackground(*late, kFaceLeftColumn, top, bottom);
  ASSERT_GE(earlyTop, 0) << "no face in the early frame";
  ASSERT_GE(lateTop, 0) << "no face in the late frame";
  // Half a second of gravity at 120 pixels a unit: about 200 pixels.
  EXPECT_GT(lateTop - earlyTop, 100);
}

}  // namespace
