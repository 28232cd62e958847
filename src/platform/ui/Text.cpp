#include "platform/ui/Text.h"

#include "platform/render/Renderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/UiPlacement.h"

namespace platform {

MOODCUT_COMPONENT(Text);

void Text::Describe(TypeBuilder<Text>& t) {
  DescribeGraphic(t);
  t.Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("wrap", &Text::wrap);
}

void Text::Draw(Renderer& renderer, const UiNode& node, float groupAlpha) const {
  const Color tint = TintWith(groupAlpha);
  if (text.empty() || tint.a <= 0.0f) return;
  const auto placed = PlaceOnOutput(node, renderer);
  if (!placed) return;
  const TextStyle style{font, fontSize * placed->scaleY, tint, alignment, wrap};
  renderer.Text().Draw(style, text, placed->dest);
}

}  // namespace platform
