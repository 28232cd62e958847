#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Trace.h"

// Collects the trace lines written while it lives; log lines stay off stderr meanwhile.
class RecordedTrace {
 public:
  RecordedTrace() {
    platform::SetLogToStderr(false);
    platform::Trace::SetSink([this](const std::string& line) { _lines.push_back(nlohmann::json::parse(line)); });
  }
  ~RecordedTrace() {
    platform::Trace::Close();
    platform::SetLogToStderr(true);
  }
  RecordedTrace(const RecordedTrace&) = delete;
  RecordedTrace& operator=(const RecordedTrace&) = delete;

  // The args of every line of that kind and name, in order.
  std::vector<nlohmann::json> Args(std::string_view kind, std::string_view name) const {
    std::vector<nlohmann::json> found;
    for (const auto& line : _lines)
      if (line["kind"] == kind && line["name"] == name) found.push_back(line["args"]);
    return found;
  }
  std::vector<nlohmann::json> Logs() const {
    std::vector<nlohmann::json> found;
    for (const auto& line : _lines)
      if (line["kind"] == "log") found.push_back(line["name"]);
    return found;
  }

 private:
  std::vector<nlohmann::json> _lines;
};
