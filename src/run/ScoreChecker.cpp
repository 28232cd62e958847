#include "run/ScoreChecker.h"

#include <sodium.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"

namespace {

using platform::PrefsStore;

void EnsureSodium() {
  static const bool ready = sodium_init() >= 0;
  if (!ready) std::abort();  // without a working libsodium there is no safe hash to fall back on
}

std::string ToHex(const unsigned char* bytes, size_t length) {
  std::string hex(length * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes, length);
  hex.pop_back();
  return hex;
}

// The stored hashing key as bytes; empty when it is not exactly the hex digits of one key.
std::vector<unsigned char> StoredKey() {
  std::vector<unsigned char> key(crypto_generichash_KEYBYTES);
  const std::string stored = PrefsStore::GetString(ScoreChecker::SECRET_KEY);
  size_t length = 0;
  if (stored.size() != key.size() * 2 ||
      sodium_hex2bin(key.data(), key.size(), stored.data(), stored.size(), nullptr, &length, nullptr) != 0 ||
      length != key.size())
    return {};
  return key;
}

// The install's hashing key; an empty result when there is none yet and `create` is false, or
// when the stored one is not a key of the right length.
std::vector<unsigned char> SecretKey(bool create) {
  std::vector<unsigned char> key(crypto_generichash_KEYBYTES);
  if (PrefsStore::HasKey(ScoreChecker::SECRET_KEY)) return StoredKey();
  if (!create) return {};
  randombytes_buf(key.data(), key.size());
  PrefsStore::SetString(ScoreChecker::SECRET_KEY, ToHex(key.data(), key.size()));
  return key;
}

std::string Digest(const std::vector<unsigned char>& secret, std::string_view key, int value) {
  const std::string message = std::string(key) + ":" + std::to_string(value);
  unsigned char hash[crypto_generichash_BYTES];
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                     secret.data(), secret.size());
  return ToHex(hash, sizeof hash);
}

}  // namespace

std::string ScoreChecker::CheckKeyOf(std::string_view key) { return std::string(key) + "_check"; }

void ScoreChecker::Record(std::string_view key, int value) {
  EnsureSodium();
  const std::vector<unsigned char> secret = SecretKey(true);
  if (secret.empty()) return;  // an unreadable key: the next load resets, as for any edit
  PrefsStore::SetString(CheckKeyOf(key), Digest(secret, key, value));
}

bool ScoreChecker::Agrees(std::string_view key, int value) {
  EnsureSodium();
  const std::vector<unsigned char> secret = SecretKey(false);
  if (secret.empty()) return false;
  const std::string expected = Digest(secret, key, value);
  const std::string stored = PrefsStore::GetString(CheckKeyOf(key));
  return stored.size() == expected.size() && sodium_memcmp(stored.data(), expected.data(), expected.size()) == 0;
}

bool ScoreChecker::RepairKey(std::initializer_list<std::string_view> keys) {
  EnsureSodium();
  if (!PrefsStore::HasKey(SECRET_KEY) || !StoredKey().empty()) return false;
  PrefsStore::DeleteKey(SECRET_KEY);
  for (std::string_view key : keys) {
    const int stored = PrefsStore::GetInt(key);
    if (stored > 0) Record(key, stored);
  }
  PrefsStore::Save();
  platform::LogLine("The check key of the stored totals was unreadable; it was replaced and the totals kept");
  return true;
}

void ScoreChecker::Reset(std::initializer_list<std::string_view> keys) {
  for (std::string_view key : keys) {
    PrefsStore::DeleteKey(key);
    PrefsStore::DeleteKey(CheckKeyOf(key));
  }
  PrefsStore::Save();
  platform::LogLine("Stored totals failed their check and were reset");
  onScoreReseted.Raise();
}
