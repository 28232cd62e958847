#pragma once

namespace platform {

// The back key: Escape on a desktop, the system back button on a phone. The host reports the
// key going down and closes each frame; the game asks during the frame.
class BackKey {
 public:
  static void Press();
  static bool Pressed();  // the key went down during this frame
  static void EndFrame();
};

}  // namespace platform
