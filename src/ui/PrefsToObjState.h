#pragma once
#include <string>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

// Hides its object for good once a preference says 1 (a notice already seen, say).
class PrefsToObjState : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<PrefsToObjState>& t);

  void Awake() override;

 private:
  std::string _prefs;  // the key
};
