#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "services/SenderSlot.h"
#include "shop/Currency.h"

// Turns the shop's unlocks into achievements. Joins its channels when created, for good.
class AchievementsUnlocker : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<AchievementsUnlocker>&) {}

  void Awake() override;
  // Frees the slot however it goes, a world torn down without destroy callbacks included.
  ~AchievementsUnlocker() override { _slot.Release(this); }

  void UnlockKills(int id);
  void Unlock(Currency currency);
  void UnlockAll(Currency currency);

 private:
  static inline SenderSlot _slot{"AchievementsUnlocker"};
};
