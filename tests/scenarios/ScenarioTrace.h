#pragma once
// A game trace read back as lines, with the few questions the scenarios ask of it. Lines come
// from a trace file the binary wrote or from the trace sink of an in-process run.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/Process.h"

namespace scenario {

using nlohmann::json;

class ScenarioTrace {
 public:
  ScenarioTrace() = default;
  explicit ScenarioTrace(std::vector<json> lines) : _lines(std::move(lines)) {}

  static ScenarioTrace FromFile(const std::filesystem::path& file) {
    std::vector<json> lines;
    std::istringstream in(test_support::ReadFile(file));
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) lines.push_back(json::parse(line));
    return ScenarioTrace(std::move(lines));
  }

  void Add(const std::string& line) { _lines.push_back(json::parse(line)); }
  const std::vector<json>& Lines() const { return _lines; }

  // Every line of that name (any kind), in order.
  std::vector<json> Named(std::string_view name) const {
    std::vector<json> found;
    for (const json& line : _lines)
      if (line["name"] == name) found.push_back(line);
    return found;
  }
  std::vector<json> Args(std::string_view name) const {
    std::vector<json> found;
    for (const json& line : _lines)
      if (line["name"] == name) found.push_back(line["args"]);
    return found;
  }
  size_t Count(std::string_view name) const { return Named(name).size(); }

  // The channel raises and platform calls of these names, as "name args" strings in order:
  // easy to compare against an expected sequence.
  std::vector<std::string> Sequence(const std::vector<std::string>& names) const {
    std::vector<std::string> found;
    for (const json& line : _lines)
      for (const std::string& name : names)
        if (line["name"] == name) found.push_back(name + " " + line["args"].dump());
    return found;
  }

 private:
  std::vector<json> _lines;
};

}  // namespace scenario
