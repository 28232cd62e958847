#pragma once
#include <string>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

// The rate button: opens the game's page in the store app, or the same page on the store's web
// site where no store app takes the link (a desktop).
class RateThisApp : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<RateThisApp>& t) { t.Method("RateApp", &RateThisApp::RateApp); }

  void OnPointerDown(const platform::PointerEvent& event) override;

  void RateApp();

  // The store app's link and the web page, for the game's store identifier.
  static std::string StoreAppUrl();
  static std::string StoreWebUrl();
};
