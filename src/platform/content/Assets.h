#pragma once
#include <string>

#include "platform/core/Math.h"

namespace platform {

// Handles to files of the content directory. The asset library hands out one handle per file,
// checked to exist and to be readable when content first names it; the pieces that use the
// data (renderer, mixer, text) load it lazily from `path` and cache it.

struct Sprite {
  std::string name;   // content-relative path, e.g. "sprites/gem.png"
  std::string path;   // full path on disk
  int width = 0;      // pixels
  int height = 0;
  float pixelsPerUnit = 100.0f;  // world size = pixels / pixelsPerUnit
  Vec2 pivot{0.5f, 0.5f};        // 0..1 from the bottom left
  // Nine-slice border in pixels (left, bottom, right, top); zero for a plain sprite.
  float border[4] = {0, 0, 0, 0};
  // A region of a sheet, in pixels from the top left; w == 0 means the whole picture.
  int rectX = 0, rectY = 0, rectW = 0, rectH = 0;
};

struct AudioClip {
  std::string name;
  std::string path;
  float length = 0.0f;  // seconds
};

struct Font {
  std::string name;
  std::string path;
};

}  // namespace platform
