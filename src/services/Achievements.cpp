/*
 * Each operation hands its own name to Unlock, which asks ServicesIds for the matching id and
 * passes that to PlayServices. A name whose id comes back empty is dropped silently, so callers
 * need no check of their own.
 */
#include "services/Achievements.h"

#include <string>

#include "services/PlayServices.h"
#include "services/ServicesIds.h"

namespace {
void Unlock(const char* name) {
  const std::string id = ServicesIds::Achievement(name);
  if (!id.empty()) PlayServices::UnlockAchievement(id);
}
}  // namespace

void Achievements::UNLOCK_TUTORIAL_PASSED() { Unlock("UNLOCK_TUTORIAL_PASSED"); }
void Achievements::UNLOCK_KILLS() { Unlock("UNLOCK_KILLS"); }
void Achievements::UNLOCK_ALL_KILLS() { Unlock("UNLOCK_ALL_KILLS"); }
void Achievements::UNLOCK_GEMS() { Unlock("UNLOCK_GEMS"); }
void Achievements::UNLOCK_ALL_GEMS() { Unlock("UNLOCK_ALL_GEMS"); }
void Achievements::UNLOCK_VIDEOS() { Unlock("UNLOCK_VIDEOS"); }
void Achievements::UNLOCK_ALL_VIDEOS() { Unlock("UNLOCK_ALL_VIDEOS"); }
void Achievements::UNLOCK_ALL_PACKS() { Unlock("UNLOCK_ALL_PACKS"); }
