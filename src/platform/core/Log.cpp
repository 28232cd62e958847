/*
 * Cuts a developer log line to one bounded line for stderr and the trace; routine lines go to the
 * trace alone and uncut, where JSON escaping handles their line breaks.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <string>

#include "platform/core/ShortText.h"
#include "platform/core/Trace.h"

namespace platform {

namespace {
bool g_toStderr = true;
}

void SetLogToStderr(bool enabled) { g_toStderr = enabled; }

void LogLine(std::string_view line) {
  const std::string shown = ShortText(line, kLogLineLength);
  if (g_toStderr) std::fprintf(stderr, "%s\n", shown.c_str());
  Trace::Write("log", shown, nlohmann::json::array());
}

void TraceLogLine(std::string_view line) { Trace::Write("log", line, nlohmann::json::array()); }

}  // namespace platform
