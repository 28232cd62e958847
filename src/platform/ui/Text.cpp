#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/render/IconTags.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/UiPlacement.h"

namespace platform {

MOODCUT_COMPONENT(Text);

namespace {
// An icon the sheet does not have would silently draw as nothing. Content is read after
// settings.json has named the sheet, so the sheet is known here.
void CheckIcons(const std::string& text, LoadContext& context) {
  for (const TextRun& run : ParseIconTags(text)) {
    if (!run.IsIcon() || TextRenderer::IconIndexValid(run.icon)) continue;
    const std::string tag = "<sprite=" + std::to_string(run.icon) + ">";
    const int count = TextRenderer::IconCount();
    if (count == 0) context.Fail(tag + ": there is no icon sheet (settings.json names none)");
    context.Fail(tag + ": the icon sheet has icons 0 to " + std::to_string(count - 1));
  }
}

// The leftmost column of the same row: the text is placed by the piece it forms with its icon.
TextAlign LeftOfRow(TextAlign align) { return static_cast<TextAlign>(static_cast<int>(align) / 3 * 3); }
}  // namespace

void Text::Describe(TypeBuilder<Text>& t) {
  DescribeGraphic(t);
  t.Field("text", &Text::text, &CheckIcons)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("wrap", &Text::wrap)
      .Field("icon", &Text::icon)
      .Field("iconColor", &Text::iconColor)
      .Field("iconSize", &Text::iconSize)
      .Field("iconGap", &Text::iconGap);
}

void Text::Draw(Renderer& renderer, const UiNode& node, float groupAlpha) const {
  const Color tint = TintWith(groupAlpha);
  const bool withIcon = icon && iconSize > 0.0f;
  if (text.empty() || (tint.a <= 0.0f && !withIcon)) return;
  const auto placed = PlaceOnOutput(node, renderer);
  if (!placed) return;
  TextStyle style{font, fontSize * placed->scaleY, tint, alignment, wrap};
  SDL_FRect box = placed->dest;
  if (withIcon) {
    // The text is measured in the width the icon leaves it, then the icon, the gap and the text
    // are aligned together; the text is drawn from the left of what is left to it.
    const float size = iconSize * placed->scaleY, room = (iconSize + iconGap) * placed->scaleY;
    const float textWidth = std::max(1.0f, std::floor(box.w - room));
    const Vec2 block = renderer.Text().Measure(style, text, wrap ? textWidth : 0.0f);
    const float left = box.x + (box.w - room - block.x) * HorizontalShare(alignment);
    const float top = box.y + (box.h - block.y) * VerticalShare(alignment);
    const Color iconTint{iconColor.r, iconColor.g, iconColor.b, iconColor.a * groupAlpha};
    if (iconTint.a > 0.0f) renderer.DrawSprite(*icon, {left, top + (block.y - size) * 0.5f, size, size}, iconTint);
    box = {left + room, box.y, textWidth, box.h};
    style.align = LeftOfRow(alignment);
  }
  if (style.color.a > 0.0f) renderer.Text().Draw(style, text, box);
}

}  // namespace platform
