// The browser's host: the page's animation frames drive the game's frames, one StepFrame each,
// so the page never waits for the game (no loop of our own, no blocking). The data folder is a
// mounted IndexedDB (web/pre.js); each write to it is synced there, so a reload keeps it.
#include <emscripten.h>

#include <memory>

#include "platform/host/GameHost.h"
#include "platform/host/GameSession.h"
#include "platform/prefs/StoredData.h"

namespace platform {

namespace {

std::unique_ptr<GameSession>& Session() {
  static std::unique_ptr<GameSession> session;
  return session;
}

// The page's part (web/pre.js): carry the data folder to IndexedDB; say the game is over.
void SyncStoredData() { EM_ASM({ Module.moodcutSyncData(); }); }
void Ended(int status) { EM_ASM({ Module.moodcutEnded($0); }, status); }

void Frame() {
  if (Session()->StepFrame()) return;
  emscripten_cancel_main_loop();
  const int status = Session()->Finish();
  Session().reset();  // saves what is pending, writes the trace out
  Ended(status);
}

}  // namespace

int RunGame(const Options& options, const AppInfo& app) {
  StoredData::SetListener(&SyncStoredData);
  int status = 0;
  Session() = GameSession::Start(options, app, false, status);
  if (!Session()) {
    Ended(status);
    return status;
  }
  // Returns at once: main ends, the runtime stays, and the browser calls Frame before each repaint.
  emscripten_set_main_loop(Frame, 0, 0);
  return 0;
}

}  // namespace platform
