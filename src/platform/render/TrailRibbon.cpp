/*
 * Keeps recent positions in a queue and rebuilds a triangle strip from them on each draw. Add
 * appends at the back and Expire removes from the front, so times must not decrease from one Add
 * to the next. Draw leaves the queue as it is and derives width and opacity from each point's age.
 */
#include "platform/render/TrailRibbon.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace platform {

void TrailRibbon::Add(Vec2 position, float time, float minDistance) {
  if (!_points.empty()) {
    const Vec2 d = position - _points.back().position;
    // Squared lengths spare a square root. A skipped position does not renew the last point's
    // time, so a resting trail still runs out.
    if (d.x * d.x + d.y * d.y < minDistance * minDistance) return;
  }
  _points.push_back({position, time});
}

void TrailRibbon::Expire(float now, float lifetime) {
  while (!_points.empty() && now - _points.front().time >= lifetime) _points.pop_front();
}

void TrailRibbon::Draw(Renderer& renderer, const Camera& camera, Vec2 head, float now, float lifetime,
                       float widthWorld, Color color) const {
  if (_points.empty() || lifetime <= 0.0f || color.a <= 0.0f) return;
  const SDL_Rect viewport = renderer.Viewport();
  const float halfWidth = widthWorld * 0.5f * camera.PixelsPerUnit(viewport);

  // Screen positions and remaining life (1 at the head, 0 when about to expire).
  static thread_local std::vector<SDL_FPoint> at;
  static thread_local std::vector<float> life;
  at.clear();
  life.clear();
  for (const Point& p : _points) {
    at.push_back(camera.WorldToScreen(p.position, viewport));
    // With a lifetime of 0.5, a point aged 0.2 has 0.6 left; the clamp keeps overdue points from
    // getting a negative width.
    life.push_back(Clamp01(1.0f - (now - p.time) / lifetime));
  }
  at.push_back(camera.WorldToScreen(head, viewport));
  life.push_back(1.0f);
  const size_t n = at.size();

  static thread_local std::vector<SDL_Vertex> vertices;
  static thread_local std::vector<int> indices;
  vertices.clear();
  indices.clear();
  for (size_t i = 0; i < n; ++i) {
    // The strip's normal at a point follows the direction between its neighbours.
    const SDL_FPoint a = at[i == 0 ? 0 : i - 1], b = at[i + 1 < n ? i + 1 : n - 1];
    float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Where the neighbours coincide the direction stays zero, and both vertices land on the point
    // itself.
    if (length > 0) {
      dx /= length;
      dy /= length;
    }
    const float w = halfWidth * life[i];
    SDL_Color c = ToSdlColor(color);
    c.a = ColorByte(color.a * life[i]);
    vertices.push_back({{at[i].x - dy * w, at[i].y + dx * w}, c, {0, 0}});
    vertices.push_back({{at[i].x + dy * w, at[i].y - dx * w}, c, {0, 0}});
  }
  for (int i = 0; i + 1 < static_cast<int>(n); ++i) {
    const int k = 2 * i;
    // Two triangles per segment sharing an edge: segment 1 gives 2, 3, 4 and 3, 5, 4.
    indices.insert(indices.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
  }
  renderer.DrawTriangles(vertices, indices);
}

}  // namespace platform
