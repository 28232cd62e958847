// Two component types under one name: content could not tell them apart, so the game refuses
// to start, naming the type.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/host/GameHost.h"

namespace {

struct First : platform::Component {
  static void Describe(platform::TypeBuilder<First>&) {}
};
struct Second : platform::Component {
  static void Describe(platform::TypeBuilder<Second>&) {}
};
// Final types are looked up by the type a component was attached with.
struct Leaf final : platform::Component {
  static void Describe(platform::TypeBuilder<Leaf>&) {}
};
struct OtherLeaf final : platform::Component {
  static void Describe(platform::TypeBuilder<OtherLeaf>&) {}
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

// Until start-up refuses, each of the two types keeps its own record: a component of one is never
// found as the other.
TEST(ComponentRegistryDeathTest, TwoTypesUnderOneNameAreNeverTakenForEachOther) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        platform::RegisterComponentType<Leaf>("Twin", &Leaf::Describe);
        platform::RegisterComponentType<OtherLeaf>("Twin", &OtherLeaf::Describe);
        platform::World world;
        platform::SceneObject* object = world.CreateObject("Object");
        Leaf* leaf = object->AddComponent<Leaf>();
        const bool apart = object->GetComponent<Leaf>() == leaf && !object->GetComponent<OtherLeaf>() &&
                           leaf->Type()->type == typeid(Leaf);
        std::exit(apart ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
