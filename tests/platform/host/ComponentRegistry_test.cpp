// Two component types under one name: content could not tell them apart, so the game refuses
// to start, naming the type.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/host/GameHost.h"

namespace {

struct First : platform::Component {
  static void Describe(platform::TypeBuilder<First>&) {}
};
struct Second : platform::Component {
  static void Describe(platform::TypeBuilder<Second>&) {}
};

TEST(ComponentRegistryDeathTest, ADuplicateNameStopsStartUpWithOneLineNamingIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Registered in the child process only: the rest of the tests keep a clean registry.
  EXPECT_EXIT(
      {
        platform::RegisterComponentType<First>("Spinner", &First::Describe);
        platform::RegisterComponentType<Second>("Spinner", &Second::Describe);
        platform::Options options;
        options.headless = true;
        options.frames = 1;
        options.dataDir = ::testing::TempDir();
        std::exit(platform::RunGame(options, {}));
      },
      ::testing::ExitedWithCode(2), "^moodcut: two component types are registered as \"Spinner\"\n$");
}

}  // namespace
