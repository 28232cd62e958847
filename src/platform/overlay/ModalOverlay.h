#pragma once
#include <SDL.h>

#include <string>
#include <vector>

namespace platform {

class Renderer;

// A platform screen drawn over the game: the full-screen rewarded video, the review prompt, a
// game-services screen. Such screens are modal, as on a phone, where they are activities of
// their own in front of the game:
//
//  - While at least one is up the game is paused behind it: the frame loop keeps drawing the
//    scene as it stands with the screens on top, but runs no component callback, no frame task
//    and no physics step, and scaled time stands still (Time::AdvancePaused).
//  - The game loses focus when the first one opens (components get OnApplicationFocus(false),
//    a finger held down is cancelled, the trace gets "focus" [false]) and gets it back when the
//    last one closes ("focus" [true]).
//  - Pointer input goes to the top screen only: a press and release on one of its controls is a
//    click on it. Input scripts can `click` those controls by name; a click on anything of the
//    game meanwhile is a script error.
//
// To add a screen: derive from ModalOverlay, describe its controls (name and rectangle in the
// 1080 x 1920 reference canvas), draw it in Draw(), act in OnClick(); open it on the frame loop
// with world.Service<OverlayStack>().Open(screen) and close it with Close(screen).
class ModalOverlay {
 public:
  struct Control {
    std::string name;  // a stable name scripts click, e.g. "AdCloseButton"
    SDL_FRect rect;    // reference-canvas pixels
  };

  virtual ~ModalOverlay() = default;

  // What the player would call it, for messages ("the video").
  virtual std::string Title() const = 0;
  virtual std::vector<Control> Controls() const = 0;
  virtual void OnClick(const std::string& control) = 0;
  // Once a frame while open, with the host clock (unscaled seconds).
  virtual void Update(double /*now*/) {}
  // Over the whole game area; CanvasRect() maps reference-canvas pixels to the output.
  virtual void Draw(Renderer& renderer) = 0;

  static SDL_FRect CanvasRect(const Renderer& renderer, const SDL_FRect& canvas);
};

}  // namespace platform
