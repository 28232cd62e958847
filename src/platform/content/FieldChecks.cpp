/*
 * Range checks for field values that were already read; a value out of range goes to context.Fail
 * with the number in the message.
 */
#include "platform/content/FieldChecks.h"

#include <fmt/format.h>

namespace platform::checks {

void NotNegative(const float& value, LoadContext& context) {
  if (value < 0) context.Fail(fmt::format("{} is below 0; it must be 0 or more", value));
}

void NotNegative(const int& value, LoadContext& context) {
  if (value < 0) context.Fail(fmt::format("{} is below 0; it must be 0 or more", value));
}

void Positive(const float& value, LoadContext& context) {
  // Negated rather than written as `value <= 0` so that NaN, for which each comparison is false,
  // is refused too.
  if (!(value > 0)) context.Fail(fmt::format("{} must be above 0", value));
}

void PositiveSize(const Vec2& value, LoadContext& context) {
  if (!(value.x > 0 && value.y > 0)) context.Fail(fmt::format("[{}, {}]: width and height must be above 0", value.x, value.y));
}

}  // namespace platform::checks
