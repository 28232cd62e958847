#pragma once
#include <string_view>

namespace platform {

// The developer log: one line to stderr (unless muted) and to the trace as kind "log".
void LogLine(std::string_view line);

// Tests and the headless host may mute stderr; the trace still gets every line.
void SetLogToStderr(bool enabled);

}  // namespace platform
