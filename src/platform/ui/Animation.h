#pragma once
#include <string>
#include <vector>

#include "platform/content/DataAsset.h"
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

// A short authored animation of one object: its scale and the alpha of its canvas group move
// from the `from` values to the `to` values over `length` seconds (scaled time), eased in and
// out. A data asset: {"type": "AnimationClip", "fields": {"name": "Fade", "length": 0.3, ...}}.
class AnimationClip : public DataAsset {
 public:
  static void Describe(TypeBuilder<AnimationClip>& t);

  std::string name;
  float length = 0.0f;
  Vec3 fromScale{1, 1, 1};
  Vec3 toScale{1, 1, 1};
  float fromAlpha = 1.0f;
  float toAlpha = 1.0f;
};

// Plays the clips of its object by name. A clip that ends leaves the object as its last frame
// left it.
class Animation : public Component {
 public:
  static void Describe(TypeBuilder<Animation>& t);

  std::vector<AnimationClip*> clips;

  // Starts the clip of that name from its beginning; false (and nothing plays) without one.
  bool Play(const std::string& clipName);
  bool isPlaying() const { return _playing != nullptr; }
  const AnimationClip* Clip(const std::string& clipName) const;

  void Update() override;

 private:
  void Apply(float t);

  const AnimationClip* _playing = nullptr;
  float _time = 0.0f;
};

}  // namespace platform
