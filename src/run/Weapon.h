#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"
#include "platform/core/FrameTask.h"
#include "platform/core/Math.h"

namespace platform {
class SceneObject;
}

// The swinging pivot: each tap swings it over the top to its other side.
// It rests on the left or the right; a swing is a half turn in `_speed` scaled seconds, with the
// trail shown only while it lasts.
class Weapon : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<Weapon>& t);

  // true for a swing that starts from the left rest pose, false for one from the right.
  static inline platform::EventChannel<bool> onAttack{"Weapon.onAttack"};

  // Swings unless a swing is already under way (a tap then is dropped, not queued).
  void Attack();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  bool isRotating() const { return _isRotating; }
  platform::SceneObject* trail() const { return _trail; }

 private:
  friend struct WeaponTestAccess;

  platform::FrameTask Rotate(float duration);
  // Ends a swing: trail off, and the rest pose the swing that started at `_startZ` ends in.
  void ResetRotation();
  // Takes the trail from the first active particle system in the model.
  void GetParticles(platform::SceneObject* model);
  void SetPose(platform::Vec3 rotation, platform::Vec3 scale);

  float _speed = 0.25f;
  platform::Vec3 _leftRotation{0, 0, 90};
  platform::Vec3 _leftScale{1, 1, 1};
  platform::Vec3 _rightRotation{0, 0, 270};
  platform::Vec3 _righScale{-1, 1, 1};
  bool _isRotating = false;
  platform::SceneObject* _trail = nullptr;
  float _startZ = 0.0f;
  platform::Vec3 _direction{0, 0, 1};
  // The world is 2D, so the start rotation of a swing is its Euler angles; a turn about
  // (0, 0, ±1) in the pivot's own frame adds to the z angle.
  platform::Vec3 _startRot{};
};
