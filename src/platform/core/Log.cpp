#include "platform/core/Log.h"

#include <cstdio>
#include <string>

#include "platform/core/Trace.h"

namespace platform {

namespace {
bool g_toStderr = true;
}

void SetLogToStderr(bool enabled) { g_toStderr = enabled; }

void LogLine(std::string_view line) {
  if (g_toStderr) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  Trace::Write("log", line, nlohmann::json::array());
}

}  // namespace platform
