#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/EventChannel.h"

// Guards the stored totals against an edited preference store: beside each total it keeps a
// keyed hash of the total, under a key of its own that is drawn once per install. A total whose
// hash does not match was not written by the game.
class ScoreChecker {
 public:
  // Raised after the stored totals were found edited and reset; game services count it.
  static inline platform::EventChannel<> onScoreReseted{"ScoreChecker.onScoreReseted"};

  // Stores the check of a total just stored under `key`.
  static void Record(std::string_view key, int value);
  // Whether the check stored beside `key` is the one the game would have written for `value`.
  static bool Agrees(std::string_view key, int value);
  // Deletes the totals under `keys` and their checks, flushes the store and reports the reset.
  static void Reset(std::initializer_list<std::string_view> keys);
  // A hashing key that is stored but unusable (not 64 hex digits, or not text) can verify
  // nothing, and left alone it would reset the totals at every start. It is replaced by a new
  // one and the totals under `keys` are recorded under it as they stand, so they are kept;
  // the store is flushed and the log says so. False when the key was fine or absent.
  static bool RepairKey(std::initializer_list<std::string_view> keys);

  // Where the check of a total is stored, and where the install's hashing key is.
  static std::string CheckKeyOf(std::string_view key);
  static constexpr std::string_view SECRET_KEY = "_checkKey";
};
