#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/IconTags.h"

namespace platform {

// What line layout needs to know of a font, so that it can be worked out (and tested) without one.
struct TextMetrics {
  std::function<float(std::string_view utf8)> measure;  // advance width of a piece of text
  float lineSkip = 0;    // distance between the tops of two lines
  float textHeight = 0;  // height of one line of glyphs; icons are drawn square at this size
};

// One piece of a laid-out line: text or an icon, at x from the left of the block.
struct LayoutItem {
  std::string text;
  int icon = -1;
  float x = 0;
  float width = 0;
};

struct LayoutLine {
  std::vector<LayoutItem> items;
  float y = 0;      // top, from the top of the block
  float width = 0;
};

// A block of lines. Lines are aligned within the block by the horizontal share (0 left,
// 0.5 centre, 1 right); the block's width is its widest line.
struct TextLayout {
  std::vector<LayoutLine> lines;
  float width = 0;
  float height = 0;
};

// Lays out runs into lines: '\n' always breaks; with wrapWidth > 0 words move to the next line
// when they would pass it (a single word wider than it keeps a line of its own). Spaces at a soft
// break are dropped. Icons for which `iconExists` is false take no room.
TextLayout LayOutText(const std::vector<TextRun>& runs, const TextMetrics& metrics, float wrapWidth,
                      float horizontalShare, const std::function<bool(int)>& iconExists);

}  // namespace platform
