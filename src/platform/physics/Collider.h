#pragma once
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "platform/core/ResetOnCopy.h"
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/BodyPose.h"
#include "platform/physics/ColliderShape.h"

namespace platform {

class PhysicsWorld;
class Rigidbody2D;

// The base of the 2D colliders: one outline on a scene object, solid or a trigger. It is fixed
// to the Rigidbody2D on its object or the nearest one above it; with none, it gets a kinematic
// body of its own that follows its transform before every step (a blade under a turning pivot,
// a trigger along the bottom edge). Outlines scale with the object's lossy scale and are
// refreshed when that scale or the collider's fields change.
class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset{};  // in the object's own space, before its scale

  // The Rigidbody2D this collider is fixed to; null while it has a body of its own.
  Rigidbody2D* attachedRigidbody() const { return _link->rigidbody; }
  // Taking part in the simulation now: active and enabled, with an outline, on an enabled body.
  bool IsSimulated() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  ~Collider() override;

 protected:
  // The outline in this object's own space, before its scale.
  virtual ColliderShape LocalShape() const = 0;

  // The fields every collider offers content.
  template <class T>
  static void DescribeCommon(TypeBuilder<T>& t) {
    t.template Field<bool>("isTrigger", &T::isTrigger).template Field<Vec2>("offset", &T::offset);
  }

 private:
  friend class PhysicsWorld;

  // What ties this collider to Box2D. A spawned copy starts with nothing and makes its own.
  struct Link {
    PhysicsWorld* physics = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    b2Body* body = nullptr;     // the rigidbody's body, or ownBody
    b2Body* ownBody = nullptr;  // kinematic, following the transform, while there is no rigidbody
    BodySync ownSync;
    b2Fixture* fixture = nullptr;  // none while the outline is unusable (scaled to nothing)
    ColliderShape shape;           // the fixture's outline, in the body's frame
    bool recheckBody = false;
    // What the fixture was last made to match: while the outline, the object's placement and the
    // body's pose are the same bit for bit, there is nothing to refresh.
    struct Seen {
      ColliderShape local;
      Frame2D object;
      b2Transform body;
    } seen;
    bool seenValid = false;
  };

  Rigidbody2D* FindRigidbody() const;
  // Takes the body this collider belongs on now, moving its fixture there if it changed.
  void AttachToBody();
  void FollowTransform();
  // Makes the fixture match the current outline and trigger flag.
  void RefreshFixture();
  void RefreshShape(const ColliderShape& wanted);
  void CreateFixture(const ColliderShape& shape);
  void DestroyFixture();
  void DestroyOwnBody();
  void MassChanged();
  // Its rigidbody's Box2D body is going, and the fixture with it; a body is found again later.
  void DropBody();
  void Leave();
  // The physics world is going first: nothing of Box2D may be touched any more.
  void ForgetPhysics();

  ResetOnCopy<Link> _link;
};

}  // namespace platform
