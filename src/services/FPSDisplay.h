#pragma once
#include <string>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

// A readout of the smoothed frame time and frame rate in the top left corner, for developers:
// hidden at start, F3 on a desktop shows and hides it.
class FPSDisplay : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<FPSDisplay>& t);

  static constexpr float SMOOTHING = 0.1f;  // weight of the newest frame in the moving average

  // Font size and rectangle height for a screen this many pixels high: 2 % of it, truncated.
  static int SizeFor(int screenHeight) { return screenHeight * 2 / 100; }
  // "16.7 ms (60 fps)", with the current language's decimal separator.
  static std::string Readout(float smoothedSeconds);

  void Update() override;
  void OnGUI() override;

  bool shown() const { return _shown; }
  const std::string& text() const { return _text; }

 private:
  platform::Color _color{1, 1, 1, 1};
  float _deltaTime = 0.0f;
  float _msec = 0.0f;
  float _fps = 0.0f;
  int _w = 0;
  int _h = 0;
  std::string _text;
  bool _shown = false;
};
