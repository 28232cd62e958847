#pragma once
// Runs the game binary as a child process, for tests that check it as a player or a tool would.
#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

struct ProcessResult {
  int status = -1;  // exit status; 128 + signal when killed by one
  std::string out;
  std::string err;
};

ProcessResult RunGame(const std::vector<std::string>& args);
// Any program, by its path, the same way.
ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args);

// A fresh, empty folder under the system's temp folder, removed when this goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return _path; }
  std::filesystem::path operator/(const std::string& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& text);

}  // namespace test_support
