#pragma once
#include <typeinfo>

namespace platform {

class Component;

// The pointer events a component type takes. Drag covers begin drag, drag and end drag.
enum class PointerKind { Down, Click, Drag };

// Which component types take which pointer events. An event goes to the first object, from the
// one hit up through its parents, that carries an enabled component of a registered type; every
// such component there gets it. Registering a type covers the types derived from it.
class PointerHandlers {
 public:
  using Test = bool (*)(const Component&);
  static void Register(PointerKind kind, Test test);
  static bool Handles(const Component& component, PointerKind kind);
};

template <class T>
bool RegisterPointerHandler(PointerKind kind) {
  PointerHandlers::Register(kind, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
  return true;
}

// In the type's .cpp:  MOODCUT_POINTER_HANDLER(MenuButton, Down);
#define MOODCUT_POINTER_HANDLER(T, Kind)                        \
  static const bool moodcut_pointer_handler_##T##_##Kind =      \
      ::platform::RegisterPointerHandler<T>(::platform::PointerKind::Kind)

}  // namespace platform
