/*
 * Turns each drawing request into a planned draw on the list, choosing between an unscaled copy
 * and a filtered one. Each request works out tint and clip, picks or makes a picture of a suitable
 * size in the cache, has the target plan the draw, and queues the plan if anything of it shows.
 * Size tracks, keyed by source and centre, steer that choice: a steady size earns an exact copy, a
 * changing one borrows a ladder copy. They count in frames, so EndFrame has to run once per drawn
 * frame.
 */
#include "platform/render/SoftwareDrawing.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/render/Resample.h"

namespace platform {

namespace {
// Frames a size must hold still before it gets an exact copy again.
constexpr int kSettleFrames = 10;
// Size tracks of things not drawn for this long are forgotten.
constexpr int kForgetFrames = 60;
// Particles up to this many output pixels are filtered straight from a ladder copy; larger ones
// (a glow over the whole screen) are worth an exact copy, which they keep while their size holds.
constexpr float kSmallArea = 64.0f * 64.0f;
// Compared with w * h * 4, the bytes of a scaled copy: 1024 x 1024 pixels just reach it, and only
// larger copies are windowed.
constexpr size_t kWindowedBytes = 4u << 20;

// The smallest size of the ladder (steps about 12 % apart) not below n.
int LadderUp(float n) {
  // Small sizes are their own steps, and zero or negative input gives 1, so the logarithm below
  // only sees values above 16.
  if (n <= 16.0f) return std::max(1, static_cast<int>(std::ceil(n)));
  constexpr float kStepsPerOctave = 6.0f;
  // For 100, log2 * 6 is 39.86, rounded up to 40; 2^(40/6) is 101.6, giving 102. All widths from
  // 91 to 101 share that step. The small subtraction keeps an exact power such as 32 from becoming
  // 33 through floating-point error.
  return static_cast<int>(std::ceil(std::exp2(std::ceil(std::log2(n) * kStepsPerOctave) / kStepsPerOctave) - 1e-3f));
}

pixel::Modulation ModulationOf(Color tint) {
  const SDL_Color c = ToSdlColor(tint);
  return pixel::ModulationOf(c.r, c.g, c.b, c.a);
}

bool WholePicture(const PixelImage& image, const SDL_Rect& cell) {
  return cell.x == 0 && cell.y == 0 && cell.w == image.width && cell.h == image.height;
}
}  // namespace

// The target's Plan methods return nothing for a draw that is invisible or wholly clipped, so
// callers can pass their result on unchecked.
void SoftwareDrawing::Add(std::optional<TargetDraw> draw) {
  if (draw) _list.Add(std::move(*draw));
}

SDL_Rect SoftwareDrawing::Clip() const {
  SDL_RenderFlush(_sdl);  // anything SDL still holds lands first
  SDL_Rect clip{0, 0, _target.Surface()->w, _target.Surface()->h};
  if (SDL_RenderIsClipEnabled(_sdl)) SDL_RenderGetClipRect(_sdl, &clip);
  return clip;
}

// The key holds the rounded centre, so a thing that grows about a fixed point keeps its track. One
// that moves to a new pixel starts a fresh track, whose old changedFrame makes it count as steady.
bool SoftwareDrawing::SizeAnimating(unsigned long long source, SDL_FPoint centre, int w, int h) {
  SizeTrack& track = _sizes[{source, static_cast<int>(std::lround(centre.x)), static_cast<int>(std::lround(centre.y))}];
  // Only a size seen in this frame or the previous one counts as changed; after a gap the new size
  // is simply taken over. A change in frame 50 reports animating up to frame 60 and steady from
  // 61.
  if (track.seenFrame >= _frame - 1 && (track.w != w || track.h != h)) track.changedFrame = _frame;
  track.w = w;
  track.h = h;
  track.seenFrame = _frame;
  return _frame - track.changedFrame <= kSettleFrames;
}

std::shared_ptr<const PixelImage> SoftwareDrawing::Scaled(const std::shared_ptr<const PixelImage>& source,
                                                          const SDL_Rect& cell, int w, int h, const SDL_Rect* window) {
  // An unscaled whole picture is its own copy and takes no room in the cache.
  if (!window && w == cell.w && h == cell.h && WholePicture(*source, cell)) return source;
  DerivedImageKey key{source->id, cell.x, cell.y, cell.w, cell.h, w, h};
  const SDL_Rect part = window ? *window : SDL_Rect{0, 0, w, h};
  if (window) {
    const int parts[4] = {part.x, part.y, part.w, part.h};
    // The window is part of the key, so different visible parts of one scaled size get separate
    // entries.
    std::copy(parts, parts + 4, key.window);
  }
  if (auto found = _cache.Find(key)) return found;
  auto made = std::make_shared<PixelImage>(part.w, part.h);
  // Shifting the full-size destination back puts the window's corner at the copy's origin. With
  // part.x = 300, ScaleInto starts at output column 300 and writes it to column 0, with the same
  // sampling as in a full copy.
  ScaleInto(*source, cell, *made, {-part.x, -part.y, w, h});
  _cache.Add(key, made);
  return made;
}

std::shared_ptr<const PixelImage> SoftwareDrawing::Sliced(const std::shared_ptr<const PixelImage>& source,
                                                          const SDL_Rect& cell, const int cuts[4], int w, int h,
                                                          const int borders[4]) {
  const DerivedImageKey key{source->id, cell.x, cell.y, cell.w, cell.h, w, h,
                            {borders[0], borders[1], borders[2], borders[3]}};
  if (auto found = _cache.Find(key)) return found;
  auto made = std::make_shared<PixelImage>(w, h);
  // Piece i lies between edges i and i + 1; the last two cuts count inward from the far sides. A
  // cell at 10, 30 wide, with cuts of 8 gives 10, 18, 32, 40.
  const int sx[4] = {cell.x, cell.x + cuts[0], cell.x + cell.w - cuts[2], cell.x + cell.w};
  const int sy[4] = {cell.y, cell.y + cuts[1], cell.y + cell.h - cuts[3], cell.y + cell.h};
  const int dx[4] = {0, borders[0], w - borders[2], w};
  const int dy[4] = {0, borders[1], h - borders[3], h};
  // ScaleInto skips pieces without positive width and height, so a zero border or a box too narrow
  // for a middle needs no special case here.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      ScaleInto(*source, {sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]}, *made,
                {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]});
  _cache.Add(key, made);
  return made;
}

