/*
 * Turns canvas-space rectangles into renderer draw calls, with ModalOverlay::CanvasRect doing the
 * mapping for fills, text and sprites alike. CloseButton calls Fill before Label, so the cross
 * lands over its backing.
 */
#include "platform/overlay/OverlayPainter.h"

#include "platform/overlay/ModalOverlay.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRenderer.h"

namespace platform {

void OverlayPainter::Fill(const SDL_FRect& canvas, Color color) {
  _renderer.FillRect(ModalOverlay::CanvasRect(_renderer, canvas), color);
}

void OverlayPainter::Label(const std::string& text, const SDL_FRect& canvas, float size, Color color, TextAlign align,
                           bool wrap) {
  TextStyle style;
  // The rectangle mapping does not reach the font size, so it is scaled here: 40 at a canvas scale
  // of 0.5 gives 20.
  style.size = size * _renderer.CanvasScale();
  style.color = color;
  style.align = align;
  style.wrap = wrap;
  _renderer.Text().Draw(style, text, ModalOverlay::CanvasRect(_renderer, canvas));
}

void OverlayPainter::Picture(const Sprite* sprite, const SDL_FRect& canvas, Color tint) {
  if (sprite) _renderer.DrawSprite(*sprite, ModalOverlay::CanvasRect(_renderer, canvas), tint);
}

void OverlayPainter::CloseButton(float size, Color cross) {
  Fill(CLOSE_BUTTON_RECT, Color{1, 1, 1, 0.18f});
  Label("\u00d7", CLOSE_BUTTON_RECT, size, cross);
}

}  // namespace platform
