// The showcase's button as a player meets it through an input script: a click on it, by name or
// at a point inside it, plays its traced sound; a tap beside it plays nothing.
#include <gtest/gtest.h>

#include <ostream>

#include "ShowcaseTestSupport.h"
#include "support/CaseNames.h"

using namespace showcase_test;
using test_support::ReadFile;
using test_support::TempDir;
using test_support::WriteFile;

namespace {

const std::string kClickSound = R"("name":"sound","args":["click"])";

struct ClickCase {
  const char* name;
  std::string script;
  bool sounds;
};

// Cases are shown by name (the test names and failure messages stay readable).
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ShowcaseClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ShowcaseClick, TheButtonPlaysItsSoundOnlyWhenHit) {
  TempDir dir;
  WriteFile(dir / "input.txt", GetParam().script);
  const auto r = RunShowcase(kShowcase, dir,
                             {"--frames", "30", "--input", (dir / "input.txt").string(), "--trace", (dir / "trace").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string trace = ReadFile(dir / "trace");
  EXPECT_EQ(trace.find(kClickSound) != std::string::npos, GetParam().sounds) << trace;
}

const int kButtonMiddleX = kPlayButton.x + kPlayButton.w / 2;
const int kButtonMiddleY = kPlayButton.y + kPlayButton.h / 2;

INSTANTIATE_TEST_SUITE_P(
    Showcase, ShowcaseClick,
    ::testing::Values(
        ClickCase{"ByName", "at 0.2 click PlayButton\n", true},
        ClickCase{"TapInside", "at 0.2 tap " + std::to_string(kButtonMiddleX) + " " + std::to_string(kButtonMiddleY) + "\n",
                  true},
        ClickCase{"TapNearItsCorner",
                  "at 0.2 tap " + std::to_string(kPlayButton.x + 20) + " " + std::to_string(kPlayButton.y + 20) + "\n", true},
        ClickCase{"TapAboveIt", "at 0.2 tap " + std::to_string(kButtonMiddleX) + " " + std::to_string(kPlayButton.y - 30) + "\n",
                  false},
        ClickCase{"PressedAndDraggedOff", "at 0.2 down " + std::to_string(kButtonMiddleX) + " " +
                                              std::to_string(kButtonMiddleY) + "\nat 0.3 up 540 400\n",
                  false}), test_support::CaseName());

}  // namespace
