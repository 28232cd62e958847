#pragma once
#include <SDL_rect.h>

#include "platform/render/PixelImage.h"

namespace platform {

// Scales the `from` part of `src` onto the `to` part of `dst`, replacing what was there, with
// bilinear filtering that never reads outside `from` (so nine-slice pieces do not bleed into
// each other). Pixel centres map onto pixel centres. `to` may overhang dst: only the part inside
// is made (a window onto a picture far larger than the screen).
void ScaleInto(const PixelImage& src, const SDL_Rect& from, PixelImage& dst, const SDL_Rect& to);

}  // namespace platform
