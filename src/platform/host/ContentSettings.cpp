#include "platform/host/ContentSettings.h"

#include <filesystem>

#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Time.h"
#include "platform/render/TextRenderer.h"

namespace platform {

namespace {
constexpr const char* kFile = "settings.json";

[[noreturn]] void Fail(ContentLibrary& content, const std::string& what) {
  throw ContentError(content.Display(kFile) + ": " + what);
}
}  // namespace

void ApplyContentSettings(ContentLibrary& content) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(content.Root() / kFile, ec)) return;
  const nlohmann::json& settings = content.Document(kFile);
  if (!settings.is_object()) Fail(content, "expected an object of settings");
  for (const auto& [key, value] : settings.items()) {
    if (key == "defaultFont") {
      if (!value.is_string()) Fail(content, "defaultFont: expected a font file name");
      TextRenderer::SetDefaultFont(content.FindFont(value.get<std::string>()));
    } else if (key == "iconSheet") {
      // The sheet's cells in order: icon N of "<sprite=N>" is cell N.
      if (!value.is_string()) Fail(content, "iconSheet: expected a sprite sheet file name");
      const std::string sheet = value.get<std::string>();
      std::vector<const Sprite*> icons;
      for (int cell = 0;; ++cell) {
        const std::string name = sheet + "#" + std::to_string(cell);
        try {
          icons.push_back(content.FindSprite(name));
        } catch (const ContentError&) {
          if (cell == 0) throw;
          break;
        }
      }
      TextRenderer::SetIconSheet(std::move(icons));
    } else if (key == "fixedDeltaTime") {
      if (!value.is_number() || !(value.get<double>() > 0))
        Fail(content, "fixedDeltaTime: expected a positive number of seconds");
      Time::fixedDeltaTime = value.get<float>();
    } else {
      Fail(content, "unknown setting \"" + key + "\"");
    }
  }
}

}  // namespace platform
