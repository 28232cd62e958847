// Support code of the fuzzing tests (no tests of its own).
#include "fuzz/Mutator.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <vector>

namespace fuzz {

namespace {

using nlohmann::json;

// Every value of the document, parents before children.
void Collect(json& value, std::vector<json*>& into) {
  // The pointers lead into the document itself, with the root first. They stay good only until a
  // container above them changes, which is why MutateJson gathers them once and then makes a
  // single change.
  into.push_back(&value);
  if (value.is_structured())
    for (json& child : value) Collect(child, into);
}

// Marks a value for raw text that JSON values cannot hold (numbers beyond a double).
const std::string kRawMark = "\x01raw\x01";

json HostileValue(size_t pick, const json& old) {
  // Picks 0 to 20 ignore the old value. The last three turn a number into its negative, a billion
  // times itself or 1e-45, so 2.0 may become -2.0 or 2e9; anything else gets a string instead.
  switch (pick % 24) {
    case 0: return nullptr;
    case 1: return true;
    case 2: return 0;
    case 3: return -1;
    case 4: return 3.0e38;
    case 5: return -3.4e38;
    case 6: return 1e300;
    case 7: return 18446744073709551615ull;
    case 8: return 2147483648ll;
    case 9: return "";
    case 10: return std::string(300, 'x');
    case 11: return std::string(200000, 'y');
    case 12: return "../../../etc/passwd";
    case 13: return "sprites/" + std::string(300, 'z') + ".png";
    case 14: return "a\x01" "b";
    case 15: return json::array();
    // The literal is split because a hex escape takes every hex digit after it, and "b" is one:
    // written together, it would be a single character.
    case 16: return json::object();
    case 17: return json::parse("[[[[[]]]]]");
    case 18: return kRawMark + "1e309";
    case 19: return kRawMark + "-1e309";
    // Held as a string, so that neither copying nor writing out the document has to recurse
    // through 100,000 levels.
    case 20: return kRawMark + std::string(100000, '[') + std::string(100000, ']');
    case 21: return old.is_number() ? json(-old.get<double>()) : json("/");
    case 22: return old.is_number() ? json(old.get<double>() * 1e9) : json("templates/Emoji");
    default: return old.is_number() ? json(1e-45) : json("#zz");
  }
}

}  // namespace

Mutation Mutator::MutateJson(const std::string& text) {
  // Parsing without exceptions gives a discarded value on bad text, which then takes the raw-text
  // branch whatever kind was drawn.
  json document = json::parse(text, nullptr, false);
  const size_t kind = Below(10);
  if (document.is_discarded() || kind == 9) {
    // The text itself: cut short or a byte changed.
    std::string broken = text;
    if (Below(2) == 0 && !broken.empty()) {
      const size_t at = Below(broken.size());
      // `at` is below the size, so at least one byte goes; 0 leaves an empty file.
      broken.resize(at);
      return {broken, "text cut at byte " + std::to_string(at)};
    }
    // The maximum keeps the description's position at 0 for an empty text, where there is no byte
    // to change.
    const size_t at = Below(std::max<size_t>(broken.size(), 1));
    if (!broken.empty()) broken[at] = static_cast<char>(Below(256));
    return {broken, "byte " + std::to_string(at) + " changed"};
  }
  std::vector<json*> values;
  Collect(document, values);
  std::vector<json*> fieldSets;
  for (json* v : values)
    if (v->is_object() && v->contains("fields") && (*v)["fields"].is_object() && !(*v)["fields"].empty())
      fieldSets.push_back(&(*v)["fields"]);
  json& target = *values[Below(values.size())];
  std::string description;
  // Kinds 0 and 1 aim at fields, 2 to 5 replace a value, 6 removes an entry, 7 empties and 8
  // floods. Where no component has fields, 0 and 1 fall through to the replacement; where the
  // target does not suit 6 to 8, it becomes null.
  if (kind <= 1 && !fieldSets.empty()) {
    // A tuned field of a component or data asset left out or set to null: a reference the code
    // relies on may then be missing.
    json& fields = *fieldSets[Below(fieldSets.size())];
    auto it = fields.begin();
    std::advance(it, static_cast<long>(Below(fields.size())));
    // Copied, because erasing the entry would take the iterator's own key with it.
    const std::string key = it.key();
    if (Below(2) == 0) {
      fields.erase(key);
      description = "field \"" + key + "\" left out";
    } else {
      fields[key] = nullptr;
      description = "field \"" + key + "\" set to null";
    }
  } else if (kind <= 5) {
    const size_t pick = Below(24);
    // Written before the assignment, while the target still has its old type.
    description = "a " + std::string(target.type_name()) + " replaced by hostile value #" + std::to_string(pick);
    target = HostileValue(pick, target);
  } else if (kind == 6 && target.is_structured() && !target.empty()) {
    const size_t at = Below(target.size());
    if (target.is_object()) {
      auto it = target.begin();
      std::advance(it, static_cast<long>(at));
      // Described before the erase, which makes the iterator invalid.
      description = "key \"" + it.key() + "\" removed";
      target.erase(it.key());
    } else {
      target.erase(at);
      description = "entry " + std::to_string(at) + " removed";
    }
  } else if (kind == 7 && target.is_structured()) {
    description = "a " + std::string(target.type_name()) + " emptied";
    target = target.is_array() ? json::array() : json::object();
  } else if (kind == 8 && target.is_array() && !target.empty()) {
    // A copy, not a reference: push_back may move the array's storage and leave a reference to an
    // entry dangling.
    const json entry = target[Below(target.size())];
    const size_t copies = Below(2) == 0 ? 20 : 2000;
    for (size_t i = 0; i < copies; ++i) target.push_back(entry);
    description = "an entry repeated " + std::to_string(copies) + " times";
  } else {
    description = "a " + std::string(target.type_name()) + " replaced by null";
    target = nullptr;
  }
  // Bytes that are not UTF-8 are replaced instead of making dump() throw. Control characters are
  // still escaped, and the loop below relies on that to find the raw mark.
  std::string out = document.dump(1, ' ', false, json::error_handler_t::replace);
  // Raw values go in as text, quotes and all replaced.
  for (size_t at; (at = out.find("\"\\u0001raw\\u0001")) != std::string::npos;) {
    // The opening quote and the escaped mark take 1 + 6 + 3 + 6 = 16 characters, and the value
    // runs from there to the closing quote. Raw values hold no quote, so the next one is the end:
    // 22 characters around 1e309 shrink to those 5.
    const size_t end = out.find('"', at + 1);
    out.replace(at, end - at + 1, out.substr(at + 16, end - at - 16));
  }
  return {out, description};
}

Mutation Mutator::MutateLines(const std::string& text) {
  std::string out = text;
  const size_t at = Below(std::max<size_t>(out.size(), 1));
  switch (Below(8)) {
    case 0:
      out[at] = static_cast<char>(Below(256));
      return {out, "byte " + std::to_string(at) + " changed"};
    case 1:
      out.insert(at, 1, '\0');
      return {out, "a zero byte at " + std::to_string(at)};
    case 2:
      // Both lengths are over the 1000 bytes Verdict() allows in a line, so a message that echoes
      // the word whole fails the case.
      out.insert(at, std::string(Below(2) == 0 ? 1001 : 200000, 'w'));
      return {out, "a very long word at " + std::to_string(at)};
    case 3:
      out += "at 1e308 tap 1e308 -1e308\nat 1 drag 0 0 1e30 1e30 1e30\n";
      return {out, "extreme numbers"};
    case 4:
      // The second name is two bytes that can never occur in UTF-8.
      out += "at 0.5 click " + std::string(Below(2) == 0 ? "Nothing" : "\xff\xfe") + "\n";
      return {out, "a click on nothing"};
    case 5: {
      std::string many;
      for (int i = 0; i < 5000; ++i) many += "at 1 tap 540 1500\n";
      return {out + many, "5000 taps at once"};
    }
    case 6:
      out.resize(at);
      return {out, "cut at byte " + std::to_string(at)};
    default:
      out.insert(at, "\n\r\t#\n at  at 2 quit quit\n");
      return {out, "stray words at " + std::to_string(at)};
  }
}

// The type number and the SQL literal are chosen separately, so several of these contradict each
// other: text marked as an integer, NULL marked as an integer, or a type number of 7.
Mutator::StoredValue Mutator::HostileStoredValue() {
  switch (Below(12)) {
    case 0: return {2, "'" + std::string(10000, 'w') + "'", "a 10,000-character text"};
    // 10 << 20 is 10,485,760 characters.
    case 1: return {2, "'" + std::string(10 << 20, 'm') + "'", "a 10 MB text"};
    case 2: return {2, "'not a number'", "text"};
    case 3: return {0, "'text in an integer'", "text with the integer type"};
    case 4: return {1, "'x'", "text with the float type"};
    case 5: return {0, "9223372036854775807", "an integer beyond 32 bits"};
    case 6: return {0, "-2147483648", "the smallest integer"};
    // Fits a double but is far above the largest float, about 3.4e38, so narrowing it matters.
    case 7: return {1, "1e308", "a float beyond a float"};
    case 8: return {2, "x'00ff80'", "bytes that are not text"};
    case 9: return {7, "1", "an unknown type number"};
    case 10: return {0, "NULL", "NULL"};
    default: return {2, "'g" + std::string(300, '/') + "'", "a path of slashes"};
  }
}

}  // namespace fuzz