void SoftwareDrawing::Fill(const SDL_FRect& dest, Color color) {
  const SDL_Color c = ToSdlColor(color);
  if (c.a == 0) return;
  // SDL's whole-pixel box for a fill: truncated, at least one pixel.
  const SDL_Rect rect{static_cast<int>(dest.x), static_cast<int>(dest.y), std::max(static_cast<int>(dest.w), 1),
                      std::max(static_cast<int>(dest.h), 1)};
  const Uint32 straight = (Uint32{c.a} << 24) | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
  Add(_target.PlanFill(rect, pixel::Premultiply(straight), Clip()));
}

void SoftwareDrawing::DrawCell(const std::shared_ptr<const PixelImage>& source, const SDL_Rect& cell,
                               const Placement& placement, Color tint, bool transient) {
  if (!source || cell.w <= 0 || cell.h <= 0 || tint.a <= 0.0f) return;
  const pixel::Modulation modulation = ModulationOf(tint);
  const SDL_Rect clip = Clip();
  const SDL_FRect& box = placement.box;
  // Whole turns such as 720 or -360 degrees count as upright too.
  const bool upright = std::fmod(placement.angleDegrees, 360.0f) == 0.0f && !placement.flipX && !placement.flipY;
  if (upright && !(transient && box.w * box.h <= kSmallArea)) {
    // SDL's whole-pixel box for an upright copy: truncated.
    const int x = static_cast<int>(box.x), y = static_cast<int>(box.y);
    const int w = static_cast<int>(box.w), h = static_cast<int>(box.h);
    if (w <= 0 || h <= 0) return;
    // Asked before the windowed branch, so the track stays current whichever way the draw goes.
    const bool animating = SizeAnimating(source->id, {box.x + box.w * 0.5f, box.y + box.h * 0.5f}, w, h);
    // A copy far larger than what shows (a glow reaching off screen) is made of its visible part only.
    const SDL_Rect whole{x, y, w, h};
    SDL_Rect shown{};
    // Widened before multiplying so that a huge box cannot overflow int. This branch applies even
    // while the size is animating.
    if (static_cast<size_t>(w) * static_cast<size_t>(h) * 4 > kWindowedBytes &&
        SDL_IntersectRect(&whole, &clip, &shown) && !SDL_RectEquals(&whole, &shown)) {
      const SDL_Rect window{shown.x - x, shown.y - y, shown.w, shown.h};
      Add(_target.PlanBlit(Scaled(source, cell, w, h, &window), shown.x, shown.y, modulation, clip));
      return;
    }
    // An exact copy that already exists costs no scaling, so it is used even in mid-animation.
    const bool ready = (w == cell.w && h == cell.h && WholePicture(*source, cell)) ||
                       _cache.Find({source->id, cell.x, cell.y, cell.w, cell.h, w, h}) != nullptr;
    if (!animating || ready) {
      Add(_target.PlanBlit(Scaled(source, cell, w, h), x, y, modulation, clip));
      return;
    }
  }
  // The copy is never larger than the cell: enlarging is left to the filter. A box 100 wide over a
  // 64-wide cell uses 64, not 102.
  const int w = std::min(LadderUp(box.w), cell.w), h = std::min(LadderUp(box.h), cell.h);
  Add(_target.PlanDraw(Scaled(source, cell, w, h), placement, modulation, clip));
}

