/*
 * Turns the "ads" settings or a single mode string into the local SDK's behaviour, and decides
 * from it which loads are filled. FromJson starts from the defaults, checks every key and passes
 * "fill" to Override, so content and the command line share one mode syntax. The content's result
 * sits in one process-wide object, which SetFromContent replaces and FromContent exposes by
 * reference.
 */
#include "platform/ads/AdBehaviour.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace platform::ads {

namespace {

double Seconds(const nlohmann::json& settings, const char* key, double fallback) {
  if (!settings.contains(key)) return fallback;
  const nlohmann::json& v = settings[key];
  // Written as !(v >= 0) rather than v < 0 so that NaN, which fails every comparison, is refused
  // too.
  if (!v.is_number() || !(v.get<double>() >= 0) || !std::isfinite(v.get<double>()))
    throw std::invalid_argument(std::string(key) + ": expected a number of seconds, 0 or more");
  return v.get<double>();
}

AdBehaviour& ContentBehaviour() {
  static AdBehaviour behaviour;
  return behaviour;
}

}  // namespace

const AdBehaviour& AdBehaviour::FromContent() { return ContentBehaviour(); }
void AdBehaviour::SetFromContent(AdBehaviour behaviour) { ContentBehaviour() = std::move(behaviour); }

AdBehaviour AdBehaviour::FromJson(const nlohmann::json& settings) {
  if (!settings.is_object()) throw std::invalid_argument("expected an object");
  // Refuses unknown keys, so a misspelt setting cannot silently leave its default in force.
  for (const auto& [key, value] : settings.items())
    if (key != "loadSeconds" && key != "videoSeconds" && key != "fill" && key != "trailer")
      throw std::invalid_argument("unknown setting \"" + key + "\"");
  AdBehaviour b;
  b.loadSeconds = Seconds(settings, "loadSeconds", b.loadSeconds);
  b.videoSeconds = Seconds(settings, "videoSeconds", b.videoSeconds);
  if (settings.contains("fill")) {
    if (!settings["fill"].is_string()) throw std::invalid_argument("fill: expected always, never, fail-every:N or show-fails");
    try {
      b.Override(settings["fill"].get<std::string>());
    } catch (const std::invalid_argument& e) {
      // Rethrown to put the field's name in front, which Override does not know.
      throw std::invalid_argument(std::string("fill: ") + e.what());
    }
  }
  if (settings.contains("trailer")) {
    const nlohmann::json& t = settings["trailer"];
    if (!t.is_array()) throw std::invalid_argument("trailer: expected a list of sprite names");
    for (const nlohmann::json& name : t) {
      if (!name.is_string()) throw std::invalid_argument("trailer: expected a list of sprite names");
      b.trailerSprites.push_back(name.get<std::string>());
    }
  }
  return b;
}

void AdBehaviour::Override(const std::string& mode) {
  static const std::string kFailEvery = "fail-every:";
  if (mode == "always") {
    fill = Fill::Always;
    showFails = false;
  } else if (mode == "never") {
    fill = Fill::Never;
  } else if (mode == "show-fails") {
    // Loads have to fill here, since a show is only reached with a video loaded.
    fill = Fill::Always;
    showFails = true;
  } else if (mode.rfind(kFailEvery, 0) == 0) {
    const std::string digits = mode.substr(kFailEvery.size());
    int n = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // from_chars stops at the first character it cannot use: "3x" gives 3 but leaves ptr before
    // the x. Empty or overflowing digits set ec, and "0" or "-2" parse but fail n < 1.
    if (ec != std::errc() || ptr != digits.data() + digits.size() || n < 1)
      throw std::invalid_argument("fail-every takes a whole number of loads, 1 or more, not \"" + digits + "\"");
    fill = Fill::FailEvery;
    failEvery = n;
  } else {
    throw std::invalid_argument("expected always, never, fail-every:N or show-fails, not \"" + mode + "\"");
  }
}

bool AdBehaviour::Fills(long long loadNumber) const {
  switch (fill) {
    case Fill::Always:
      return true;
    case Fill::Never:
      return false;
    case Fill::FailEvery:
      // With failEvery 3, loads 1 and 2 fill and load 3 does not, as 3 % 3 is 0; with 1 no load
      // fills. The first test guards the default of 0, which must not reach the modulo.
      return failEvery > 0 && loadNumber % failEvery != 0;
  }
  return true;
}

}  // namespace platform::ads
