#include "platform/core/Trace.h"

#include <fmt/format.h>

#include <mutex>

#include "platform/core/Time.h"

namespace platform {

std::function<void(const std::string&)>* Trace::_sink = nullptr;

namespace {
std::FILE* g_file = nullptr;
std::function<void(const std::string&)> g_sinkStorage;
std::mutex g_writeMutex;
}  // namespace

bool Trace::OpenFile(const std::filesystem::path& path) {
  Close();
  if (path.empty()) return true;
  g_file = std::fopen(path.c_str(), "w");
  if (!g_file) return false;
  SetSink([](const std::string& line) {
    std::fputs(line.c_str(), g_file);
    std::fputc('\n', g_file);
  });
  return true;
}

void Trace::SetSink(std::function<void(const std::string&)> sink) {
  g_sinkStorage = std::move(sink);
  _sink = g_sinkStorage ? &g_sinkStorage : nullptr;
}

void Trace::Close() {
  SetSink(nullptr);
  if (g_file) {
    std::fclose(g_file);
    g_file = nullptr;
  }
}

void Trace::Write(std::string_view kind, std::string_view name, const nlohmann::json& args) {
  if (!_sink) return;
  WriteAt(Time::frameCount, Time::unscaledTime, kind, name, args);
}

void Trace::WriteAt(long long frame, double time, std::string_view kind, std::string_view name,
                    const nlohmann::json& args) {
  if (!_sink) return;
  // Fixed key order and a fixed time format keep traces byte-identical between runs. Texts that
  // are not UTF-8 (a stored name, say) are written with replacement characters, not refused.
  constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
  const std::string line =
      fmt::format(R"({{"frame":{},"time":{:.3f},"kind":"{}","name":{},"args":{}}})", frame, time, kind,
                  nlohmann::json(std::string(name)).dump(-1, ' ', false, kReplace),
                  args.is_null() ? std::string("[]") : args.dump(-1, ' ', false, kReplace));
  // The rewarded-video SDK writes from its own thread.
  std::lock_guard lock(g_writeMutex);
  (*_sink)(line);
}

}  // namespace platform
