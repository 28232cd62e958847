#include "platform/render/PictureStore.h"

#include <SDL_image.h>

#include <algorithm>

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
    _worker = SDL_CreateThread(
        [](void* store) {
          static_cast<PictureStore*>(store)->Work();
          return 0;
        },
        "pictures", this);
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
    lock.unlock();
    Surface surface = Decode(path);
    lock.lock();
    _decoding = false;
    if (auto it = _entries.find(path); it != _entries.end()) {
      if (surface) _untakenBytes += it->second.bytes = static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h);
      it->second.surface = std::move(surface);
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

PictureStore::Surface PictureStore::Take(const std::string& path) {
  std::unique_lock lock(_mutex);
  _taken.insert(path);
  auto it = _entries.find(path);
  if (it == _entries.end()) {
    lock.unlock();
    return Decode(path);
  }
  if (auto queued = std::find(_queue.begin(), _queue.end(), path); queued != _queue.end()) {
    // Needed before the worker got to it: decoded here rather than behind the rest of the queue.
    _queue.erase(queued);
    _entries.erase(it);
    ++_done;
    lock.unlock();
    return Decode(path);
  }
  _changed.wait(lock, [&] { return it->second.decoded; });
  Surface surface = std::move(it->second.surface);
  _untakenBytes -= it->second.bytes;
  _entries.erase(it);
  _changed.notify_all();  // room to decode ahead again
  return surface;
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
