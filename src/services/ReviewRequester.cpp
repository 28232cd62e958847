/*
 * Raises the stored launch count on Start, saves it, and at certain counts starts a task that runs
 * the review flow over several frames.
 */
#include "services/ReviewRequester.h"

#include <limits>

#include "platform/prefs/PrefsStore.h"

MOODCUT_COMPONENT(ReviewRequester);

using platform::PrefsStore;

bool ReviewRequester::AsksAt(int32_t count) {
  // Start adds one at a time, so no milestone is jumped over.
  return count == 5 || count == 10 || count == 25 || count == 50 || count == 100;
}

void ReviewRequester::Start() {
  const int stored = PrefsStore::GetInt(LAUNCH_COUNT_KEY);
  // The count only grows; at the top of the range it stays there rather than wrapping around.
  launchCount = stored == std::numeric_limits<int32_t>::max() ? stored : stored + 1;
  PrefsStore::SetInt(LAUNCH_COUNT_KEY, launchCount);
  PrefsStore::Save();
  if (AsksAt(launchCount)) StartTask(RequestReview());
}

platform::FrameTask ReviewRequester::RequestReview() {
  co_await platform::WaitForSeconds{1.0f};
  _reviewManager = std::make_shared<platform::ReviewManager>();
  const auto request = _reviewManager->RequestReviewFlow();
  while (!request->isDone) co_await platform::NextFrame{};
  // A failed request ends the task quietly; the next try waits for a later milestone.
  if (request->error != 0) co_return;
  _playReviewInfo = request->token;
  const auto launch = _reviewManager->LaunchReviewFlow(*_playReviewInfo);
  while (!launch->isDone) co_await platform::NextFrame{};
  // The token serves one launch and is dropped once that has finished.
  _playReviewInfo.reset();
}
