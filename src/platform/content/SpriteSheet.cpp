/*
 * Works out a sprite's size, layout and cells without decoding its pixels. ReadSpriteSheet takes
 * the size from the PNG header and then applies the optional JSON sidecar beside the picture,
 * whose cell rules are checked against that size. CutCell turns a cell number or name from the
 * finished sheet into a sprite of its own. A bad picture or sidecar throws, whereas a bad cell
 * returns nothing and leaves the reason in `problem`.
 */
#include "platform/content/SpriteSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentPath.h"
#include "platform/content/FieldContext.h"

namespace platform {

namespace {
// Reads the size from the PNG header alone: the pixels are decoded once, by whoever draws them.
void ReadPictureSize(const std::filesystem::path& path, const std::string& shown, Sprite& sprite) {
  SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "rb");
  if (!file) throw ContentError(shown + ": cannot be opened: " + SDL_GetError());
  // The check puts the stream back where it was, so the header read below starts at byte 0.
  if (!IMG_isPNG(file)) {
    SDL_RWclose(file);
    throw ContentError(shown + ": not a PNG picture");
  }
  // After the 8-byte signature the first chunk must be IHDR: length 13, then width and height.
  Uint8 header[24];
  const bool read = SDL_RWread(file, header, sizeof header, 1) == 1;
  SDL_RWclose(file);
  const auto big = [&](int at) {
    return (Uint32{header[at]} << 24) | (Uint32{header[at + 1]} << 16) | (Uint32{header[at + 2]} << 8) | header[at + 3];
  };
  // Width follows 8 signature bytes, 4 of length and 4 of type, hence offset 16, and height comes
  // 4 bytes later. The numbers are big-endian: 00 00 01 00 is 256.
  const Uint32 width = read ? big(16) : 0, height = read ? big(20) : 0;
  if (!read || big(8) != 13 || SDL_memcmp(header + 12, "IHDR", 4) != 0 || width == 0 || height == 0 ||
      width > 0x7FFFFFFFu || height > 0x7FFFFFFFu)
    throw ContentError(shown + ": unreadable PNG: no valid header");
  sprite.width = static_cast<int>(width);
  sprite.height = static_cast<int>(height);
}

void ReadSidecar(ContentLibrary& library, const std::string& sidecar, SpriteSheet& sheet) {
  const nlohmann::json& document = library.Document(sidecar);
  const Where where{library.Display(sidecar)};
  RequireKnownKeys(document, {"pixelsPerUnit", "pivot", "border", "cell", "count", "cells"}, where,
                   "a sprite sidecar {\"pixelsPerUnit\", \"pivot\", \"border\", \"cell\", \"count\", \"cells\"}");
  // Stores the value first and tests it afterwards, so `valid` looks at the target itself; an
  // absent key skips both and keeps the default. The order of the calls matters: "count" is tested
  // against "cell", and "cells" against "count".
  auto read = [&](const char* key, auto& out, auto&& valid, const char* rule) {
    if (!document.contains(key)) return;
    FieldContext context(library, nullptr, where.WithKey(key));
    context.Read(document[key], out);
    if (!valid()) context.Fail(rule);
  };
  Sprite& sprite = sheet.whole;
  read("pixelsPerUnit", sprite.pixelsPerUnit, [&] { return sprite.pixelsPerUnit > 0; }, "must be above 0");
  read("pivot", sprite.pivot, [] { return true; }, "");
  std::vector<float> border{0, 0, 0, 0};
  read("border", border,
       [&] { return border.size() == 4 && std::all_of(border.begin(), border.end(), [](float b) { return b >= 0; }); },
       "expected four sizes in pixels [left, bottom, right, top], none below 0");
  std::copy(border.begin(), border.end(), sprite.border);
  read("cell", sheet.cell, [&] { return sheet.cell > 0 && sheet.cell <= std::min(sprite.width, sprite.height); },
       "must be above 0 and fit in the picture");
  // A 100 by 70 picture with cells of 32 holds 3 * 2 = 6; the strips left over at the edges are
  // not counted. All 6 are used unless "count" lowers that.
  const int fits = sheet.cell > 0 ? (sprite.width / sheet.cell) * (sprite.height / sheet.cell) : 0;
  sheet.cellCount = fits;
  read("count", sheet.cellCount, [&] { return sheet.cell > 0 && sheet.cellCount > 0 && sheet.cellCount <= fits; },
       "needs a \"cell\" size and must be between 1 and the number of cells that fit in the picture");
  read("cells", sheet.cellNames,
       [&] { return sheet.cell > 0 && static_cast<int>(sheet.cellNames.size()) <= sheet.cellCount; },
       "needs a \"cell\" size and names at most one cell each");
}
}  // namespace

SpriteSheet ReadSpriteSheet(ContentLibrary& library, const std::string& name) {
  SpriteSheet sheet;
  sheet.whole.name = name;
  sheet.whole.path = (library.Root() / name).string();
  ReadPictureSize(sheet.whole.path, library.Display(name), sheet.whole);
  const std::string sidecar = std::filesystem::path(name).replace_extension(".json").generic_string();
  if (IsContentFile(library.Root() / sidecar)) ReadSidecar(library, sidecar, sheet);
  return sheet;
}

std::optional<Sprite> CutCell(const SpriteSheet& sheet, const std::string& cell, std::string& problem) {
  const std::string shown = "sprite \"" + sheet.whole.name + "#" + cell + "\": ";
  if (sheet.cell == 0) {
    problem = shown + "the picture is not cut into cells (its sidecar gives no \"cell\" size)";
    return std::nullopt;
  }
  int index = -1;
  // At most 8 digits, so std::stoi cannot overflow an int. Such text is taken as an index and
  // never looked up among the names.
  const bool number = !cell.empty() && cell.size() < 9 && cell.find_first_not_of("0123456789") == std::string::npos;
  if (number) {
    index = std::stoi(cell);
  } else {
    auto named = std::find(sheet.cellNames.begin(), sheet.cellNames.end(), cell);
    if (named == sheet.cellNames.end()) {
      problem = shown + "no cell of that name";
      return std::nullopt;
    }
    index = static_cast<int>(named - sheet.cellNames.begin());
  }
  if (index >= sheet.cellCount) {
    problem = shown + "cell " + cell + " is outside the sheet (cells 0 to " + std::to_string(sheet.cellCount - 1) + ")";
    return std::nullopt;
  }
  Sprite sprite = sheet.whole;
  const int columns = sheet.whole.width / sheet.cell;
  sprite.name = sheet.whole.name + "#" + cell;
  // Cells are numbered along each row, then row by row. With 3 columns of size 32, cell 4 is at
  // column 1, row 1, so its rectangle starts at (32, 32).
  sprite.rectX = (index % columns) * sheet.cell;
  sprite.rectY = (index / columns) * sheet.cell;
  sprite.rectW = sprite.rectH = sheet.cell;
  sprite.width = sprite.height = sheet.cell;
  return sprite;
}

}  // namespace platform
