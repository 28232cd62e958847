/*
 * Draws blocks of text with icons, keeping layouts and rasterised glyphs between frames. Draw
 * chooses a raster size, opens the font at it, finds or makes the cached entry, then draws the
 * glyph block scaled and the icons as sprites over it. Measure runs the same layout without the
 * cache. EndFrame advances the count by which unused entries age, so it belongs after a frame's
 * draws. The icon sheet and default font are shared between instances.
 */
#include "platform/render/TextRenderer.h"

#include <cmath>
#include <fstream>

#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "platform/render/SoftwareDrawing.h"

namespace platform {

namespace {
std::vector<const Sprite*> g_icons;
int g_iconGeneration = 0;  // bumped by SetIconSheet: cached layouts depend on which icons exist
const Font* g_defaultFont = nullptr;

// Rounds to the nearest whole size, at least 1: 20.4 gives 20 and 0.3 gives 1.
int PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

// A text is laid out at a whole pixel size and drawn scaled by `scale` to the size asked, so the
// width it wraps at is the box's width in the whole size's pixels.
int WrapWidth(float boxWidth, float scale) { return std::max(1, static_cast<int>(std::floor(boxWidth / scale))); }

// The whole file, or nothing when it cannot be read (then it is opened by name, to say why).
std::vector<char> ReadFontFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  // The stream was opened at its end, so the position is the file's size; a failed tellg gives -1,
  // which is taken as 0.
  std::vector<char> bytes(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())));
  in.seekg(0);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return {};
  return bytes;
}
}  // namespace

TextRenderer::TextRenderer(Renderer& renderer) : _renderer(renderer), _iconSheetGeneration(g_iconGeneration) {
  if (!TTF_WasInit() && TTF_Init() != 0) SDL_Log("SDL_ttf cannot start: %s", TTF_GetError());
}

TextRenderer::~TextRenderer() {
  DropCache();
  // Fonts opened from memory still read the buffers in _fontFiles, so they are closed here, before
  // the members are destroyed.
  for (auto& [key, font] : _fonts)
    if (font) TTF_CloseFont(font);
}

void TextRenderer::SetIconSheet(std::vector<const Sprite*> icons) {
  g_icons = std::move(icons);
  ++g_iconGeneration;
}

bool TextRenderer::IconIndexValid(int index) {
  // A null slot in the sheet counts as no icon, so layout gives it no room.
  return index >= 0 && index < static_cast<int>(g_icons.size()) && g_icons[index] != nullptr;
}

int TextRenderer::IconCount() { return static_cast<int>(g_icons.size()); }

void TextRenderer::SetDefaultFont(const Font* font) { g_defaultFont = font; }

TTF_Font* TextRenderer::OpenFont(const Font& font, int pixelSize) {
  // A failed open stays in the map as null, so it is logged once and not tried again for this path
  // and size.
  auto [it, inserted] = _fonts.try_emplace(FontKey{font.path, pixelSize}, nullptr);
  if (inserted) {
    auto file = _fontFiles.find(font.path);
    if (file == _fontFiles.end()) file = _fontFiles.emplace(font.path, ReadFontFile(font.path)).first;
    const std::vector<char>& bytes = file->second;
    // SDL does not copy the bytes: they must stay where they are while the font is open. The 1
    // makes SDL_ttf free the SDL_RWops, not the buffer.
    it->second = bytes.empty() ? TTF_OpenFont(font.path.c_str(), pixelSize)
                               : TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelSize);
    if (!it->second) SDL_Log("cannot open font %s: %s", font.path.c_str(), TTF_GetError());
  }
  return it->second;
}

TextMetrics TextRenderer::Metrics(TTF_Font* font) const {
  TextMetrics metrics;
  metrics.measure = [font](std::string_view utf8) {
    int w = 0, h = 0;
    // A string_view need not end in a zero, which SDL_ttf requires, hence the copy. On failure the
    // width stays 0.
    TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h);
    return static_cast<float>(w);
  };
  metrics.lineSkip = static_cast<float>(TTF_FontLineSkip(font));
  metrics.textHeight = static_cast<float>(TTF_FontHeight(font));
  return metrics;
}

