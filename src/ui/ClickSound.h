#pragma once
#include <string>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

namespace platform {
class AudioSource;
}

// The press sound every button of the game makes (content binds Play to each control's pointer
// down), muted with the other sounds by the sound switch of the settings.
class ClickSound : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<ClickSound>& t);

  void Awake() override;

  void Play();

 private:
  std::string _prefsKey = "soundOff";
  platform::AudioSource* _click = nullptr;
};
