// The showcase with one of its files broken: start-up stops with exit status 2 and one line that
// names the file at fault and what is wrong with it.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "ShowcaseTestSupport.h"
#include "support/CaseNames.h"

using namespace showcase_test;
using test_support::ReadFile;
using test_support::TempDir;
using test_support::WriteFile;

namespace {

namespace fs = std::filesystem;

// One change to a copy of the showcase folder.
using Breakage = std::function<void(const fs::path& content)>;

// The name is captured by value because the change runs later, from the test body, when the
// table's arguments are long gone. `fs::remove` reports a missing file by returning false, not by
// throwing, so a misspelt name goes unnoticed here and surfaces as an unexpected exit status.
Breakage Remove(std::string file) {
  return [file](const fs::path& content) { fs::remove(content / file); };
}
Breakage Overwrite(std::string file, std::string text) {
  return [file, text](const fs::path& content) { WriteFile(content / file, text); };
}
// Changes the first occurrence of `from` and leaves later ones alone, so `from` has to be long
// enough to pick out the intended spot.
Breakage Replace(std::string file, std::string from, std::string to) {
  return [file, from, to](const fs::path& content) {
    std::string text = ReadFile(content / file);
    const size_t at = text.find(from);
    // A fatal assertion returns from the lambda it stands in, not from the test. After a failure
    // here the file stays as it was, and the test goes on to run the unbroken copy.
    ASSERT_NE(at, std::string::npos) << from << " is not in " << file;
    WriteFile(content / file, text.replace(at, from.size(), to));
  };
}

struct BrokenCase {
  const char* name;
  Breakage breakage;
  std::string message;  // after "moodcut: <content folder>/"
};

// Cases are shown by name (the test names and failure messages stay readable).
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class ShowcaseBrokenContent : public ::testing::TestWithParam<BrokenCase> {};

// The breakage is applied between copying the folder and running the binary, so each case starts
// from a whole showcase with one change in it.
TEST_P(ShowcaseBrokenContent, StopsWithOneLineNamingTheFile) {
  TempDir dir;
  const fs::path content = dir / "showcase";
  // The fixture folder is shared with other tests, so the damage goes to a copy. Without the
  // recursive option the subfolders (scenes, sprites, fonts, sounds) would be left behind and
  // every case would fail on the wrong file.
  fs::copy(kShowcase, content, fs::copy_options::recursive);
  GetParam().breakage(content);
  const auto r = RunShowcase(content, dir, {"--frames", "3"});
  EXPECT_EQ(r.status, 2);
  // Compares the whole error output, closing newline included, so a second line would fail as
  // surely as a wrong one. The "showcase/" prefix is the name given to the copied folder above;
  // the two have to change together.
  EXPECT_EQ(r.err, "moodcut: showcase/" + GetParam().message + "\n");
}

const std::string kScene = "scenes/showcase.json";

// A file that is absent is reported under the file that refers to it, while a file with bad
// contents is reported under its own path. Removing the gem's picture data thus names
// sprites/gem.png, but removing the click sound names the scene, object, component and field. The
// text cut from settings.json includes its trailing comma, which keeps the remaining JSON well
// formed so that the missing icon sheet is what gets reported.
INSTANTIATE_TEST_SUITE_P(
    Showcase, ShowcaseBrokenContent,
    ::testing::Values(
        BrokenCase{"MissingSprite", Remove("sprites/faces/angry_00.png"),
                   kScene + R"(: object "FaceLeft", component "SpriteRenderer", field "sprite": )"
                            R"(no sprite file "sprites/faces/angry_00.png")"},
        BrokenCase{"SpriteThatIsNoPicture", Overwrite("sprites/gem.png", "not a picture"),
                   "sprites/gem.png: not a PNG picture"},
        BrokenCase{"MissingFont", Remove("fonts/Comfortaa-Bold.ttf"),
                   R"(settings.json: defaultFont: no font file "fonts/Comfortaa-Bold.ttf")"},
        BrokenCase{"MissingIconSheet", Remove("sprites/ui/icons.png"),
                   R"(settings.json: iconSheet: no sprite file "sprites/ui/icons.png")"},
        BrokenCase{"IconSheetCellsTooLarge", Overwrite("sprites/ui/icons.json", R"({"cell": 512})"),
                   R"(sprites/ui/icons.json: key "cell": must be above 0 and fit in the picture)"},
        BrokenCase{"IconOutsideTheSheet", Replace(kScene, "3 <sprite=0>", "3 <sprite=7>"),
                   kScene + R"(: object "Canvas/Panel/Totals", component "Text", field "text": )"
                            R"(<sprite=7>: the icon sheet has icons 0 to 2)"},
        BrokenCase{"IconsWithoutASheet", Replace("settings.json", R"("iconSheet": "sprites/ui/icons.png",)", ""),
                   kScene + R"(: object "Canvas/Panel/Totals", component "Text", field "text": )"
                            R"(<sprite=1>: there is no icon sheet (settings.json names none))"},
        BrokenCase{"MissingSound", Remove("sounds/click.wav"),
                   kScene + R"(: object "Canvas/PlayButton", component "AudioSource", field "clip": )"
                            R"(no sound file "sounds/click.wav")"}), test_support::CaseName());

}  // namespace
