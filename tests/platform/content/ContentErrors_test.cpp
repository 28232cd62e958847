// Broken content stops with one line naming the file and the place in it; nothing of a broken
// scene is left running.
#include <gtest/gtest.h>

#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentTestSupport.h"
#include "platform/core/World.h"
#include "platform/host/ContentSettings.h"
#include "support/CaseNames.h"

using namespace platform;

namespace {

// One row of the table: the files that break the content and the text the resulting error must
// contain.
struct BadContent {
  const char* label;
  // A row may add a file or replace one of the fixture's, as the broken sidecar row does with
  // sprites/sheet.json. The scene to load must be scenes/case.json, since that is the name the
  // test opens.
  std::vector<std::pair<std::string, std::string>> files;  // written over a copy of the fixture content
  // Matched as a substring, so a row may leave out the leading file and object when only the rule
  // matters.
  std::string expected;                                      // part of the message
};

// A scene of one object "A" with a Probe whose fields are `fields`.
std::pair<std::string, std::string> ProbeScene(const std::string& fields) {
  return {"scenes/case.json",
          R"({"objects": [{"name": "A", "children": [{"name": "Kid"}],
              "components": [{"type": "Probe", "fields": {)" + fields + "}}]}]}"};
}
// For rows that need something other than one Probe on "A": the caller supplies the text of the
// whole object list, without its square brackets.
std::pair<std::string, std::string> Scene(const std::string& objects) {
  return {"scenes/case.json", R"({"objects": [)" + objects + "]}"};
}
// Builds the "_onUse" field with a single action aimed at "A", to be passed to ProbeScene. The
// target is valid, so only the component or the method named can be at fault.
std::string Action(const std::string& component, const std::string& method) {
  return R"("_onUse": [{"target": "A", "component": ")" + component + R"(", "method": ")" + method + R"("}])";
}

// The place that ProbeScene's fields are reported at; a row appends the quoted field name and the
// complaint. It must stay above the table, because objects of one source file are initialised in
// the order they are defined and the table's rows read this string.
const std::string kField = R"(content/scenes/case.json: object "A", component "Probe", field )";

