/*
 * Offers the radius to content beside the common fields and passes it on unscaled; the object's
 * scale is applied later, in ColliderShape::InBodyFrame.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/content/FieldChecks.h"

namespace platform {

MOODCUT_COMPONENT(CircleCollider2D);

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& t) {
  DescribeCommon(t);
  t.Field("radius", &CircleCollider2D::radius, &checks::Positive);
}

ColliderShape CircleCollider2D::LocalShape() const { return ColliderShape::Circle(offset, radius); }

}  // namespace platform
