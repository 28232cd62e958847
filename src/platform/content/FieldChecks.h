#pragma once
// Checks of field values beyond their type, for TypeBuilder::Field(name, member, check): the
// value is read, then checked, and a value that fails is a content error naming the field.
//
//   t.Field("radius", &CircleCollider2D::radius, &checks::Positive);
//   t.Field("sprites", &SpritesData::sprites, &checks::NotEmpty<const Sprite*>);
//   t.Field("_renderer", &Emoji::_renderer, &checks::Required<SpriteRenderer>);
#include <string>
#include <vector>

#include "platform/content/TypeTableImpl.h"
#include "platform/core/Math.h"

namespace platform::checks {

// Damping, drag, density, friction, mass, durations: 0 or more.
void NotNegative(const float& value, LoadContext& context);
void NotNegative(const int& value, LoadContext& context);
// Radii and lengths that must enclose something.
void Positive(const float& value, LoadContext& context);
// A width and a height, both above 0.
void PositiveSize(const Vec2& value, LoadContext& context);

// A reference the code relies on: content must name something (left out or null is an error).
template <class T>
void Required(T* const& value, LoadContext& context) {
  if (!value) context.Fail("must name what it refers to; it is left out or null");
}

// A list the game draws entries from at random, or walks expecting one: at least one entry.
template <class T>
void NotEmpty(const std::vector<T>& value, LoadContext& context) {
  if (value.empty()) context.Fail("needs at least one entry");
}

// A pool the game takes turns from: at least one entry, and every entry names something.
template <class T>
void RequiredEntries(const std::vector<T*>& value, LoadContext& context) {
  NotEmpty(value, context);
  for (size_t i = 0; i < value.size(); ++i)
    if (!value[i]) context.Fail("entry " + std::to_string(i) + " must name what it refers to; it is null");
}

}  // namespace platform::checks
