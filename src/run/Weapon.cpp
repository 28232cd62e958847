#include "run/Weapon.h"

#include <cmath>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "run/UI.h"
#include "run/WeaponControlles.h"
#include "run/WeaponSpawner.h"

MOODCUT_COMPONENT(Weapon);

void Weapon::Describe(platform::TypeBuilder<Weapon>& t) {
  t.Field("_speed", &Weapon::_speed)
      .Field("_leftRotation", &Weapon::_leftRotation)
      .Field("_leftScale", &Weapon::_leftScale)
      .Field("_rightRotation", &Weapon::_rightRotation)
      .Field("_righScale", &Weapon::_righScale)
      .Field("_trail", &Weapon::_trail);
  t.Method("Attack", &Weapon::Attack);
}

namespace {
// An angle in degrees brought into [0, 360).
float Normalised(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0.0f) a += 360.0f;
  return a >= 360.0f ? 0.0f : a;
}
}  // namespace

void Weapon::Awake() { JoinForLife(WeaponSpawner::onWeaponSwitch, &Weapon::GetParticles); }

void Weapon::OnEnable() {
  JoinWhileEnabled(UI::onGameStart, &Weapon::Attack);
  JoinWhileEnabled(WeaponControlles::onAttack, &Weapon::Attack);
  StopAllTasks();
  ResetRotation();
}

// The model is spawned under the pivot, so its trail is found here when no switch told us.
void Weapon::Start() {
  if (!_trail) GetParticles(&gameObject());
}

// A swing cut off here leaves the pivot in the pose that swing would have ended in.
void Weapon::OnDisable() {
  StopAllTasks();
  ResetRotation();
}

void Weapon::Attack() {
  if (!_isRotating) StartTask(Rotate(_speed));
}

platform::FrameTask Weapon::Rotate(float duration) {
  _isRotating = true;
  if (_trail) _trail->SetActive(true);
  platform::Transform& pivot = gameObject().transform();
  _startRot = pivot.EulerAngles();
  _startZ = Normalised(_startRot.z);
  // At the rest poses (90 and 270) only one of these runs; a start strictly between runs both.
  if (_startZ > 90.0f) {
    _direction = {0, 0, 1};
    onAttack.Raise(false);
  }
  if (_startZ < 270.0f) {
    _direction = {0, 0, -1};
    onAttack.Raise(true);
  }
  float t = 0.0f;
  while (true) {
    if (t >= duration) {
      ResetRotation();
      co_return;
    }
    t += platform::Time::deltaTime;
    const float turn = t / duration * 180.0f;
    pivot.SetEulerAngles({_startRot.x, _startRot.y, _startRot.z + _direction.z * turn});
    co_await platform::NextFrame{};
  }
}

void Weapon::ResetRotation() {
  _isRotating = false;
  if (_trail) _trail->SetActive(false);
  if (_startZ == 0.0f) {
    SetPose(_leftRotation, _leftScale);
    return;
  }
  if (_startZ > 90.0f) SetPose(_leftRotation, _leftScale);
  if (_startZ < 270.0f) SetPose(_rightRotation, _righScale);
}

void Weapon::SetPose(platform::Vec3 rotation, platform::Vec3 scale) {
  platform::Transform& pivot = gameObject().transform();
  pivot.SetEulerAngles(rotation);
  pivot.localScale = scale;
}

void Weapon::GetParticles(platform::SceneObject* model) {
  const std::vector<platform::ParticleSystem*> found = platform::ParticleSystem::ActiveInChildren(*model);
  // A model without one has no trail; keeping the old model's would point at a destroyed object.
  _trail = found.empty() ? nullptr : &found.front()->gameObject();
}
