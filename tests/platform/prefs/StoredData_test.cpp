#include "platform/prefs/StoredData.h"

#include <gtest/gtest.h>

#include "platform/gameservices/ServicesStore.h"
#include "platform/prefs/PrefsDatabase.h"
#include "support/Process.h"

namespace {

int g_written = 0;
void CountWrite() { ++g_written; }

// What the browser's host listens for to carry the data folder to IndexedDB: every save and
// every services write that reached the folder, and nothing that did not.
TEST(StoredData, EverySaveAndServicesWriteIsAnnouncedAndNothingElse) {
  test_support::TempDir dir;
  g_written = 0;
  platform::StoredData::SetListener(&CountWrite);
  {
    auto prefs = platform::PrefsDatabase::Open(dir.path());
    prefs->SetInt("gems", 3);
    EXPECT_EQ(g_written, 0);  // set, not saved
    ASSERT_TRUE(prefs->Save());
    EXPECT_EQ(g_written, 1);
    ASSERT_TRUE(prefs->Save());  // nothing changed: nothing written
    EXPECT_EQ(g_written, 1);
    auto services = platform::ServicesStore::Open(dir.path());
    const int before = g_written;
    ASSERT_TRUE(services->IncrementEvent("kills", 2));
    EXPECT_EQ(g_written, before + 1);
  }
  platform::StoredData::SetListener(nullptr);
  const int after = g_written;
  auto prefs = platform::PrefsDatabase::Open(dir.path());
  prefs->SetInt("gems", 4);
  prefs->Save();
  EXPECT_EQ(g_written, after);  // nobody listens any more
}

}  // namespace
