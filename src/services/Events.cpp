/*
 * Each operation passes its own name and step count to Increment, which resolves the name to an id
 * through ServicesIds and forwards both to PlayServices. An empty id drops the count silently.
 */
#include "services/Events.h"

#include <string>

#include "services/PlayServices.h"
#include "services/ServicesIds.h"

namespace {
// Steps go through as given, zero or negative included; EventsSender filters score amounts before
// calling.
void Increment(const char* name, int steps) {
  const std::string id = ServicesIds::Event(name);
  if (!id.empty()) PlayServices::IncrementEvent(id, steps);
}
}  // namespace

void Events::EventKillsEarned(int steps) { Increment("EventKillsEarned", steps); }
void Events::EventGemsEarned(int steps) { Increment("EventGemsEarned", steps); }
void Events::EventKillsRewarded(int steps) { Increment("EventKillsRewarded", steps); }
void Events::EventGemsRewarded(int steps) { Increment("EventGemsRewarded", steps); }
void Events::EventGemsFreeAd(int steps) { Increment("EventGemsFreeAd", steps); }
void Events::EventGemsSpended(int steps) { Increment("EventGemsSpended", steps); }
void Events::EventWeaponsUnlocked(int steps) { Increment("EventWeaponsUnlocked", steps); }
void Events::EventScoreReseted(int steps) { Increment("EventScoreReseted", steps); }