// Each row breaks one rule and keeps the rest valid, so the error can only come from that rule.
// Several sit just past a limit: cell 3 of a sheet with cells 0 to 2, or nine points, still
// convex, where 8 are allowed. In the malformed row, column 16 is the brace after the stray comma.
// The number -1e309 exceeds a double, so the parser rejects it without knowing the field; 1e39
// fits a double but not a float, so the error can name "_speed".
const BadContent kCases[] = {
    {"malformed JSON", {{"scenes/case.json", "{\"objects\": [\n  {\"name\": \"A\",}\n]}"}},
     "content/scenes/case.json: malformed JSON at line 2, column 16"},
    {"unknown component type", {Scene(R"({"name": "A", "components": [{"type": "Nope"}]})")},
     R"(content/scenes/case.json: object "A": unknown component type "Nope")"},
    {"unknown field", {ProbeScene(R"("_nope": 1)")}, kField + R"("_nope": unknown field)"},
    {"wrong value type", {ProbeScene(R"("_count": "seven")")}, kField + R"("_count": expected an integer, got string "seven")"},
    {"integer out of range", {ProbeScene(R"("_count": 3000000000)")}, kField + R"("_count": integer 3000000000 is out of range)"},
    {"unknown enumeration name", {ProbeScene(R"("_mood": "Sleepy")")}, kField + R"("_mood": unknown enumeration name "Sleepy")"},
    {"object path to nothing", {ProbeScene(R"("_target": "A/Missing")")},
     kField + R"("_target": no object "A/Missing": nothing named "Missing" under "A")"},
    {"ambiguous object path",
     {Scene(R"({"name": "A", "components": [{"type": "Probe", "fields": {"_target": "B/Twin"}}]},
               {"name": "B", "children": [{"name": "Twin"}, {"name": "Twin"}]})")},
     kField + R"("_target": object path "B/Twin" is ambiguous: 2 objects named "Twin" under "B")"},
    {"component on an object without it", {ProbeScene(R"("_peer": "A/Kid")")},
     kField + R"("_peer": object "Kid" has no Probe component)"},
    {"missing sprite file", {ProbeScene(R"("_icon": "sprites/none.png")")}, kField + R"("_icon": no sprite file "sprites/none.png")"},
    {"sprite outside the content folder", {ProbeScene(R"("_icon": "../sprites/dot.png")")},
     kField + R"("_icon": sprite file name "../sprites/dot.png" must be a plain path inside the content folder)"},
    {"sprite that is not a PNG", {ProbeScene(R"("_icon": "sprites/fake.png")"), {"sprites/fake.png", "GIF89a"}},
     "content/sprites/fake.png: not a PNG picture"},
    {"cell outside the sheet", {ProbeScene(R"("_cell": "sprites/sheet.png#3")")},
     kField + R"("_cell": sprite "sprites/sheet.png#3": cell 3 is outside the sheet (cells 0 to 2))"},
    {"cells of a picture without a sidecar", {ProbeScene(R"("_cell": "sprites/dot.png#0")")},
     kField + R"("_cell": sprite "sprites/dot.png#0": the picture is not cut into cells)"},
    {"broken sprite sidecar", {ProbeScene(R"("_icon": "sprites/sheet.png")"), {"sprites/sheet.json", R"({"cell": 5})"}},
     R"(content/sprites/sheet.json: key "cell": must be above 0 and fit in the picture)"},
    {"missing sound file", {ProbeScene(R"("_sound": "sounds/none.wav")")}, kField + R"("_sound": no sound file "sounds/none.wav")"},
    {"sound that is not a WAV", {ProbeScene(R"("_sound": "sounds/fake.wav")"), {"sounds/fake.wav", "OggS"}},
     "content/sounds/fake.wav: not a WAV file"},
    {"missing font file", {ProbeScene(R"("_font": "fonts/none.ttf")")}, kField + R"("_font": no font file "fonts/none.ttf")"},
    {"unknown data asset", {ProbeScene(R"("_palette": "data/none.json")")},
     kField + R"("_palette": no data asset file "data/none.json")"},
    {"data asset of an unknown type", {ProbeScene(R"("_palette": "data/odd.json")"), {"data/odd.json", R"({"type": "Nope"})"}},
     R"(content/data/odd.json: unknown data asset type "Nope")"},
    {"data asset referring to a scene object",
     {ProbeScene(R"("_palette": "data/odd.json")"), {"data/odd.json", R"({"type": "Palette", "fields": {"_prefab": "A"}})"}},
     R"(content/data/odd.json: data asset "Palette", field "_prefab": only templates can be referred to here)"},
    {"unknown template in a field", {ProbeScene(R"("_prefab": {"template": "Nope"})")},
     kField + R"("_prefab": no template "Nope" (no file templates/Nope.json))"},
    {"unknown template instance", {Scene(R"({"template": "Nope", "name": "N"})")},
     R"(content/scenes/case.json: object "N", key "template": no template "Nope")"},
    {"template holding an instance of itself",
     {Scene(R"({"template": "Loop"})"), {"templates/Loop.json", R"({"children": [{"template": "Loop"}]})"}},
     R"(content/templates/Loop.json: object "Loop/Loop", key "template": template "Loop" holds an instance of itself)"},
    {"broken template", {ProbeScene(R"("_prefab": {"template": "Broken"})"),
                         {"templates/Broken.json", R"({"components": [{"type": "Probe", "fields": {"_nope": 1}}]})"}},
     R"(content/templates/Broken.json: object "Broken", component "Probe", field "_nope": unknown field)"},
    {"override of a component the instance lacks", {Scene(R"({"template": "Thing", "fields": {"Child:Nope": {}}})")},
     R"(content/scenes/case.json: object "Thing/Child", component "Nope": the object has no component of this type)"},
    {"unknown method in an action", {ProbeScene(Action("Probe", "Nope"))},
     kField + R"("_onUse": component type Probe has no method "Nope" for actions)"},
    {"unknown component type in an action", {ProbeScene(Action("UI2", "Show"))},
     kField + R"("_onUse": action names unknown component type "UI2")"},
    {"misspelt key", {Scene(R"({"name": "A", "positon": [1, 2]})")},
     R"(content/scenes/case.json: object "A": unknown key "positon" in an object description)"},
    {"object without a name", {Scene(R"({"tag": "Player"})")}, R"(content/scenes/case.json: an object needs a "name")"},
    {"kept child", {Scene(R"({"name": "A", "children": [{"name": "B", "keepAcrossLoads": true}]})")},
     R"(object "A/B", key "keepAcrossLoads": only top-level objects of a scene can be kept across loads)"},
    // Limits on what the readers take, so that no file can crash the game.
    {"nesting too deep", {ProbeScene(R"("_numbers": )" + std::string(200, '[') + std::string(200, ']'))},
     "content/scenes/case.json: malformed JSON at line 2, column 193: nested deeper than 128 levels"},
    {"number beyond a double", {ProbeScene(R"("_speed": -1e309)")},
     "content/scenes/case.json: malformed JSON: number overflow parsing '-1e309'"},
    {"number beyond a float", {ProbeScene(R"("_speed": 1e39)")}, kField + R"("_speed": number 1e+39 is out of range)"},
    {"file name part over 255 bytes", {ProbeScene(R"("_icon": "sprites/)" + std::string(256, 'x') + R"(.png")")},
     "has a part longer than 255 bytes"},
    {"file name with a control character", {ProbeScene(R"("_icon": "sprites/dot\u0007.png")")},
     "contains a control character"},
    {"template name over 255 bytes", {ProbeScene(R"("_prefab": {"template": ")" + std::string(300, 't') + R"("})")},
     "template file name \"" + std::string(57, 't') + "...\" has a part longer than 255 bytes"},
    {"negative angular drag", {Scene(R"({"name": "A", "components": [{"type": "Rigidbody2D", "fields": {"angularDrag": -1}}]})")},
     R"(component "Rigidbody2D", field "angularDrag": -1 is below 0; it must be 0 or more)"},
    {"circle of no radius", {Scene(R"({"name": "A", "components": [{"type": "CircleCollider2D", "fields": {"radius": 0}}]})")},
     R"(component "CircleCollider2D", field "radius": 0 must be above 0)"},
    {"box of no width", {Scene(R"({"name": "A", "components": [{"type": "BoxCollider2D", "fields": {"size": [0, 1]}}]})")},
     R"(field "size": [0, 1]: width and height must be above 0)"},
    {"polygon of two points",
     {Scene(R"({"name": "A", "components": [{"type": "PolygonCollider2D", "fields": {"points": [[0, 0], [1, 0]]}}]})")},
     R"(field "points": has 2 points; a polygon needs 3 to 8)"},
    {"polygon of nine points",
     {Scene(R"({"name": "A", "components": [{"type": "PolygonCollider2D", "fields": {"points":
               [[1, 0], [0.77, 0.64], [0.17, 0.98], [-0.5, 0.87], [-0.94, 0.34], [-0.94, -0.34], [-0.5, -0.87],
                [0.17, -0.98], [0.77, -0.64]]}}]})")},
     R"(field "points": has 9 points; a polygon needs 3 to 8)"},
    {"polygon with a dent",
     {Scene(R"({"name": "A", "components": [{"type": "PolygonCollider2D", "fields": {"points":
               [[0, 0], [2, 0], [1, 0.5], [2, 2], [0, 2]]}}]})")},
     R"(field "points": the points must go round a convex outline, one way)"},
    {"polygon of no area",
     {Scene(R"({"name": "A", "components": [{"type": "PolygonCollider2D", "fields": {"points": [[0, 0], [1, 1], [2, 2]]}}]})")},
     R"(field "points": the points enclose no area)"},
};

// GoogleTest finds this through the argument's namespace and prints the label when a case fails;
// otherwise it would dump the struct's bytes.
void PrintTo(const BadContent& bad, std::ostream* out) { *out << bad.label; }

class ContentErrors : public testing::TestWithParam<BadContent> {};

// Writes the row's files, loads the scene into an empty world, and checks three things about the
// error: it holds the expected text, it is a single line, and it is short. Then it checks that the
// world is empty again. An exception of another type is not caught here, so it fails the test as
// well.
TEST_P(ContentErrors, StopWithOneLineNamingThePlace) {
  const BadContent& bad = GetParam();
  // A new copy for each case, so one row's broken files cannot affect the next.
  content_test::ScratchContent content;
  for (const auto& [file, text] : bad.files) content.Write(file, text);
  ContentLibrary library(content.root());
  World world;
  try {
    library.LoadSceneFile("scenes/case.json", world);
    // FAIL leaves the test function at once, so the checks after the try block run only when
    // loading was refused.
    FAIL() << "no error for " << bad.label;
  } catch (const ContentError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(bad.expected), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    EXPECT_LE(message.size(), 290u) << "the host adds its own prefix to a line of at most 300";
  }
  // Ends the frame before counting, so that objects already marked for destruction are gone and
  // only real leftovers would show.
  world.EndFrame();
  EXPECT_EQ(world.ObjectCount(), 0u) << "a broken scene left objects behind";
}

// The prefix makes the suite's full name Table/ContentErrors, so the plain tests below can use the
// name ContentErrors without sharing this fixture.
INSTANTIATE_TEST_SUITE_P(Table, ContentErrors, testing::ValuesIn(kCases), test_support::CaseName());

// The bad value is 1,048,576 characters long, yet the message must quote only its first 56 and
// then three dots.
TEST(ContentErrors, EchoedValuesAreCutToAReadableLength) {
  content_test::ScratchContent content;
  // Only the text half of the pair is needed here, as the path is already given.
  content.Write("scenes/case.json", ProbeScene(R"("_count": ")" + std::string(1 << 20, 'x') + R"(")").second);
  try {
    // Both temporaries live until the end of the full expression, so the library and the world
    // last through the load.
    ContentLibrary(content.root()).LoadSceneFile("scenes/case.json", *std::make_unique<World>());
    FAIL() << "a string was taken for an integer";
  } catch (const ContentError& e) {
    // Equality, not a search as in the table, so nothing may follow the dots.
    EXPECT_EQ(std::string(e.what()), kField + R"("_count": expected an integer, got string ")" + std::string(56, 'x') + "...");
  }
}

// Rules on a field hold for its default too: a list the game draws from cannot be left out.
TEST(ContentErrors, AFaceListMustHoldAFaceWhetherEmptyOrLeftOut) {
  // The first text starts with a comma because it is spliced in after the type; the second leaves
  // an object that holds nothing but its type. Both must end in the same error, so the check
  // cannot depend on the key being present.
  for (const std::string& fields : {std::string(R"(, "fields": {"sprites": []})"), std::string()}) {
    content_test::ScratchContent content;
    content.Write("data/faces.json", R"({"type": "SpritesData")" + fields + "}");
    try {
      // The data file is asked for directly, with no scene or world, so the rule has to be applied
      // when the asset itself is read.
      ContentLibrary(content.root()).FindData("data/faces.json");
      FAIL() << "an empty face list was taken";
    } catch (const ContentError& e) {
      EXPECT_STREQ(e.what(), R"(content/data/faces.json: data asset "SpritesData", field "sprites": needs at least one entry)");
    }
  }
}

TEST(ContentPreload, FindsABrokenFileNoSceneUses) {
  content_test::ScratchContent content;
  // The untouched fixture must preload without error; otherwise the failure below could come from
  // something other than the file added next.
  EXPECT_NO_THROW(ContentLibrary(content.root()).Preload());
  // Placed in a subfolder and referred to by nothing, so it is found only if preloading searches
  // the folders itself. With no name given, the object is reported under the file's name, "Spare".
  // The value 1.5 is a valid number but not an integer.
  content.Write("templates/unused/Spare.json", R"({"components": [{"type": "Probe", "fields": {"_count": 1.5}}]})");
  try {
    // A new library, so nothing the first one has already read can hide the added file.
    ContentLibrary(content.root()).Preload();
    FAIL() << "the broken template was not found";
  } catch (const ContentError& e) {
    EXPECT_STREQ(e.what(), R"(content/templates/unused/Spare.json: object "Spare", component "Probe", field "_count": )"
                           R"(expected an integer, got number 1.5)");
  }
}

// Runs the same preload over the real content folder, whose path the build supplies as a macro, so
// a mistake in a shipped file shows up here and not while playing.
TEST(ContentPreload, TheGamesOwnContentIsSound) {
  ContentLibrary library(MOODCUT_SOURCE_CONTENT_DIR);
  // As the game starts: the settings name the icon sheet that texts are checked against.
  EXPECT_NO_THROW(ApplyContentSettings(library));
  // Uses the library that the settings were applied to; a new one would lack the icon sheet the
  // texts are checked against.
  EXPECT_NO_THROW(library.Preload());
  // Compared as a vector, so the order counts too: adding, removing or moving a scene means
  // changing this list.
  EXPECT_EQ(library.Scenes(), (std::vector<std::string>{"scenes/loader.json", "scenes/tutorial.json", "scenes/game.json"}));
}

}  // namespace
