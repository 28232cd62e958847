#pragma once
#include <string>

#include "platform/render/TextStyle.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A text in its rectangle, with inline icons ("<sprite=N>"). fontSize is in canvas pixels.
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

  void SetText(std::string value) { text = std::move(value); }

  void Draw(Renderer& renderer, const UiNode& node, float groupAlpha) const override;
};

}  // namespace platform
