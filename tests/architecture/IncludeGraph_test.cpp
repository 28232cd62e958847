// The shape of the source tree as its #include lines draw it: the platform (src/platform) knows
// nothing of the game, and no two game folders (src/run, src/shop, ...) include each other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One quoted include: the file that has it (relative to src), its line, and the file it names
// (relative to src, as the compiler finds it with src on the include path or beside the file).
struct Include {
  std::string from;
  int line;
  std::string to;
};

// The folder a file belongs to: "platform" for all of src/platform, a game folder's name
// ("run", "shop", ...), or "" for the program's own files at the top (main.cpp, GameApp.h).
std::string FolderOf(const std::string& file) {
  const size_t slash = file.find('/');
  return slash == std::string::npos ? "" : file.substr(0, slash);
}

// What breaks the shape, one line each: a platform file that includes a game file, and each
// pair of game folders that include each other (with one include each way).
std::vector<std::string> Breaks(const std::vector<Include>& includes) {
  std::vector<std::string> breaks;
  std::map<std::pair<std::string, std::string>, const Include*> between;  // first include from -> to
  for (const Include& in : includes) {
    const std::string from = FolderOf(in.from), to = FolderOf(in.to);
    if (from == to) continue;
    if (from == "platform")
      breaks.push_back(in.from + ":" + std::to_string(in.line) + ": the platform includes the game's " + in.to);
    else if (!from.empty() && !to.empty() && to != "platform")
      between.emplace(std::make_pair(from, to), &in);
  }
  for (const auto& [pair, one] : between) {
    if (pair.first > pair.second) continue;  // each pair once
    const auto back = between.find({pair.second, pair.first});
    if (back == between.end()) continue;
    breaks.push_back("src/" + pair.first + " and src/" + pair.second + " include each other: " + one->from + ":" +
                     std::to_string(one->line) + " includes " + one->to + ", " + back->second->from + ":" +
                     std::to_string(back->second->line) + " includes " + back->second->to);
  }
  return breaks;
}

// Every quoted include of the sources under `src` that names one of its files.
std::vector<Include> IncludesUnder(const fs::path& src) {
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> includes;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string from = entry.path().lexically_relative(src).generic_string();
    std::ifstream in(entry.path());
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      std::smatch m;
      if (!std::regex_search(text, m, include)) continue;
      const fs::path beside = entry.path().parent_path() / m[1].str();
      const fs::path named = fs::exists(beside) ? beside : src / m[1].str();
      if (fs::exists(named))
        includes.push_back({from, line, fs::weakly_canonical(named).lexically_relative(fs::weakly_canonical(src)).generic_string()});
    }
  }
  return includes;
}

struct ShapeCase {
  const char* name;
  std::vector<Include> includes;
  std::vector<std::string> breaks;
};

TEST(IncludeGraph, FlagsThePlatformIncludingTheGameAndTwoGameFoldersIncludingEachOther) {
  const std::vector<ShapeCase> cases = {
      {"the game on the platform, one way between folders",
       {{"run/Score.cpp", 3, "platform/core/World.h"}, {"shop/Shop.cpp", 4, "run/Score.h"}, {"main.cpp", 1, "run/Score.h"},
        {"platform/core/World.cpp", 2, "platform/core/Time.h"}},
       {}},
      {"the platform naming the game or the program",
       {{"platform/host/Host.cpp", 7, "run/Score.h"}, {"platform/host/Main.cpp", 2, "GameApp.h"}},
       {"platform/host/Host.cpp:7: the platform includes the game's run/Score.h",
        "platform/host/Main.cpp:2: the platform includes the game's GameApp.h"}},
      {"two folders both ways",
       {{"shop/Shop.cpp", 4, "run/Score.h"}, {"shop/Shop.cpp", 5, "run/Emoji.h"}, {"run/Score.cpp", 9, "shop/Shop.h"}},
       {"src/run and src/shop include each other: run/Score.cpp:9 includes shop/Shop.h, shop/Shop.cpp:4 includes "
        "run/Score.h"}},
  };
  for (const ShapeCase& c : cases) EXPECT_EQ(Breaks(c.includes), c.breaks) << c.name;
}

TEST(IncludeGraph, TheSourcesKeepThePlatformBelowTheGameAndNoTwoGameFoldersIncludeEachOther) {
  const fs::path src = fs::path(MOODCUT_SOURCE_CONTENT_DIR).parent_path() / "src";
  const std::vector<Include> includes = IncludesUnder(src);
  ASSERT_GT(includes.size(), 100u) << "no includes read under " << src;
  std::set<std::string> folders;
  for (const Include& in : includes) folders.insert(FolderOf(in.to));
  ASSERT_TRUE(folders.count("platform") && folders.count("run")) << "the includes were not resolved under " << src;
  for (const std::string& line : Breaks(includes)) ADD_FAILURE() << line;
}

}  // namespace
