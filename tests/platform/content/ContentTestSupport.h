#pragma once
// Component and data asset types made for the content loader's tests, and a scratch copy of the
// fixture content folder for cases that add broken files to it.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"

namespace content_test {

enum class Mood { Calm = 0, Angry = 1, Happy = 2 };

class Palette : public platform::DataAsset {
 public:
  static void Describe(platform::TypeBuilder<Palette>& t);
  std::vector<platform::Color> _colors;
  platform::SceneObject* _prefab = nullptr;
  Palette* _next = nullptr;
};

// Has a field of every kind content can set; the values below are the defaults content keeps
// unless it names the field.
class Probe : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<Probe>& t);
  void Awake() override { countAtAwake = _count; }
  void Add(int amount) { sum += amount; }
  void Greet(std::string who) { greeted = who; }
  void Clear() { sum = 0; }
  void Aim(platform::SceneObject* at) { aimedAt = at; }

  int _count = 0;
  float _speed = 1.5f;
  bool _flag = false;
  std::string _label = "unset";
  Mood _mood = Mood::Calm;
  Mood _moodByNumber = Mood::Calm;
  platform::Vec3 _offset{};
  platform::Color _tint{};
  platform::Color _hexTint{};
  platform::SceneObject* _target = nullptr;
  Probe* _peer = nullptr;
  const platform::Sprite* _icon = nullptr;
  const platform::Sprite* _cell = nullptr;
  const platform::Sprite* _namedCell = nullptr;
  const platform::AudioClip* _sound = nullptr;
  const platform::Font* _font = nullptr;
  Palette* _palette = nullptr;
  platform::SceneObject* _prefab = nullptr;
  platform::ActionList _onUse;
  std::vector<int> _numbers;
  std::vector<platform::SceneObject*> _targets;
  int _untouched = 42;

  int sum = 0;
  std::string greeted;
  platform::SceneObject* aimedAt = nullptr;
  int countAtAwake = -1;
};

// The fixture content folder of these tests.
std::filesystem::path FixtureContent();

// A copy of the fixture content in a fresh temp folder named "content", removed when this goes.
class ScratchContent {
 public:
  ScratchContent();
  ~ScratchContent();
  ScratchContent(const ScratchContent&) = delete;
  ScratchContent& operator=(const ScratchContent&) = delete;

  const std::filesystem::path& root() const { return _root; }
  void Write(const std::string& relPath, const std::string& text) const;

 private:
  std::filesystem::path _base;
  std::filesystem::path _root;
};

}  // namespace content_test
