#pragma once
// Seeded mutations of the game's own files, for the fuzzing tests: each call changes one thing
// (a value, a key, a list, a few bytes) the way a broken or hostile file would, and says what.
#include <cstdint>
#include <random>
#include <string>

namespace fuzz {

struct Mutation {
  std::string text;         // the mutated file
  std::string description;  // what was changed, for the failure message
};

class Mutator {
 public:
  explicit Mutator(uint64_t seed) : _random(seed) {}

  // One change to a JSON document: a value replaced by a hostile one, a key or entry dropped,
  // a list emptied or flooded, a number pushed to an extreme, or the text itself broken.
  Mutation MutateJson(const std::string& text);
  // One change to a text file of lines (an input script): bytes flipped, control bytes, a very
  // long line, extreme numbers, lines repeated or dropped.
  Mutation MutateLines(const std::string& text);

  // A value a stored preference could hold instead of its own, as SQL literal and type number.
  struct StoredValue {
    int type;                 // 0 integer, 1 float, 2 text, or an unknown type number
    std::string sqlLiteral;   // e.g. 12, 'text', x'00ff', NULL
    std::string description;
  };
  StoredValue HostileStoredValue();

  size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(_random); }

 private:
  std::mt19937_64 _random;
};

}  // namespace fuzz
