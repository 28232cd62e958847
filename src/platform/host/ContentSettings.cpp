/*
 * Reads the content folder's settings.json and hands each setting to the static state of the class
 * that uses it. ApplyContentSettings first clears the catalogue, the star sprite and the ad
 * behaviour, so none of these remain from an earlier folder, then handles one key at a time. A
 * wrong type, a dangling name or an unknown key throws ContentError, and the settings handled
 * before it stay applied.
 */
#include "platform/host/ContentSettings.h"

#include <filesystem>
#include <stdexcept>

#include "platform/ads/AdBehaviour.h"

#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Time.h"
#include "platform/gameservices/ServicesCatalogue.h"
#include "platform/review/ReviewPrompt.h"
#include "platform/render/TextRenderer.h"

namespace platform {

namespace {
constexpr const char* kFile = "settings.json";

[[noreturn]] void Fail(ContentLibrary& content, const std::string& what) {
  throw ContentError(content.Display(kFile) + ": " + what);
}

// A name that points at nothing is this file's fault, under the setting that gave it.
template <class Lookup>
auto LookUp(ContentLibrary& content, const std::string& key, Lookup&& lookup) {
  try {
    return lookup();
  } catch (const BadReference& e) {
    // Fail is noreturn, so this branch needs no value to return.
    Fail(content, key + ": " + e.reason());
  }
}
}  // namespace

void ApplyContentSettings(ContentLibrary& content) {
  ServicesCatalogue::SetCurrent({});  // a folder that names no catalogue has none
  ReviewPrompt::SetStarSprite(nullptr);
  ads::AdBehaviour::SetFromContent({});
  std::error_code ec;
  // The settings file is optional: without it the cleared values above stand.
  if (!std::filesystem::is_regular_file(content.Root() / kFile, ec)) return;
  const nlohmann::json& settings = content.Document(kFile);
  if (!settings.is_object()) Fail(content, "expected an object of settings");
  for (const auto& item : settings.items()) {
    // Named, not a structured binding: lambdas below capture them, which some compilers refuse.
    const std::string& key = item.key();
    const nlohmann::json& value = item.value();
    if (key == "defaultFont") {
      if (!value.is_string()) Fail(content, "defaultFont: expected a font file name");
      TextRenderer::SetDefaultFont(LookUp(content, key, [&] { return content.FindFont(value.get<std::string>()); }));
    } else if (key == "iconSheet") {
      // The sheet's cells in order: icon N of "<sprite=N>" is cell N.
      if (!value.is_string()) Fail(content, "iconSheet: expected a sprite sheet file name");
      const std::string sheet = value.get<std::string>();
      // Cell 0 goes through LookUp, so a missing sheet is an error; from cell 1 on, a failed
      // lookup just marks the end. A sheet of three cells yields #0, #1 and #2, and the failure at
      // #3 ends the loop with three icons.
      std::vector<const Sprite*> icons{LookUp(content, key, [&] { return content.FindSprite(sheet + "#0"); })};
      for (int cell = 1;; ++cell) {
        try {
          icons.push_back(content.FindSprite(sheet + "#" + std::to_string(cell)));
        } catch (const BadReference&) {
          break;  // past the sheet's last cell
        }
      }
      TextRenderer::SetIconSheet(std::move(icons));
    } else if (key == "gameServices") {
      // The console's catalogue of the game's achievements, events and leaderboards.
      if (!value.is_string()) Fail(content, "gameServices: expected the catalogue's file name");
      const std::string file = value.get<std::string>();
      // Tested before the document is read, so that a wrong file name is reported under this
      // setting.
      if (!std::filesystem::is_regular_file(content.Root() / file, ec))
        Fail(content, "gameServices: there is no file " + content.Display(file));
      ServicesCatalogue catalogue = ServicesCatalogue::FromJson(content.Document(file), content.Display(file));
      // The sprites found are not kept: the lookup only proves the names before the catalogue
      // becomes current. An empty name means no icon and is skipped.
      for (const std::string& icon : {catalogue.unlockedIcon, catalogue.lockedIcon}) {
        if (!icon.empty()) LookUp(content, key, [&] { return content.FindSprite(icon); });
      }
      ServicesCatalogue::SetCurrent(std::move(catalogue));
    } else if (key == "reviewStar") {
      if (!value.is_string()) Fail(content, "reviewStar: expected a sprite name");
      ReviewPrompt::SetStarSprite(LookUp(content, key, [&] { return content.FindSprite(value.get<std::string>()); }));
    } else if (key == "fixedDeltaTime") {
      // The type is tested first because get<double> on a string would throw nlohmann's own
      // exception instead of reaching Fail.
      if (!value.is_number() || !(value.get<double>() > 0))
        Fail(content, "fixedDeltaTime: expected a positive number of seconds");
      Time::fixedDeltaTime = value.get<float>();
    } else if (key == "ads") {
      try {
        ads::AdBehaviour behaviour = ads::AdBehaviour::FromJson(value);
        // AdHosting looks these names up again to build the trailer; trying them here ties a wrong
        // one to its setting.
        for (const std::string& sprite : behaviour.trailerSprites)
          LookUp(content, "ads: trailer", [&] { return content.FindSprite(sprite); });
        ads::AdBehaviour::SetFromContent(std::move(behaviour));
      } catch (const std::invalid_argument& e) {
        Fail(content, std::string("ads: ") + e.what());
      }
    } else {
      Fail(content, "unknown setting \"" + key + "\"");
    }
  }
}

}  // namespace platform
