/*
 * Builds two descriptive strings from uname, the os-release file and SDL's platform name. Each is
 * composed on first request and kept in a function-local static, so later calls return the same
 * reference without asking the system again. The two Describe functions work only on the pieces
 * passed in, apart from SDL's name as a last resort.
 */
#include "platform/device/DeviceInfo.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cctype>
#include <fstream>
#include <optional>

#include "platform/device/OsRelease.h"

namespace platform {

namespace {
constexpr size_t kOsReleaseLimit = 16 * 1024;  // a real one is well under 1 KiB

std::optional<utsname> Uname() {
  utsname name{};
  if (uname(&name) != 0) return std::nullopt;
  return name;
}

std::string Distribution() {
  for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
    std::ifstream file(path, std::ios::binary);
    // The first file that opens is used, and the other is then not tried.
    if (!file) continue;
    std::string text(kOsReleaseLimit, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Cuts the buffer to what was read: a 300-byte file leaves 300 characters and no zero padding.
    text.resize(static_cast<size_t>(file.gcount()));
    return OsReleaseName(text);
  }
  return {};
}

// "6.1.0-18-amd64" -> "6.1.0": the version without the distribution's build suffix.
std::string_view VersionPart(std::string_view release) {
  size_t end = 0;
  while (end < release.size() && (std::isdigit(static_cast<unsigned char>(release[end])) || release[end] == '.'))
    ++end;
  // A release that starts with neither digit nor dot is kept whole.
  return end > 0 ? release.substr(0, end) : release;
}
}  // namespace

std::string DeviceInfo::DescribeModel(std::string_view kernel, std::string_view machine) {
  std::string model(kernel);
  if (!machine.empty()) model += (model.empty() ? "" : " ") + std::string(machine);
  // With no kernel or machine name this gives plain "desktop", without a leading space.
  return model + (model.empty() ? "desktop" : " desktop");
}

std::string DeviceInfo::DescribeOperatingSystem(std::string_view kernel, std::string_view release,
                                                std::string_view distribution) {
  std::string system(kernel);
  const std::string_view version = VersionPart(release);
  if (!version.empty()) system += (system.empty() ? "" : " ") + std::string(version);
  if (!distribution.empty()) system += (system.empty() ? "" : " ") + ("(" + std::string(distribution) + ")");
  return system.empty() ? SDL_GetPlatform() : system;
}

const std::string& DeviceInfo::Model() {
  static const std::string model = [] {
    const auto name = Uname();
    return name ? DescribeModel(name->sysname, name->machine) : DescribeModel(SDL_GetPlatform(), "");
  }();
  return model;
}

const std::string& DeviceInfo::OperatingSystem() {
  static const std::string system = [] {
    const auto name = Uname();
    return name ? DescribeOperatingSystem(name->sysname, name->release, Distribution())
                : DescribeOperatingSystem(SDL_GetPlatform(), "", Distribution());
  }();
  return system;
}

}  // namespace platform