TextLayout TextRenderer::Layout(TTF_Font* font, const TextStyle& style, const std::string& utf8, float wrapWidth) const {
  return LayOutText(ParseIconTags(utf8), Metrics(font), wrapWidth, HorizontalShare(style.align), &IconIndexValid);
}

Vec2 TextRenderer::Measure(const TextStyle& style, const std::string& utf8, float wrapWidth) {
  const Font* file = style.font ? style.font : g_defaultFont;
  if (!file || style.size <= 0.0f) return {};
  const int pixelSize = PixelSize(style.size);
  TTF_Font* font = OpenFont(*file, pixelSize);
  if (!font) return {};
  // Laid out as Draw lays out a size that holds still, so both break lines at the same words.
  const float scale = style.size / static_cast<float>(pixelSize);
  // Size 20.4 is laid out at 20 with scale 1.02, so a width of 100 wraps at floor(98.04) = 98, and
  // the result is scaled back up.
  const TextLayout layout = Layout(font, style, utf8, wrapWidth > 0.0f ? static_cast<float>(WrapWidth(wrapWidth, scale)) : 0.0f);
  return {layout.width * scale, layout.height * scale};
}

float TextRenderer::RasterSize(const std::string& file, const TextStyle& style, const std::string& utf8) {
  SizeTrack& track = _sizes[SizeTrackKey{file, utf8, static_cast<int>(style.align) % 3, style.wrap}];
  // A text seen for the first time has no earlier size to compare with, so it counts as still.
  const bool animating = track.lastUsedFrame > 0 && track.lastSize != style.size;
  track.lastSize = style.size;
  track.lastUsedFrame = _frame + 1;  // +1: zero means never drawn
  if (!animating) return static_cast<float>(PixelSize(style.size));
  constexpr float kStepsPerOctave = 6.0f;  // neighbouring sizes about 12 % apart
  // Rounds up to a step so that a changing size reuses a few rasters: 21 gives ceil(26.35) = 27
  // steps, 2^(27/6) = 22.63, so 23. Sizes from 20.2 to 22.6 all share 23.
  return std::max(1.0f, std::round(std::exp2(std::ceil(std::log2(std::max(style.size, 1.0f)) * kStepsPerOctave) /
                                              kStepsPerOctave)));
}

void TextRenderer::Rasterise(TTF_Font* font, CachedText& entry) {
  ++_rasterCount;
  const TextLayout& layout = entry.layout;
  const int w = static_cast<int>(std::ceil(layout.width)), h = static_cast<int>(std::ceil(layout.height));
  if (w <= 0 || h <= 0) return;
  // Drawing in software, the pieces go straight into the premultiplied picture drawn from;
  // otherwise into a surface of transparent white made into a texture.
  std::shared_ptr<PixelImage> picture;
  SDL_Surface* block = nullptr;
  if (_renderer.Software()) {
    picture = std::make_shared<PixelImage>(w, h);
  } else {
    block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return;
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
  }
  bool anyGlyphs = false;
  for (const LayoutLine& line : layout.lines)
    for (const LayoutItem& item : line.items) {
      // Icons are left to Draw, and text of spaces alone has no pixels to copy.
      if (item.icon >= 0 || item.text.find_first_not_of(' ') == std::string::npos) continue;
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, item.text.c_str(), SDL_Color{255, 255, 255, 255});
      if (!glyphs) continue;
      // Copied, not blended: pieces do not overlap, and blending onto the transparent block
      // would darken the glyphs' soft edges.
      SDL_Rect at{static_cast<int>(std::lround(item.x)), static_cast<int>(std::lround(line.y)), glyphs->w, glyphs->h};
      if (picture) {
        // The copy stands first in the || so that it still runs once anyGlyphs is true.
        anyGlyphs = CopyPremultiplied(glyphs, *picture, at.x, at.y) || anyGlyphs;
      } else {
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(glyphs, nullptr, block, &at);
        anyGlyphs = true;
      }
      SDL_FreeSurface(glyphs);
    }
  if (anyGlyphs && picture) {
    entry.picture = std::move(picture);
  } else if (anyGlyphs) {
    entry.texture = SDL_CreateTextureFromSurface(_renderer.Sdl(), block);
    if (entry.texture) {
      SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
      SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
  }
  if (block) SDL_FreeSurface(block);
}

