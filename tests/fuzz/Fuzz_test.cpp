// Fuzzing: the game's own content files, stored preferences and input scripts, each mutated from
// the real ones with a fixed seed, must end every run normally or with one clear line. The
// cases that crashed the game once are kept below as fixtures of their own, one per cause.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "fuzz/FuzzRun.h"
#include "fuzz/Mutator.h"
#include "platform/prefs/PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using test_support::ReadFile;
using test_support::TempDir;
using test_support::WriteFile;
using nlohmann::json;

const int kFrames = fuzz::FromEnvironment("MOODCUT_FUZZ_FRAMES", 60);
const uint64_t kSeed = static_cast<uint64_t>(fuzz::FromEnvironment("MOODCUT_FUZZ_SEED", 14));

// ---- content: one JSON file mutated per case ----

class ContentFuzz : public testing::TestWithParam<int> {};

TEST_P(ContentFuzz, EndsNormallyOrWithOneLine) {
  // MOODCUT_FUZZ_ONLY narrows the files to those whose name starts with it ("templates/").
  static const std::vector<std::string> files = fuzz::ContentJsonFiles(std::getenv("MOODCUT_FUZZ_ONLY"));
  // Each case has a generator of its own, seeded from the run's seed and its parameter, so a
  // failing case can be run alone and mutates the same way. With seed 14, case 3 gets 14 * 1000003
  // + 3 = 14000045. The other suites use other factors, which keeps their sequences apart.
  fuzz::Mutator mutator(kSeed * 1000003 + static_cast<uint64_t>(GetParam()));
  const std::string file = files[mutator.Below(files.size())];
  const fuzz::Mutation mutation = mutator.MutateJson(ReadFile(fs::path(MOODCUT_SOURCE_CONTENT_DIR) / file));
  TempDir dir;
  fuzz::LinkContent(dir / "content", file, mutation.text);
  // Half the cases start as a player does, half go straight to the game scene.
  const auto run = fuzz::RunAutoplay(dir / "content", dir / "data", kFrames, GetParam() % 2 ? 2 : -1);
  // In --gtest_output=xml, for the figures of a long run.
  RecordProperty("exit", run.status);
  // Recorded before the verdict is checked, so passing cases leave their mutation in the report as
  // well.
  RecordProperty("mutation", file + ": " + mutation.description);
  EXPECT_EQ(fuzz::Verdict(run), "") << file << ": " << mutation.description;
}

// The range leaves out its end: 160 cases are numbered 0 to 159. As the number feeds the seed,
// asking for more cases keeps the earlier ones as they were and adds new ones after them.
INSTANTIATE_TEST_SUITE_P(Seeded, ContentFuzz, testing::Range(0, fuzz::FromEnvironment("MOODCUT_FUZZ_CASES", 160)));

// ---- the causes of crashes found before, one fixture each ----

// The fields of the first component of `type` in a scene or template document.
json* FieldsOf(json& description, const std::string& type) {
  // An object's own components are searched before its descendants, depth first, and the first
  // match wins. The pointer leads into the caller's document, so it holds only while that document
  // lives and the part around it is not rebuilt.
  if (description.is_object() && description.contains("components"))
    for (json& component : description["components"])
      if (component.value("type", "") == type) return &component["fields"];
  for (const char* list : {"objects", "children"})
    if (description.is_object() && description.contains(list))
      for (json& child : description[list])
        if (json* found = FieldsOf(child, type)) return found;
  // Null tells the caller that the type is nowhere below this object; EditField turns that into an
  // exception.
  return nullptr;
}

// One fixture: `edit` turns the real text of `file` into the broken one, and `expected` must
// appear somewhere in what the game writes to stderr.
struct CrashedBefore {
  const char* label;
  std::string file;
  std::function<std::string(const std::string& text)> edit;
  std::string expected;  // part of the one error line
};

