#pragma once
#include "platform/content/Assets.h"
#include "platform/core/Math.h"

namespace platform {

// Where a text block sits in its box: rows upper / middle / lower, columns left / centre / right.
enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// 0, 0.5 or 1: the share of the free width left of the text, and of the free height above it.
inline float HorizontalShare(TextAlign align) { return static_cast<float>(static_cast<int>(align) % 3) * 0.5f; }
inline float VerticalShare(TextAlign align) { return static_cast<float>(static_cast<int>(align) / 3) * 0.5f; }

struct TextStyle {
  const Font* font = nullptr;  // null: the text renderer's default font
  float size = 32.0f;          // pixels in output
  Color color{};
  TextAlign align = TextAlign::UpperLeft;
  bool wrap = false;           // break lines at the box width
};

}  // namespace platform
