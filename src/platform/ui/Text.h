#pragma once
#include <string>

#include "platform/render/TextStyle.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A text in its rectangle, with inline icons ("<sprite=N>"). fontSize is in canvas pixels.
// A leading icon (its own picture and tint) is kept beside the text: the icon, the gap and the
// text are aligned in the rectangle as one piece, however long the text is in any language.
class Text : public Graphic {
 public:
  static void Describe(TypeBuilder<Text>& t);

  // Labels let taps through to what lies below unless content asks otherwise.
  Text() { raycastTarget = false; }

  std::string text;
  const Font* font = nullptr;  // null: the text renderer's default font
  float fontSize = 48.0f;
  TextAlign alignment = TextAlign::MiddleCenter;
  bool wrap = true;
  const Sprite* icon = nullptr;  // drawn left of the text, centred on the text block's height
  Color iconColor{1, 1, 1, 1};
  float iconSize = 0.0f;  // canvas pixels, square
  float iconGap = 0.0f;   // canvas pixels between the icon and the text

  void SetText(std::string value) { text = std::move(value); }

  void Draw(Renderer& renderer, const UiNode& node, float groupAlpha) const override;
};

}  // namespace platform
