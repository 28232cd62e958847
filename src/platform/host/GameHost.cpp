#include "platform/host/GameHost.h"

#include "platform/host/GameSession.h"

namespace platform {

// The desktop's loop: frames one after another until the game is over.
int RunGame(const Options& options, const AppInfo& app) {
  int status = 0;
  std::unique_ptr<GameSession> session = GameSession::Start(options, app, true, status);
  if (!session) return status;
  while (session->StepFrame()) {
  }
  return session->Finish();
}

}  // namespace platform
