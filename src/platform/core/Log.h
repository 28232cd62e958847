#pragma once
#include <string_view>

namespace platform {

// The developer log: one line to stderr (unless muted) and to the trace as kind "log".
void LogLine(std::string_view line);

// A routine line of the developer log (a report went out, a sign-in succeeded): to the trace
// only, so that a terminal shows problems and nothing else.
void TraceLogLine(std::string_view line);

// Tests and the headless host may mute stderr; the trace still gets every line.
void SetLogToStderr(bool enabled);

}  // namespace platform
