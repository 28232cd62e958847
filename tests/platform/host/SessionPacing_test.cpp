// What a game started from the command line paces beside its frames: with frames of a fixed
// length (headless, or --dt in a window) the game services keep step with them, as the same
// input must give the same trace; a window's real-time frames let them run free.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/host/CommandLine.h"
#include "platform/host/GameSession.h"
#include "platform/host/Runtime.h"
#include "support/CaseNames.h"
#include "support/Process.h"

using namespace platform;

namespace {

struct PacingCase {
  const char* name;
  std::vector<std::string> args;
  GameServicesClient::Pacing services;
};

class SessionPacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(SessionPacing, TheGameServicesKeepStepWithFixedLengthFrames) {
  // The dummy drivers whatever the environment names: a window here is plain memory.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  test_support::TempDir dir;
  std::vector<std::string> args = GetParam().args;
  args.insert(args.end(), {"--data-dir", dir.path().string(), "--content", MOODCUT_SOURCE_CONTENT_DIR, "--seed",
                           "1", "--frames", "2"});
  int status = -1;
  std::unique_ptr<GameSession> session =
      GameSession::Start(ParseCommandLine(args), {"Moodcut", "Test", "0"}, /*threads=*/true, status);
  ASSERT_NE(session, nullptr) << "status " << status;
  ASSERT_NE(Runtime::CurrentOrNull(), nullptr);
  EXPECT_EQ(Runtime::CurrentOrNull()->gameServices().pacing(), GetParam().services);
  while (session->StepFrame()) {
  }
  EXPECT_EQ(session->Finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, SessionPacing,
    ::testing::Values(PacingCase{"Headless", {"--headless"}, GameServicesClient::Pacing::Lockstep},
                      PacingCase{"WindowWithAFixedStep", {"--dt", "0.02"}, GameServicesClient::Pacing::Lockstep},
                      PacingCase{"Window", {}, GameServicesClient::Pacing::FreeRunning}),
    test_support::CaseName());

}  // namespace
