// The game's own services catalogue names every identifier the code asks for, and every text it
// shows is in both translation tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gameservices/ServicesCatalogue.h"
#include "services/ServicesTestSupport.h"
#include "support/Process.h"

namespace {

using platform::ServicesCatalogue;

// Reads the table from the source content folder. A file that is not valid JSON throws in the
// parse, which fails the test.
nlohmann::json Table(const char* language) {
  return nlohmann::json::parse(
      test_support::ReadFile(std::string(MOODCUT_SOURCE_CONTENT_DIR) + "/locale/" + language + ".json"));
}

// The two name lists are written out by hand, so adding or removing an achievement or event in the
// catalogue means changing the list here as well.
TEST(ServicesContent, EveryOperationHasItsIdentifierAndEveryTitleIsTranslated) {
  const ServicesCatalogue catalogue = services_test::GameCatalogue();
  const std::vector<std::string> achievements = {"UNLOCK_TUTORIAL_PASSED", "UNLOCK_KILLS",  "UNLOCK_ALL_KILLS",
                                                 "UNLOCK_GEMS",           "UNLOCK_ALL_GEMS", "UNLOCK_VIDEOS",
                                                 "UNLOCK_ALL_VIDEOS",     "UNLOCK_ALL_PACKS"};
  const std::vector<std::string> events = {"EventKillsEarned",  "EventGemsEarned", "EventKillsRewarded",
                                           "EventGemsRewarded", "EventGemsFreeAd", "EventGemsSpended",
                                           "EventWeaponsUnlocked", "EventScoreReseted"};
  // Equal sizes catch a catalogue entry that the list lacks, and the lookups below catch a
  // misspelt name, which the sizes alone would let through. These are ASSERTs because the single
  // leaderboard is later read by index.
  ASSERT_EQ(catalogue.achievements.size(), achievements.size());
  ASSERT_EQ(catalogue.events.size(), events.size());
  ASSERT_EQ(catalogue.leaderboards.size(), 1u);
  for (const std::string& name : achievements) EXPECT_NE(ServicesCatalogue::IdOf(catalogue.achievements, name), "") << name;
  for (const std::string& name : events) EXPECT_NE(ServicesCatalogue::IdOf(catalogue.events, name), "") << name;
  EXPECT_NE(ServicesCatalogue::IdOf(catalogue.leaderboards, "SendToLeaderboard"), "");

  std::vector<std::string> keys = {"review.title", "review.subtitle", "review.not_now", "services.achievements.title",
                                   "services.leaderboard.title", "services.locked", "services.unlocked",
                                   "services.best", "services.last", "services.no_runs", "services.kills"};
  // Titles and descriptions in the catalogue are translation keys, not display text, so they join
  // the fixed keys.
  for (const auto& item : catalogue.achievements) keys.insert(keys.end(), {item.title, item.description});
  keys.push_back(catalogue.leaderboards[0].title);
  for (const char* language : {"English", "Russian"}) {
    const nlohmann::json table = Table(language);
    // EXPECT lets the loops run on, so one run lists the missing keys of both languages.
    for (const std::string& key : keys) EXPECT_TRUE(table.contains(key)) << language << " lacks " << key;
  }
}

}  // namespace
