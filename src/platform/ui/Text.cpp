#include "platform/ui/Text.h"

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
}  // namespace

void Text::Describe(TypeBuilder<Text>& t) {
  DescribeGraphic(t);
  t.Field("text", &Text::text, &CheckIcons)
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
