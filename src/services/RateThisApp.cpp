/*
 * Builds two links from the same store identifier and tries them in turn. Pressing the button and
 * calling RateApp by its registered name take the same path.
 */
#include "services/RateThisApp.h"

#include "platform/device/Application.h"
#include "platform/device/Url.h"
#include "platform/ui/PointerHandlers.h"

MOODCUT_COMPONENT(RateThisApp);
MOODCUT_POINTER_HANDLER(RateThisApp, Down);

namespace {
// The store knows the game as "com.<company>.<product>", both build settings, as they are.
std::string StoreId() {
  std::string id = "com.";
  id.append(platform::Application::companyName).append(".").append(platform::Application::productName);
  return id;
}
}  // namespace

std::string RateThisApp::StoreAppUrl() { return "market://details?id=" + StoreId(); }
std::string RateThisApp::StoreWebUrl() { return "https://play.google.com/store/apps/details?id=" + StoreId(); }

void RateThisApp::OnPointerDown(const platform::PointerEvent&) { RateApp(); }

void RateThisApp::RateApp() {
  // The web page is tried only when Open reports failure for the store link; the second result is
  // ignored.
  if (!platform::Url::Open(StoreAppUrl())) platform::Url::Open(StoreWebUrl());
}
