#pragma once
#include <vector>

#include "platform/content/Assets.h"
#include "platform/content/DataAsset.h"
#include "platform/content/TypeTable.h"

// A list of pictures shared by the targets: angry faces, friendly faces or phrase bubbles.
class SpritesData : public platform::DataAsset {
 public:
  static void Describe(platform::TypeBuilder<SpritesData>& t);

  std::vector<const platform::Sprite*> sprites;
};
