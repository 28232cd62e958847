/*
 * Runs an effect on two flags: playing means Update still simulates, emitting means new particles
 * are still being born. Play sets both and emits the burst, Stop drops only emitting, and Simulate
 * drops playing once the particles and the emitter's trail are gone. Within a step, ageing and
 * motion come before births, so a newborn first moves in the next step. Drawing only reads this
 * state.
 */
#include "platform/render/ParticleSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace platform {

MOODCUT_COMPONENT(ParticleSystem);

namespace {
constexpr float kGravity = 9.81f;
Vec2 EmitterPosition(const SceneObject& object) {
  const Vec3 p = object.transform().Position();
  return {p.x, p.y};
}
}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
  using P = ParticleSystem;
  t.Field("sprite", &P::sprite)
      .Field("sortingOrder", &P::sortingOrder)
      .Field("startColor", &P::startColor)
      .Field("materialColor", &P::materialColor)
      .Field("trailMaterialColor", &P::trailMaterialColor)
      .Field("fadeOut", &P::fadeOut)
      .Field("endSizeScale", &P::endSizeScale)
      .Field("playOnAwake", &P::playOnAwake)
      .Field("loop", &P::loop)
      .Field("duration", &P::duration)
      .Field("burstCount", &P::burstCount)
      .Field("emissionRate", &P::emissionRate)
      .Field("maxParticles", &P::maxParticles)
      .Field("startLifetime", &P::startLifetime)
      .Field("startSpeedMin", &P::startSpeedMin)
      .Field("startSpeedMax", &P::startSpeedMax)
      .Field("startSizeMin", &P::startSizeMin)
      .Field("startSizeMax", &P::startSizeMax)
      .Field("directionDegrees", &P::directionDegrees)
      .Field("arcDegrees", &P::arcDegrees)
      .Field("shapeRadius", &P::shapeRadius)
      .Field("gravityModifier", &P::gravityModifier)
      .Field("trailEnabled", &P::trailEnabled)
      .Field("trailPerParticle", &P::trailPerParticle)
      .Field("trailTime", &P::trailTime)
      .Field("trailWidth", &P::trailWidth)
      .Field("trailMinVertexDistance", &P::trailMinVertexDistance);
  t.Method("Play", &P::Play).Method("Stop", &P::Stop).Method("Clear", &P::Clear);
}

std::vector<ParticleSystem*> ParticleSystem::ActiveInChildren(SceneObject& root) {
  std::vector<ParticleSystem*> found;
  if (!root.activeInHierarchy()) return found;
  for (ParticleSystem* system : root.GetComponentsInChildren<ParticleSystem>())
    if (system->gameObject().activeInHierarchy()) found.push_back(system);
  return found;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  // A hidden effect starts afresh when shown again.
  Clear();
  // Clear leaves the flags alone; left set, they would let the effect go on emitting when enabled
  // again, even without playOnAwake.
  _state.value.playing = _state.value.emitting = false;
}

void ParticleSystem::Play() {
  // An inactive effect is not simulated, so it would only hold particles frozen until shown.
  if (!isActiveAndEnabled()) return;
  State& s = _state.value;
  s.playing = s.emitting = true;
  // A restart in mid-cycle begins a full cycle, with no fraction of a particle left over from the
  // last one.
  s.cycleTime = 0;
  s.emitCarry = 0;
  Emit(burstCount);
}

// Playing stays set, so Update keeps moving and ageing the particles that are left.
void ParticleSystem::Stop() { _state.value.emitting = false; }

void ParticleSystem::Clear() {
  State& s = _state.value;
  s.particles.clear();
  s.emitterTrail.Clear();
}

void ParticleSystem::Emit(int count) {
  State& s = _state.value;
  const Vec2 origin = EmitterPosition(gameObject());
  const float baseAngle = gameObject().transform().RotationZ() + directionDegrees;
  // Particles still alive count towards the limit, and births beyond it are dropped, not made up
  // later.
  for (int i = 0; i < count && static_cast<int>(s.particles.size()) < maxParticles; ++i) {
    Particle p;
    p.position = origin;
    if (shapeRadius > 0) {
      // The square root spreads births evenly over the disc: the inner half of the radius is a
      // quarter of the area, and the root is below 0.5 for a quarter of the values. The number and
      // order of the Random calls here decide what a seed produces, so changing them changes every
      // seeded effect.
      const float r = shapeRadius * std::sqrt(Random::Value());
      const float a = Random::Range(0.0f, 360.0f) * kDegToRad;
      p.position = origin + Vec2{std::cos(a) * r, std::sin(a) * r};
    }
    // Half the arc lies to each side: direction 90 with an arc of 60 gives 60 to 120 degrees on an
    // unrotated emitter.
    const float angle = (baseAngle + Random::Range(-arcDegrees * 0.5f, arcDegrees * 0.5f)) * kDegToRad;
    const float speed = Random::Range(startSpeedMin, startSpeedMax);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.size = Random::Range(startSizeMin, startSizeMax);
    p.lifetime = startLifetime;
    // Starts the ribbon at the birthplace; Simulate adds points only after the particle has moved.
    if (trailEnabled && trailPerParticle) p.trail.Add(p.position, s.clock, 0.0f);
    s.particles.push_back(std::move(p));
  }
}

