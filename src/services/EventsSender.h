#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "services/SenderSlot.h"
#include "shop/Currency.h"

// Counts kills, gems and unlocks as game-services events, and the resets of the stored totals
// by their tamper check. Joins its channels when created, for good.
class EventsSender : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<EventsSender>&) {}

  void Awake() override;
  // Frees the slot however it goes, a world torn down without destroy callbacks included.
  ~EventsSender() override { _slot.Release(this); }

  void OnUnlock(Currency currency);
  void OnPurchase(Currency currency);
  void OnUpdateGems(int value, bool valueState);
  void OnScoreUpdate(int gems, int kills, bool gameState);
  void OnScoreReseted();

  // What a free-gems video counts, whatever it granted.
  static constexpr int FREE_AD_GEMS = 100;

 private:
  static inline SenderSlot _slot{"EventsSender"};
};
