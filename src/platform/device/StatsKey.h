#pragma once

namespace platform {

// The desktop's key for the frame-time readout (F3). The host reports the key going down and
// closes each frame; the readout asks during the frame.
class StatsKey {
 public:
  static void Press();
  static bool Pressed();  // the key went down during this frame
  static void EndFrame();
};

}  // namespace platform
