/*
 * Draws the local rewarded video and passes the player's close press to the SDK. Open() stores the
 * video and puts the screen on the overlay stack, Update() moves the clock, and Draw() derives
 * everything from the time since the start, so no animation state is kept. A close press only
 * queues a job with the SDK; the screen leaves the stack when the SDK later calls Close() from the
 * frame loop.
 */
#include "platform/ads/AdVideoScreen.h"

#include <cmath>
#include <string>

#include "platform/ads/AdSdk.h"
#include "platform/overlay/OverlayPainter.h"
#include "platform/overlay/OverlayStack.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRenderer.h"

namespace platform::ads {

namespace {
constexpr SDL_FRect kCountdownRect{50, 60, 130, 130};
constexpr SDL_FRect kFullCanvas{0, 0, 1080, 1920};
constexpr Color kBackground{0.07f, 0.06f, 0.12f, 1};
constexpr Color kDisc{1, 1, 1, 0.18f};
constexpr Color kWhite{1, 1, 1, 1};
}  // namespace

AdVideoScreen::AdVideoScreen(OverlayStack& overlays, AdSdk& sdk, std::vector<const Sprite*> trailer)
    : _overlays(overlays), _sdk(sdk), _trailer(std::move(trailer)) {}

void AdVideoScreen::Open(const AdVideo& video) {
  _video = video;
  // Until the first Update() the clock stands at the start, so a draw before it shows the full
  // countdown.
  _now = video.startTime;
  _overlays.Open(shared_from_this());
}

void AdVideoScreen::Close() { _overlays.Close(this); }

std::vector<ModalOverlay::Control> AdVideoScreen::Controls() const { return {Control{CLOSE_BUTTON, OverlayPainter::CLOSE_BUTTON_RECT}}; }

void AdVideoScreen::OnClick(const std::string& control) {
  if (control == CLOSE_BUTTON) _sdk.CloseVideo();
}

int AdVideoScreen::SecondsLeft() const {
  const double left = _video.lengthSeconds - (_now - _video.startTime);
  // Rounds up, so 4.2 left shows 5. The 1e-9 absorbs floating-point error: 5.0000000001 shows 5,
  // not 6.
  return left > 0 ? static_cast<int>(std::ceil(left - 1e-9)) : 0;
}

void AdVideoScreen::Draw(Renderer& renderer) {
  renderer.FillRect(CanvasRect(renderer, kFullCanvas), kBackground);
  const double t = _now - _video.startTime;
  // The trailer: each picture crosses the screen on its own lane, turning as it goes.
  const int count = static_cast<int>(_trailer.size());
  for (int i = 0; i < count; ++i) {
    if (!_trailer[i]) continue;
    // Pictures start evenly spread and take 4 seconds to cross: with 4 pictures, i = 1 at t = 1
    // gives phase 0.5.
    const double phase = std::fmod(t * 0.25 + static_cast<double>(i) / count, 1.0);
    const float size = 260.0f + 60.0f * static_cast<float>(i % 3);
    // Runs from -size to 1080 + size; a size of 260 goes from -260 to 1340.
    const float x = static_cast<float>(-size + phase * (1080.0 + 2 * size));
    const float y = 360.0f + static_cast<float>(i % 5) * 260.0f + 40.0f * static_cast<float>(std::sin(t * 2 + i));
    const float angle = static_cast<float>(std::fmod(t * 90.0 * (i % 2 ? 1 : -1), 360.0));
    renderer.DrawSprite(*_trailer[i], CanvasRect(renderer, SDL_FRect{x, y, size, size}), kWhite, angle);
  }
  const float scale = renderer.CanvasScale();
  TextStyle style;
  style.size = 64.0f * scale;
  style.color = kWhite;
  style.align = TextAlign::MiddleCenter;
  // The countdown goes once the reward is earned; the close button stays.
  if (const int left = SecondsLeft(); left > 0) {
    renderer.FillRect(CanvasRect(renderer, kCountdownRect), kDisc);
    renderer.Text().Draw(style, std::to_string(left), CanvasRect(renderer, kCountdownRect));
  }
  OverlayPainter(renderer).CloseButton(64, kWhite);
}

}  // namespace platform::ads
