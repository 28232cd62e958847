#pragma once
#include <string>
#include <vector>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/FrameTask.h"
#include "platform/core/Math.h"
#include "run/Emotion.h"

namespace platform {
class Camera;
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
class Text;
}  // namespace platform
class ColorsData;

// Paints the scene in two colours: the blade, its effects and tagged texts and particles in the
// foreground colour, the camera's clear colour in the background one. Every run starts in the
// default theme; every few kills it blends to the swapped theme and back.
class Colorizer : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<Colorizer>& t);

  // Paints at once, without a blend.
  void Colorize(platform::Color color1, platform::Color color2);

  void Awake() override;
  void OnEnable() override;

 private:
  friend struct ColorizerTestAccess;

  void SetDefaults();
  void SwitchColors();
  platform::FrameTask LerpColors(platform::Color color1, platform::Color color2);
  void OnGameStart();
  void OnGameOver();
  void OnKill(Emotion emotion);
  void SetWeapon(platform::SceneObject* model);

  std::string _colorizeTag = "Colorize";
  bool _state = true;  // the default theme is shown or being blended to
  int _killToColorize = 5;  // kills left until the next switch; not reset by a new run
  ColorsData* _colorsData = nullptr;
  platform::SpriteRenderer* _weapon = nullptr;
  std::vector<platform::ParticleSystem*> _weaponFx;
  std::vector<platform::Text*> _texts;
  std::vector<platform::ParticleSystem*> _particles;
  platform::Color _lerpedColor1{0, 0, 0, 0};  // where the last blend got to
  platform::Color _lerpedColor2{0, 0, 0, 0};
  float _lerpSpeed = 0.25f;  // length of a blend, in scaled seconds

  platform::Camera* _camera = nullptr;
  platform::Color _color1{};
  platform::Color _color2{};
  float _progress = 0.0f;
};
