#pragma once
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"

// The stored kill and gem totals and the counts of the current run.
// For now this declares the channels it raises, so that their listeners can be built.
class Score : public platform::Component {
 public:
  static inline platform::EventChannel<int> onSave{"Score.onSave"};
  static inline platform::EventChannel<int> onEndSession{"Score.onEndSession"};
  static inline platform::EventChannel<int, int, bool> onScoreUpdate{"Score.onScoreUpdate"};
};
