// Every test runs headless: on SDL's dummy sound and video drivers unless the environment names
// others (a test that wants another driver sets it itself). ctest's environment does not reach
// every test (gtest_discover_tests passes on only the first of two variables), and a test binary
// run by hand may have neither; without this SDL would try the machine's display and sound server.
#include <cstdlib>

namespace {

const bool kHeadlessDrivers = [] {
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
  setenv("SDL_VIDEODRIVER", "dummy", /*overwrite=*/0);
  return true;
}();

}  // namespace
