/*
 * Turns the program's arguments into an Options value, or throws UsageError at the first mistake.
 * ParseCommandLine walks the list once from index 0, so the program's own name must not be in it,
 * and an option that takes a value consumes the argument after it. A repeated option overrides the
 * earlier one, except --screenshot, which adds to a list. Asking for help does not end the walk: a
 * mistake further on still throws.
 */
#include "platform/host/CommandLine.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "platform/ads/AdBehaviour.h"
#include "platform/core/DecimalText.h"

namespace platform {

namespace {

template <class N>
N Number(const std::string& option, const std::string& text) {
  N value{};
  bool read = false;
  if constexpr (std::is_floating_point_v<N>) {
    read = ReadDecimal(text, value);
  } else {
    // An integer has to fill the whole text: from_chars stops at the x of "12x", so ptr is not the
    // end and the text is refused. Leading spaces, a plus sign, a value too large for N and, for
    // an unsigned N, a minus sign fail as well.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    read = ec == std::errc() && ptr == end;
  }
  if (!read) throw UsageError(option + " takes a number, not \"" + text + "\"");
  return value;
}

Screenshot ParseScreenshot(const std::string& text) {
  // Splitting at the first colon lets the file name contain others: "12:C:/shot.png" is frame 12
  // and file C:/shot.png. A colon at either end means that the frame or the file is missing.
  const size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size())
    throw UsageError("--screenshot takes FRAME:FILE, not \"" + text + "\"");
  Screenshot shot;
  shot.frame = Number<long long>("--screenshot", text.substr(0, colon));
  shot.file = text.substr(colon + 1);
  if (shot.frame < 1) throw UsageError("--screenshot frame counts from 1");
  return shot;
}

}  // namespace

std::string UsageText() {
  return R"(Usage: moodcut [options]
  --data-dir DIR         where the preferences and game-services data live
  --content DIR          the content folder (default: found beside the program)
  --headless             no window and no sound device; frames run as fast as possible
  --render               headless: draw every frame offscreen (for measurements)
  --frames N             stop after N frames (default: run until the game quits)
  --dt SECONDS           frame length in unscaled seconds (default 1/60 headless); given, every
                         frame is that long in a window too
  --seed N               seed every random draw (same seed, input and dt: same trace)
  --input FILE           play an input script
  --trace FILE           write the trace, one JSON object a line
  --frame-stats FILE     write each frame's work time by phase as CSV (benchmarks)
  --screenshot FRAME:FILE  save that frame as PNG (may be given more than once)
  --autoplay             let the built-in player play
  --lang en|ru           the language instead of the system's
  --scene K              start in scene K instead of the loader scene
  --dump-prefs           print the stored preferences as JSON and exit
  --offline              the game services cannot sign in (to see their failure paths)
  --ads MODE             the local rewarded videos: always (every load fills), never,
                         fail-every:N (every Nth load fails) or show-fails
  --help                 this text
  --version              the version
)";
}

Options ParseCommandLine(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the value, so the loop does not read it as an option. The argument is taken
    // whatever it looks like, which lets "--frames -5" reach its own range check. `a` still refers
    // to the option and names it in messages.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
      return args[++i];
    };
    if (a == "--data-dir") o.dataDir = value();
    else if (a == "--content") o.contentDir = value();
    else if (a == "--headless") o.headless = true;
    else if (a == "--render") o.render = true;
    else if (a == "--frames") {
      o.frames = Number<long long>(a, value());
      if (o.frames < 0) throw UsageError("--frames cannot be negative");
    } else if (a == "--dt") {
      o.dt = Number<double>(a, value());
      o.fixedDt = true;
      // Written as !(dt > 0) so that NaN, which compares false with everything, is refused too.
      if (!(o.dt > 0) || !std::isfinite(o.dt)) throw UsageError("--dt must be a positive number of seconds");
    } else if (a == "--seed") o.seed = Number<unsigned long long>(a, value());
    else if (a == "--input") o.inputScript = value();
    else if (a == "--trace") o.traceFile = value();
    else if (a == "--frame-stats") o.frameStatsFile = value();
    else if (a == "--screenshot") o.screenshots.push_back(ParseScreenshot(value()));
    else if (a == "--autoplay") o.autoplay = true;
    else if (a == "--lang") {
      o.lang = value();
      if (o.lang != "en" && o.lang != "ru") throw UsageError("--lang takes en or ru, not \"" + o.lang + "\"");
    } else if (a == "--scene") {
      o.scene = Number<int>(a, value());
    } else if (a == "--dump-prefs") o.dumpPrefs = true;
    else if (a == "--offline") o.offline = true;
    else if (a == "--ads") {
      o.ads = value();
      try {
        // Tried on a throwaway AdBehaviour just to report a bad mode as a usage error; the text
        // itself is kept, and AdHosting applies it later.
        ads::AdBehaviour().Override(o.ads);
      } catch (const std::invalid_argument& e) {
        throw UsageError(std::string("--ads: ") + e.what());
      }
    }
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else throw UsageError("unknown option \"" + a + "\" (see --help)");
  }
  return o;
}

}  // namespace platform
