#pragma once
#include <string>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

// Carries the rewarded ad unit id from content to the service; kept across scene loads.
class AdsInitialize : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<AdsInitialize>& t);

  // The id every ad object is made for; set when a holder is created.
  static inline std::string REWARDED_ID;

  void Awake() override;

 private:
  std::string _rewardedId;
};
