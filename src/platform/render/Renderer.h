#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/Assets.h"
#include "platform/core/Math.h"

namespace platform {

class TextRenderer;
class SoftwareDrawing;
struct PixelImage;

// One axis-aligned copy of a sprite among many (a particle): a box of output pixels and a tint.
struct SpriteQuad {
  SDL_FRect box;
  SDL_Color color;
};

// One SDL renderer drawing one frame into a viewport: the game's 1080:1920 area of the output,
// letterboxed by the host. Everything here takes OUTPUT pixels; the camera maps world units and
// CanvasScale() maps reference-canvas pixels onto them. Textures of sprites load on first use.
// Destroy this before the SDL_Renderer it wraps.
//
// Given the surface a software SDL renderer draws into, sprites, fills and texts are drawn
// straight into it by SoftwareDrawing (much faster than SDL's generic scaling, tinting and
// turning blitters); otherwise, and for what SoftwareDrawing does not draw, SDL draws.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* sdl, SDL_Surface* softwareTarget = nullptr);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer drawing this frame; null when nothing is drawn (headless without rendering).
  static Renderer* Current();
  static void SetCurrent(Renderer* renderer);

  // The SDL renderer, for SDL's own drawing and state: the software drawing's draws so far land
  // first, so whatever SDL draws next comes after them, as it was asked for.
  SDL_Renderer* Sdl();
  // Every draw asked for so far lands in the output (before its pixels are read).
  void Flush();
  TextRenderer& Text() { return *_text; }
  // The direct drawing into the software target; null when SDL draws everything.
  SoftwareDrawing* Software() { return _software.get(); }

  void SetViewport(SDL_Rect viewport) { _viewport = viewport; }
  SDL_Rect Viewport() const { return _viewport; }
  // Output pixels per reference-canvas pixel.
  float CanvasScale() const { return static_cast<float>(_viewport.h) / 1920.0f; }

  // The sprite's picture, loaded once per file; null when the file cannot be read.
  SDL_Texture* Texture(const Sprite& sprite);
  // The same picture in memory, for the software target.
  std::shared_ptr<const PixelImage> Picture(const Sprite& sprite);
  // The sprite's cell of its picture (the whole picture when the sprite names no cell).
  SDL_Rect SourceRect(const Sprite& sprite);

  // Draws the sprite's cell into dest, tinted. The angle is SDL's: degrees clockwise on screen,
  // about `centre` (relative to dest; its middle when null).
  void DrawSprite(const Sprite& sprite, const SDL_FRect& dest, Color tint, float angleDegrees = 0.0f,
                  const SDL_FPoint* centre = nullptr, bool flipX = false, bool flipY = false);
  // Nine-slice by the sprite's border (left, bottom, right, top; picture pixels) scaled by
  // borderScale; the corners keep their size, edges and centre stretch.
  void DrawSpriteSliced(const Sprite& sprite, const SDL_FRect& dest, Color tint, float borderScale);
  // The left `fillAmount` (0..1) of the sprite, cropped rather than squashed.
  void DrawSpriteFilled(const Sprite& sprite, const SDL_FRect& dest, Color tint, float fillAmount);
  void FillRect(const SDL_FRect& dest, Color color);
  // Many upright copies of a sprite, each tinted by its colour; plain boxes when sprite is null.
  void DrawSpriteQuads(const Sprite* sprite, const std::vector<SpriteQuad>& quads);
  // Untextured triangles of corners i, i + 1, i + 2 of `indices`, blended by their corners' colours.
  void DrawTriangles(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
  // Called once per drawn frame: lands its draws (Flush).
  void EndFrame();

  // How many pictures were loaded; each file loads once.
  int TextureLoads() const { return _textureLoads; }

 private:
  // Applies the tint to the texture; false when nothing would show.
  static bool Tint(SDL_Texture* texture, Color tint);

  SDL_Renderer* _sdl;
  SDL_Rect _viewport{0, 0, 1080, 1920};
  // By file, so that the cells of one sheet share one picture; null where the file failed to load.
  std::map<std::string, SDL_Texture*, std::less<>> _textures;
  std::map<std::string, std::shared_ptr<const PixelImage>, std::less<>> _pictures;
  std::unique_ptr<SoftwareDrawing> _software;
  std::unique_ptr<TextRenderer> _text;
  int _textureLoads = 0;
};

// 0..1 colour channel to an 8-bit one.
inline Uint8 ColorByte(float channel) { return static_cast<Uint8>(Clamp01(channel) * 255.0f + 0.5f); }
inline SDL_Color ToSdlColor(Color c) { return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)}; }

}  // namespace platform
