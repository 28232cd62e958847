#pragma once
// A content folder a test writes for itself (a few templates, tables or scenes), for a runtime to
// load as the game loads its own; removed with it. A runtime needs a scene list: Options() writes
// one naming the scenes given to Scenes(), or a single empty scene when none were.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/host/Runtime.h"
#include "support/Process.h"
#include "support/TestRuntime.h"

namespace test_support {

class ContentFolder {
 public:
  ContentFolder& Write(const std::string& relPath, const std::string& text) {
    WriteFile(_dir / relPath, text);
    return *this;
  }
  // The scene files by index ("scenes/menu.json", ...); each is written with Write.
  ContentFolder& Scenes(const std::vector<std::string>& files) {
    std::string list = "[";
    for (const std::string& file : files) list += (list.size() > 1 ? ", \"" : "\"") + file + "\"";
    return Write("scenes/scenes.json", list + "]");
  }
  platform::RuntimeOptions Options(platform::RuntimeOptions options = CodeRuntimeOptions()) {
    if (!std::filesystem::exists(_dir / "scenes/scenes.json")) {
      Write("scenes/empty.json", R"({"objects": []})");
      Scenes({"scenes/empty.json"});
    }
    options.contentDir = _dir.path();
    return options;
  }
  const std::filesystem::path& path() const { return _dir.path(); }

 private:
  TempDir _dir;
};

}  // namespace test_support