std::function<std::string(const std::string&)> EditField(std::string type, std::string field, json value) {
  // Captured by value, because the closure is kept in a table and runs long after the arguments
  // are gone.
  return [=](const std::string& text) {
    json document = json::parse(text);
    json* fields = FieldsOf(document, type);
    if (!fields) throw std::runtime_error("no " + type + " in the file");
    // A discarded value cannot be written to a file, so it serves here as the request to remove
    // the field.
    if (value.is_discarded())
      fields->erase(field);
    else
      (*fields)[field] = value;
    return document.dump(1);
  };
}
// For data assets, whose fields sit at the top of the document rather than inside a component.
std::function<std::string(const std::string&)> EditDataField(std::string field, json value) {
  return [=](const std::string& text) {
    json document = json::parse(text);
    document["fields"][field] = value;
    return document.dump(1);
  };
}
// Works on the raw text, for content a parsed document could not carry, such as the number 1e309.
// Only the first occurrence is changed.
std::function<std::string(const std::string&)> ReplaceText(std::string from, std::string to) {
  return [=](std::string text) {
    const size_t at = text.find(from);
    // Without this a fixture whose text has since changed in the content would run on an unbroken
    // file; the exception names what was not found.
    if (at == std::string::npos) throw std::runtime_error("no \"" + from + "\" in the file");
    return text.replace(at, from.size(), to);
  };
}

// The expected parts either begin with the content path or start at the component and field, where
// the rest of the line is left open. The two 1e309 cases edit text because the number has to reach
// the game's parser as written; the others mostly go through a parsed document, which is written
// out again with new layout.
const CrashedBefore kCrashedBefore[] = {
    {"JSON nested 100000 deep", "data/colors.json",
     ReplaceText("\"type\"", std::string(100000, '[') + std::string(100000, ']') + ", \"type\""),
     "content/data/colors.json: malformed JSON at line 2, column 129: nested deeper than 128 levels"},
    {"a number beyond a double", "templates/Emoji.json", ReplaceText("\"_throwTorque\": 2.0", "\"_throwTorque\": 1e309"),
     "content/templates/Emoji.json: malformed JSON: number overflow parsing '1e309'"},
    {"a negative number beyond a double", "templates/Emoji.json",
     ReplaceText("\"_throwTorque\": 2.0", "\"_throwTorque\": -1e309"),
     "content/templates/Emoji.json: malformed JSON: number overflow parsing '-1e309'"},
    {"a path part over 255 bytes", "data/faces_angry.json",
     EditDataField("sprites", json::array({"sprites/faces/" + std::string(300, 'f') + ".png"})),
     R"(content/data/faces_angry.json: data asset "SpritesData", field "sprites": sprite file name)"},
    {"an empty face list", "data/faces_angry.json", EditDataField("sprites", json::array()),
     R"(content/data/faces_angry.json: data asset "SpritesData", field "sprites": needs at least one entry)"},
    {"an empty phrase list", "data/phrases.json", EditDataField("sprites", json::array()),
     R"(content/data/phrases.json: data asset "SpritesData", field "sprites": needs at least one entry)"},
    {"a negative angular damping", "templates/Emoji.json", EditField("Rigidbody2D", "angularDrag", -0.5),
     R"(content/templates/Emoji.json: object "Emoji", component "Rigidbody2D", field "angularDrag": -0.5 is below 0)"},
    {"a polygon of no area", "templates/battle_axe.json",
     EditField("PolygonCollider2D", "points", json::parse("[[0, 0], [1, 1], [2, 2]]")),
     R"(component "PolygonCollider2D", field "points": the points enclose no area)"},
    {"a polygon of more than 8 corners", "templates/battle_axe.json",
     EditField("PolygonCollider2D", "points",
               json::parse("[[1, 0], [0.77, 0.64], [0.17, 0.98], [-0.5, 0.87], [-0.94, 0.34], [-0.94, -0.34], "
                           "[-0.5, -0.87], [0.17, -0.98], [0.77, -0.64]]")),
     R"(component "PolygonCollider2D", field "points": has 9 points; a polygon needs 3 to 8)"},
    {"a value of 1.3 MB echoed whole", "templates/Emoji.json", EditField("Emoji", "_throwTorque", std::string(1300000, 'v')),
     R"(field "_throwTorque": expected a number, got string "vvvv)"},
    {"a face list left out", "templates/Emoji.json", EditField("Emoji", "_emojiBadSprites", json::value_t::discarded),
     R"(component "Emoji", field "_emojiBadSprites": must name what it refers to)"},
    {"an empty pool of targets", "scenes/game.json", EditField("EmojiSpawner", "_emojis", json::array()),
     R"(component "EmojiSpawner", field "_emojis": needs at least one entry)"},
};

