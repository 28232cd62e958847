#pragma once
#include <box2d/b2_body.h>

#include "platform/core/ResetOnCopy.h"
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/BodyPose.h"

namespace platform {

class PhysicsWorld;

// A 2D rigid body on a scene object: dynamic (gravity, forces, collisions) or kinematic (moved
// only by its velocity or its transform). Its pose follows the transform whenever game code
// moves the transform, and is written back to it after each step that moved the body. While the
// object is inactive the body is out of the simulation; it rejoins where its transform then is,
// keeping its velocity.
class Rigidbody2D final : public Component {
 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  static void Describe(TypeBuilder<Rigidbody2D>& t);

  // Pose of the body (the object's origin), rotation in degrees. Setting either moves the
  // transform too.
  Vec2 position() const;
  float rotation() const;
  void SetPosition(Vec2 position);
  void SetRotation(float degrees);

  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);

  float gravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale);
  bool isKinematic() const { return _isKinematic; }
  void SetKinematic(bool kinematic);
  float linearDrag() const { return _linearDrag; }
  void SetLinearDrag(float drag);
  float angularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);

  // Mass as simulated (a kinematic body has none): the colliders' area at density 1, or the
  // explicit mass when one is set. Setting 0 goes back to the area.
  float mass() const;
  void SetMass(float mass);
  // Rotational inertia about the centre of mass; scaled with an explicit mass.
  float inertia() const;

  // Force mode: added up and applied over the whole next step, so one step of length dt after
  // AddForce(F) changes the velocity by F * dt / mass. Dropped for a kinematic body, and when the
  // object is deactivated before the step.
  void AddForce(Vec2 force);
  void AddTorque(float torque);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class Collider;
  friend class PhysicsWorld;

  // What ties this body to Box2D. A spawned copy starts with nothing and makes its own.
  struct Runtime {
    PhysicsWorld* physics = nullptr;
    b2Body* body = nullptr;
    BodySync sync;
    Vec2 force{};
    float torque = 0;
  };

  // The Box2D body, made (out of the simulation until enabled) on first need.
  b2Body* EnsureBody();
  bool Simulated() const { return _runtime->body && _runtime->body->IsEnabled(); }
  // Box2D recomputes mass from the fixtures on every change; an explicit mass is put back on top.
  void ApplyMass();
  void FollowTransform();
  void ApplyForces();
  void WriteBack();
  void ClearForces();
  void Release();
  // The physics world is going first: nothing of Box2D may be touched any more.
  void ForgetPhysics();

  bool _isKinematic = false;
  float _gravityScale = 1.0f;
  float _mass = 0.0f;  // 0: from the colliders' area
  float _linearDrag = 0.0f;
  float _angularDrag = 0.05f;
  ResetOnCopy<Runtime> _runtime;
};

}  // namespace platform
