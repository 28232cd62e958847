#include "platform/host/DisplayGl.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/AsciiLower.h"

namespace platform {

namespace {

// The variables that pick a GL library, vendor or driver by hand, or put one in front of the
// system's (VirtualGL's faker in LD_PRELOAD, primus in the library path): with any of them the
// display's extensions no longer tell which GL draws.
constexpr const char* kGlPickers[] = {
    "LIBGL_ALWAYS_INDIRECT",        // GL drawn by the X server, which may have a GPU
    "SDL_OPENGL_LIBRARY",           "SDL_VIDEO_GL_DRIVER",
    "SDL_VIDEO_EGL_DRIVER",         "SDL_OPENGL_ES_DRIVER",
    "SDL_VIDEO_X11_FORCE_EGL",      "__GLX_VENDOR_LIBRARY_NAME",
    "__EGL_VENDOR_LIBRARY_FILENAMES", "__EGL_VENDOR_LIBRARY_DIRS",
    "MESA_LOADER_DRIVER_OVERRIDE",  "GALLIUM_DRIVER",
};
constexpr const char* kAlwaysSoftware = "LIBGL_ALWAYS_SOFTWARE";

bool PicksGl(const std::string& name, const std::string& value) {
  if (name == "LD_PRELOAD") {
    const std::string lower = AsciiLower(value);
    for (const char* gl : {"libgl", "libegl", "libopengl", "vglfaker"})
      if (lower.find(gl) != std::string::npos) return true;
    return false;
  }
  if (name == "LD_LIBRARY_PATH") return AsciiLower(value).find("primus") != std::string::npos;
  return std::any_of(std::begin(kGlPickers), std::end(kGlPickers), [&](const char* picker) { return name == picker; });
}

// Mesa's reading of a yes/no variable: "1", "true", "y" or "yes" (any case) is yes.
bool MesaYes(const std::string& value) {
  const std::string lower = AsciiLower(value);
  return lower == "1" || lower == "true" || lower == "y" || lower == "yes";
}

}  // namespace

DisplayGl GuessDisplayGl(const DisplayGlClues& clues) {
  // A renderer named by hand is made and obeyed, whatever the display.
  if (!clues.rendererPicked.empty()) return DisplayGl::Unknown;
  // Only X11 is read: Wayland, the consoles and the rest choose their GL in ways not told here.
  if (clues.videoDriver != "x11" || !clues.x) return DisplayGl::Unknown;
  bool alwaysSoftware = false;
  for (const auto& [name, value] : clues.environment) {
    if (PicksGl(name, value)) return DisplayGl::Unknown;
    if (name == kAlwaysSoftware) alwaysSoftware = MesaYes(value);
  }
  const auto has = [&](const char* extension) {
    return std::find(clues.x->begin(), clues.x->end(), extension) != clues.x->end();
  };
  // Without GLX SDL may still reach a GL through EGL: let it find out.
  if (!has("GLX")) return DisplayGl::Unknown;
  // NVIDIA's own driver brings its own GL, which draws on its GPU and heeds none of Mesa's variables.
  if (has("NV-GLX")) return DisplayGl::Unknown;
  if (alwaysSoftware) return DisplayGl::CpuOnly;
  // Mesa's GLX reaches a GPU only through the server's DRI (3, 2, or the first one's
  // "XFree86-DRI"); a server offering none of them (a virtual frame buffer, a GPU-less
  // machine) leaves Mesa only its software rasterisers.
  for (const char* dri : {"DRI3", "DRI2", "XFree86-DRI"})
    if (has(dri)) return DisplayGl::Unknown;
  return DisplayGl::CpuOnly;
}

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// The X server's extension names, asked through the libX11 SDL already has loaded (so the game
// adds no link to it). Unset when anything is missing.
std::optional<std::vector<std::string>> XExtensionNames(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
    return std::nullopt;
  void* x11 = SDL_LoadObject("libX11.so.6");
  if (!x11) return std::nullopt;
  using ListExtensions = char** (*)(Display*, int*);
  using FreeExtensionList = int (*)(char**);
  const auto list = reinterpret_cast<ListExtensions>(SDL_LoadFunction(x11, "XListExtensions"));
  const auto freeList = reinterpret_cast<FreeExtensionList>(SDL_LoadFunction(x11, "XFreeExtensionList"));
  std::optional<std::vector<std::string>> names;
  int count = 0;
  char** raw = list && freeList ? list(info.info.x11.display, &count) : nullptr;
  if (raw) {
    names.emplace(raw, raw + count);
    freeList(raw);
  }
  SDL_UnloadObject(x11);
  return names;
}
#else
std::optional<std::vector<std::string>> XExtensionNames(SDL_Window*) { return std::nullopt; }
#endif

}  // namespace

DisplayGlClues ReadDisplayGlClues(SDL_Window* window) {
  DisplayGlClues clues;
  const char* driver = SDL_GetCurrentVideoDriver();
  clues.videoDriver = driver ? driver : "";
  const char* renderer = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  clues.rendererPicked = renderer ? renderer : "";
  const auto read = [&](const char* name) {
    const char* value = std::getenv(name);
    if (value && *value) clues.environment.emplace_back(name, value);
  };
  for (const char* name : kGlPickers) read(name);
  for (const char* name : {kAlwaysSoftware, "LD_PRELOAD", "LD_LIBRARY_PATH"}) read(name);
  if (clues.videoDriver == "x11") clues.x = XExtensionNames(window);
  return clues;
}

}  // namespace platform
