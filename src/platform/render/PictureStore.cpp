#include "platform/render/PictureStore.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/render/PixelImage.h"

namespace platform {

PictureStore& PictureStore::Shared() {
  static PictureStore store;
  return store;
}

PictureStore::PictureStore(size_t aheadBytes) : _aheadBytes(aheadBytes) {}

PictureStore::~PictureStore() { Clear(); }

PictureStore::Surface PictureStore::Decode(const std::string& path) {
  Surface surface(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (!surface) SDL_Log("cannot load sprite %s: %s", path.c_str(), IMG_GetError());
  return surface;
}

void PictureStore::Preload(const std::vector<std::string>& paths) {
  // SDL_image keeps a count of its users: initialised here, on the caller's thread, not raced.
  IMG_Init(IMG_INIT_PNG);
  std::lock_guard lock(_mutex);
  if (_done == _asked) _asked = _done = 0;
  for (const std::string& path : paths) {
    if (_taken.count(path) || !_entries.try_emplace(path).second) continue;
    _queue.push_back(path);
    ++_asked;
  }
  _stopping = false;
  if (!_queue.empty() && !_worker) {
    // With the stack size given: SDL_CreateThread would read it from SDL's hints, which are not
    // safe to read while another thread sets them, and Preload runs on the content check's
    // worker while the frame loop's thread opens the window (and sets hints).
    _worker = SDL_CreateThreadWithStackSize(
        [](void* store) {
          static_cast<PictureStore*>(store)->Work();
          return 0;
        },
        "pictures", 0, this);
    if (!_worker) {
      // Without a thread every picture is decoded where it is taken, and nothing waits.
      SDL_Log("cannot start the picture decoder: %s", SDL_GetError());
      for (const std::string& path : _queue) _entries.erase(path);
      _done += _queue.size();
      _queue.clear();
    }
  }
  _changed.notify_all();
}

void PictureStore::Work() {
  std::unique_lock lock(_mutex);
  while (!_stopping) {
    // Decoded ahead only so far: a picture nobody draws yet must not hold much memory.
    if (_queue.empty() || _untakenBytes >= _aheadBytes) {
      _changed.wait(lock);
      continue;
    }
    const std::string path = _queue.front();
    _queue.pop_front();
    _decoding = true;
    const bool premultiply = _premultiply;
    lock.unlock();
    Surface surface = Decode(path);
    std::shared_ptr<const PixelImage> premultiplied;
    if (premultiply && surface) premultiplied = PremultipliedCopy(surface.get());
    if (premultiplied) surface.reset();  // else kept: taking it tries again and says why it fails
    lock.lock();
    _decoding = false;
    if (auto it = _entries.find(path); it != _entries.end()) {
      if (surface) _untakenBytes += it->second.bytes = static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h);
      if (premultiplied) _untakenBytes += it->second.bytes = premultiplied->Bytes();
      it->second.surface = std::move(surface);
      it->second.premultiplied = std::move(premultiplied);
      it->second.decoded = true;
    }
    ++_done;
    _changed.notify_all();
  }
}

bool PictureStore::Settled() const {
  return _done == _asked || (_untakenBytes >= _aheadBytes && !_decoding);
}

float PictureStore::Progress() const {
  std::lock_guard lock(_mutex);
  return Settled() ? 1.0f : static_cast<float>(_done) / static_cast<float>(_asked);
}

void PictureStore::Wait() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return Settled(); });
}

PictureStore::Entry PictureStore::TakeEntry(const std::string& path) {
  std::unique_lock lock(_mutex);
  _taken.insert(path);
  auto it = _entries.find(path);
  if (it == _entries.end()) return {};
  if (auto queued = std::find(_queue.begin(), _queue.end(), path); queued != _queue.end()) {
    // Needed before the worker got to it: decoded here rather than behind the rest of the queue.
    _queue.erase(queued);
    _entries.erase(it);
    ++_done;
    return {};
  }
  _changed.wait(lock, [&] { return it->second.decoded; });
  Entry entry = std::move(it->second);
  _untakenBytes -= entry.bytes;
  _entries.erase(it);
  _changed.notify_all();  // room to decode ahead again
  return entry;
}

PictureStore::Surface PictureStore::Take(const std::string& path) {
  Entry entry = TakeEntry(path);
  // Decoded here when the worker did not, or made only a premultiplied copy.
  return entry.decoded && !entry.premultiplied ? std::move(entry.surface) : Decode(path);
}

std::shared_ptr<const PixelImage> PictureStore::TakePremultiplied(const std::string& path) {
  Entry entry = TakeEntry(path);
  if (entry.premultiplied) return entry.premultiplied;
  const Surface surface = entry.decoded ? std::move(entry.surface) : Decode(path);
  std::shared_ptr<const PixelImage> copy = PremultipliedCopy(surface.get());
  if (surface && !copy) SDL_Log("cannot convert sprite %s: %s", path.c_str(), SDL_GetError());
  return copy;
}

void PictureStore::PremultiplyAhead(bool on) {
  std::lock_guard lock(_mutex);
  _premultiply = on;
}

void PictureStore::Clear() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
    _queue.clear();
    _changed.notify_all();
  }
  if (_worker) {
    SDL_WaitThread(_worker, nullptr);
    _worker = nullptr;
  }
  std::lock_guard lock(_mutex);
  _entries.clear();
  _taken.clear();
  _untakenBytes = 0;
  _asked = _done = 0;
  _stopping = false;
}

}  // namespace platform
