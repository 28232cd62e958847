#pragma once
#include <SDL_stdinc.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform {

struct PixelImage;

// Where a picture is flat, for its bilinear samples: a sample reads the 2 x 2 block of pixels
// whose top-left is (floor u, floor v), pixels outside the picture being transparent, and a block
// of four equal pixels gives exactly that colour. For every block from (-2, -2) to (width, height)
// this holds how far around it (in blocks, any direction, king's moves) every block has that
// same single colour, so a turned copy can take whole stretches of a row without filtering.
class FlatAreas {
 public:
  static constexpr int kMaxReach = 254;

  explicit FlatAreas(const PixelImage& image);

  // How many samples after a flat block's own a row vouches for: samples i + 1 .. i + k of a
  // row stepping (du, dv) in 16.16 picture pixels read blocks within
  // ceil(k * max(|du|, |dv|) / 65536) of sample i's, so reach r vouches for
  // floor(r * 65536 / max(|du|, |dv|)) of them (here a little under, in whole arithmetic).
  struct Vouch {
    long long perBlock;  // samples per block of reach, in 1/65536
    static Vouch ForSteps(Sint32 du, Sint32 dv);
    int Samples(int reach, int atMost) const {
      return static_cast<int>(std::min<long long>((reach * perBlock) >> 16, atMost));
    }
  };

  // Where block (x, y) is kept, or -1 when it is off the map. Blocks of the map are kept at
  // index + stride * row, so the neighbours of a block are one index or one stride away.
  ptrdiff_t Index(int x, int y) const {
    const unsigned gx = static_cast<unsigned>(x + 2), gy = static_cast<unsigned>(y + 2);
    if (gx >= _width || gy >= _height) return -1;
    return static_cast<ptrdiff_t>((gy + 1) * _stride + gx + 1);
  }
  // -1: the block's four pixels differ; otherwise its reach r >= 0: every block within r of it
  // has the colour of its top-left pixel.
  int Reach(ptrdiff_t index) const { return static_cast<int>(_reach[static_cast<size_t>(index)]) - 1; }
  int Reach(int x, int y) const {
    const ptrdiff_t index = Index(x, y);
    return index < 0 ? -1 : Reach(index);
  }
  // The picture in a transparent frame: the block at an index is Pixels()[index], [index + 1],
  // [index + Stride()] and [index + Stride() + 1].
  const Uint32* Pixels() const { return _framed.data(); }
  ptrdiff_t Stride() const { return static_cast<ptrdiff_t>(_stride); }
  // Blocks across and down: the picture's size plus three.
  int MapWidth() const { return static_cast<int>(_width); }
  int MapHeight() const { return static_cast<int>(_height); }

 private:
  unsigned _width, _height;     // blocks -2 .. size: the picture's size plus three
  unsigned _stride;             // a ring of one more block around them
  std::vector<Uint32> _framed;  // the picture three pixels in from the top left, transparent around
  std::vector<Uint8> _reach;    // 0: mixed; else reach + 1
};

}  // namespace platform
