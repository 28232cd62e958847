/*
 * Answers key lookups from tables read at construction and pushes a language change to the
 * registered texts. SetLanguage stores the new name first, because each text's Refresh comes back
 * through Lookup, which reads it. onLanguage is raised last, so its listeners find the registered
 * texts already switched.
 */
#include "platform/localization/Localization.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/content/ContentLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/localization/LocalizedText.h"

namespace platform {

namespace {
LocaleTables TablesOfCurrentContent() {
  // With no current library the tables are empty, and Lookup returns each key as its own text.
  ContentLibrary* library = ContentLibrary::CurrentOrNull();
  return library ? LocaleTables(*library) : LocaleTables();
}
}  // namespace

Localization::Localization(World& /*world*/) : _tables(TablesOfCurrentContent()) {}

Localization& Localization::Current() { return World::Current().Service<Localization>(); }

std::string Localization::Text(const std::string& key) { return Current().Lookup(key); }

void Localization::SetLanguage(const std::string& name) {
  if (!_tables.Has(name)) {
    LogLine(fmt::format("no translation table for the language \"{}\"; the texts stay in {}", name, _language));
    return;
  }
  if (name == _language) return;
  _language = name;
  // Walking _texts itself would break when Register or Unregister changes it; the find below skips
  // a text unregistered meanwhile, whose pointer may dangle.
  const std::vector<LocalizedText*> texts = _texts;  // a refresh may create or retire texts
  for (LocalizedText* text : texts)
    if (std::find(_texts.begin(), _texts.end(), text) != _texts.end()) text->Refresh();
  onLanguage.Raise(_language);
}

std::string Localization::Lookup(const std::string& key) const {
  if (const std::string* text = _tables.Find(_language, key)) return *text;
  const std::string* authored = _tables.Find(LocaleTables::AUTHORED_LANGUAGE, key);
  // Language and key together: "Russian:shop.title" is logged once, and the same key missing in
  // another language still gets its own line.
  const std::string report = _language + ":" + key;
  if (std::find(_reportedMissing.begin(), _reportedMissing.end(), report) == _reportedMissing.end()) {
    _reportedMissing.push_back(report);
    LogLine(authored ? fmt::format("no {} text for \"{}\"; showing the {} one", _language, key,
                                   LocaleTables::AUTHORED_LANGUAGE)
                     : fmt::format("no text for \"{}\" in any language", key));
  }
  return authored ? *authored : key;
}

void Localization::Register(LocalizedText* text) { _texts.push_back(text); }

void Localization::Unregister(LocalizedText* text) { std::erase(_texts, text); }

}  // namespace platform
