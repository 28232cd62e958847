#pragma once
#include <string>

#include "platform/content/ActionList.h"
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

// Decides once, when created, from a stored integer: anything but 1 creates an object from a
// template (a first-start window, say); 1 runs the actions that would follow it instead.
class SpawnerPrefs : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<SpawnerPrefs>& t);

  // Also run by the created window itself once it is done.
  void InvokeOnCreated();

  void Awake() override;

 private:
  void CreateFromTemplate();

  std::string _prefsKey;
  std::string _templateName;
  bool _isParent = false;  // the created object goes under this one
  platform::ActionList _onCreated;
};
