/*
 * Keeps a list of type tests for each pointer kind; a component takes an event when one test of
 * that kind accepts it.
 */
#include "platform/ui/PointerHandlers.h"

#include <array>
#include <vector>

#include "platform/core/Component.h"

namespace platform {

namespace {
std::array<std::vector<PointerHandlers::Test>, 3>& Tests() {
  // Built on first use, because registrations run from static initialisers in other source files,
  // whose order is not fixed.
  static std::array<std::vector<PointerHandlers::Test>, 3> tests;  // by PointerKind
  return tests;
}
}  // namespace

void PointerHandlers::Register(PointerKind kind, Test test) { Tests()[static_cast<size_t>(kind)].push_back(test); }

bool PointerHandlers::Handles(const Component& component, PointerKind kind) {
  for (Test test : Tests()[static_cast<size_t>(kind)])
    if (test(component)) return true;
  return false;
}

}  // namespace platform
