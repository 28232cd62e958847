/*
 * Pairs a map for lookup with a list for age; entries, list and byte total must change together.
 */
#include "platform/render/ImageCache.h"

namespace platform {

std::shared_ptr<const PixelImage> ImageCache::Find(const DerivedImageKey& key) {
  auto it = _entries.find(key);
  if (it == _entries.end()) return nullptr;
  // Splicing moves the node itself, so the iterator kept in the entry stays valid.
  _byAge.splice(_byAge.begin(), _byAge, it->second.age);
  return it->second.image;
}

void ImageCache::Add(const DerivedImageKey& key, std::shared_ptr<const PixelImage> image) {
  if (!image || _entries.count(key)) return;
  _byAge.push_front(key);
  _bytes += image->Bytes();
  _entries.emplace(key, Entry{std::move(image), _byAge.begin()});
  // The newest picture stays even when it alone exceeds the capacity.
  while (_bytes > _capacity && _entries.size() > 1) {
    auto oldest = _entries.find(_byAge.back());
    _bytes -= oldest->second.image->Bytes();
    _entries.erase(oldest);
    _byAge.pop_back();
  }
}

void ImageCache::Clear() {
  _entries.clear();
  _byAge.clear();
  _bytes = 0;
}

}  // namespace platform
