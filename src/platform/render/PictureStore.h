#pragma once
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace platform {

struct PixelImage;

// Picture files decoded once, ahead of the frames that draw them. Preload hands a list of files
// to a worker thread that decodes them in that order while the game does other things (opens its
// window, builds a scene, shows a progress bar); a drawing path then takes each decoded picture
// once, turns it into what it draws from (a texture, a premultiplied copy) and the store lets go
// of it. A file taken without being preloaded, or before the worker reached it, is decoded on
// the spot. While drawing is in software, the worker also makes the premultiplied copies.
class PictureStore {
 public:
  using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

  // The store the drawing paths take their pictures from.
  static PictureStore& Shared();

  // The worker decodes ahead while the pictures decoded and not yet taken take less than
  // `aheadBytes`; the rest wait until some are taken (or are decoded when taken).
  explicit PictureStore(size_t aheadBytes = kDefaultAheadBytes);
  static constexpr size_t kDefaultAheadBytes = 4u << 20;
  ~PictureStore();
  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;

  // Queues the files (full paths) not yet queued or taken, and starts decoding them.
  void Preload(const std::vector<std::string>& paths);
  // The share (0..1) of the files preloaded so far that are decoded; 1 when none are waiting,
  // or when the rest wait for pictures to be taken.
  float Progress() const;
  // Blocks until Progress() is 1.
  void Wait();
  // The decoded picture as SDL_image reads it, given up by the store: waits while the worker is
  // on it, decodes it here when it was never preloaded or the worker has not reached it yet.
  // Null (with a log line) when the file cannot be read.
  Surface Take(const std::string& path);
  // The same as a premultiplied copy (PremultipliedCopy), made by the worker when it decoded the
  // file after PremultiplyAhead(true).
  std::shared_ptr<const PixelImage> TakePremultiplied(const std::string& path);
  // Whether the worker makes premultiplied copies of what it decodes from now on (the software
  // drawing path draws from them); either kind of Take gives what it asks for whatever was made.
  void PremultiplyAhead(bool on);
  // Stops the worker and lets go of every picture not taken.
  void Clear();

 private:
  struct Entry {
    Surface surface{nullptr, SDL_FreeSurface};
    std::shared_ptr<const PixelImage> premultiplied;  // instead of the surface
    bool decoded = false;
    size_t bytes = 0;
  };
  static Surface Decode(const std::string& path);
  bool Settled() const;  // with the lock held
  // The entry's pictures once decoded, given up by the store; both empty when it was not preloaded
  // or the worker had not reached it.
  Entry TakeEntry(const std::string& path);
  void Work();

  mutable std::mutex _mutex;
  std::condition_variable _changed;
  std::map<std::string, Entry> _entries;  // preloaded files, decoded or not
  std::deque<std::string> _queue;
  std::set<std::string> _taken;  // drawn from already: not decoded again by a later preload
  size_t _asked = 0, _done = 0;  // files preloaded since the store was last idle, and decoded of them
  const size_t _aheadBytes;
  size_t _untakenBytes = 0;
  bool _decoding = false;
  bool _premultiply = false;
  bool _stopping = false;
  // An SDL thread, not a std::thread: SDL frees the per-thread error text that a failed decode
  // leaves only for threads it started itself.
  SDL_Thread* _worker = nullptr;
};

}  // namespace platform
