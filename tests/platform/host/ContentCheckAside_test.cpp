// A window takes a while to open, so the game checks its content on a worker meanwhile. It must
// start exactly as with the check in line, and a broken file must stop it with the same line,
// once the content is first read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/host/Runtime.h"
#include "support/ContentFolder.h"

namespace {

using namespace platform;

void WriteScene(test_support::ContentFolder& folder) {
  folder.Write("scenes/a.json", R"({"objects": [{"name": "A", "children": [{"name": "Kid"}]}, {"name": "B"}]})")
      .Write("templates/Spare.json", R"({"name": "Spare"})")
      .Scenes({"scenes/a.json"});
}

RuntimeOptions Checked(test_support::ContentFolder& folder, bool aside) {
  RuntimeOptions options = folder.Options();
  options.preloadContent = true;
  options.checkContentAside = aside;
  return options;
}

std::vector<std::string> RootNames(World& world) {
  std::vector<std::string> names;
  for (SceneObject* object : world.Roots()) names.push_back(object->name);
  return names;
}

TEST(ContentCheckAside, TheSceneStartsAsWithTheCheckInLine) {
  for (const bool aside : {false, true}) {
    SCOPED_TRACE(aside ? "aside" : "in line");
    test_support::ContentFolder folder;
    WriteScene(folder);
    Runtime runtime(Checked(folder, aside));
    EXPECT_EQ(runtime.SceneCount(), 1);
    runtime.LoadScene(0);
    runtime.StepFrames(2);
    EXPECT_EQ(RootNames(runtime.world()), (std::vector<std::string>{"A", "B"}));
  }
}

TEST(ContentCheckAside, ABrokenFileStopsTheStartWithTheSameLineWhenContentIsFirstRead) {
  test_support::ContentFolder folder;
  WriteScene(folder);
  folder.Write("templates/Spare.json", "{\"name\": ");
  std::string inLine;
  try {
    Runtime runtime(Checked(folder, false));
    FAIL() << "the broken template was not found";
  } catch (const ContentError& e) {
    inLine = e.what();
  }
  ASSERT_NE(inLine.find("templates/Spare.json"), std::string::npos) << inLine;

  {
    Runtime runtime(Checked(folder, true));
    try {
      runtime.LoadScene(0);
      FAIL() << "the broken template was not found aside";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.what(), inLine);
    }
    EXPECT_NO_THROW(runtime.FinishContentCheck());  // said once
  }

  // A runtime that goes before anything read its content waits for the check, and says nothing.
  EXPECT_NO_THROW(Runtime(Checked(folder, true)));
}

}  // namespace
