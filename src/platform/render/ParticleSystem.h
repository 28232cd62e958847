#pragma once
#include <vector>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ResetOnCopy.h"
#include "platform/render/TrailRibbon.h"
#include "platform/render/WorldDrawable.h"

namespace platform {

// Particles simulated in world space: a burst when played, optional continuous emission for
// `duration` seconds (repeated while `loop`), moved by scaled time under gravity. Each particle may
// leave a trail ribbon, or the emitter leaves one ribbon behind itself (a blade's trail).
// Simulation runs in Update whether or not anything is drawn, drawing only with a renderer.
// Spread is drawn from the game's Random, so a seed fixes every burst.
class ParticleSystem : public Component, public WorldDrawable {
 public:
  static void Describe(TypeBuilder<ParticleSystem>& t);

  // Look.
  const Sprite* sprite = nullptr;  // null: plain squares; a picture keeps its shape, `size` tall
  int sortingOrder = 0;
  Color startColor{};
  Color materialColor{};       // multiplies every particle
  Color trailMaterialColor{};  // multiplies every trail
  bool fadeOut = true;         // alpha falls to 0 over a particle's life
  float endSizeScale = 1.0f;   // size at death relative to the start size

  // Emission.
  bool playOnAwake = true;
  bool loop = false;
  float duration = 1.0f;      // seconds of one emission cycle
  int burstCount = 0;         // particles at the start of each cycle
  float emissionRate = 0.0f;  // particles per second while the cycle runs
  int maxParticles = 500;

  // Each particle at birth.
  float startLifetime = 1.0f;
  float startSpeedMin = 1.0f, startSpeedMax = 3.0f;  // world units per second
  float startSizeMin = 0.2f, startSizeMax = 0.4f;    // world units
  float directionDegrees = 90.0f;  // emission direction relative to the emitter's rotation; 90 is up
  float arcDegrees = 360.0f;       // spread around that direction
  float shapeRadius = 0.0f;        // births fill a disc of this radius around the emitter
  float gravityModifier = 0.0f;    // times 9.81 world units per second squared, downwards

  // Trails.
  bool trailEnabled = false;
  bool trailPerParticle = false;  // false: one ribbon behind the emitter while it emits
  float trailTime = 0.3f;         // seconds a ribbon point lives
  float trailWidth = 0.2f;        // world units at the head
  float trailMinVertexDistance = 0.05f;

  // Starts an emission cycle (with its burst) now; particles still alive keep going.
  void Play();
  // Ends emission; live particles run out their lives.
  void Stop();
  // Removes every particle and trail at once.
  void Clear();
  // From Play until emission has ended and the last particle and trail point are gone.
  bool isPlaying() const { return _state.value.playing; }
  bool isEmitting() const { return _state.value.emitting; }
  int ParticleCount() const { return static_cast<int>(_state.value.particles.size()); }

  // The particle systems on the active objects of a subtree, depth first.
  static std::vector<ParticleSystem*> ActiveInChildren(SceneObject& root);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  int SortingOrder() const override { return sortingOrder; }
  void Draw(Renderer& renderer, const Camera& camera) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1, size = 0;
    TrailRibbon trail;
  };
  struct State {
    std::vector<Particle> particles;
    TrailRibbon emitterTrail;
    float clock = 0;       // scaled seconds since enabled: the trails' time base
    float cycleTime = 0;   // seconds into the current emission cycle
    float emitCarry = 0;   // fraction of a particle owed by continuous emission
    bool playing = false;
    bool emitting = false;
  };

  void Emit(int count);
  void Simulate(float dt);
  Color ParticleColor(const Particle& p) const;
  void DrawParticles(Renderer& renderer, const Camera& camera) const;

  ResetOnCopy<State> _state;
};

}  // namespace platform
