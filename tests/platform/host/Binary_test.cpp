// The game binary as players and tools meet it: options, exit statuses, stored data, traces.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "support/Process.h"

using test_support::ReadFile;
using test_support::RunGame;
using test_support::TempDir;
using test_support::WriteFile;

namespace {

// A two-scene content folder with one button that beeps when clicked.
const std::string kHostContent = std::string(MOODCUT_TEST_FIXTURES) + "/host";

TEST(GameBinary, HelpAndVersion) {
  const auto help = RunGame({"--help"});
  EXPECT_EQ(help.status, 0);
  // Only the presence of each option is checked, so the wording of the help may change freely.
  for (const char* option : {"--data-dir", "--content", "--headless", "--render", "--frames", "--dt", "--seed",
                             "--input", "--trace", "--screenshot", "--autoplay", "--lang", "--scene", "--dump-prefs"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  const auto version = RunGame({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("Moodcut ", 0), 0u) << version.out;
}

TEST(GameBinary, BadArgumentsExitWithTwoAndOneLine) {
  const auto r = RunGame({"--frames", "many"});
  EXPECT_EQ(r.status, 2);
  // The whole of stderr is compared, so an extra line of output would fail the test as well.
  EXPECT_EQ(r.err, "moodcut: --frames takes a number, not \"many\"\n");
}

TEST(GameBinary, ANewDataDirDumpsAsEmpty) {
  TempDir data;
  // The "new" directory does not exist yet; a missing one must read as empty preferences and not
  // as an error.
  const auto r = RunGame({"--headless", "--data-dir", (data / "new").string(), "--dump-prefs"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{}\n");
}

TEST(GameBinary, BrokenContentStopsStartUpWithTheFileNamed) {
  TempDir content;
  WriteFile(content / "scenes/scenes.json", R"(["scenes/loader.json"])");
  // The text breaks off inside an object. The scene list itself is valid, so the message has to
  // name loader.json.
  WriteFile(content / "scenes/loader.json", R"({"objects": [ {"name": "Loader", )");
  TempDir data;
  const auto r = RunGame({"--headless", "--content", content.path().string(), "--data-dir", data.path().string(),
                          "--frames", "2"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("scenes/loader.json"), std::string::npos) << r.err;
  // One newline means one line, even though the failure arises in a nested file.
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST(GameBinary, ClicksReachTheUiAndAClickOnAnInactiveObjectNamesTheScriptLine) {
  TempDir dir;
  WriteFile(dir / "input.txt", "at 0.1 click Beep\n# hidden objects cannot be clicked\nat 0.2 click Hidden\n");
  const auto r = RunGame({"--headless", "--content", kHostContent, "--data-dir", (dir / "data").string(), "--input",
                          (dir / "input.txt").string(), "--trace", (dir / "trace").string(), "--frames", "30"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "moodcut: " + (dir / "input.txt").string() + ":3: click Hidden: no active object of that name\n");
  // The first click was valid, so its sound must be in the trace even though the run then ended
  // with status 2.
  EXPECT_NE(ReadFile(dir / "trace").find(R"("name":"sound","args":["beep"])"), std::string::npos);
}

TEST(GameBinary, AnEndlessOrHugeInputScriptIsRefusedWithOneLine) {
  TempDir dir;
  std::string big;
  // The limit of 1024 KiB is 1 << 20 bytes, and the loop stops with the first line that goes past
  // it. The lines are ordinary taps, so size is the only thing to object to.
  for (int i = 0; big.size() <= (1 << 20); ++i) big += "at " + std::to_string(i) + " tap 540 1500\n";
  WriteFile(dir / "big.txt", big);
  // /dev/zero never ends, so the program has to give up once the limit is passed and cannot read
  // to the end first.
  for (const std::string& script : {std::string("/dev/zero"), (dir / "big.txt").string()}) {
    const auto r = RunGame({"--headless", "--content", kHostContent, "--data-dir", (dir / "data").string(), "--input",
                            script, "--frames", "2"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "moodcut: " + script + ": the input script is larger than 1024 KiB\n");
  }
}

TEST(GameBinary, StartsInTheSceneAskedForAndRejectsOneThatIsNotThere) {
  TempDir dir;
  const auto second = RunGame({"--headless", "--content", kHostContent, "--data-dir", dir.path().string(), "--scene",
                               "1", "--frames", "2", "--trace", (dir / "trace").string()});
  EXPECT_EQ(second.status, 0) << second.err;
  // The trace shows which scene was loaded: index 1, the second of the two.
  EXPECT_NE(ReadFile(dir / "trace").find(R"("name":"scene load","args":[1])"), std::string::npos);
  const auto missing = RunGame({"--headless", "--content", kHostContent, "--data-dir", dir.path().string(), "--scene",
                                "5", "--frames", "2"});
  EXPECT_EQ(missing.status, 2);
  // Indexes start at 0, so a folder of two scenes offers 0 to 1 and the message states that range.
  EXPECT_EQ(missing.err, "moodcut: --scene 5: there are scenes 0 to 1\n");
}

TEST(GameBinary, WritesTheScreenshotItWasAskedFor) {
  TempDir dir;
  // The argument joins a frame number and a path with a colon: here frame 3 goes to shot.png.
  const auto r = RunGame({"--headless", "--content", kHostContent, "--data-dir", dir.path().string(), "--frames", "5",
                          "--screenshot", "3:" + (dir / "shot.png").string()});
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string png = ReadFile(dir / "shot.png");
  // Fatal, so that a missing or very short file stops the test before substr, which throws when it
  // starts past the end.
  ASSERT_GT(png.size(), 8u);
  // A PNG file opens with an eight-byte signature whose second to fourth bytes are the letters
  // "PNG".
  EXPECT_EQ(png.substr(1, 3), "PNG");
}

TEST(GameBinary, FrameStatisticsHaveALinePerFrameAndSayWhichFramesWereDrawn) {
  TempDir dir;
  const auto r = RunGame({"--headless", "--content", kHostContent, "--data-dir", dir.path().string(), "--frames", "4",
                          "--screenshot", "3:" + (dir / "shot.png").string(), "--frame-stats",
                          (dir / "frames.csv").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream csv(ReadFile(dir / "frames.csv"));
  std::string line;
  std::getline(csv, line);
  EXPECT_EQ(line, "frame,update_ms,physics_ms,draw_ms,present_ms,drawn_at_ms");
  std::vector<std::string> drawnAt;
  // The header has been read already, so the first row here is frame 1 and the numbers must go up
  // without a gap.
  for (int frame = 1; std::getline(csv, line); ++frame) {
    SCOPED_TRACE(line);
    EXPECT_EQ(line.substr(0, line.find(',')), std::to_string(frame));
    // Six columns make five commas. A frame that was not drawn keeps its last comma and leaves the
    // field after it empty.
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 5);
    // Takes what follows the last comma, the drawn_at_ms column.
    drawnAt.push_back(line.substr(line.rfind(',') + 1));
  }
  ASSERT_EQ(drawnAt.size(), 4u);
  EXPECT_EQ(drawnAt[0], "");  // only the screenshot's frame is drawn
  // The list counts from 0, so index 2 is frame 3, the one with the screenshot.
  EXPECT_NE(drawnAt[2], "");
  EXPECT_EQ(drawnAt[3], "");

  // The directory "missing" is never created, so the file inside it cannot be opened for writing.
  const auto unwritable = RunGame({"--headless", "--content", kHostContent, "--data-dir", dir.path().string(),
                                   "--frames", "1", "--frame-stats", (dir / "missing" / "frames.csv").string()});
  EXPECT_EQ(unwritable.status, 2);
  EXPECT_EQ(unwritable.err.find("moodcut: cannot write the frame statistics file"), 0u) << unwritable.err;
}

TEST(GameBinary, SameSeedInputAndDtGiveTheSameTraceByteForByte) {
  TempDir dir;
  WriteFile(dir / "input.txt",
            "at 0.2 click Beep\nat 0.3 tap 540 960\nat 0.5 key back\nat 0.6 focus lost\nat 0.7 focus gained\n");
  // Each run gets its own data directory and trace file, so the second cannot start from anything
  // the first one stored.
  auto run = [&](const std::string& name) {
    const auto r = RunGame({"--headless", "--content", kHostContent, "--data-dir", (dir / (name + "-data")).string(),
                            "--seed", "42", "--input",
                            (dir / "input.txt").string(), "--trace", (dir / name).string(), "--frames", "120"});
    EXPECT_EQ(r.status, 0) << r.err;
    return ReadFile(dir / name);
  };
  const std::string first = run("a.jsonl");
  // Makes sure that the script had an effect; otherwise two empty traces would count as equal.
  EXPECT_NE(first.find("\"sound\""), std::string::npos) << first;
  EXPECT_EQ(first, run("b.jsonl"));
}

}  // namespace
