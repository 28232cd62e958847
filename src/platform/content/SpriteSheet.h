#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/content/Assets.h"

namespace platform {

class ContentLibrary;

// A PNG of the content folder with what its sidecar says of it: the whole picture as a sprite,
// and the square cells it is cut into when it is a sheet.
struct SpriteSheet {
  Sprite whole;
  int cell = 0;  // cell size in pixels; 0: not cut into cells
  int cellCount = 0;
  std::vector<std::string> cellNames;  // optional names of the first cells
};

// Reads the picture `name` (an existing file; its size, checking that it decodes as a PNG) and
// its sidecar, the same path with ".json" for ".png". Faults of either file are ContentErrors
// naming that file.
SpriteSheet ReadSpriteSheet(ContentLibrary& library, const std::string& name);

// The sprite of one cell, chosen by number or by name ("2", "gem"); nothing, with the reason in
// `problem`, when the sheet has no such cell. Cells run left to right, then top to bottom.
std::optional<Sprite> CutCell(const SpriteSheet& sheet, const std::string& cell, std::string& problem);

}  // namespace platform
