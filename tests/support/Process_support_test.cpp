// Support code shared by the tests (built into the test binary; it holds no tests itself).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>

#include "support/Process.h"

namespace test_support {

namespace {
// Runs programs as child processes for the tests and provides their temporary folders and
// whole-file reads and writes. RunProgram sends the child's output to two files in a TempDir,
// waits for it to end, and only then reads them back through Drain, which also closes the
// descriptor it is given. The folder is removed on return, so the result carries its own copies of
// the text.
std::string Drain(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(fd);
  return text;
}
}  // namespace

ProcessResult RunGame(const std::vector<std::string>& args) { return RunProgram(MOODCUT_BINARY, args); }

ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args) {
  // Output goes to files rather than pipes, so a chatty child never blocks on a full pipe.
  TempDir io;
  const std::string outPath = (io / "out").string(), errPath = (io / "err").string();
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, 1);
    dup2(err, 2);
    const int devnull = open("/dev/null", O_RDONLY);
    dup2(devnull, 0);
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    // The pointers refer to the strings in argv, so they are taken only once that vector has
    // stopped growing.
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execv(raw[0], raw.data());
    // Reached only when execv fails. _exit skips the exit handlers and stream buffers inherited
    // from the test process.
    _exit(127);
  }
  ProcessResult result;
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed by signal 9 gives 137.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = Drain(open(outPath.c_str(), O_RDONLY));
  result.err = Drain(open(errPath.c_str(), O_RDONLY));
  return result;
}

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device random;
  // The process id separates test binaries running side by side, and the counter separates folders
  // within one process.
  _path = std::filesystem::temp_directory_path() /
          ("moodcut-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(random()));
  std::filesystem::create_directories(_path);
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code form does not throw when a removal fails, which in a destructor would end the
  // test run.
  std::filesystem::remove_all(_path, ec);
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace test_support
