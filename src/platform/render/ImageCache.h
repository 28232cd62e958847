#pragma once
#include <compare>
#include <list>
#include <map>
#include <memory>

#include "platform/render/PixelImage.h"

namespace platform {

// What a derived picture was made from: a cell of a source picture scaled to width x height,
// optionally nine-sliced with the given output border widths (left, top, right, bottom).
struct DerivedImageKey {
  unsigned long long source = 0;
  int cellX = 0, cellY = 0, cellW = 0, cellH = 0;
  int width = 0, height = 0;
  int borders[4] = {-1, -1, -1, -1};  // -1: a plain stretch
  int window[4] = {0, 0, 0, 0};  // x, y, w, h of the part made when not all of it (w 0: all)
  auto operator<=>(const DerivedImageKey&) const = default;
};

// Derived pictures kept by how recently they were drawn, up to a total size in bytes.
class ImageCache {
 public:
  explicit ImageCache(size_t capacityBytes) : _capacity(capacityBytes) {}

  // The cached picture (now the most recently used), or null.
  std::shared_ptr<const PixelImage> Find(const DerivedImageKey& key);
  // Keeps the picture, dropping the least recently used ones beyond the capacity.
  void Add(const DerivedImageKey& key, std::shared_ptr<const PixelImage> image);
  void Clear();

  size_t Bytes() const { return _bytes; }
  size_t Count() const { return _entries.size(); }

 private:
  struct Entry {
    std::shared_ptr<const PixelImage> image;
    std::list<DerivedImageKey>::iterator age;
  };
  size_t _capacity;
  size_t _bytes = 0;
  std::map<DerivedImageKey, Entry> _entries;
  std::list<DerivedImageKey> _byAge;  // most recent first
};

}  // namespace platform
