// `cmake --install` gives a desktop app that runs from where it was installed, with no
// --content: the game, its content, the menu entry and the icon.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/Process.h"

namespace {

namespace fs = std::filesystem;

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const fs::path& file) {
  const std::string bytes = test_support::ReadFile(file);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  const auto word = [&](size_t at) {
    int v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  return {word(16), word(20)};
}

TEST(Install, TheInstalledGameFindsItsOwnContent) {
  test_support::TempDir prefix;
  const test_support::ProcessResult install =
      test_support::RunProgram(MOODCUT_CMAKE, {"--install", MOODCUT_BUILD_DIR, "--prefix", prefix.path().string()});
  ASSERT_EQ(install.status, 0) << install.out << install.err;

  const fs::path game = prefix / "bin/moodcut";
  EXPECT_TRUE(fs::is_regular_file(game));
  EXPECT_TRUE(fs::is_regular_file(prefix / "share/moodcut/content/scenes/scenes.json"));
  EXPECT_TRUE(fs::is_regular_file(prefix / "share/moodcut/content/locale/Russian.json"));
  const std::string entry = test_support::ReadFile(prefix / "share/applications/moodcut.desktop");
  EXPECT_NE(entry.find("Exec=moodcut"), std::string::npos) << entry;
  EXPECT_NE(entry.find("Icon=moodcut"), std::string::npos) << entry;
  EXPECT_EQ(PngSize(prefix / "share/icons/hicolor/256x256/apps/moodcut.png"), std::make_pair(256, 256));

  test_support::TempDir data;
  const test_support::ProcessResult run = test_support::RunProgram(
      game.string(), {"--headless", "--autoplay", "--frames", "120", "--data-dir", data.path().string(), "--trace",
                      (data / "trace.jsonl").string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(test_support::ReadFile(data / "trace.jsonl").find("\"scene load\""), std::string::npos);

  // It is the installed copy it reads: broken there, the installed game names it.
  test_support::WriteFile(prefix / "share/moodcut/content/scenes/scenes.json", "[");
  const test_support::ProcessResult broken =
      test_support::RunProgram(game.string(), {"--headless", "--frames", "1", "--data-dir", data.path().string()});
  EXPECT_EQ(broken.status, 2);
  EXPECT_NE(broken.err.find("scenes.json"), std::string::npos) << broken.err;
}

}  // namespace
