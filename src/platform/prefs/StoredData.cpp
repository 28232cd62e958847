#include "platform/prefs/StoredData.h"

#include <atomic>

namespace platform {

namespace {
// Atomic: the services store may write from its writer thread.
std::atomic<StoredData::Listener> g_listener{nullptr};
}  // namespace

void StoredData::SetListener(Listener listener) { g_listener = listener; }

void StoredData::Written() {
  if (const Listener listener = g_listener.load()) listener();
}

}  // namespace platform
