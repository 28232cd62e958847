/*
 * Draws sprites, fills, quads and triangles along one of two paths fixed at construction:
 * SoftwareDrawing writing into the target surface, or SDL drawing from textures. Each path has its
 * own cache by file, filled on first use from the shared PictureStore: Picture for software,
 * Texture for SDL, with SourceRect measuring whichever is in use. Software draws may still be
 * pending, so Sdl() and Flush() land them before SDL draws over them or the pixels are read.
 * EndFrame closes each drawn frame.
 */
#include "platform/render/Renderer.h"

#include <cmath>

#include <SDL_image.h>

#include <algorithm>

#include "platform/render/PictureStore.h"
#include "platform/render/PixelImage.h"
#include "platform/render/SoftwareDrawing.h"
#include "platform/render/TextRenderer.h"

namespace platform {

namespace {
Renderer* g_current = nullptr;
}

// A target that Supports rejects leaves _software null, which is what the draw methods test to
// choose SDL. Members are built in the header's order, so _software and the caches exist before
// TextRenderer receives this renderer.
Renderer::Renderer(SDL_Renderer* sdl, SDL_Surface* softwareTarget)
    : _sdl(sdl),
      _software(SoftwareTarget::Supports(softwareTarget) ? std::make_unique<SoftwareDrawing>(sdl, softwareTarget)
                                                         : nullptr),
      _text(std::make_unique<TextRenderer>(*this)) {
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) SDL_Log("SDL_image cannot read PNG: %s", IMG_GetError());
  // Drawing in software, pictures decoded ahead are premultiplied ahead too, off the frame loop.
  PictureStore::Shared().PremultiplyAhead(_software != nullptr);
}

Renderer::~Renderer() {
  // Current() must not hand out a destroyed renderer; if another has been made current since, it
  // stays.
  if (g_current == this) g_current = nullptr;
  // The text renderer was built on this object, so it goes while the textures and the rest of the
  // renderer are still whole.
  _text.reset();
  for (auto& [path, texture] : _textures)
    if (texture) SDL_DestroyTexture(texture);
}

SDL_Renderer* Renderer::Sdl() {
  if (_software) _software->Flush();
  return _sdl;
}

// There are two backlogs to empty: the software drawing's own draws, then the commands SDL has
// batched.
void Renderer::Flush() {
  if (_software) _software->Flush();
  SDL_RenderFlush(_sdl);
}

Renderer* Renderer::Current() { return g_current; }
void Renderer::SetCurrent(Renderer* renderer) { g_current = renderer; }

