/*
 * Copies the start options into process-wide flags and the device; an empty language leaves the
 * language override as it is.
 */
#include "platform/host/HostSettings.h"

#include "platform/device/Device.h"
#include "platform/device/SystemLanguage.h"

namespace platform {

void HostSettings::Apply(const Options& options) {
  headless = options.headless;
  autoplay = options.autoplay;
  Device::SetHeadless(options.headless);
  if (!options.lang.empty()) SystemLanguage::Override(options.lang);
}

}  // namespace platform
