#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/ImageCache.h"
#include "platform/render/PixelImage.h"
#include "platform/render/SoftwareTarget.h"

namespace platform {

// The offscreen frame's drawing, done by us rather than by SDL's generic software blitters:
// pictures are scaled (and nine-sliced) once into cached copies of their output size, so most
// draws are unscaled blended copies; turned, mirrored, animating and particle-sized draws are
// filtered straight from a copy at most one ladder step (about 12 %) larger. Follows SDL's
// clip rectangle and its whole-pixel rounding of upright boxes. What is worked out per draw (sizes,
// copies, clips) is done as it is asked for; the pixels land when the frame's draws are played
// (Flush), on several threads: before SDL draws into the surface, and before it is read.
class SoftwareDrawing {
 public:
  static constexpr size_t CACHE_BYTES = 24u << 20;

  SoftwareDrawing(SDL_Renderer* sdl, SDL_Surface* target)
      : _sdl(sdl), _target(target), _list(_target, DrawList::DefaultThreads()), _cache(CACHE_BYTES) {}

  void Fill(const SDL_FRect& dest, Color color);
  // A cell of a source picture over a placement. `transient`: its size may change from frame to
  // frame (particles), so small ones get no exact-size copy.
  void DrawCell(const std::shared_ptr<const PixelImage>& source, const SDL_Rect& cell, const Placement& placement,
                Color tint, bool transient = false);
  // Nine-slice: `cuts` are the cell's inner edges (left, top, right, bottom, in picture pixels
  // from the cell's sides); xs and ys the four whole-pixel output edges of the columns and rows.
  void DrawSliced(const std::shared_ptr<const PixelImage>& source, const SDL_Rect& cell, const int cuts[4],
                  const float xs[4], const float ys[4], Color tint);
  // A picture made for this size (a rasterised text), or stretched when dest differs from it.
  void DrawPicture(const std::shared_ptr<const PixelImage>& picture, const SDL_FRect& dest, Color tint);

  // Untextured triangles (corners i, i + 1, i + 2 of `indices`), blended, as SDL's software
  // renderer draws them. False, with nothing drawn, for what SDL would draw otherwise (two
  // triangles in a row of one colour may be taken as a rectangle): SDL draws those itself.
  bool DrawTriangles(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

  // Every draw asked for so far lands in the surface.
  void Flush() { _list.Play(); }
  // Threads that play the draws; 1 draws each at once, on the frame's thread.
  void SetThreads(int threads) { _list.SetThreads(threads); }
  int Threads() const { return _list.Threads(); }

  // Called once per drawn frame, after Flush: forgets sizes of things no longer drawn.
  void EndFrame();

  const ImageCache& Cache() const { return _cache; }

 private:
  void Add(std::optional<TargetDraw> draw);
  SDL_Rect Clip() const;
  // Whether what is drawn about this centre changed its size lately (a pulse, a pop-in).
  bool SizeAnimating(unsigned long long source, SDL_FPoint centre, int w, int h);
  // The cell scaled to w x h (only its `window` of that, when given), from the cache or made now.
  std::shared_ptr<const PixelImage> Scaled(const std::shared_ptr<const PixelImage>& source, const SDL_Rect& cell, int w,
                                           int h, const SDL_Rect* window = nullptr);
  std::shared_ptr<const PixelImage> Sliced(const std::shared_ptr<const PixelImage>& source, const SDL_Rect& cell,
                                           const int cuts[4], int w, int h, const int borders[4]);

  SDL_Renderer* _sdl;
  SoftwareTarget _target;
  DrawList _list;
  ImageCache _cache;
  struct SizeTrack {
    int w = 0, h = 0;
    int changedFrame = -1000;
    int seenFrame = -1000;
  };
  std::map<std::tuple<unsigned long long, int, int>, SizeTrack> _sizes;  // source, centre x, centre y
  int _frame = 0;
};

}  // namespace platform
