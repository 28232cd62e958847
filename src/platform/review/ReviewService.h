#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gameservices/ServicesStore.h"

namespace platform {

// The local in-app review service: a small card over the game asking for one to five stars, or
// "Not now". Like a store's own service it decides by itself whether to show: at most one prompt
// in any QUIET_DAYS days, and never again once the player gave stars. Requests fail while
// offline. The answers are kept in the services store. Traced: "review.request",
// "review.shown", "review.answer".
class ReviewService {
 public:
  static constexpr int QUIET_DAYS = 30;

  // What a request hands back for the launch: whether this prompt may be shown.
  struct PromptToken {
    bool mayShow = false;
  };

  // An asynchronous step that a frame task waits on (`while (!op->isDone) co_await NextFrame{};`).
  struct Operation {
    bool isDone = false;
    int error = 0;  // 0: no error
    std::shared_ptr<PromptToken> token;  // a request's result, without error
  };

  // The service the game's review client talks to. The host installs one over the services
  // store; without it, requests fail.
  static void Install(ServicesStore* store, bool offline);
  static std::shared_ptr<Operation> RequestReviewFlow();
  static std::shared_ptr<Operation> LaunchReviewFlow(const PromptToken& token);

  // Who shows the card; tests may replace it. It calls `answered` once, when the card goes.
  using Presenter = std::function<void(std::function<void(ServicesStore::ReviewAnswer)> answered)>;
  static void SetPresenter(Presenter presenter);
  // Seconds since 1970; tests may fix it (nullptr: the system clock).
  static void SetClock(std::function<int64_t()> clock);

  // The rule, on the answers kept so far.
  static bool MayShow(const std::vector<ServicesStore::Review>& reviews, int64_t now);
};

// The review service's client, as the game holds it between the two steps.
class ReviewManager {
 public:
  std::shared_ptr<ReviewService::Operation> RequestReviewFlow() { return ReviewService::RequestReviewFlow(); }
  std::shared_ptr<ReviewService::Operation> LaunchReviewFlow(const ReviewService::PromptToken& token) {
    return ReviewService::LaunchReviewFlow(token);
  }
};

}  // namespace platform
