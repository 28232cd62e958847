#pragma once

namespace platform {

class Renderer;
class World;

// Draws every canvas over the game, after the world: canvases by sort order (ties by creation),
// each one's active subtree depth first in sibling order, so later siblings lie on top. Canvas
// group alphas multiply into the colours; masks clip their subtrees.
void DrawCanvases(World& world, Renderer& renderer);

}  // namespace platform
