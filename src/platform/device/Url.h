#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Hands a link to the system (browser, mail app). Every call is traced. Only web and mail
// links are opened: anything else (file:, javascript:, an app's private scheme) is refused
// with a log line. Headless runs only trace.
class Url {
 public:
  // True when the link was handed on (or would have been, headless).
  static bool Open(const std::string& url);
  // Whether a link's scheme is one we open: http, https or mailto, in any case.
  static bool IsAllowed(std::string_view url);

  // What hands the link on; SDL_OpenURL unless a test replaces it (nullptr restores it).
  using Opener = std::function<bool(const std::string& url)>;
  static void SetOpener(Opener opener);
};

}  // namespace platform
