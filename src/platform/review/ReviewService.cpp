/*
 * Decides whether a review prompt may appear, shows it through a replaceable presenter and records
 * the outcome in the store. A caller first requests a flow, which yields a token, then launches
 * with that token. Both steps share one process-wide state, set by Install, SetPresenter and
 * SetClock. A request is finished on return, whereas a launch that shows a prompt finishes only
 * when the presenter reports an answer.
 */
#include "platform/review/ReviewService.h"

#include <chrono>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Trace.h"
#include "platform/review/ReviewPrompt.h"

namespace platform {

namespace {

struct State {
  ServicesStore* store = nullptr;
  bool offline = false;
  ReviewService::Presenter presenter = ReviewPrompt::Show;
  std::function<int64_t()> clock;
};

State& Current() {
  static State state;
  return state;
}

int64_t Now() {
  if (Current().clock) return Current().clock();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

constexpr int kNoConnection = -2;  // the store cannot be reached

}  // namespace

void ReviewService::Install(ServicesStore* store, bool offline) {
  Current().store = store;
  Current().offline = offline;
}

void ReviewService::SetPresenter(Presenter presenter) {
  // An empty presenter restores the built-in card.
  Current().presenter = presenter ? std::move(presenter) : Presenter(ReviewPrompt::Show);
}

void ReviewService::SetClock(std::function<int64_t()> clock) { Current().clock = std::move(clock); }

bool ReviewService::MayShow(const std::vector<ServicesStore::Review>& reviews, int64_t now) {
  constexpr int64_t kQuietSeconds = int64_t{QUIET_DAYS} * 24 * 60 * 60;
  for (const ServicesStore::Review& review : reviews) {
    if (review.answer != ServicesStore::ReviewAnswer::NotNow) return false;  // rated once: done
    // Thirty days are 2,592,000 seconds. An entry dated later than now, as after the clock was set
    // back, does not block the prompt.
    if (now - review.shownAt < kQuietSeconds && now >= review.shownAt) return false;
  }
  return true;
}

std::shared_ptr<ReviewService::Operation> ReviewService::RequestReviewFlow() {
  auto operation = std::make_shared<Operation>();
  State& state = Current();
  if (state.offline || !state.store) {
    operation->error = kNoConnection;
  } else {
    // A refusal by the quiet rule is not an error: the token is still handed out, with mayShow
    // false.
    operation->token = std::make_shared<PromptToken>(PromptToken{MayShow(state.store->Reviews(), Now())});
  }
  operation->isDone = true;
  Trace::Platform("review.request", nlohmann::json::array({operation->error}));
  return operation;
}

std::shared_ptr<ReviewService::Operation> ReviewService::LaunchReviewFlow(const PromptToken& token) {
  auto operation = std::make_shared<Operation>();
  State& state = Current();
  if (!token.mayShow || !state.store || !state.presenter) {
    operation->isDone = true;  // the service chose not to show: the caller cannot tell
    return operation;
  }
  // Recorded before the card opens, because the answer needs this entry to attach to.
  const int64_t entry = state.store->RecordReviewShown(Now());
  Trace::Platform("review.shown", nlohmann::json::array());
  state.presenter([operation, entry](ServicesStore::ReviewAnswer answer) {
    // The store is looked up again since Install may have changed it while the card was up. The
    // captured operation stays alive even if the caller drops its own pointer.
    if (ServicesStore* store = Current().store; store && entry > 0) store->AnswerReview(entry, answer);
    static constexpr const char* kNames[] = {"NotNow", "Star1", "Star2", "Star3", "Star4", "Star5"};
    Trace::Platform("review.answer", nlohmann::json::array({kNames[static_cast<int>(answer)]}));
    operation->isDone = true;
  });
  return operation;
}

}  // namespace platform
