#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/TextStyle.h"

namespace platform {

class Renderer;

// The immediate-mode GUI: labels recorded during a frame's OnGUI pass and drawn last in that
// frame, above the world and the canvases. Rectangles AND the style's size are in reference-canvas
// pixels (1080 x 1920, top left, y down); both scale with the viewport. A label belongs to the frame
// it was recorded in, so nothing piles up when frames are not drawn.
class Gui {
 public:
  static void Label(SDL_FRect rectInCanvasPixels, const std::string& text, const TextStyle& style);
  static void Clear();

  struct LabelRecord {
    SDL_FRect rect;
    std::string text;
    TextStyle style;
  };
  // The labels of the current frame.
  static const std::vector<LabelRecord>& Labels();
  static void DrawLabels(Renderer& renderer);

 private:
  static void ForgetEarlierFrames();
  static inline std::vector<LabelRecord> _labels;
  static inline int64_t _frame = -1;
};

}  // namespace platform
