#pragma once
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

// Fixes the frame rate the game aims at and vertical sync when first started.
class FPSSetter : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<FPSSetter>& t);

  void Start() override;

 private:
  int _frameRate = 60;
  bool _vSync = false;
};
