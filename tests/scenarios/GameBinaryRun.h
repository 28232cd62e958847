#pragma once
// The game binary run headless on the game scene (or from the start), as a tool runs it: a fixed seed, a data dir
// of the test's, an optional input script, and the trace read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "scenarios/ScenarioTrace.h"
#include "support/Process.h"

namespace scenario {

struct BinaryRunOptions {
  long long frames = 600;
  unsigned long long seed = 1;
  bool autoplay = false;
  std::string script;  // input script text; empty: none
  int status = 0;      // the exit status the run must end with
  long long screenshotFrame = -1;  // a PNG of that frame beside the trace (BinaryRun::screenshot)
  std::string ads;  // --ads MODE; empty: as content says
  int scene = 2;    // -1: no --scene, the start a player gets

  BinaryRunOptions& FromStart() {
    scene = -1;
    return *this;
  }

  BinaryRunOptions& Frames(long long n) {
    frames = n;
    return *this;
  }
  BinaryRunOptions& Seed(unsigned long long n) {
    seed = n;
    return *this;
  }
  BinaryRunOptions& Autoplay() {
    autoplay = true;
    return *this;
  }
  BinaryRunOptions& Script(std::string text) {
    script = std::move(text);
    return *this;
  }
  BinaryRunOptions& ExitStatus(int expected) {
    status = expected;
    return *this;
  }
  BinaryRunOptions& Ads(std::string mode) {
    ads = std::move(mode);
    return *this;
  }
  BinaryRunOptions& Screenshot(long long frame) {
    screenshotFrame = frame;
    return *this;
  }
};

struct BinaryRun {
  test_support::ProcessResult process;
  ScenarioTrace trace;
  std::filesystem::path screenshot;
};

// Runs the game once against `dataDir` (the game scene unless FromStart); the trace and script files go beside it.
inline BinaryRun RunGameScene(const std::filesystem::path& dataDir, const BinaryRunOptions& o) {
  const std::filesystem::path files = dataDir.parent_path();
  const std::filesystem::path traceFile = files / (dataDir.filename().string() + ".trace.jsonl");
  std::vector<std::string> args = {"--headless",
                                   "--seed",
                                   std::to_string(o.seed),
                                   "--frames",
                                   std::to_string(o.frames),
                                   "--data-dir",
                                   dataDir.string(),
                                   "--trace",
                                   traceFile.string()};
  if (o.scene >= 0) args.insert(args.end(), {"--scene", std::to_string(o.scene)});
  if (o.autoplay) args.push_back("--autoplay");
  if (!o.ads.empty()) args.insert(args.end(), {"--ads", o.ads});
  if (!o.script.empty()) {
    const std::filesystem::path scriptFile = files / (dataDir.filename().string() + ".input.txt");
    test_support::WriteFile(scriptFile, o.script);
    args.insert(args.end(), {"--input", scriptFile.string()});
  }
  BinaryRun run;
  if (o.screenshotFrame >= 0) {
    run.screenshot = files / (dataDir.filename().string() + ".png");
    args.insert(args.end(), {"--screenshot", std::to_string(o.screenshotFrame) + ":" + run.screenshot.string()});
  }
  run.process = test_support::RunGame(args);
  EXPECT_EQ(run.process.status, o.status) << run.process.err;
  run.trace = ScenarioTrace::FromFile(traceFile);
  return run;
}

// The store as --dump-prefs prints it.
inline nlohmann::json DumpPrefs(const std::filesystem::path& dataDir) {
  const test_support::ProcessResult r =
      test_support::RunGame({"--headless", "--data-dir", dataDir.string(), "--dump-prefs"});
  EXPECT_EQ(r.status, 0) << r.err;
  return nlohmann::json::parse(r.out);
}

}  // namespace scenario
