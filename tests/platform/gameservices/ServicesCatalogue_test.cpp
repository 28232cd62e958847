/*
 * Checks that a services catalogue in JSON is either read into searchable lists or refused with a
 * one-line ContentError. The broken cases pair a faulty text with the part of the message that
 * must point at the entry, while the file name is passed in by the caller and opens the message.
 * The last test looks entries up by name and by identifier.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/content/ContentError.h"
#include "platform/gameservices/ServicesCatalogue.h"
#include "support/CaseNames.h"

namespace {

using nlohmann::json;
using platform::ServicesCatalogue;

struct Broken {
  const char* what;
  const char* text;
  const char* says;  // part of the one-line message
};

class BrokenCatalogue : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenCatalogue, IsOneLineNamingTheFileAndTheEntry) {
  try {
    // The texts are all well-formed JSON, so parse succeeds and the error has to come from
    // FromJson.
    ServicesCatalogue::FromJson(json::parse(GetParam().text), "content/services.json");
    // Reached only if the faulty catalogue was accepted without an exception.
    FAIL() << "taken";
  } catch (const platform::ContentError& e) {
    const std::string message = e.what();
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with the file name.
    EXPECT_EQ(message.rfind("content/services.json: ", 0), 0u) << message;
    EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);
  }
}

// Entries are named by list, index from 0 and field. When two events share the id "x", the second
// is blamed, hence events[1].id. A misspelt key such as "achievments" is an error too, so a typing
// mistake cannot quietly pass for a missing list.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenCatalogue,
    ::testing::Values(Broken{"not_an_object", "[]", "expected an object"},
                      Broken{"unknown_entry", R"({"achievments": []})", "achievments: unknown entry"},
                      Broken{"list_expected", R"({"events": {}})", "events: expected a list"},
                      Broken{"missing_id", R"({"events": [{"name": "EventKillsEarned"}]})", "events[0].id"},
                      Broken{"empty_name", R"({"events": [{"name": "", "id": "x"}]})", "events[0].name"},
                      Broken{"id_twice", R"({"events": [{"name": "a", "id": "x"}, {"name": "b", "id": "x"}]})",
                             "events[1].id: \"x\" is listed twice"},
                      Broken{"title_not_a_key", R"({"achievements": [{"name": "a", "id": "x", "title": 3}]})",
                             "achievements[0].title"},
                      Broken{"unknown_look", R"({"looks": {"shiny": "a.png"}})", "looks.shiny"}), test_support::CaseName());

TEST(ServicesCatalogue, IdentifiersAreFoundByTheirNameInCode) {
  const ServicesCatalogue catalogue = ServicesCatalogue::FromJson(
      json::parse(R"({"leaderboards": [{"name": "SendToLeaderboard", "id": "board-1", "title": "t"}]})"), "f");
  EXPECT_EQ(ServicesCatalogue::IdOf(catalogue.leaderboards, "SendToLeaderboard"), "board-1");
  // An unknown name gives an empty string and not an error, so the caller has to check for it.
  EXPECT_EQ(ServicesCatalogue::IdOf(catalogue.leaderboards, "Other"), "");
  // Fatal on failure, because the next line dereferences the result.
  ASSERT_NE(catalogue.FindLeaderboard("board-1"), nullptr);
  EXPECT_EQ(catalogue.FindLeaderboard("board-1")->title, "t");
}

}  // namespace
