#pragma once
#include <cstdint>

namespace platform {

class Camera;
class Renderer;

// Something the frame draws in world space: sprite renderers and particle systems. The frame
// draws them by sorting order, ties broken by creation order (a spawned copy counts as created
// when it is spawned).
class WorldDrawable {
 public:
  WorldDrawable() : _creationSerial(NextSerial()) {}
  WorldDrawable(const WorldDrawable&) : _creationSerial(NextSerial()) {}
  WorldDrawable& operator=(const WorldDrawable&) = delete;
  virtual ~WorldDrawable() = default;

  virtual int SortingOrder() const = 0;
  virtual void Draw(Renderer& renderer, const Camera& camera) = 0;
  uint64_t CreationSerial() const { return _creationSerial; }

 private:
  static uint64_t NextSerial() {
    static uint64_t next = 0;
    return ++next;
  }
  uint64_t _creationSerial;
};

}  // namespace platform
