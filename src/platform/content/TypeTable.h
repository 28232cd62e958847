#pragma once
// Field and method tables: how content sets a component's (or data asset's) tuned fields by
// name, and which methods content may bind in action lists.
//
// A type describes itself in a public static member and registers from its .cpp file:
//
//   class Spinner : public platform::Component {
//    public:
//     static void Describe(platform::TypeBuilder<Spinner>& t) {
//       t.Field("_speed", &Spinner::_speed).Field("_target", &Spinner::_target);
//       t.Method("Spin", &Spinner::Spin);
//     }
//    private:
//     float _speed = 90.0f;   // the constructor's value is the default content may override
//     SceneObject* _target = nullptr;
//   };
//   MOODCUT_COMPONENT(Spinner);       // in Spinner.cpp
//
// Field types: int, float, bool, std::string, enums with MOODCUT_ENUM_NAMES (by name or number),
// Vec2, Vec3, Color, SceneObject* (an object of the same scene, or a template), T* for a
// component type T (found on the referenced object), const Sprite*, const AudioClip*,
// const Font*, T* for a data asset type T, ActionList, and std::vector of any of these.
// Methods for action lists take no argument or one of int, float, bool, std::string, an enum,
// or SceneObject* (given in content as an object reference, resolved when the list is read).
// How content names all of these is described in FORMAT.md.

#include <string>

#include "platform/content/TypeTableImpl.h"

#define MOODCUT_COMPONENT(T) \
  static const bool moodcut_component_##T = ::platform::RegisterComponentType<T>(#T, &T::Describe)
#define MOODCUT_DATA_ASSET(T) \
  static const bool moodcut_data_asset_##T = ::platform::RegisterDataAssetType<T>(#T, &T::Describe)
