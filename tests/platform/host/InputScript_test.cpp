/*
 * Follows an input script from text to pointer events. ParseInputScript turns lines of the form
 * "at TIME COMMAND" into commands sorted by time, or throws a ScriptError that names the file and
 * line. ScriptPlayer takes those commands with an InputTarget of callbacks, and its Advance calls
 * fire what has come due. The player test parses its own small script, so it depends on the parser
 * too.
 */
#include "platform/host/InputScript.h"

#include <gtest/gtest.h>

#include "platform/host/ScriptPlayer.h"

using namespace platform;

namespace {

TEST(InputScript, ParsesTheWholeLanguageInTimeOrder) {
  const auto commands = ParseInputScript(
      "# a comment line\n"
      "at 2.0 tap 540 1500   # trailing comment\n"
      "at 1.5 click PlayButton\n"
      "\n"
      "at 2.0 down 10 20\n"
      "at 2.1 up 10 20\n"
      "at 3 drag 900 1200 200 1200 0.3\n"
      "at 9 key back\n"
      "at 9 focus lost\n"
      "at 9 focus gained\n"
      "at 10 quit\n",
      "s.txt");
  using K = InputCommand::Kind;
  ASSERT_EQ(commands.size(), 9u);
  EXPECT_EQ(commands[0].kind, K::Click);
  EXPECT_EQ(commands[0].objectName, "PlayButton");
  // Lines are counted in the text, comments included: the click stands third there, yet comes
  // first by time, 1.5 against 2.0 for the tap above it.
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(commands[1].kind, K::Tap) << "same time keeps file order";
  EXPECT_EQ(commands[2].kind, K::Down);
  EXPECT_EQ(commands[4].kind, K::Drag);
  EXPECT_EQ(commands[4].to, (Vec2{200, 1200}));
  EXPECT_DOUBLE_EQ(commands[4].duration, 0.3);
  EXPECT_EQ(commands[6].kind, K::FocusLost);
  EXPECT_EQ(commands[8].kind, K::Quit);
}

TEST(InputScript, ABadLineIsNamedByItsNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"tap 1 2", "s.txt:2: a command starts with \"at TIME\""},
      {"at soon tap 1 2", "s.txt:2: a time must be a number"},
      {"at -1 quit", "s.txt:2: a time cannot be negative"},
      {"at 1", "s.txt:2: missing a command"},
      {"at 1 tap 1", "s.txt:2: \"tap\" takes 2 value(s)"},
      {"at 1 tap 1 y", "s.txt:2: y must be a number"},
      {"at 1 jump", "s.txt:2: unknown command \"jump\""},
      {"at 1 key home", "s.txt:2: the only key is \"back\""},
      {"at 1 focus maybe", "s.txt:2: focus is \"lost\" or \"gained\""},
      {"at 1 drag 1 2 3 4 -1", "s.txt:2: a duration cannot be negative"},
      {"at 1 tap 1 2\x01", "s.txt:2: line is not text"},
      {"at 1 click \xff\xfe", "s.txt:2: line is not text"},
      {"at 1 click \xc3", "s.txt:2: line is not text"},  // a sequence cut short
  };
  for (const auto& [line, message] : cases) {
    try {
      ParseInputScript(std::string("at 0 quit\n") + line + "\n", "s.txt");
      ADD_FAILURE() << "accepted " << line;
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

TEST(InputScript, ALineOverTheCapIsRefusedAndOneAtItIsRead) {
  // Makes the line exactly as long as the cap, line break not counted: "at 1 click " is 11
  // characters, so a cap of 1000 leaves 989 for the name. The extra x further down makes it 1001.
  const std::string longName(kMaxScriptLineLength - std::string("at 1 click ").size(), 'x');
  EXPECT_EQ(ParseInputScript("at 1 click " + longName + "\n", "s.txt").front().objectName, longName);
  EXPECT_EQ(ParseInputScript("at 1 click \xd0\x98\n", "s.txt").front().objectName, "\xd0\x98") << "UTF-8 is text";
  try {
    ParseInputScript("at 1 click " + longName + "x\n", "s.txt");
    ADD_FAILURE() << "accepted a line over the cap";
  } catch (const ScriptError& e) {
    EXPECT_EQ(std::string(e.what()), "s.txt:1: line is longer than 1000 characters");
  }
}

TEST(ScriptPlayer, RunsCommandsWhenDueAndDragsOverFrames) {
  std::vector<std::string> log;
  InputTarget target;
  auto note = [&](const char* what) {
    // The log is captured by reference so the test sees the entries; the label is copied, since
    // note has returned by the time the callback runs.
    return [&log, what](int, Vec2 p) { log.push_back(std::string(what) + " " + std::to_string(int(p.x))); };
  };
  target.pointerDown = note("down");
  target.pointerMove = note("move");
  target.pointerUp = note("up");
  // The second part of a click point is an error text: empty means the point can be used,
  // otherwise the text ends the ScriptError, as the click on Gone shows.
  target.clickPoint = [](const std::string& name) -> InputTarget::ClickPoint {
    if (name == "Here") return {Vec2{5, 5}, ""};
    return {{}, "no active object of that name"};
  };
  ScriptPlayer player(ParseInputScript("at 0.1 click Here\nat 0.2 drag 0 0 100 0 0.2\nat 1 click Gone\n", "s"), "s",
                      target);
  player.Advance(0.05);
  EXPECT_TRUE(log.empty());
  // Advance takes the time on the script's clock, not a step. The drag starts at 0.2 and lasts 0.2
  // seconds, so at 0.3 it is half way, at 50, and at 0.4 it moves to 100 before it lifts.
  player.Advance(0.1);
  player.Advance(0.2);
  player.Advance(0.3);
  player.Advance(0.4);
  EXPECT_EQ(log, (std::vector<std::string>{"down 5", "up 5", "down 0", "move 50", "move 100", "up 100"}));
  try {
    player.Advance(1.0);
    ADD_FAILURE() << "a click on an inactive object must stop the script";
  } catch (const ScriptError& e) {
    EXPECT_STREQ(e.what(), "s:3: click Gone: no active object of that name");
  }
}

}  // namespace