// GoogleTest finds this by argument lookup and prints the label for a parameter; otherwise it
// would dump the bytes of the struct.
void PrintTo(const CrashedBefore& c, std::ostream* out) { *out << c.label; }

class CrashedBeforeFixture : public testing::TestWithParam<CrashedBefore> {};

TEST_P(CrashedBeforeFixture, StopsStartUpWithOneLineNamingThePlace) {
  const CrashedBefore& c = GetParam();
  TempDir dir;
  fuzz::LinkContent(dir / "content", c.file, c.edit(ReadFile(fs::path(MOODCUT_SOURCE_CONTENT_DIR) / c.file)));
  // Both ways of starting must meet the error, including a start straight in scene 2, which might
  // otherwise get by without touching the broken file.
  for (int scene : {-1, 2}) {
    const auto run = fuzz::RunAutoplay(dir / "content", dir / "data", 120, scene);
    EXPECT_EQ(fuzz::Verdict(run), "");
    // Verdict() also accepts a normal end with 0, so the status has to be checked by itself to
    // prove that the file was refused.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err.substr(0, 400);
  }
}

// GoogleTest takes no spaces or punctuation in test names: "an empty face list" becomes
// "an_empty_face_list". Labels must still differ after this, as names within a suite have to be
// unique.
std::string CaseName(const testing::TestParamInfo<CrashedBefore>& info) {
  std::string name = info.param.label;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cause, CrashedBeforeFixture, testing::ValuesIn(kCrashedBefore), CaseName);

// ---- stored preferences: one row of a real store replaced per case ----

// A store as the game leaves it after a few runs, made once per test process.
const fs::path& PlayedStore() {
  // Static, so the folder stays until the process ends and every case can copy from it. The cases
  // change their copies and leave this one as it was made.
  static TempDir dir;
  static std::once_flag made;
  std::call_once(made, [] {
    const auto run = fuzz::RunAutoplay(MOODCUT_SOURCE_CONTENT_DIR, dir / "data", 3 * 3600, 2);
    // ADD_FAILURE rather than ASSERT, which returns from a void function and so would merely leave
    // this lambda. Just the first caller gets this message, since call_once does not repeat the
    // run.
    if (run.status != 0) ADD_FAILURE() << "the store could not be made: " << run.err;
  });
  return dir.path();
}


// Gives the keys in sorted order, so an index drawn from a seed means the same key each time. A
// store that cannot be opened or has no such table gives an empty list, which the test rejects
// before it draws a key.
std::vector<std::string> StoredKeys(const fs::path& store) {
  std::vector<std::string> keys;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_exec(
        db, "SELECT key FROM prefs ORDER BY key",
        [](void* out, int, char** values, char**) {
          // SQLite calls this once per row and passes the vector through its untyped pointer. A
          // NULL key arrives as a null pointer, from which no string can be built; returning 0
          // asks for the next row.
          static_cast<std::vector<std::string>*>(out)->push_back(values[0] ? values[0] : "");
          return 0;
        },
        &keys, nullptr);
  }
  // Closed after a failed open too, because SQLite may hand out a connection even then.
  sqlite3_close(db);
  return keys;
}

class StoredFuzz : public testing::TestWithParam<int> {};

