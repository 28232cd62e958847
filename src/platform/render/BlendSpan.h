#pragma once
#include <SDL_stdinc.h>

#include "platform/render/PixelMath.h"

namespace platform {

// dst[i] = modulated src[i] over dst[i] for n premultiplied pixels: the inner loop of every
// picture drawn offscreen, four pixels at a time where SSE2 is there.
void BlendSpan(Uint32* dst, const Uint32* src, int n, const pixel::Modulation& tint);

}  // namespace platform
