#pragma once
#include <string>
#include <string_view>

namespace platform {

// What the device says about itself, for the feedback mail. On a desktop (and headless) the
// model is a description of the machine, e.g. "Linux x86_64 desktop", and the system reads
// e.g. "Linux 6.1.0 (Debian GNU/Linux 12)". Never empty.
class DeviceInfo {
 public:
  static const std::string& Model();
  static const std::string& OperatingSystem();

  // The pieces, from the kernel's name, machine and release and the distribution's name.
  static std::string DescribeModel(std::string_view kernel, std::string_view machine);
  static std::string DescribeOperatingSystem(std::string_view kernel, std::string_view release,
                                             std::string_view distribution);
};

}  // namespace platform