TEST_P(StoredFuzz, StartsNormallyAndKeepsTheOtherValues) {
  fuzz::Mutator mutator(kSeed * 2000003 + static_cast<uint64_t>(GetParam()));
  TempDir dir;
  fs::create_directories(dir / "data");
  fs::copy_file(PlayedStore() / "data/prefs.sqlite", dir / "data/prefs.sqlite");
  const std::vector<std::string> before = StoredKeys(dir / "data/prefs.sqlite");
  ASSERT_FALSE(before.empty());
  // One draw in four goes straight to this key, whether or not the played store has it; the rest
  // pick among the keys that are there.
  const std::string key = mutator.Below(4) == 0 ? "current_weapon" : before[mutator.Below(before.size())];
  const auto value = mutator.HostileStoredValue();
  // The literal goes in unquoted since it brings its own quotes where it needs them. REPLACE
  // covers both a key already stored and a new one, and the type is written independently of the
  // value so that the two can disagree.
  prefs_test::RunSql(dir / "data/prefs.sqlite",
          fmt::format("INSERT OR REPLACE INTO prefs(key, type, value) VALUES('{}', {}, {})", key, value.type, value.sqlLiteral));
  const auto run = fuzz::RunAutoplay(MOODCUT_SOURCE_CONTENT_DIR, dir / "data", kFrames, GetParam() % 2 ? 2 : -1);
  // Stricter than Verdict(): a bad stored value may not stop the game at all, so the one clear
  // line with exit 2 counts as a failure here.
  ASSERT_EQ(run.status, 0) << key << " = " << value.description << ": " << run.err.substr(0, 600);
  EXPECT_EQ(fuzz::Verdict(run), "") << key << " = " << value.description;
  // The totals and their check may be reset by the tamper check; nothing else may go.
  const std::vector<std::string> after = StoredKeys(dir / "data/prefs.sqlite");
  // Keys are compared, not values. The mutated key is held to this as well unless it is one of the
  // four that may be reset.
  for (const std::string& kept : before) {
    if (kept == "kills" || kept == "gems" || kept == "kills_check" || kept == "gems_check") continue;
    EXPECT_NE(std::find(after.begin(), after.end(), kept), after.end())
        << kept << " was lost after " << key << " = " << value.description;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeded, StoredFuzz, testing::Range(0, fuzz::FromEnvironment("MOODCUT_FUZZ_STORED_CASES", 40)));

// ---- input scripts: a short session's script mutated per case ----

const std::string kSession =
    "# a short session\n"
    "at 0.2 tap 540 1500\n"
    "at 0.4 down 540 1500\n"
    "at 0.45 up 540 1500\n"
    "at 0.5 drag 900 1200 200 1200 0.3\n"
    "at 0.6 key back\n"
    "at 0.7 focus lost\n"
    "at 0.8 focus gained\n"
    "at 0.9 tap 540 1500\n";

class ScriptFuzz : public testing::TestWithParam<int> {};

TEST_P(ScriptFuzz, EndsNormallyOrWithOneLine) {
  fuzz::Mutator mutator(kSeed * 3000003 + static_cast<uint64_t>(GetParam()));
  const fuzz::Mutation mutation = mutator.MutateLines(kSession);
  TempDir dir;
  WriteFile(dir / "input.txt", mutation.text);
  // Autoplay stays on beside the script, so the mutated input is mixed with the game's own play in
  // scene 2.
  const auto run = fuzz::RunAutoplay(MOODCUT_SOURCE_CONTENT_DIR, dir / "data", kFrames, 2,
                                     {"--input", (dir / "input.txt").string()});
  EXPECT_EQ(fuzz::Verdict(run), "") << mutation.description;
}

INSTANTIATE_TEST_SUITE_P(Seeded, ScriptFuzz, testing::Range(0, fuzz::FromEnvironment("MOODCUT_FUZZ_SCRIPT_CASES", 40)));

}  // namespace
