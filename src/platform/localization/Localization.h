#pragma once
// The localization package: every text the player reads comes from a translation table in
// content (content/locale/<Language>.json, see LocaleTables.h), and all the texts of the game
// switch together when the current language is set by name ("English", "Russian").
//
// How a screen's text gets a key:
//   1. Add the key to every table in content/locale/ (English.json and Russian.json), named
//      "<screen>.<what>": "shop.title", "settings.sound_off", "over.again". Keys are sorted in
//      the files; a test checks that every table has every key and that the fonts have every
//      glyph of every text.
//   2. A fixed text in a scene: put a `LocalizedText` with `_key` beside the `Text` component
//      (tools/scenes/layout.py: `ltext("shop.title", ...)` writes both, with the English text
//      filled in). Content naming a key no table has is broken content.
//   3. A text the code writes (a formatted count, a price): `platform::Localization::Text(key)`
//      gives the current language's text; format it with fmt ("{0}" placeholders). Set it again
//      from `Localization::onLanguage` if the screen can be showing while the language changes.
#include <string>
#include <vector>

#include "platform/core/EventChannel.h"
#include "platform/localization/LocaleTables.h"

namespace platform {

class LocalizedText;
class World;

// One per world (World::Service): the current language and the texts that follow it. The tables
// are read from the current content library when the service is first asked for.
class Localization {
 public:
  explicit Localization(World& world);

  // The current world's localization.
  static Localization& Current();
  // The text of `key` in the current language: the authored language's text where the current
  // table lacks the key (logged once), and the key itself where no table has it.
  static std::string Text(const std::string& key);

  // Raised after the current language changed, with its name.
  static inline EventChannel<std::string> onLanguage{"Localization.onLanguage"};

  // Switches every localized text to the language of that name. An unknown name keeps the
  // current language and writes a log line.
  void SetLanguage(const std::string& name);
  const std::string& Language() const { return _language; }
  const LocaleTables& Tables() const { return _tables; }
  std::string Lookup(const std::string& key) const;

  // Localized texts register while they live, so that a switch reaches them.
  void Register(LocalizedText* text);
  void Unregister(LocalizedText* text);

 private:
  LocaleTables _tables;
  std::string _language = LocaleTables::AUTHORED_LANGUAGE;
  std::vector<LocalizedText*> _texts;
  mutable std::vector<std::string> _reportedMissing;
};

}  // namespace platform
