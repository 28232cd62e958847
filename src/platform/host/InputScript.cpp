/*
 * Turns the text of an input script into a list of commands sorted by time. LoadInputScript reads
 * the file up to its size cap and passes the text to ParseInputScript, which checks each line's
 * length and bytes, cuts off its comment and splits the rest at white space. ParseLine then builds
 * one command from the words, using a LineReader for numbers and errors. The first error throws a
 * ScriptError, so a caller never gets a partial list.
 */
#include "platform/host/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/core/DecimalText.h"
#include "platform/core/ShortText.h"

namespace platform {

namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Keeps references to the source and the words, so it must not outlive the line being parsed.
struct LineReader {
  const std::string& source;
  int line;
  const std::vector<std::string>& words;

  [[noreturn]] void Fail(const std::string& what) const {
    throw ScriptError(ShortText(source, 120) + ":" + std::to_string(line) + ": " + what);
  }
  double Number(size_t i, const char* what) const {
    if (i >= words.size()) Fail(std::string("missing ") + what);
    const std::string& w = words[i];
    double value = 0;
    // Non-finite values are refused here because a NaN would pass the later `< 0` checks and break
    // the ordering that the sort by time relies on.
    if (!ReadDecimal(w, value) || !std::isfinite(value))
      Fail(std::string(what) + " must be a number, not \"" + ShortText(w) + "\"");
    return value;
  }
  // `n` counts every word of the line: "at", the time, the verb and its values.
  void ExpectCount(size_t n) const {
    // "at", the time and the verb are taken off for the message: a drag passes 8 and is told it
    // takes 5 values. Reading words[2] relies on ParseLine having checked for three words first.
    if (words.size() != n) Fail("\"" + ShortText(words[2]) + "\" takes " + std::to_string(n - 3) + " value(s)");
  }
};

InputCommand ParseLine(const std::vector<std::string>& words, const std::string& source, int line) {
  LineReader r{source, line, words};
  // `words` must not be empty; ParseInputScript skips blank lines before it calls.
  if (words[0] != "at") r.Fail("a command starts with \"at TIME\"");
  InputCommand c;
  c.line = line;
  c.time = r.Number(1, "a time");
  if (c.time < 0) r.Fail("a time cannot be negative");
  if (words.size() < 3) r.Fail("missing a command after the time");
  const std::string& verb = words[2];
  using K = InputCommand::Kind;
  // Takes x from word `at` and y from the next one, so a drag reads its points from words 3-4 and
  // 5-6 and its duration from word 7.
  auto point = [&](size_t at) { return Vec2{static_cast<float>(r.Number(at, "x")), static_cast<float>(r.Number(at + 1, "y"))}; };
  if (verb == "click") {
    // The count comes before words[3] is read, which a bare "click" would not have. It also means
    // an object name is a single word.
    r.ExpectCount(4);
    c.kind = K::Click;
    c.objectName = words[3];
  } else if (verb == "tap" || verb == "down" || verb == "up") {
    r.ExpectCount(5);
    c.kind = verb == "tap" ? K::Tap : verb == "down" ? K::Down : K::Up;
    c.from = point(3);
  } else if (verb == "drag") {
    r.ExpectCount(8);
    c.kind = K::Drag;
    c.from = point(3);
    c.to = point(5);
    c.duration = r.Number(7, "a duration");
    if (c.duration < 0) r.Fail("a duration cannot be negative");
  } else if (verb == "key") {
    r.ExpectCount(4);
    if (words[3] != "back") r.Fail("the only key is \"back\"");
    c.kind = K::KeyBack;
  } else if (verb == "focus") {
    r.ExpectCount(4);
    if (words[3] != "lost" && words[3] != "gained") r.Fail("focus is \"lost\" or \"gained\"");
    c.kind = words[3] == "lost" ? K::FocusLost : K::FocusGained;
  } else if (verb == "quit") {
    r.ExpectCount(3);
    c.kind = K::Quit;
  } else {
    r.Fail("unknown command \"" + ShortText(verb) + "\"");
  }
  return c;
}


// Text is UTF-8 without control characters other than tabs and the line ends.
bool IsTextLine(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c < 0x80) {
      if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7f) return false;
      continue;
    }
    // The lead byte gives the number of bytes that must follow: 0xC3 gives 1, 0xE2 gives 2. A
    // continuation byte in lead position gives 0 and is refused.
    const size_t more = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
    // The sequence must end within the line: in a line of 3 bytes, a lead at index 1 may have one
    // follower (2 > 2 is false) but not two (3 > 2). size() is at least 1 inside the loop, so the
    // subtraction cannot wrap.
    if (more == 0 || i + more > line.size() - 1) return false;
    for (size_t k = 1; k <= more; ++k)
      if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80) return false;
    // Skips the followers; the loop's own step moves past the lead byte.
    i += more;
  }
  return true;
}

}  // namespace

std::vector<InputCommand> ParseInputScript(const std::string& text, const std::string& sourceName) {
  std::vector<InputCommand> commands;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    // Blank and comment lines count too, so errors name the line as an editor shows it.
    ++number;
    const std::string where = ShortText(sourceName, 120) + ":" + std::to_string(number) + ": ";
    if (line.size() > kMaxScriptLineLength)
      throw ScriptError(where + "line is longer than " + std::to_string(kMaxScriptLineLength) + " characters");
    if (!IsTextLine(line)) throw ScriptError(where + "line is not text (it holds control or non-UTF-8 bytes)");
    // Cuts at the first '#' wherever it stands, even inside a word. The text check has already
    // run, so comments must be valid text as well.
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const auto words = Words(line);
    if (words.empty()) continue;
    commands.push_back(ParseLine(words, sourceName, number));
  }
  // Commands run in time order; lines with the same time keep their order in the file.
  std::stable_sort(commands.begin(), commands.end(),
                   [](const InputCommand& a, const InputCommand& b) { return a.time < b.time; });
  return commands;
}

std::vector<InputCommand> LoadInputScript(const std::filesystem::path& file) {
  const std::string shown = ShortText(file.string(), 120);
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScriptError(shown + ": cannot read the input script");
  // Read at most one byte past the cap, so an endless file (/dev/zero) is refused at once.
  std::string text(kMaxScriptBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A script shorter than the buffer ends the read with eof and fail set, which is normal; only
  // bad() means a real read error.
  if (in.bad()) throw ScriptError(shown + ": cannot read the input script");
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kMaxScriptBytes)
    throw ScriptError(shown + ": the input script is larger than " + std::to_string(kMaxScriptBytes / 1024) + " KiB");
  return ParseInputScript(text, file.string());
}

}  // namespace platform
