/*
 * Checks how clues about a display become a verdict on whether GL there can only run on the CPU.
 * The first test hands GuessDisplayGl made-up clues, so no display is needed and each rule can be
 * tried alone. The second opens a window, lets ReadDisplayGlClues collect the clues from it and
 * passes them to the same guess. Doubt is expected to end in Unknown, as CpuOnly means giving up
 * the GL renderer.
 */
#include "platform/host/DisplayGl.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A virtual frame buffer's extensions (GLX, no DRI) and a desktop's with a GPU behind it.
const std::vector<std::string> kNoDri = {"BIG-REQUESTS", "GLX", "MIT-SHM", "Present", "RANDR", "XTEST"};
// Has DRI2 and DRI3, so the CpuOnly rows that use it get their verdict from the environment
// variable and not from the extensions.
const std::vector<std::string> kMesaGpu = {"DRI2", "DRI3", "GLX", "MIT-SHM", "Present", "RANDR"};

TEST(DisplayGl, OnlyAnXServerWithoutAnyWayToAGpuSkipsTheGlRenderer) {
  struct Case {
    const char* what;
    // In order: the video driver, the renderer asked for by name, the environment variables that
    // are set, and the X extensions. A nullopt there means the list was not read, which must not
    // be taken for a list without DRI.
    DisplayGlClues clues;
    DisplayGl expected;
  };
  // Read the rows against the first one, where x11 with GLX and no DRI gives CpuOnly. Adding
  // GALLIUM_DRIVER to it gives Unknown, while an LD_PRELOAD of libjemalloc leaves CpuOnly, so for
  // that variable the value counts and not its mere presence. LIBGL_ALWAYS_SOFTWARE counts as "1"
  // or "True" but not as "0" or "on".
  const std::vector<Case> cases = {
      {"no DRI at all", {"x11", "", {}, kNoDri}, DisplayGl::CpuOnly},
      {"DRI3", {"x11", "", {}, std::vector<std::string>{"GLX", "DRI3"}}, DisplayGl::Unknown},
      {"DRI2 only", {"x11", "", {}, std::vector<std::string>{"GLX", "DRI2"}}, DisplayGl::Unknown},
      {"the first DRI", {"x11", "", {}, std::vector<std::string>{"GLX", "XFree86-DRI"}}, DisplayGl::Unknown},
      {"NVIDIA's driver", {"x11", "", {}, std::vector<std::string>{"GLX", "NV-GLX"}}, DisplayGl::Unknown},
      {"no GLX", {"x11", "", {}, std::vector<std::string>{"MIT-SHM"}}, DisplayGl::Unknown},
      {"extensions not read", {"x11", "", {}, std::nullopt}, DisplayGl::Unknown},
      {"Wayland", {"wayland", "", {}, std::nullopt}, DisplayGl::Unknown},
      {"Wayland forced to software", {"wayland", "", {{"LIBGL_ALWAYS_SOFTWARE", "1"}}, std::nullopt},
       DisplayGl::Unknown},
      {"another driver with X's answers", {"kmsdrm", "", {}, kNoDri}, DisplayGl::Unknown},
      {"a renderer named by hand", {"x11", "opengl", {}, kNoDri}, DisplayGl::Unknown},
      {"SDL's software renderer named by hand", {"x11", "software", {}, kNoDri}, DisplayGl::Unknown},
      {"Mesa forced to software", {"x11", "", {{"LIBGL_ALWAYS_SOFTWARE", "1"}}, kMesaGpu}, DisplayGl::CpuOnly},
      {"forced in words", {"x11", "", {{"LIBGL_ALWAYS_SOFTWARE", "True"}}, kMesaGpu}, DisplayGl::CpuOnly},
      {"forcing turned off", {"x11", "", {{"LIBGL_ALWAYS_SOFTWARE", "0"}}, kMesaGpu}, DisplayGl::Unknown},
      {"forcing with a word Mesa does not read", {"x11", "", {{"LIBGL_ALWAYS_SOFTWARE", "on"}}, kMesaGpu},
       DisplayGl::Unknown},
      {"forced, but NVIDIA's GL ignores it",
       {"x11", "", {{"LIBGL_ALWAYS_SOFTWARE", "1"}}, std::vector<std::string>{"GLX", "NV-GLX"}},
       DisplayGl::Unknown},
      {"GL drawn by the server", {"x11", "", {{"LIBGL_ALWAYS_INDIRECT", "1"}}, kNoDri}, DisplayGl::Unknown},
      {"a GL library picked for SDL", {"x11", "", {{"SDL_OPENGL_LIBRARY", "/opt/gl/libGL.so"}}, kNoDri},
       DisplayGl::Unknown},
      {"a GL vendor picked", {"x11", "", {{"__GLX_VENDOR_LIBRARY_NAME", "nvidia"}}, kNoDri}, DisplayGl::Unknown},
      {"a Mesa driver picked", {"x11", "", {{"GALLIUM_DRIVER", "zink"}}, kNoDri}, DisplayGl::Unknown},
      {"VirtualGL in front", {"x11", "", {{"LD_PRELOAD", "/usr/lib/libdlfaker.so:libvglfaker.so"}}, kNoDri},
       DisplayGl::Unknown},
      {"primus in the library path", {"x11", "", {{"LD_LIBRARY_PATH", "/usr/lib/primus"}}, kNoDri},
       DisplayGl::Unknown},
      {"an unrelated preload", {"x11", "", {{"LD_PRELOAD", "/usr/lib/libjemalloc.so.2"}}, kNoDri},
       DisplayGl::CpuOnly},
  };
  for (const Case& c : cases) EXPECT_EQ(GuessDisplayGl(c.clues), c.expected) << c.what;
}

TEST(DisplayGl, ADisplayOtherThanXIsNotAskedAndLeftToTheRenderer) {
  // Must come before SDL_InitSubSystem, which picks the driver.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("gl", 0, 0, 100, 100, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  const DisplayGlClues clues = ReadDisplayGlClues(window);
  EXPECT_EQ(clues.videoDriver, "dummy");
  EXPECT_FALSE(clues.x);
  EXPECT_EQ(GuessDisplayGl(clues), DisplayGl::Unknown);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
