/*
 * Resolves names to identifiers through one helper; the three public functions differ in the
 * catalogue list they search and the word they put in the log. A name is sought in its own list
 * only.
 */
#include "services/ServicesIds.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/gameservices/ServicesCatalogue.h"

namespace {

using platform::ServicesCatalogue;

std::string Lookup(const std::vector<ServicesCatalogue::Item>& items, std::string_view kind, std::string_view name) {
  const std::string& id = ServicesCatalogue::IdOf(items, name);
  if (id.empty())
    platform::LogLine("services: the catalogue has no " + std::string(kind) + " named " + std::string(name));
  // Returned by value, so callers hold nothing tied to the catalogue's storage.
  return id;
}

}  // namespace

namespace ServicesIds {

std::string Achievement(std::string_view name) {
  return Lookup(ServicesCatalogue::Current().achievements, "achievement", name);
}
std::string Event(std::string_view name) { return Lookup(ServicesCatalogue::Current().events, "event", name); }
std::string Leaderboard(std::string_view name) {
  return Lookup(ServicesCatalogue::Current().leaderboards, "leaderboard", name);
}

}  // namespace ServicesIds
