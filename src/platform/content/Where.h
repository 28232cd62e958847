#pragma once
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// The place in content being read, for the one-line message of a content fault:
//   content/scenes/game.json: object "Canvas/Menu/PlayButton", component "Button", field "_onClick": ...
struct Where {
  Where() = default;
  explicit Where(std::string shownFile, std::string objectPath = {})
      : file(std::move(shownFile)), object(std::move(objectPath)) {}

  std::string file;       // as shown: "content/scenes/game.json"
  std::string object;     // path of the object in that file
  std::string dataAsset;  // type of the data asset the file holds
  std::string component;
  std::string field;      // a field of the component or data asset
  std::string key;        // a key of an object description or a sidecar ("position", "cell")

  std::string Describe(std::string_view message) const;
  Where WithKey(std::string name) const {
    Where at = *this;
    at.key = std::move(name);
    return at;
  }
};

}  // namespace platform