void SoftwareDrawing::DrawSliced(const std::shared_ptr<const PixelImage>& source, const SDL_Rect& cell,
                                 const int cuts[4], const float xs[4], const float ys[4], Color tint) {
  if (!source || cell.w <= 0 || cell.h <= 0 || tint.a <= 0.0f) return;
  const int x = static_cast<int>(xs[0]), y = static_cast<int>(ys[0]);
  const int w = static_cast<int>(xs[3]) - x, h = static_cast<int>(ys[3]) - y;
  if (w <= 0 || h <= 0) return;
  const int borders[4] = {static_cast<int>(xs[1]) - x, static_cast<int>(ys[1]) - y, static_cast<int>(xs[3] - xs[2]),
                          static_cast<int>(ys[3] - ys[2])};
  const pixel::Modulation modulation = ModulationOf(tint);
  const SDL_Rect clip = Clip();
  const bool animating = SizeAnimating(source->id, {x + w * 0.5f, y + h * 0.5f}, w, h);
  // Must match the key Sliced builds, or the lookup below would miss copies that exist.
  const DerivedImageKey exact{source->id, cell.x, cell.y, cell.w, cell.h, w, h,
                              {borders[0], borders[1], borders[2], borders[3]}};
  if (!animating || _cache.Find(exact)) {
    Add(_target.PlanBlit(Sliced(source, cell, cuts, w, h, borders), x, y, modulation, clip));
    return;
  }
  // A pulse scales the borders with the box: a slightly larger copy shrunk into it looks the same.
  const float k = static_cast<float>(LadderUp(static_cast<float>(std::max(w, h)))) / static_cast<float>(std::max(w, h));
  const auto up = [k](int n) { return std::max(0, static_cast<int>(std::lround(n * k))); };
  const int lw = std::max(1, up(w)), lh = std::max(1, up(h));
  const int ladderBorders[4] = {std::min(up(borders[0]), lw), std::min(up(borders[1]), lh), up(borders[2]),
                                up(borders[3])};
  Placement placement;
  placement.box = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
  Add(_target.PlanDraw(Sliced(source, cell, cuts, lw, lh, ladderBorders), placement, modulation, clip));
}

void SoftwareDrawing::DrawPicture(const std::shared_ptr<const PixelImage>& picture, const SDL_FRect& dest, Color tint) {
  if (!picture || tint.a <= 0.0f) return;
  const pixel::Modulation modulation = ModulationOf(tint);
  const SDL_Rect clip = Clip();
  // Sizes are compared truncated: a 120.6-wide dest still copies a 120-wide picture pixel for
  // pixel.
  if (static_cast<int>(dest.w) == picture->width && static_cast<int>(dest.h) == picture->height) {
    Add(_target.PlanBlit(picture, static_cast<int>(dest.x), static_cast<int>(dest.y), modulation, clip));
    return;
  }
  Placement placement;
  placement.box = dest;
  Add(_target.PlanDraw(picture, placement, modulation, clip));
}

// Every check comes before the first Add, so returning false leaves nothing queued for SDL to draw
// over.
bool SoftwareDrawing::DrawTriangles(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
  const int n = static_cast<int>(vertices.size());
  if (indices.size() % 3 != 0) return false;
  for (int index : indices)
    if (index < 0 || index >= n) return false;  // SDL's to refuse
  // SDL takes two triangles in a row as a rectangle when their corners are an upright
  // rectangle's, all of one colour: any such pair, and SDL draws the whole lot.
  struct Values {  // up to three distinct coordinates
    float seen[3];
    int count = 0;
    // Repeats of a stored value are not counted. Beyond three the count is only a sign of "too
    // many", as the caller asks just whether it is at most 2.
    void Add(float v) {
      if (std::find(seen, seen + std::min(count, 3), v) != seen + std::min(count, 3)) return;
      if (count < 3) seen[count] = v;
      ++count;
    }
  };
  // Steps by one triangle, so each neighbouring pair is looked at, overlapping ones included.
  for (size_t i = 3; i + 3 <= indices.size(); i += 3) {
    const SDL_Color colour = vertices[indices[i]].color;
    bool uniform = true;
    Values xs, ys;
    for (size_t k = i - 3; k < i + 3; ++k) {
      const SDL_Vertex& v = vertices[indices[k]];
      uniform = uniform && SameColour(v.color, colour);
      xs.Add(v.position.x);
      ys.Add(v.position.y);
    }
    // Corners (0,0), (8,0), (0,4) and (8,0), (8,4), (0,4) have two x and two y values, so one
    // colour throughout sends the lot to SDL.
    if (uniform && xs.count <= 2 && ys.count <= 2) return false;
  }
  const SDL_Rect clip = Clip();
  for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
    SDL_FPoint corners[3];
    SDL_Color colours[3];
    for (int k = 0; k < 3; ++k) {
      corners[k] = vertices[indices[i + k]].position;
      colours[k] = vertices[indices[i + k]].color;
    }
    Add(_target.PlanTriangle(corners, colours, clip));
  }
  return true;
}

void SoftwareDrawing::EndFrame() {
  ++_frame;
  // Moving things leave a track at each centre they pass; this keeps the map from growing without
  // end. A track last seen in frame 100 goes when the counter reaches 161.
  std::erase_if(_sizes, [this](const auto& item) { return _frame - item.second.seenFrame > kForgetFrames; });
}

}  // namespace platform
