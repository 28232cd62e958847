#pragma once
#include <memory>

namespace platform::ads {

class RewardedAd;

// A video the SDK put on screen, as the screen that shows it sees it.
struct AdVideo {
  int number = 0;            // the ad object's number
  double startTime = 0;      // host clock, seconds
  double lengthSeconds = 0;  // the countdown; the reward is earned when it ends
};

// Where the SDK puts a shown video: the host's full-screen video (AdVideoScreen), nothing in
// tests. Called on the frame loop. The screen calls AdSdk::CloseVideo() when its close button
// is pressed.
class AdScreen {
 public:
  virtual ~AdScreen() = default;
  virtual void Open(const AdVideo& video) = 0;
  virtual void Close() = 0;
};

}  // namespace platform::ads
