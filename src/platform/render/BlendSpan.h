#pragma once
#include <SDL_stdinc.h>

#include "platform/render/PixelMath.h"

namespace platform {

// dst[i] = modulated src[i] over dst[i] for n premultiplied pixels: the inner loop of every
// picture drawn offscreen, four pixels at a time where SSE2 is there.
void BlendSpan(Uint32* dst, const Uint32* src, int n, const pixel::Modulation& tint);

// dst[i] = colour over dst[i] for n pixels (a plain store when the colour is opaque): fills and
// the frame's background, four pixels at a time where SSE2 is there.
void FillSpan(Uint32* dst, int n, Uint32 colour);

}  // namespace platform
