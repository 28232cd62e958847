/*
 * Checks the mailto link built from device details and the store links built from the
 * application's names. Small helpers cut a link at its subject and body markers, and the expected
 * body is put together from fixed text that is already percent-encoded, so the comparison is byte
 * for byte. The parameterised cases feed awkward device models through the same path and also
 * check that the link's structure survives.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameApp.h"
#include "platform/host/Runtime.h"
#include "services/RateThisApp.h"
#include "services/SendMail.h"
#include "support/CaseNames.h"

namespace {

// The escapes use lower-case hex digits, and the comparisons are exact, so an encoder that wrote
// %0A would fail.
constexpr const char* kBodyStart =
    "Please%20Enter%20your%20message%20here%0a%0a%0a%0a________%0a%0aPlease%20Do%20Not%20Modify%20This%0a%0aModel%3a%20";
constexpr const char* kBodyEnd = "%0a%0a________%0a%0a";

// The body for a device: its model and system, already encoded.
std::string ExpectedBody(const std::string& model, const std::string& os, const std::string& version) {
  // The three values are appended as given, so callers pass them already encoded: "Pixel%207", not
  // "Pixel 7".
  std::string body = kBodyStart;
  body.append(model).append("%0a%0aOS%3a%20").append(os).append("%0a%0aApp%3a%20").append(version).append(kBodyEnd);
  return body;
}

std::string Subject(const std::string& url) {
  // 9 is the length of "?subject=", so the cut starts right after the marker and runs up to
  // "&body=". Both markers must be present, as neither search result is checked.
  const size_t from = url.find("?subject=") + 9;
  return url.substr(from, url.find("&body=") - from);
}
std::string Body(const std::string& url) { return url.substr(url.find("&body=") + 6); }

TEST(SendMail, TheLinkCarriesTheAddressAsConfiguredAndTheEncodedSubjectAndBody) {
  const std::string url = SendMail::MailUrl("help@example.org", "Blade", "Pixel 7", "Android 14", "1.2.0");
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. The @ of the configured address stays unencoded.
  EXPECT_EQ(url.rfind("mailto:help@example.org?subject=", 0), 0u);
  EXPECT_EQ(Subject(url), "Blade%20FEEDBACK%2fSUGGESTION");
  EXPECT_EQ(Body(url), ExpectedBody("Pixel%207", "Android%2014", "1.2.0"));
}

// Whatever the device says of itself stays inside the body: no byte of it can end the body,
// start a header or name another recipient.
struct Hostile {
  // `model` goes in raw, and `encoded` is the exact text the body must hold for it.
  const char* what;
  std::string model;
  std::string encoded;
};

class SendMailHostile : public ::testing::TestWithParam<Hostile> {};

TEST_P(SendMailHostile, DeviceStringsAreEncodedByteForByte) {
  const Hostile& c = GetParam();
  const std::string url = SendMail::MailUrl("help@example.org", "Blade", c.model, "OS", "1");
  const std::string body = Body(url);
  EXPECT_EQ(body, ExpectedBody(c.encoded, "OS", "1"));
  // The link keeps exactly its two fields and its one recipient.
  EXPECT_EQ(url.find('&'), url.find("&body="));
  // The search resumes one character past the ampersand of "&body=", so a second raw ampersand
  // anywhere later is found.
  EXPECT_EQ(url.find('&', url.find("&body=") + 1), std::string::npos);
  EXPECT_EQ(url.find('?'), url.rfind('?'));
  // Allows printable ASCII without the space, less the three listed characters. The percent sign
  // passes because the escapes themselves need it.
  for (const char c : body) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(byte > 0x20 && byte < 0x7F && c != '#' && c != '=' && c != '+') << "raw byte " << int(byte);
  }
}

// Percent signs are encoded even where they already look like an escape: "%25" becomes "%2525".
// Non-ASCII text is encoded per UTF-8 byte, so é gives the two escapes %c3%a9.
INSTANTIATE_TEST_SUITE_P(
    Devices, SendMailHostile,
    ::testing::Values(Hostile{"ampersand", "a&cc=x@evil.example", "a%26cc%3dx%40evil.example"},
                      Hostile{"question_mark", "a?to=x", "a%3fto%3dx"},
                      Hostile{"percent", "100%25 sure %", "100%2525%20sure%20%25"},
                      Hostile{"cr_lf", "a\r\nBcc: x@evil.example", "a%0d%0aBcc%3a%20x%40evil.example"},
                      Hostile{"non_ascii", "Ré é", "R%c3%a9%20%c3%a9"},
                      Hostile{"plus_and_hash", "a+b#c", "a%2bb%23c"},
                      Hostile{"unchanged", "A-z.0_9~(x)*", "A-z.0_9~(x)*"}), test_support::CaseName());

// Some readers decode a raw + as a space, so the plus must come out as %2b and the real spaces as
// %20.
TEST(SendMail, APlusSignInTheProductNameIsEncodedNotTakenForASpace) {
  EXPECT_EQ(Subject(SendMail::MailUrl("a@b.c", "Blade+ é", "m", "o", "v")), "Blade%2b%20%c3%a9%20FEEDBACK%2fSUGGESTION");
}

// The runtime is built with the game's application info before the links are asked for. The
// package name keeps the capitals of both names.
TEST(RateThisApp, TheStoreLinksAreBuiltFromTheCompanyAndProductNamesAsTheyAre) {
  platform::RuntimeOptions options;
  options.app = GameAppInfo();
  platform::Runtime runtime(options);
  EXPECT_EQ(RateThisApp::StoreAppUrl(), "market://details?id=com.Quorvel.Moodcut");
  EXPECT_EQ(RateThisApp::StoreWebUrl(), "https://play.google.com/store/apps/details?id=com.Quorvel.Moodcut");
}

}  // namespace
