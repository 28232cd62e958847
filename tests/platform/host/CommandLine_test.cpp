/*
 * Feeds argument lists to ParseCommandLine and checks both outcomes: an Options value with its
 * fields filled in, or a UsageError whose text tells what was wrong. The first test passes one
 * long list and reads the fields back; the second walks a table of bad lists with one mistake
 * each. The parses share no state in the tests, so cases can be added or reordered freely.
 */
#include "platform/host/CommandLine.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(CommandLine, ReadsEveryOption) {
  const Options o = ParseCommandLine({"--data-dir", "d", "--content", "c", "--headless", "--render", "--frames", "90",
                                      "--dt", "0.02", "--seed", "7", "--input", "in.txt", "--trace", "t.jsonl",
                                      "--screenshot", "30:shot.png", "--autoplay", "--lang", "ru", "--scene", "2",
                                      "--dump-prefs"});
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.contentDir, "c");
  EXPECT_TRUE(o.headless && o.render && o.autoplay && o.dumpPrefs);
  EXPECT_EQ(o.frames, 90);
  EXPECT_DOUBLE_EQ(o.dt, 0.02);
  // Turned on by giving --dt, with no option of its own; the parse below leaves --dt out and the
  // flag stays off, even when headless.
  EXPECT_TRUE(o.fixedDt);
  EXPECT_FALSE(ParseCommandLine({"--headless"}).fixedDt);  // the window's frames are the screen's
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.inputScript, "in.txt");
  EXPECT_EQ(o.traceFile, "t.jsonl");
  ASSERT_EQ(o.screenshots.size(), 1u);
  EXPECT_EQ(o.screenshots[0].frame, 30);
  EXPECT_EQ(o.screenshots[0].file, "shot.png");
  EXPECT_EQ(o.lang, "ru");
  EXPECT_EQ(o.scene, 2);
}

struct BadArgs {
  std::vector<std::string> args;
  // A fragment looked for anywhere in the error text, so "--dt" alone accepts any wording that
  // names the option.
  const char* message;
};

TEST(CommandLine, RejectsMistakesWithOneClearLine) {
  const BadArgs cases[] = {
      {{"--frobnicate"}, "unknown option \"--frobnicate\""},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames takes a number"},
      {{"--frames", "-3"}, "--frames cannot be negative"},
      {{"--dt", "0"}, "--dt must be a positive"},
      {{"--dt", "nan"}, "--dt"},
      {{"--lang", "de"}, "--lang takes en or ru"},
      {{"--screenshot", "30"}, "--screenshot takes FRAME:FILE"},
      {{"--screenshot", "0:a.png"}, "counts from 1"},
      {{"--seed", "1x"}, "--seed takes a number"},
  };
  for (const BadArgs& c : cases) {
    try {
      ParseCommandLine(c.args);
      ADD_FAILURE() << "accepted " << c.args[0];
    } catch (const UsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
