#pragma once
#include <deque>

#include "platform/core/Math.h"

namespace platform {

class Camera;
class Renderer;

// The recent world positions of something moving, drawn as a strip that narrows and fades
// towards its oldest end. Times are the owner's clock in scaled seconds.
class TrailRibbon {
 public:
  // Records a position unless it is within minDistance of the last one recorded.
  void Add(Vec2 position, float time, float minDistance);
  // Forgets positions older than `lifetime`.
  void Expire(float now, float lifetime);
  void Clear() { _points.clear(); }
  bool Empty() const { return _points.empty(); }

  // Draws the recorded positions and then `head` (where the owner is now), widthWorld wide at the
  // head in world units.
  void Draw(Renderer& renderer, const Camera& camera, Vec2 head, float now, float lifetime, float widthWorld,
            Color color) const;

 private:
  struct Point {
    Vec2 position;
    float time;
  };
  std::deque<Point> _points;  // oldest first
};

}  // namespace platform
