/*
 * Checks how ParseIconTags splits text into plain and icon runs, using one table of inputs and
 * expected runs that feeds a single parameterised test.
 */
#include "platform/render/IconTags.h"

#include <gtest/gtest.h>
#include "support/CaseNames.h"

using platform::ParseIconTags;
using platform::TextRun;

namespace {

struct TagCase {
  const char* text;
  std::vector<TextRun> expected;
};
// GoogleTest finds this by argument lookup and prints the input text for a case.
void PrintTo(const TagCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

// A plain run is marked by icon number -1, an icon run by empty text.
TextRun Plain(const char* s) { return {s, -1}; }
TextRun Icon(int n) { return {"", n}; }

class IconTagParsing : public ::testing::TestWithParam<TagCase> {};

TEST_P(IconTagParsing, SplitsIntoRuns) { EXPECT_EQ(ParseIconTags(GetParam().text), GetParam().expected) << GetParam().text; }

// Malformed tags stay as literal text: no number, a negative one, or 12345678901, which exceeds a
// 32-bit int. After a broken opening, parsing still finds the complete tag that follows.
INSTANTIATE_TEST_SUITE_P(
    Table, IconTagParsing,
    ::testing::Values(TagCase{"", {}}, TagCase{"plain text", {Plain("plain text")}},
                      TagCase{"<sprite=1>", {Icon(1)}}, TagCase{"12 <sprite=1>", {Plain("12 "), Icon(1)}},
                      TagCase{"<sprite=2>    +100 <sprite=1>", {Icon(2), Plain("    +100 "), Icon(1)}},
                      TagCase{"<sprite=0><sprite=10>x", {Icon(0), Icon(10), Plain("x")}},
                      TagCase{"<sprite=>", {Plain("<sprite=>")}}, TagCase{"<sprite=x>", {Plain("<sprite=x>")}},
                      TagCase{"a <sprite=1 b", {Plain("a <sprite=1 b")}},
                      TagCase{"<sprite=-1>", {Plain("<sprite=-1>")}},
                      TagCase{"<sprite=12345678901>", {Plain("<sprite=12345678901>")}},
                      TagCase{"<sprite=<sprite=3>", {Plain("<sprite="), Icon(3)}},
                      TagCase{"Убито <sprite=0> — ✓", {Plain("Убито "), Icon(0), Plain(" — ✓")}}), test_support::CaseName());

}  // namespace
