/*
 * Stamps the label list with the frame number; recording and reading both drop the list first when
 * the stamp is old.
 */
#include "platform/render/Gui.h"

#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRenderer.h"

namespace platform {

void Gui::ForgetEarlierFrames() {
  // Only the first call in a frame gets past this, so later labels add to the list.
  if (_frame == Time::frameCount) return;
  _labels.clear();
  _frame = Time::frameCount;
}

void Gui::Label(SDL_FRect rectInCanvasPixels, const std::string& text, const TextStyle& style) {
  ForgetEarlierFrames();
  _labels.push_back({rectInCanvasPixels, text, style});
}

void Gui::Clear() { _labels.clear(); }

const std::vector<Gui::LabelRecord>& Gui::Labels() {
  ForgetEarlierFrames();
  return _labels;
}

void Gui::DrawLabels(Renderer& renderer) {
  const SDL_Rect viewport = renderer.Viewport();
  const float k = renderer.CanvasScale();
  for (const LabelRecord& label : Labels()) {
    // Scaled on a copy, so drawing the same labels again does not scale them twice.
    TextStyle style = label.style;
    style.size *= k;
    const SDL_FRect box{viewport.x + label.rect.x * k, viewport.y + label.rect.y * k, label.rect.w * k, label.rect.h * k};
    renderer.Text().Draw(style, label.text, box);
  }
}

}  // namespace platform
