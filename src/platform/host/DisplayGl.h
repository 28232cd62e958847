#pragma once
#include <SDL.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// What the GL of the window's display can be, told without making a GL context. Making one only
// to read the driver's name costs tens of milliseconds of a start and leaves the driver's whole
// shader compiler mapped, so where the display plainly has no GPU to offer the window skips it.
enum class DisplayGl {
  Unknown,  // anything that cannot be told for sure: make the renderer and read its name
  CpuOnly,  // GL here can only be a rasteriser on the CPU
};

// What is known of the window's display before any GL is made.
struct DisplayGlClues {
  std::string videoDriver;     // SDL's current video driver ("x11", "wayland", ...)
  std::string rendererPicked;  // SDL's render driver hint, empty when not set
  // The environment variables that change which GL is used, those set, with their values.
  std::vector<std::pair<std::string, std::string>> environment;
  // The X server's extension names (its DRI, NVIDIA's "NV-GLX" and "GLX" tell how GL would
  // reach a GPU); unset off X or when the server could not be asked.
  std::optional<std::vector<std::string>> x;
};

// The guess from the clues alone (no display is touched).
DisplayGl GuessDisplayGl(const DisplayGlClues& clues);

// The clues of `window`'s display: SDL's drivers, the environment, and on X11 the server's
// extension list (one request, through the libX11 that SDL has already loaded).
DisplayGlClues ReadDisplayGlClues(SDL_Window* window);

}  // namespace platform
