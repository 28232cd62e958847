/*
 * Checks which links Url accepts and what becomes of them. An accepted link is traced and passed
 * to the opener, a refused one is traced and logged, and in headless mode an accepted one is only
 * traced. The UrlOpening fixture replaces the opener with one that collects links, so the tests
 * can compare what was traced with what would have been opened.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/device/RecordedTrace.h"
#include "platform/device/Url.h"
#include "support/CaseNames.h"

using namespace platform;

namespace {

// Links go to a recording opener, never to the desktop.
class UrlOpening : public ::testing::Test {
 protected:
  void SetUp() override {
    // The opener keeps a pointer to this fixture, so TearDown must remove it before opened is
    // destroyed.
    Url::SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    Url::SetOpener(nullptr);
    Device::SetHeadless(false);
  }

  // Besides collecting lines, it keeps the log output of refused links off stderr while the test
  // runs.
  RecordedTrace trace;
  std::vector<std::string> opened;
};

struct SchemeCase {
  const char* url;
  bool allowed;
  // The empty link gets a visible text, so its case can still be told apart in the output.
  friend void PrintTo(const SchemeCase& c, std::ostream* os) { *os << (*c.url ? c.url : "(empty)"); }
};

class UrlScheme : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(UrlScheme, OnlyWebAndMailLinksAreOpened) {
  EXPECT_EQ(Url::IsAllowed(GetParam().url), GetParam().allowed) << GetParam().url;
}

// The scheme is matched in either letter case, but it must be there and stand at the very start: a
// leading space or a bare host name is refused. A store link such as "market:" is refused like
// other schemes outside web and mail.
INSTANTIATE_TEST_SUITE_P(Cases, UrlScheme,
                         ::testing::Values(SchemeCase{"https://quorvel.example/privacy", true},
                                           SchemeCase{"http://quorvel.example", true},
                                           SchemeCase{"HTTPS://quorvel.example", true},
                                           SchemeCase{"mailto:hello@quorvel.example?subject=Hi%20there", true},
                                           SchemeCase{"file:///etc/passwd", false},
                                           SchemeCase{"javascript:alert(1)", false},
                                           SchemeCase{" https://quorvel.example", false},
                                           SchemeCase{"market://details?id=com.Quorvel.Moodcut", false},
                                           SchemeCase{"quorvel.example/privacy", false},
                                           SchemeCase{"", false}), test_support::CaseName());

TEST_F(UrlOpening, AnAcceptedLinkIsTracedThenOpened) {
  EXPECT_TRUE(Url::Open("https://quorvel.example/privacy"));

  // The arguments are an array even for a single link, so the expected value is a list holding one
  // array.
  EXPECT_EQ(trace.Args("platform", "url"),
            std::vector<nlohmann::json>{nlohmann::json::array({"https://quorvel.example/privacy"})});
  EXPECT_EQ(opened, std::vector<std::string>{"https://quorvel.example/privacy"});
}

TEST_F(UrlOpening, ARefusedLinkIsTracedAndLoggedButNeverOpened) {
  EXPECT_FALSE(Url::Open("file:///etc/passwd"));
  EXPECT_FALSE(Url::Open("javascript:alert(1)"));

  // Two calls, so two trace lines and two log lines: a refusal still leaves a record of what was
  // asked for.
  EXPECT_EQ(trace.Args("platform", "url").size(), 2u);
  EXPECT_EQ(trace.Logs().size(), 2u);
  EXPECT_TRUE(opened.empty());
}

TEST_F(UrlOpening, HeadlessOnlyTraces) {
  Device::SetHeadless(true);
  // True means that the link was accepted, not that something opened it.
  EXPECT_TRUE(Url::Open("mailto:hello@quorvel.example"));

  EXPECT_EQ(trace.Args("platform", "url").size(), 1u);
  EXPECT_TRUE(opened.empty());
}

}  // namespace
