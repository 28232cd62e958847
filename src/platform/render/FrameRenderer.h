#pragma once
#include <functional>

namespace platform {

class Renderer;
class World;

// Draws one whole frame: black bars outside the viewport, the main camera's background colour
// inside it, the world's sprite renderers and particle systems (by sorting order, then creation
// order), every overlay in the order added (the UI's canvases), and the GUI labels of this frame
// last. Everything is clipped to the viewport. The host runs the OnGUI pass before this.
class FrameRenderer {
 public:
  static void DrawFrame(World& world, Renderer& renderer);
  // Adds a pass drawn after the world on every frame, for as long as the program runs. Safe to
  // call from a static initialiser.
  static void AddOverlay(std::function<void(World&, Renderer&)> overlay);
};

inline void DrawFrame(World& world, Renderer& renderer) { FrameRenderer::DrawFrame(world, renderer); }
inline void AddOverlay(std::function<void(World&, Renderer&)> overlay) { FrameRenderer::AddOverlay(std::move(overlay)); }

}  // namespace platform