void ParticleSystem::Simulate(float dt) {
  State& s = _state.value;
  s.clock += dt;
  const bool particleTrails = trailEnabled && trailPerParticle;
  // Expired particles go first, so none is moved or drawn at or past its lifetime.
  std::erase_if(s.particles, [dt](Particle& p) {
    p.age += dt;
    return p.age >= p.lifetime;
  });
  for (Particle& p : s.particles) {
    // Velocity changes before position, so gravity acts within the same step: from rest, with
    // modifier 1 and dt 0.1, the speed becomes -0.981 and the particle falls 0.0981 units.
    p.velocity.y -= kGravity * gravityModifier * dt;
    p.position = p.position + p.velocity * dt;
    if (particleTrails) {
      p.trail.Expire(s.clock, trailTime);
      p.trail.Add(p.position, s.clock, trailMinVertexDistance);
    }
  }

  if (s.emitting) {
    s.cycleTime += dt;
    // Carries the fraction over, so the rate holds at any frame rate: 10 per second at dt 0.25
    // owes 2.5, so 2 are born and 0.5 stays; the next step owes 3.
    s.emitCarry += emissionRate * dt;
    const int owed = static_cast<int>(s.emitCarry);
    s.emitCarry -= static_cast<float>(owed);
    Emit(owed);
    if (s.cycleTime >= duration) {
      // A duration of 0 ends emission after one step even when looping, which also keeps zero out
      // of fmod.
      if (loop && duration > 0) {
        // Keeps the overshoot so cycles do not drift. A long step still gives one burst: 2.5
        // seconds into a 1-second cycle becomes 0.5.
        s.cycleTime = std::fmod(s.cycleTime, duration);
        Emit(burstCount);
      } else {
        s.emitting = false;
      }
    }
  }

  if (trailEnabled && !trailPerParticle) {
    s.emitterTrail.Expire(s.clock, trailTime);
    // Once emission ends the ribbon gets no new points and only expires, which lets the check
    // below finish the effect.
    if (s.emitting) s.emitterTrail.Add(EmitterPosition(gameObject()), s.clock, trailMinVertexDistance);
  }
  if (!s.emitting && s.particles.empty() && s.emitterTrail.Empty()) s.playing = false;
}

void ParticleSystem::Update() {
  if (_state.value.playing) Simulate(Time::deltaTime);
}

Color ParticleSystem::ParticleColor(const Particle& p) const {
  Color c = startColor * materialColor;
  // At age 0.25 of lifetime 1, alpha is multiplied by 0.75.
  if (fadeOut && p.lifetime > 0) c.a *= Clamp01(1.0f - p.age / p.lifetime);
  return c;
}

void ParticleSystem::Draw(Renderer& renderer, const Camera& camera) {
  const State& s = _state.value;
  // Trails are drawn first, so the particles lie on top of them.
  if (trailEnabled) {
    if (trailPerParticle) {
      for (const Particle& p : s.particles)
        p.trail.Draw(renderer, camera, p.position, s.clock, trailTime, trailWidth, ParticleColor(p) * trailMaterialColor);
    } else if (s.emitting) {
      s.emitterTrail.Draw(renderer, camera, EmitterPosition(gameObject()), s.clock, trailTime, trailWidth,
                          startColor * trailMaterialColor);
    }
  }
  DrawParticles(renderer, camera);
}

void ParticleSystem::DrawParticles(Renderer& renderer, const Camera& camera) const {
  const State& s = _state.value;
  if (s.particles.empty()) return;
  float aspect = 1.0f;  // width over height: a particle keeps its picture's shape, `size` tall
  if (sprite) {
    const SDL_Rect cell = renderer.SourceRect(*sprite);
    // An empty cell has no shape to keep, and its height would be a zero divisor.
    if (cell.w <= 0 || cell.h <= 0) return;
    aspect = static_cast<float>(cell.w) / static_cast<float>(cell.h);
  }
  const SDL_Rect viewport = renderer.Viewport();
  const float ppu = camera.PixelsPerUnit(viewport);
  static thread_local std::vector<SpriteQuad> quads;
  quads.clear();
  for (const Particle& p : s.particles) {
    const SDL_Color c = ToSdlColor(ParticleColor(p));
    if (c.a == 0) continue;
    const float lifeShare = p.lifetime > 0 ? Clamp01(p.age / p.lifetime) : 0.0f;
    // Size 0.4 with endSizeScale 0.5 is 0.3 units tall at half life; at 100 pixels per unit that
    // is a half height of 15, and with aspect 2 a half width of 30.
    const float halfH = p.size * Lerp(1.0f, endSizeScale, lifeShare) * ppu * 0.5f, halfW = halfH * aspect;
    const SDL_FPoint at = camera.WorldToScreen(p.position, viewport);
    quads.push_back({{at.x - halfW, at.y - halfH, 2 * halfW, 2 * halfH}, c});
  }
  renderer.DrawSpriteQuads(sprite, quads);
}

}  // namespace platform
