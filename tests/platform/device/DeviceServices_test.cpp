/*
 * Checks the device-facing services, from vibration, display and quitting to the back key and
 * machine description, through the values they return and the trace lines they write. The Headless
 * fixture turns headless mode on and records the trace for the length of a test. Much of the state
 * lies in statics shared by the whole process, so a test that changes it must leave it reset for
 * the next one.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "platform/core/World.h"
#include "platform/device/Application.h"
#include "platform/host/Runtime.h"
#include "platform/device/BackKey.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Display.h"
#include "platform/device/OsRelease.h"
#include "platform/device/RecordedTrace.h"
#include "platform/device/Vibration.h"
#include "support/CaseNames.h"

using namespace platform;

namespace {

class Headless : public ::testing::Test {
 protected:
  void SetUp() override { Device::SetHeadless(true); }
  void TearDown() override {
    // Headless mode and the requested resolution outlive the fixture, so both are put back here.
    Device::SetHeadless(false);
    Display::Reset();
  }
  RecordedTrace trace;
};

TEST_F(Headless, VibrationIsTracedWithItsLength) {
  Vibration::Vibrate(25);
  Vibration::Vibrate(50);
  // One entry per call, each an array of that call's arguments, in the order of the calls.
  EXPECT_EQ(trace.Args("platform", "vibrate"),
            (std::vector<nlohmann::json>{nlohmann::json::array({25}), nlohmann::json::array({50})}));
}

TEST_F(Headless, TheScreenIsAPortraitPhoneAndTheResolutionRequestIsKept) {
  EXPECT_EQ(Display::ScreenWidth(), 1080);
  EXPECT_EQ(Display::ScreenHeight(), 1920);
  EXPECT_EQ(Display::targetFrameRate, 60);
  EXPECT_FALSE(Display::RequestedResolution());

  Display::SetResolution(810, 1440);
  // The third field comes out true although SetResolution was given only a width and a height.
  EXPECT_EQ(Display::RequestedResolution(), (Resolution{810, 1440, true}));
}

TEST_F(Headless, QuitEndsTheCurrentWorld) {
  Application::Quit();  // no world: nothing to end
  World world;
  Application::Quit();
  EXPECT_TRUE(world.QuitRequested());
  // Two calls but one trace line: the Quit made without a world writes none.
  EXPECT_EQ(trace.Args("platform", "quit").size(), 1u);
}

TEST(Application, NamesItselfAsTheProgramSaidWhileItsRuntimeRuns) {
  {
    platform::RuntimeOptions options;
    options.app = {"Blade", "Maker", "1.2.3"};
    // Lives in its own block so that it is destroyed before the last check, which expects the
    // product name to be empty again.
    platform::Runtime runtime(options);
    EXPECT_EQ(Application::productName, "Blade");
    EXPECT_EQ(Application::companyName, "Maker");
    EXPECT_EQ(Application::Version(), "1.2.3");
  }
  EXPECT_EQ(Application::productName, "");
}

TEST(BackKey, IsPressedForTheRestOfTheFrameOnly) {
  EXPECT_FALSE(BackKey::Pressed());
  BackKey::Press();
  EXPECT_TRUE(BackKey::Pressed());
  // Asked twice because reading must not use up the press; only EndFrame clears it.
  EXPECT_TRUE(BackKey::Pressed());
  BackKey::EndFrame();
  EXPECT_FALSE(BackKey::Pressed());
}

TEST(DeviceInfo, DescribesThisMachine) {
  EXPECT_FALSE(DeviceInfo::Model().empty());
  EXPECT_FALSE(DeviceInfo::OperatingSystem().empty());
  // The Describe functions take the system's values as arguments, so these results do not depend
  // on the machine running the test.
  EXPECT_EQ(DeviceInfo::DescribeModel("Linux", "x86_64"), "Linux x86_64 desktop");
  // The kernel release is cut at its first dash, so "6.1.0-18-amd64" becomes "6.1.0". The
  // distribution goes in brackets, which disappear when it is empty.
  EXPECT_EQ(DeviceInfo::DescribeOperatingSystem("Linux", "6.1.0-18-amd64", "Debian GNU/Linux 12 (bookworm)"),
            "Linux 6.1.0 (Debian GNU/Linux 12 (bookworm))");
  EXPECT_EQ(DeviceInfo::DescribeOperatingSystem("Linux", "6.1.0", ""), "Linux 6.1.0");
}

struct OsReleaseCase {
  const char* what;
  const char* text;
  const char* name;
  // Found by GoogleTest through argument-dependent lookup, so a failing case prints its
  // description and not the bytes of the struct.
  friend void PrintTo(const OsReleaseCase& c, std::ostream* os) { *os << c.what; }
};

class OsRelease : public ::testing::TestWithParam<OsReleaseCase> {};

TEST_P(OsRelease, ReadsTheDistributionName) { EXPECT_EQ(OsReleaseName(GetParam().text), GetParam().name); }

// The first case puts NAME ahead of PRETTY_NAME to show that the key decides and not the order of
// the lines. In the control character case only the bytes 0x01 and 0x1b go, so the printable
// "[31m" stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, OsRelease,
    ::testing::Values(OsReleaseCase{"the pretty name first",
                                    "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
                                    "Debian GNU/Linux 12 (bookworm)"},
                      OsReleaseCase{"else the plain name", "ID=alpine\nNAME=Alpine", "Alpine"},
                      OsReleaseCase{"quotes and escapes", "PRETTY_NAME='Quoted \\\"os\\\"'", "Quoted \"os\""},
                      OsReleaseCase{"control characters dropped", "PRETTY_NAME=\"Bad\x01\x1b[31m\"", "Bad[31m"},
                      OsReleaseCase{"only whole keys", "XPRETTY_NAME=no\nID=none", ""}, OsReleaseCase{"empty file", "", ""}), test_support::CaseName());

}  // namespace
