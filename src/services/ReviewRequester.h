#pragma once
#include <cstdint>
#include <memory>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/review/ReviewService.h"

// Counts the game's launches and, at a few of them, asks the store's review service to show its
// prompt. Content places it so that it starts once per launch.
class ReviewRequester : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<ReviewRequester>&) {}

  void Start() override;

  // The launch count after this start's increment.
  static inline int32_t launchCount = 0;
  static constexpr const char* LAUNCH_COUNT_KEY = "_launchCount";
  // Whether a launch of that number asks for a review.
  static bool AsksAt(int32_t count);

 private:
  platform::FrameTask RequestReview();

  std::shared_ptr<platform::ReviewManager> _reviewManager;
  std::shared_ptr<platform::ReviewService::PromptToken> _playReviewInfo;
};
