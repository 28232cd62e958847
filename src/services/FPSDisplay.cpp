/*
 * Keeps a moving average of the unscaled frame time and, while switched on, draws it as
 * milliseconds and frames per second. Update averages even while the readout is hidden, so the
 * figure has already settled when it appears. OnGUI only reads that average and formats it through
 * Readout.
 */
#include "services/FPSDisplay.h"

#include <fmt/format.h>

#include "platform/core/Time.h"
#include "platform/device/Display.h"
#include "platform/device/StatsKey.h"
#include "platform/render/Gui.h"
#include "ui/CultureNumber.h"

MOODCUT_COMPONENT(FPSDisplay);

namespace {
constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;
}  // namespace

void FPSDisplay::Describe(platform::TypeBuilder<FPSDisplay>& t) { t.Field("_color", &FPSDisplay::_color); }

std::string FPSDisplay::Readout(float smoothedSeconds) {
  const float msec = smoothedSeconds * 1000.0f;
  // An average of zero, as before the first update, reads as 0 fps instead of dividing by zero.
  const float fps = smoothedSeconds > 0.0f ? 1.0f / smoothedSeconds : 0.0f;
  std::string ms = fmt::format("{:.1f}", msec);
  for (char& c : ms)
    if (c == '.') c = CultureDecimalSeparator();
  return fmt::format("{} ms ({:.0f} fps)", ms, fps);
}

void FPSDisplay::Update() {
  // Moves a tenth of the way to the newest frame: from 0.020 s, a frame of 0.010 s gives 0.019 s.
  _deltaTime += (platform::Time::unscaledDeltaTime - _deltaTime) * SMOOTHING;
  if (platform::StatsKey::Pressed()) _shown = !_shown;
}

void FPSDisplay::OnGUI() {
  if (!_shown) return;
  _w = platform::Display::ScreenWidth();
  _h = platform::Display::ScreenHeight();
  const int size = SizeFor(_h);
  _msec = _deltaTime * 1000.0f;
  _fps = _deltaTime > 0.0f ? 1.0f / _deltaTime : 0.0f;
  _text = Readout(_deltaTime);
  // The GUI draws in canvas pixels: the screen's share of its height, as on the phone.
  const float toCanvas = _h > 0 ? kCanvasHeight / static_cast<float>(_h) : 1.0f;
  // On a screen 2400 pixels high, size 48 times 0.8 gives 38.4 canvas pixels.
  const float height = static_cast<float>(size) * toCanvas;
  platform::TextStyle style;
  style.size = height;
  style.color = _color;
  style.align = platform::TextAlign::UpperLeft;
  platform::Gui::Label({0.0f, 0.0f, kCanvasWidth, height}, _text, style);
}
