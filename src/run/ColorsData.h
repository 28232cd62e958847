#pragma once
#include "platform/content/DataAsset.h"
#include "platform/content/TypeTable.h"
#include "platform/core/Math.h"

// The colour pair of the scene: the default theme draws color1 on color2, the swapped theme
// color2 on color1.
class ColorsData : public platform::DataAsset {
 public:
  static void Describe(platform::TypeBuilder<ColorsData>& t);

  platform::Color color1{};  // foreground of the default theme
  platform::Color color2{};  // its background
};
