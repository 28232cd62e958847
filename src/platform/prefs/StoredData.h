#pragma once

namespace platform {

// Where data written to the data folder must still be carried to lasting storage (the browser
// keeps its files in memory until they are synced to IndexedDB), the host listens here. The
// preference store calls Written() after each save and the services store after each write.
class StoredData {
 public:
  using Listener = void (*)();
  // Null: nobody listens (the desktop: the files are on disk already).
  static void SetListener(Listener listener);
  static void Written();
};

}  // namespace platform