SDL_Texture* Renderer::Texture(const Sprite& sprite) {
  auto [it, inserted] = _textures.try_emplace(sprite.path, nullptr);
  if (!inserted) return it->second;
  // Counts attempts, so a file that fails to load adds one as well.
  ++_textureLoads;
  // A null entry keeps a broken file from being retried (and logged) every frame.
  const PictureStore::Surface surface = PictureStore::Shared().Take(sprite.path);
  if (!surface) return nullptr;
  // SDL copies the pixels into the texture, so the surface can be freed when it goes out of scope.
  it->second = SDL_CreateTextureFromSurface(_sdl, surface.get());
  if (!it->second) {
    SDL_Log("cannot load sprite %s: %s", sprite.path.c_str(), SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(it->second, SDL_ScaleModeLinear);
  // Take gives straight alpha, which this blend mode expects; premultiplied pixels would be
  // darkened twice at soft edges.
  SDL_SetTextureBlendMode(it->second, SDL_BLENDMODE_BLEND);
  return it->second;
}

// A failed load is cached as null too, so the file is asked of the store only once.
std::shared_ptr<const PixelImage> Renderer::Picture(const Sprite& sprite) {
  auto [it, inserted] = _pictures.try_emplace(sprite.path);
  if (!inserted) return it->second;
  ++_textureLoads;
  it->second = PictureStore::Shared().TakePremultiplied(sprite.path);
  return it->second;
}

// A named cell is returned without loading anything. Otherwise the picture is loaded to learn its
// size, and a failed load gives an empty 0 x 0 rectangle.
SDL_Rect Renderer::SourceRect(const Sprite& sprite) {
  if (sprite.rectW > 0 && sprite.rectH > 0) return {sprite.rectX, sprite.rectY, sprite.rectW, sprite.rectH};
  int w = 0, h = 0;
  if (_software) {
    if (const auto picture = Picture(sprite)) w = picture->width, h = picture->height;
  } else if (SDL_Texture* texture = Texture(sprite)) {
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  }
  return {0, 0, w, h};
}

// The modulation stays on the texture, which all cells of a sheet share, so a draw must set or
// reset it before using the texture.
bool Renderer::Tint(SDL_Texture* texture, Color tint) {
  if (!texture || tint.a <= 0.0f) return false;
  SDL_SetTextureColorMod(texture, ColorByte(tint.r), ColorByte(tint.g), ColorByte(tint.b));
  SDL_SetTextureAlphaMod(texture, ColorByte(tint.a));
  return true;
}

void Renderer::DrawSprite(const Sprite& sprite, const SDL_FRect& dest, Color tint, float angleDegrees,
                          const SDL_FPoint* centre, bool flipX, bool flipY) {
  if (_software) {
    // SDL works out the middle itself when given a null centre; the software path needs it spelled
    // out, relative to dest.
    const SDL_FPoint middle{dest.w * 0.5f, dest.h * 0.5f};
    _software->DrawCell(Picture(sprite), SourceRect(sprite), {dest, angleDegrees, centre ? *centre : middle, flipX, flipY},
                        tint);
    return;
  }
  SDL_Texture* texture = Texture(sprite);
  if (!Tint(texture, tint)) return;
  const SDL_Rect src = SourceRect(sprite);
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(_sdl, texture, &src, &dest, angleDegrees, centre, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::DrawSpriteSliced(const Sprite& sprite, const SDL_FRect& dest, Color tint, float borderScale) {
  const float left = sprite.border[0], bottom = sprite.border[1], right = sprite.border[2], top = sprite.border[3];
  if (left <= 0 && bottom <= 0 && right <= 0 && top <= 0) {
    DrawSprite(sprite, dest, tint);
    return;
  }
  // Output sizes of the borders, shrunk together when the box is smaller than both borders.
  float dl = left * borderScale, dr = right * borderScale, dt = top * borderScale, db = bottom * borderScale;
  // Borders of 30 and 10 in a box 20 wide give k = 0.5, so they become 15 and 5 and the centre
  // vanishes. The second test avoids dividing by zero when there are no side borders and the width
  // is negative.
  if (dl + dr > dest.w && dl + dr > 0) {
    const float k = dest.w / (dl + dr);
    dl *= k;
    dr *= k;
  }
  // Height is shrunk independently of width, so a box tight in one direction squashes its corners
  // in that direction only.
  if (dt + db > dest.h && dt + db > 0) {
    const float k = dest.h / (dt + db);
    dt *= k;
    db *= k;
  }
  const SDL_Rect src = SourceRect(sprite);
  // The source cuts ignore borderScale and the shrinking above, which change only the output. A
  // cell at x = 100, 64 wide, with borders 10 and 12 is cut at 100, 110, 152 and 164.
  const int sx[4] = {src.x, src.x + static_cast<int>(left), src.x + src.w - static_cast<int>(right), src.x + src.w};
  const int sy[4] = {src.y, src.y + static_cast<int>(top), src.y + src.h - static_cast<int>(bottom), src.y + src.h};
  // Whole-pixel edges shared by neighbouring pieces: rounded separately, they would leave
  // one-pixel seams between the pieces.
  const float dx[4] = {std::round(dest.x), std::round(dest.x + dl), std::round(dest.x + dest.w - dr),
                       std::round(dest.x + dest.w)};
  const float dy[4] = {std::round(dest.y), std::round(dest.y + dt), std::round(dest.y + dest.h - db),
                       std::round(dest.y + dest.h)};
  if (_software) {
    // The order here is left, top, right, bottom, unlike sprite.border, which has bottom second
    // and top last.
    const int cuts[4] = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
    _software->DrawSliced(Picture(sprite), src, cuts, dx, dy, tint);
    return;
  }
  SDL_Texture* texture = Texture(sprite);
  if (!Tint(texture, tint)) return;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const SDL_Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      const SDL_FRect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      // Pieces are empty where a border is zero or the shrunk borders leave no centre, and
      // negative where the borders overlap in the cell; both are skipped.
      if (s.w > 0 && s.h > 0 && d.w > 0 && d.h > 0) SDL_RenderCopyF(_sdl, texture, &s, &d);
    }
}

void Renderer::DrawSpriteFilled(const Sprite& sprite, const SDL_FRect& dest, Color tint, float fillAmount) {
  const float fill = Clamp01(fillAmount);
  if (fill <= 0.0f) return;
  if (fill >= 1.0f) {
    DrawSprite(sprite, dest, tint);
    return;
  }
  if (_software) {
    // The whole sprite, cut at the fill line: the same picture where the quad would put it, and
    // the same cached copy every frame while the fill moves.
    SDL_Rect clip{0, 0, 0, 0};
    const bool clipped = SDL_RenderIsClipEnabled(_sdl);
    if (clipped) SDL_RenderGetClipRect(_sdl, &clip);
    const int left = static_cast<int>(std::floor(dest.x)), top = static_cast<int>(std::floor(dest.y));
    // The right edge is rounded to a whole pixel, while top and bottom reach outwards to keep
    // partly covered rows. For dest.x = 10.4, width 100 and fill 0.25, left is 10 and the edge at
    // 35.4 rounds to 35, so the cut is 25 wide.
    SDL_Rect cut{left, top, static_cast<int>(std::lround(dest.x + dest.w * fill)) - left,
                 static_cast<int>(std::ceil(dest.y + dest.h)) - top};
    // Intersecting with the caller's clip keeps the fill from drawing outside it. Returning here
    // is harmless to that clip, as it has not been replaced yet.
    if (cut.w <= 0 || (clipped && !SDL_IntersectRect(&cut, &clip, &cut))) return;
    SDL_RenderSetClipRect(_sdl, &cut);
    DrawSprite(sprite, dest, tint);
    // Later draws must see the clip as it was; null turns clipping off again.
    SDL_RenderSetClipRect(_sdl, clipped ? &clip : nullptr);
    return;
  }
  SDL_Texture* texture = Texture(sprite);
  if (!texture || tint.a <= 0.0f) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // The sizes are divisors below.
  if (tw <= 0 || th <= 0) return;
  const SDL_Rect src = SourceRect(sprite);
  // A textured quad with exact texture coordinates: a source rectangle would round the crop to
  // whole picture pixels and make a slow fill jitter.
  const float u0 = static_cast<float>(src.x) / tw, v0 = static_cast<float>(src.y) / th;
  // For a cell at x = 64, 32 wide, in a picture 128 wide, a fill of 0.25 runs from u0 = 0.5 to u1
  // = 0.5625, which is 8 picture pixels.
  const float u1 = u0 + fill * src.w / tw, v1 = static_cast<float>(src.y + src.h) / th;
  const float x1 = dest.x + dest.w * fill, y1 = dest.y + dest.h;
  // The vertices carry the tint, so whatever Tint last left on the texture is cleared.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const SDL_Color c = ToSdlColor(tint);
  const SDL_Vertex quad[4] = {{{dest.x, dest.y}, c, {u0, v0}},
                              {{x1, dest.y}, c, {u1, v0}},
                              {{x1, y1}, c, {u1, v1}},
                              {{dest.x, y1}, c, {u0, v1}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(_sdl, texture, quad, 4, indices, 6);
}

void Renderer::FillRect(const SDL_FRect& dest, Color color) {
  if (_software) {
    _software->Fill(dest, color);
    return;
  }
  const SDL_Color c = ToSdlColor(color);
  // At full alpha blending would give the same colour, so the fill simply overwrites.
  SDL_SetRenderDrawBlendMode(_sdl, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(_sdl, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(_sdl, &dest);
}

}  // namespace platform

namespace platform {

void Renderer::DrawSpriteQuads(const Sprite* sprite, const std::vector<SpriteQuad>& quads) {
  if (quads.empty()) return;
  if (_software) {
    const auto picture = sprite ? Picture(*sprite) : nullptr;
    // A null sprite asks for plain boxes, but a sprite whose file failed draws nothing rather than
    // turning into boxes.
    if (sprite && !picture) return;
    const SDL_Rect cell = sprite ? SourceRect(*sprite) : SDL_Rect{};
    for (const SpriteQuad& q : quads) {
      const Color tint{q.color.r / 255.0f, q.color.g / 255.0f, q.color.b / 255.0f, q.color.a / 255.0f};
      if (!picture) {
        _software->Fill(q.box, tint);
        continue;
      }
      Placement placement;
      placement.box = q.box;
      _software->DrawCell(picture, cell, placement, tint, true);
    }
    return;
  }
  SDL_Texture* texture = sprite ? Texture(*sprite) : nullptr;
  if (sprite && !texture) return;
  SDL_FPoint uv0{0, 0}, uv1{1, 1};
  if (texture) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const SDL_Rect cell = SourceRect(*sprite);
    if (tw <= 0 || th <= 0) return;
    uv0 = {static_cast<float>(cell.x) / tw, static_cast<float>(cell.y) / th};
    uv1 = {static_cast<float>(cell.x + cell.w) / tw, static_cast<float>(cell.y + cell.h) / th};
    // Vertex colours carry the tint; a tint left on the shared texture by a sprite would add to it.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  } else {
    // FillRect may have left blending off, which would make translucent boxes opaque.
    SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_BLEND);
  }
  // Kept between calls to reuse their memory, one pair per thread, so they must be cleared before
  // each batch.
  static thread_local std::vector<SDL_Vertex> vertices;
  static thread_local std::vector<int> indices;
  vertices.clear();
  indices.clear();
  for (const SpriteQuad& q : quads) {
    // Indices count from this quad's first corner: the second quad has k = 4 and adds 4, 5, 6 and
    // 4, 6, 7, two triangles sharing a diagonal.
    const int k = static_cast<int>(vertices.size());
    const float x1 = q.box.x + q.box.w, y1 = q.box.y + q.box.h;
    vertices.push_back({{q.box.x, q.box.y}, q.color, {uv0.x, uv0.y}});
    vertices.push_back({{x1, q.box.y}, q.color, {uv1.x, uv0.y}});
    vertices.push_back({{x1, y1}, q.color, {uv1.x, uv1.y}});
    vertices.push_back({{q.box.x, y1}, q.color, {uv0.x, uv1.y}});
    indices.insert(indices.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
  }
  SDL_RenderGeometry(_sdl, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void Renderer::DrawTriangles(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
  // SoftwareDrawing may decline by returning false. SDL then draws through Sdl(), which lands the
  // earlier software draws first and so keeps the order.
  if (indices.empty() || (_software && _software->DrawTriangles(vertices, indices))) return;
  SDL_Renderer* sdl = Sdl();
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);  // untextured geometry blends by this
  SDL_RenderGeometry(sdl, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void Renderer::EndFrame() {
  // Comes first, so the frame's draws have landed before the text and software drawing are told
  // that it is over.
  Flush();
  _text->EndFrame();
  if (_software) _software->EndFrame();
}

}  // namespace platform
