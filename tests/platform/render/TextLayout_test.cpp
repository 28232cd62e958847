/*
 * Checks line breaking, block size and alignment of laid-out text against results worked out by
 * hand. Each text goes through ParseIconTags into LayOutText, with made-up metrics and an icon
 * check in place of a real font and icon sheet. The table cases spell the resulting lines back as
 * strings to compare them, while the alignment test looks at item positions directly.
 */
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "support/CaseNames.h"

using namespace platform;

namespace {

// Every byte 10 pixels wide, lines 20 apart, 16 high: layouts can be worked out by hand.
TextMetrics FakeMetrics() {
  TextMetrics m;
  m.measure = [](std::string_view s) { return 10.0f * static_cast<float>(s.size()); };
  m.lineSkip = 20;
  m.textHeight = 16;
  return m;
}

bool IconsZeroToTwo(int icon) { return icon >= 0 && icon <= 2; }

// A line written back as text, icons as "#N".
std::string Spell(const LayoutLine& line) {
  std::string s;
  for (const LayoutItem& item : line.items) s += item.icon >= 0 ? "#" + std::to_string(item.icon) : item.text;
  return s;
}

struct LayoutCase {
  const char* text;
  float wrapWidth;
  std::vector<std::string> lines;
  float width;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << '"' << c.text << "\" wrapped at " << c.wrapWidth; }

class LineLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LineLayout, BreaksAndMeasures) {
  const LayoutCase& c = GetParam();
  const TextLayout layout = LayOutText(ParseIconTags(c.text), FakeMetrics(), c.wrapWidth, 0.0f, &IconsZeroToTwo);
  std::vector<std::string> lines;
  for (const LayoutLine& line : layout.lines) lines.push_back(Spell(line));
  EXPECT_EQ(lines, c.lines) << c.text;
  EXPECT_FLOAT_EQ(layout.width, c.width) << c.text;
  // The last line counts only its text height, so four lines make 3 * 20 + 16 = 76. Empty text is
  // handled apart because size() - 1 would wrap round.
  const float height = c.lines.empty() ? 0.0f : 20.0f * static_cast<float>(c.lines.size() - 1) + 16.0f;
  EXPECT_FLOAT_EQ(layout.height, height) << c.text;
}

// At 75, "aaa bbb" takes 70 and fits, while adding " ccc" would take 110. Spaces at a break are
// dropped, and a word wider than the limit stays whole. An icon is as wide as the text is high: 30
// + 16 = 46. An icon the check refuses leaves no gap.
INSTANTIATE_TEST_SUITE_P(
    Table, LineLayout,
    ::testing::Values(LayoutCase{"", 0, {}, 0}, LayoutCase{"hello", 0, {"hello"}, 50},
                      LayoutCase{"aaa bbb ccc", 0, {"aaa bbb ccc"}, 110},
                      LayoutCase{"aaa bbb ccc", 75, {"aaa bbb", "ccc"}, 70},
                      LayoutCase{"aaa   bbb", 40, {"aaa", "bbb"}, 30},
                      LayoutCase{"a\nbb\n\nc", 0, {"a", "bb", "", "c"}, 20},
                      LayoutCase{"toolongword x", 50, {"toolongword", "x"}, 110},
                      LayoutCase{"12 <sprite=1>", 0, {"12 #1"}, 46},
                      LayoutCase{"aa <sprite=1> bb", 50, {"aa #1", "bb"}, 46},
                      LayoutCase{"x<sprite=7>y", 0, {"xy"}, 20}), test_support::CaseName());

TEST(LineLayout, AlignsLinesWithinTheBlock) {
  // Half of the spare width goes to the left: (40 - 20) / 2 = 10.
  const TextLayout centred = LayOutText(ParseIconTags("aaaa\nbb"), FakeMetrics(), 0, 0.5f, &IconsZeroToTwo);
  ASSERT_EQ(centred.lines.size(), 2u);
  EXPECT_FLOAT_EQ(centred.lines[1].items[0].x, 10.0f);
  EXPECT_FLOAT_EQ(centred.lines[1].y, 20.0f);
  const TextLayout right = LayOutText(ParseIconTags("aaaa\n<sprite=0>b"), FakeMetrics(), 0, 1.0f, &IconsZeroToTwo);
  EXPECT_FLOAT_EQ(right.lines[1].items[0].x, 14.0f);  // 40 wide block, icon 16 + "b" 10
  EXPECT_FLOAT_EQ(right.lines[1].items[1].x, 30.0f);
}

}  // namespace
