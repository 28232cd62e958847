#pragma once
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

// The trace: one JSON object a line, written as things happen, so that tests and tools can
// read back what the game did. Kinds: "channel" (every channel raise), "platform" (vibrate,
// sound, url, scene load, prefs save, quit) and "log".
class Trace {
 public:
  static bool Enabled() { return _sink != nullptr; }

  // Opens a file to write to; an empty path closes it. Returns false when it cannot be opened.
  static bool OpenFile(const std::filesystem::path& path);
  // Sends every line to a callback instead (tests); nullptr stops it.
  static void SetSink(std::function<void(const std::string&)> sink);
  static void Close();

  // Stamped with the frame clock. Safe from any thread; a line from another thread says which
  // frame and time it belongs to with WriteAt.
  static void Write(std::string_view kind, std::string_view name, const nlohmann::json& args);
  static void WriteAt(long long frame, double time, std::string_view kind, std::string_view name,
                      const nlohmann::json& args);
  static void Channel(std::string_view name, const nlohmann::json& args) { Write("channel", name, args); }
  static void Platform(std::string_view name, const nlohmann::json& args) { Write("platform", name, args); }

 private:
  static std::function<void(const std::string&)>* _sink;
};

}  // namespace platform
