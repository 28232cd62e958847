#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/content/Assets.h"
#include "platform/core/Math.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextStyle.h"

namespace platform {

class Renderer;
struct PixelImage;

// Draws UTF-8 texts with inline icons into boxes of output pixels. Each distinct
// (font, pixel size, string, wrap width, horizontal alignment) is rasterised once, in white, into
// a cached texture; the colour is applied as a tint when drawn, so a colour blend never
// re-rasterises. A text whose size keeps changing (a pulsing or popping button) is rasterised at
// sizes of a ladder about 12 % apart and drawn scaled, so an animation reuses a few textures; once
// its size holds still it is rasterised at its exact size again. Entries not drawn for
// EVICT_AFTER_FRAMES frames are dropped.
class TextRenderer {
 public:
  static constexpr int EVICT_AFTER_FRAMES = 120;

  explicit TextRenderer(Renderer& renderer);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The inline icons "<sprite=N>", shared by every text renderer; icons keep their own colours.
  static void SetIconSheet(std::vector<const Sprite*> icons);
  static bool IconIndexValid(int index);
  static int IconCount();
  // The font of styles that name none.
  static void SetDefaultFont(const Font* font);

  void Draw(const TextStyle& style, const std::string& utf8, const SDL_FRect& box);
  // Size of the block in output pixels, broken into lines as Draw breaks it in a box wrapWidth
  // wide (an animating size, drawn from a nearby raster size, may break otherwise); wrapWidth <= 0
  // breaks only at '\n'.
  Vec2 Measure(const TextStyle& style, const std::string& utf8, float wrapWidth);

  // Called once per drawn frame: ages the cache and evicts what went unused.
  void EndFrame();

  // How many times a text was rasterised (cache misses).
  int RasterCount() const { return _rasterCount; }
  size_t CachedTexts() const { return _cache.size(); }

 private:
  using FontKey = std::pair<std::string, int>;  // file, pixel size
  using TextKey = std::tuple<std::string, int, std::string, int, int>;  // file, size, text, wrap, h-align
  using SizeTrackKey = std::tuple<std::string, std::string, int, bool>;  // file, text, h-align, wrap
  struct SizeTrack {
    float lastSize = 0;
    int lastUsedFrame = 0;
  };
  // The pixel size to rasterise at for a requested size (and whether it is animating).
  float RasterSize(const std::string& file, const TextStyle& style, const std::string& utf8);
  struct CachedText {
    // Both null for a block with no glyphs (only icons or spaces); the picture replaces the
    // texture when the renderer draws in software.
    SDL_Texture* texture = nullptr;
    std::shared_ptr<const PixelImage> picture;
    TextLayout layout;
    int lastUsedFrame = 0;
  };

  TTF_Font* OpenFont(const Font& font, int pixelSize);
  TextMetrics Metrics(TTF_Font* font) const;
  TextLayout Layout(TTF_Font* font, const TextStyle& style, const std::string& utf8, float wrapWidth) const;
  void Rasterise(TTF_Font* font, CachedText& entry);
  void DropCache();

  Renderer& _renderer;
  // Each font file read once, for every size it is opened at: FreeType reads a font piece by
  // piece, from a file a seek and a read for every table and glyph it looks at. Empty: unreadable.
  std::map<std::string, std::vector<char>> _fontFiles;  // before the fonts that read from them
  std::map<FontKey, TTF_Font*> _fonts;  // null entries: fonts that failed to open
  std::map<TextKey, CachedText> _cache;
  std::map<SizeTrackKey, SizeTrack> _sizes;
  int _frame = 0;
  int _rasterCount = 0;
  int _iconSheetGeneration = 0;
};

}  // namespace platform