void TextRenderer::Draw(const TextStyle& style, const std::string& utf8, const SDL_FRect& box) {
  if (utf8.empty() || style.color.a <= 0.0f || style.size <= 0.0f) return;
  if (_iconSheetGeneration != g_iconGeneration) {
    DropCache();
    _iconSheetGeneration = g_iconGeneration;
  }
  const Font* file = style.font ? style.font : g_defaultFont;
  if (!file) return;
  // Laid out and rasterised at rasterSize, drawn scaled by `scale` (1 unless the size animates).
  const float rasterSize = RasterSize(file->path, style, utf8);
  const float scale = style.size / rasterSize;
  TTF_Font* font = OpenFont(*file, static_cast<int>(rasterSize));
  if (!font) return;
  const int wrapWidth = style.wrap ? WrapWidth(box.w, scale) : 0;
  // Colour is not in the key: glyphs are rasterised white and tinted when drawn. With wrapping off
  // the width is 0, so resizing the box keeps the entry.
  TextKey key{file->path, static_cast<int>(rasterSize), utf8, wrapWidth, static_cast<int>(style.align) % 3};
  auto [it, inserted] = _cache.try_emplace(std::move(key));
  CachedText& entry = it->second;
  // An entry whose text gave no picture or texture also stays cached, so it is not rasterised
  // again on each draw.
  if (inserted) {
    entry.layout = Layout(font, style, utf8, static_cast<float>(wrapWidth));
    Rasterise(font, entry);
  }
  entry.lastUsedFrame = _frame;

  const TextLayout& layout = entry.layout;
  // Whole positions keep glyph pixels on output pixels at scale 1: a text 40 wide, centred in a
  // box 101 wide at x 10, goes from 40.5 to 41.
  const float x = std::round(box.x + (box.w - layout.width * scale) * HorizontalShare(style.align));
  const float y = std::round(box.y + (box.h - layout.height * scale) * VerticalShare(style.align));
  if (entry.picture) {
    const SDL_FRect dest{x, y, entry.picture->width * scale, entry.picture->height * scale};
    _renderer.Software()->DrawPicture(entry.picture, dest, style.color);
  } else if (entry.texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(entry.texture, nullptr, nullptr, &w, &h);
    const SDL_Color c = ToSdlColor(style.color);
    // SDL keeps these on the texture, so they are set before each copy.
    SDL_SetTextureColorMod(entry.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(entry.texture, c.a);
    const SDL_FRect dest{x, y, w * scale, h * scale};
    SDL_RenderCopyF(_renderer.Sdl(), entry.texture, nullptr, &dest);
  }
  // Icons keep their own colours and take only the text's opacity.
  const Color iconTint{1, 1, 1, style.color.a};
  for (const LayoutLine& line : layout.lines)
    for (const LayoutItem& item : line.items)
      if (item.icon >= 0 && IconIndexValid(item.icon)) {
        const SDL_FRect dest{x + item.x * scale, y + line.y * scale, item.width * scale, item.width * scale};
        _renderer.DrawSprite(*g_icons[item.icon], dest, iconTint);
      }
}

void TextRenderer::EndFrame() {
  // Must come before the checks: a size track used in frame 7 holds 8, so its age is now 0 rather
  // than below zero.
  ++_frame;
  std::erase_if(_sizes, [this](const auto& item) { return _frame - item.second.lastUsedFrame > EVICT_AFTER_FRAMES; });
  for (auto it = _cache.begin(); it != _cache.end();) {
    if (_frame - it->second.lastUsedFrame > EVICT_AFTER_FRAMES) {
      // The entry holds a plain pointer, so the texture is destroyed by hand before the erase; the
      // picture is released by its shared pointer.
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = _cache.erase(it);
    } else {
      ++it;
    }
  }
}

void TextRenderer::DropCache() {
  for (auto& [key, entry] : _cache)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  _cache.clear();
}

}  // namespace platform
