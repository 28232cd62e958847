#pragma once
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace prefs_test {

namespace fs = std::filesystem;

// A fresh directory under the system temp dir, named after the test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("moodcut-prefs-") + std::to_string(getpid()) + "-" + std::to_string(counter++) +
                       "-" + (test ? test->name() : "none");
    for (char& c : name) {
      if (c == '/') c = '_';  // parameterised test names carry slashes
    }
    _path = fs::temp_directory_path() / name;
    fs::remove_all(_path);
    fs::create_directories(_path);
  }
  ~TempDir() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const fs::path& path() const { return _path; }
  fs::path operator/(const std::string& name) const { return _path / name; }

 private:
  fs::path _path;
};

inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Runs the SQL on the file with a plain connection of the test's own; fails the test on an error.
inline void RunSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(code, SQLITE_OK) << message;
}

// Runs `body` in a forked child, a second process over the same files, and returns its wait
// status. The body ends the child itself (_exit or a signal); returning from it exits with 99.
inline int RunInChild(const std::function<void()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    body();
    _exit(99);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

// Collects the log lines (they go through the trace) and keeps stderr quiet meanwhile.
class LogCapture {
 public:
  LogCapture() {
    platform::SetLogToStderr(false);
    platform::Trace::SetSink([this](const std::string& line) { _lines.push_back(line); });
  }
  ~LogCapture() {
    platform::Trace::SetSink(nullptr);
    platform::SetLogToStderr(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The trace lines of kind "log".
  std::vector<std::string> Logs() const {
    std::vector<std::string> logs;
    for (const std::string& line : _lines) {
      if (line.find(R"("kind":"log")") != std::string::npos) logs.push_back(line);
    }
    return logs;
  }
  const std::vector<std::string>& Lines() const { return _lines; }

 private:
  std::vector<std::string> _lines;
};

}  // namespace prefs_test
