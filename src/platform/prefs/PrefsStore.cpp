/*
 * Forwards each preference call to one database, chosen afresh per call by Current(): the
 * installed one, or else a shared in-memory one. The two are separate stores. Values set while
 * nothing is installed stay in the in-memory one, are not copied by a later Install, and show
 * again after an uninstall.
 */
#include "platform/prefs/PrefsStore.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Trace.h"
#include "platform/prefs/PrefsDatabase.h"

namespace platform {

namespace {

PrefsDatabase* g_installed = nullptr;

// Opened on first use, so a run that installs its database before any preference call never
// creates it.
PrefsDatabase& InMemory() {
  static const std::unique_ptr<PrefsDatabase> database = PrefsDatabase::OpenInMemory();
  return *database;
}

}  // namespace

void PrefsStore::Install(PrefsDatabase* database) { g_installed = database; }

PrefsDatabase* PrefsStore::CurrentOrNull() { return g_installed; }

PrefsDatabase& PrefsStore::Current() { return g_installed ? *g_installed : InMemory(); }

int PrefsStore::GetInt(std::string_view key, int fallback) { return Current().GetInt(key, fallback); }

float PrefsStore::GetFloat(std::string_view key, float fallback) { return Current().GetFloat(key, fallback); }

std::string PrefsStore::GetString(std::string_view key, std::string fallback) {
  return Current().GetString(key, std::move(fallback));
}

void PrefsStore::SetInt(std::string_view key, int value) { Current().SetInt(key, value); }

void PrefsStore::SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }

void PrefsStore::SetString(std::string_view key, std::string value) { Current().SetString(key, std::move(value)); }

bool PrefsStore::HasKey(std::string_view key) { return Current().HasKey(key); }

void PrefsStore::DeleteKey(std::string_view key) { Current().DeleteKey(key); }

void PrefsStore::DeleteAll() { Current().DeleteAll(); }

// Traced before the write, so a save that fails is in the trace too.
bool PrefsStore::Save() {
  Trace::Platform("prefs save", nlohmann::json::array());
  return Current().Save();
}

}  // namespace platform
