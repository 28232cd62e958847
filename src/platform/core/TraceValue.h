/*
 * Turns a channel argument into JSON for the trace, with the form chosen at compile time from its
 * type.
 */
#pragma once
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/core/EnumNames.h"

namespace platform {

class SceneObject;
class Component;

// Scene objects and components are written by their object's name; nullptr as null.
nlohmann::json TraceValueOfObject(const SceneObject* object);
nlohmann::json TraceValueOfComponent(const Component* component);

template <class T>
nlohmann::json TraceValue(const T& value) {
  using V = std::remove_cvref_t<T>;
  if constexpr (std::is_enum_v<V>) {
    return EnumNames::NameOf(value);
  } else if constexpr (std::is_arithmetic_v<V>) {
    return value;
  } else if constexpr (std::is_convertible_v<V, std::string_view>) {
    // Tested before the pointer cases, so a C string is written as text.
    return std::string(std::string_view(value));
  } else if constexpr (std::is_pointer_v<V> &&
                       std::is_same_v<std::remove_cv_t<std::remove_pointer_t<V>>, SceneObject>) {
    return TraceValueOfObject(value);
  } else if constexpr (std::is_pointer_v<V> && std::is_convertible_v<V, const Component*>) {
    // A derived component's class must be complete here; otherwise its pointer does not convert
    // and the assertion below stops the build.
    return TraceValueOfComponent(value);
  } else {
    // The condition depends on V, so it fails only when this branch is instantiated.
    static_assert(sizeof(V) == 0, "no trace form for this channel argument type");
  }
}

}  // namespace platform
