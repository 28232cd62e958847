#include "platform/review/ReviewPrompt.h"

namespace platform {

void ReviewPrompt::Show(std::function<void(ServicesStore::ReviewAnswer)> answered) {
  answered(ServicesStore::ReviewAnswer::NotNow);
}

}  // namespace platform
