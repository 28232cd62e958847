/*
 * Draws the image as a tinted rectangle or as a filled, sliced or plain sprite, once the node's
 * rectangle has been placed on the output.
 */
#include "platform/ui/Image.h"

#include "platform/render/Renderer.h"
#include "platform/ui/UiPlacement.h"

namespace platform {

MOODCUT_COMPONENT(Image);

void Image::Describe(TypeBuilder<Image>& t) {
  DescribeGraphic(t);
  t.Field("sprite", &Image::sprite).Field("fillAmount", &Image::fillAmount).Field("sliced", &Image::sliced);
}

void Image::Draw(Renderer& renderer, const UiNode& node, float groupAlpha) const {
  const Color tint = TintWith(groupAlpha);
  const float fill = Clamp01(fillAmount);
  if (tint.a <= 0.0f || fill <= 0.0f) return;
  const auto placed = PlaceOnOutput(node, renderer);
  if (!placed) return;
  SDL_FRect dest = placed->dest;
  if (!sprite) {
    // Only the width shrinks, so the left edge stays put: 200 wide at a fill of 0.25 is drawn 50
    // wide.
    dest.w *= fill;
    renderer.FillRect(dest, tint);
  } else if (fill < 1.0f) {
    // A partial fill wins over sliced, which takes effect only at full amount.
    renderer.DrawSpriteFilled(*sprite, dest, tint, fill);
  } else if (sliced) {
    renderer.DrawSpriteSliced(*sprite, dest, tint, placed->scaleY);
  } else {
    renderer.DrawSprite(*sprite, dest, tint, placed->angleDegrees, &placed->centre, placed->flipX, placed->flipY);
  }
}

}  // namespace platform
