/*
 * Turns the names used in one content folder into parsed documents, templates, data assets and
 * file handles, and builds scenes from them. A request looks in the map for its kind first; on a
 * miss the name is checked, the file read or built, and the result kept under that name. Scenes,
 * templates and data assets are built inside Transaction, which nests when the fields of one
 * document lead to another, so a failure takes back the templates and data assets added since the
 * outermost build began. Parsed documents, sheets, sprites, sounds and fonts are not rolled back.
 * While documents are built, _pictureUse collects the pictures they name.
 */
#include "platform/content/ContentLibrary.h"

#include <algorithm>
#include <stdexcept>

#include "platform/content/ContentError.h"
#include "platform/content/ContentPath.h"
#include "platform/content/FieldContext.h"
#include "platform/content/JsonFile.h"
#include "platform/content/SceneBuilder.h"
#include "platform/content/WavFile.h"
#include "platform/core/AsciiLower.h"
#include "platform/core/SceneObject.h"
#include "platform/core/ShortText.h"
#include "platform/core/World.h"

namespace platform {

namespace {
ContentLibrary* g_current = nullptr;
constexpr const char* kSceneList = "scenes/scenes.json";

// The .json files below a folder of the content, by content-relative name, in a fixed order.
std::vector<std::string> JsonFilesUnder(const std::filesystem::path& root, const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // A missing folder gives an empty list, so Preload accepts content that has no templates or
  // data.
  if (!std::filesystem::is_directory(root / folder, error)) return names;
  // Error codes throughout: an unreadable folder lists as far as it can be read.
  std::filesystem::recursive_directory_iterator it(root / folder, error), end;
  for (; !error && it != end; it.increment(error))
    if (it->is_regular_file(error) && it->path().extension() == ".json")
      names.push_back(it->path().lexically_relative(root).generic_string());
  // Directory iteration has no defined order; without the sort, which of several broken files is
  // reported first could differ between machines.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

ContentLibrary::ContentLibrary(std::filesystem::path root) : _root(std::move(root)) {}

ContentLibrary::~ContentLibrary() {
  // Only the installed library uninstalls itself; if another one has been set since, it stays in
  // place.
  if (g_current == this) g_current = nullptr;
}

ContentLibrary& ContentLibrary::Current() {
  if (!g_current) throw std::logic_error("no content library is installed");
  return *g_current;
}

ContentLibrary* ContentLibrary::CurrentOrNull() { return g_current; }

void ContentLibrary::SetCurrent(ContentLibrary* library) { g_current = library; }

std::string ContentLibrary::Display(const std::string& relPath) const { return DisplayContentPath(_root, relPath); }

// Counts the open builds so that only the outermost one commits or rolls back. Say a scene names
// template A, whose fields name data asset B: _openBuilds climbs to 3. If B fails, the two inner
// calls only count down and rethrow, and the scene's call then erases both A and B. `build` must
// return a value, since `result` cannot hold void; callers with nothing to give return true.
template <class Build>
auto ContentLibrary::Transaction(Build&& build) {
  const bool outermost = _openBuilds == 0;
  ++_openBuilds;
  try {
    auto result = build();
    --_openBuilds;
    // Once the outermost build succeeds, its names must be forgotten, or a later failure would
    // erase objects that finished content already points at.
    if (outermost) _templatesAdded.clear(), _dataAdded.clear();
    return result;
  } catch (...) {
    --_openBuilds;
    if (outermost) RollBack();
    throw;
  }
}

// Erasing a template's entry also destroys the objects of its tree, so this may run only when no
// build is open that could still be filling one of them.
void ContentLibrary::RollBack() {
  for (const std::string& name : _templatesAdded) _templates.erase(name);
  for (const std::string& name : _dataAdded) _data.erase(name);
  _templatesAdded.clear();
  _dataAdded.clear();
}

// The name is judged as text before the disk is asked: an absolute name would replace _root in
// `_root / name`. The reason is passed twice, once within the full message and once bare, so that
// a caller who knows the field or scene entry can report it with that place instead.
std::filesystem::path ContentLibrary::RequireFile(const std::string& name, const std::string& kind) {
  const std::string problem = ProblemWithContentName(name);
  std::string reason;
  if (!problem.empty())
    reason = kind + " " + problem;
  else if (!IsContentFile(_root / name))
    reason = "no " + kind + " file \"" + ShortText(name) + "\"";
  if (!reason.empty()) throw BadReference(Display("") + ": " + reason, reason);
  return _root / name;
}

// Callers keep the returned reference while nested builds add more documents; that works because
// inserting into a std::map does not move its other entries. A file that fails to parse leaves no
// entry, as parsing happens before the insertion.
const nlohmann::json& ContentLibrary::Document(const std::string& relPath) {
  if (auto it = _documents.find(relPath); it != _documents.end()) return it->second;
  const std::filesystem::path path = RequireFile(relPath, "JSON");
  const std::optional<std::string> text = ReadTextFile(path);
  // A plain ContentError, because the name was right and the file itself is at fault; handlers of
  // BadReference let it through with this message.
  if (!text) throw ContentError(Display(relPath) + ": cannot be read");
  return _documents.emplace(relPath, ParseContentJson(*text, Display(relPath))).first->second;
}

const std::vector<std::string>& ContentLibrary::Scenes() {
  if (_scenes) return *_scenes;
  const nlohmann::json& list = Document(kSceneList);
  const Where where{Display(kSceneList)};
  if (!list.is_array() || list.empty())
    throw ContentError(where.Describe("expected the list of scene files by index, [\"scenes/loader.json\", ...]"));
  // Collected aside and stored only when the whole list has passed, so a failed read leaves
  // _scenes unset and the next call checks again.
  std::vector<std::string> scenes;
  for (const nlohmann::json& entry : list) {
    // The number accepted so far is the index of this entry: with two names already taken, the
    // third is reported as "scene 2".
    const std::string at = "scene " + std::to_string(scenes.size());
    if (!entry.is_string()) throw ContentError(where.Describe(at + ": expected a file name, got " + ShownJson(entry)));
    try {
      RequireFile(entry.get<std::string>(), "scene");
    } catch (const BadReference& e) {
      throw ContentError(where.Describe(at + ": " + e.reason()));
    }
    scenes.push_back(entry.get<std::string>());
  }
  _scenes = std::move(scenes);
  return *_scenes;
}

void ContentLibrary::LoadScene(int index, World& world) {
  const std::vector<std::string>& scenes = Scenes();
  if (index < 0 || index >= static_cast<int>(scenes.size()))
    throw ContentError(Display(kSceneList) + ": no scene with index " + std::to_string(index) + " (there are " +
                       std::to_string(scenes.size()) + ")");
  LoadSceneFile(scenes[index], world);
}

void ContentLibrary::LoadSceneFile(const std::string& relPath, World& world) {
  // Fetched before BeginLoad, so a missing or unparsable file throws while the world is still
  // untouched.
  const nlohmann::json& document = Document(relPath);
  PictureUse::Scope pictures(_pictureUse, relPath);
  world.BeginLoad();
  SceneBuilder builder(*this, &world, nullptr);
  try {
    // All objects are created before any field is read, because a field may refer to an object
    // that comes later in the same file.
    Transaction([&] {
      builder.AddScene(document, relPath);
      builder.ReadFields();
      return true;
    });
  } catch (...) {
    // Half a scene must not come alive: what was built goes at the end of the frame, unstarted.
    for (SceneObject* object : builder.TopLevelObjects()) world.Destroy(object);
    // The load must be closed on this path too, and only after the objects were handed to Destroy,
    // so that none of them starts when it closes.
    world.EndLoad();
    throw;
  }
  world.EndLoad();
}

void ContentLibrary::Preload() {
  _checking = true;
  // Clears the flag on every way out, including a throw; left set, it would stop Template from
  // reporting pictures for as long as the library lives.
  struct Checked {
    bool& checking;
    ~Checked() { checking = false; }
  } checked{_checking};
  Scenes();
  for (const std::string& scene : JsonFilesUnder(_root, "scenes")) {
    // The scene list lies in the same folder but is an array of names, already checked by Scenes()
    // above.
    if (scene == kSceneList) continue;
    // Built as templates, outside any world: every object, component and field is checked and
    // nothing runs.
    std::vector<std::unique_ptr<SceneObject>> holder;
    const nlohmann::json& document = Document(scene);
    PictureUse::Scope pictures(_pictureUse, scene);
    // The scene's own objects go with `holder` at the end of each turn, while the templates and
    // data assets they led to stay cached.
    Transaction([&] {
      SceneBuilder builder(*this, nullptr, &holder);
      builder.AddScene(document, scene);
      builder.ReadFields();
      return true;
    });
  }
  for (const std::string& file : JsonFilesUnder(_root, "templates")) {
    // "templates/weapons/Sword.json" holds the template "weapons/Sword".
    std::filesystem::path name = std::filesystem::path(file).lexically_relative("templates");
    // Only the last extension is dropped: "Sword.v2.json" gives "Sword.v2", which TemplateFile
    // turns back into the same file.
    Template(name.replace_extension().generic_string());
  }
  // Objects are data assets; other files (catalogues read by tools or code) need only parse.
  for (const std::string& file : JsonFilesUnder(_root, "data"))
    if (Document(file).is_object()) FindData(file);
}

const nlohmann::json& ContentLibrary::TemplateDocument(const std::string& name) {
  const std::string problem = ProblemWithContentName(name);
  std::string reason;
  if (!problem.empty())
    reason = "template " + problem;
  else if (!HasTemplate(name))
    reason = "no template \"" + ShortText(name) + "\" (no file " + ShortText(TemplateFile(name)) + ")";
  if (!reason.empty()) throw BadReference(Display("") + ": " + reason, reason);
  return Document(TemplateFile(name));
}

// Both spellings are checked because the added ".json" can break a limit: a last part of 252 bytes
// passes by itself but makes a file name of 257, above the 255 allowed.
bool ContentLibrary::HasTemplate(const std::string& name) const {
  return ProblemWithContentName(name).empty() && ProblemWithContentName(TemplateFile(name)).empty() &&
         IsContentFile(_root / TemplateFile(name));
}

const SceneObject* ContentLibrary::Template(const std::string& name) {
  // False inside any build and during Preload, so templates reached through fields are not
  // reported, only those asked for directly.
  const bool byTheGame = _onTemplateTaken && _openBuilds == 0 && !_checking;
  const std::string file = TemplateFile(name);
  // While AddTemplate runs, the entry exists but its root is still null; the second test keeps
  // that null from being returned.
  if (auto it = _templates.find(name); it != _templates.end() && it->second.root) {
    // Noted on a cache hit as well, so that a document being built is still linked to the pictures
    // of a template built earlier.
    _pictureUse.NamedDocument(file);
    if (byTheGame) _onTemplateTaken(_pictureUse.AtStart(file));
    return it->second.root;
  }
  const SceneObject* root = nullptr;
  {
    PictureUse::Scope pictures(_pictureUse, file);
    root = Transaction([&] {
      // Called for its checks alone: a bad name throws here, before an empty entry is added to
      // _templates.
      TemplateDocument(name);
      // The reference stays good while fields add further templates, since std::map entries do not
      // move.
      TemplateTree& tree = _templates[name];
      _templatesAdded.push_back(name);
      SceneBuilder builder(*this, nullptr, &tree.objects);
      tree.root = builder.AddTemplate(name);
      builder.ReadFields();  // the tree is cached already: its fields may name this template
      return static_cast<const SceneObject*>(tree.root);
    });
  }
  if (byTheGame) _onTemplateTaken(_pictureUse.AtStart(file));
  return root;
}

DataAsset* ContentLibrary::FindData(const std::string& name) {
  // The asset found may still be having its fields read. When A names B and B names A, the inner
  // request for A gets the pointer cached below, which ends the recursion. Such a pointer may be
  // stored, but the values behind it are complete only when the outer read has finished.
  if (auto it = _data.find(name); it != _data.end()) {
    _pictureUse.NamedDocument(name);
    return it->second.get();
  }
  // Checked here first so that a missing file is reported as a data asset; Document alone would
  // call it a JSON file.
  RequireFile(name, "data asset");
  PictureUse::Scope pictures(_pictureUse, name);
  return Transaction([&] {
    const nlohmann::json& document = Document(name);
    Where where{Display(name)};
    RequireKnownKeys(document, {"type", "fields"}, where, "a data asset {\"type\", \"fields\"}");
    if (!document.contains("type") || !document["type"].is_string())
      throw ContentError(where.Describe("a data asset needs a \"type\""));
    const std::string type = document["type"].get<std::string>();
    const TypeTable* table = TypeTables::Find(type);
    // A type can have a table without createData; naming one here is refused in the same words as
    // an unknown type.
    if (!table || !table->createData) throw ContentError(where.Describe("unknown data asset type \"" + type + "\""));
    std::unique_ptr<DataAsset> asset = table->createData();
    asset->assetName = name;
    DataAsset* raw = asset.get();
    _data.emplace(name, std::move(asset));  // cached first: its fields may lead back to it
    _dataAdded.push_back(name);
    where.dataAsset = type;
    // A missing "fields" is read as an empty object instead of being skipped, so the checks in the
    // type's table still run on the defaults.
    static const nlohmann::json kNoFields = nlohmann::json::object();
    // The cast to void* yields the address of the whole concrete object, which can differ from
    // that of its DataAsset base. The null scope means that these fields can name templates but no
    // scene objects.
    ReadFields(*table, dynamic_cast<void*>(raw), document.contains("fields") ? document["fields"] : kNoFields, *this,
               nullptr, where);
    return raw;
  });
}

const SpriteSheet& ContentLibrary::Sheet(const std::string& file) {
  if (auto it = _sheets.find(file); it != _sheets.end()) return it->second;
  RequireFile(file, "sprite");
  return _sheets.emplace(file, ReadSpriteSheet(*this, file)).first->second;
}

const Sprite* ContentLibrary::FindSprite(const std::string& name) {
  if (auto it = _sprites.find(name); it != _sprites.end()) {
    _pictureUse.NamedPicture(it->second->path);
    return it->second.get();
  }
  // "sprites/ui/icons.png#2" splits into the file and the cell "2". Without a '#', `hash` is npos
  // and substr(0, npos) is the whole name. Sprites are cached under the full name, so the cells of
  // one sheet are separate sprites that share a single Sheet entry.
  const size_t hash = name.find('#');
  const SpriteSheet& sheet = Sheet(name.substr(0, hash));
  _pictureUse.NamedPicture(sheet.whole.path);
  auto sprite = std::make_unique<Sprite>(sheet.whole);
  if (hash != std::string::npos) {
    std::string problem;
    std::optional<Sprite> cell = CutCell(sheet, name.substr(hash + 1), problem);
    if (!cell) throw BadReference(Display("") + ": " + problem, problem);
    *sprite = *cell;
  }
  return _sprites.emplace(name, std::move(sprite)).first->second.get();
}

// Unlike LoadScene, an index outside the list is no error here and gives an empty list, which is
// static so that the returned reference stays valid.
const std::vector<std::string>& ContentLibrary::ScenePictures(int index) {
  static const std::vector<std::string> none;
  const std::vector<std::string>& scenes = Scenes();
  if (index < 0 || index >= static_cast<int>(scenes.size())) return none;
  return _pictureUse.AtStart(scenes[index]);
}

const AudioClip* ContentLibrary::FindSound(const std::string& name) {
  if (auto it = _sounds.find(name); it != _sounds.end()) return it->second.get();
  const std::filesystem::path path = RequireFile(name, "sound");
  // Compared in lower case, so "hit.WAV" is accepted too. A missing file has already been reported
  // as missing, whatever its extension.
  if (AsciiLower(path.extension().string()) != ".wav") {
    const std::string reason = "sound \"" + ShortText(name) + "\" is not a .wav file";
    throw BadReference(Display("") + ": " + reason, reason);
  }
  std::string problem;
  const std::optional<float> length = WavLength(path, problem);
  if (!length) throw ContentError(Display(name) + ": " + problem);
  auto clip = std::make_unique<AudioClip>(AudioClip{name, path.string(), *length});
  return _sounds.emplace(name, std::move(clip)).first->second.get();
}

// Only the name and the presence of the file are checked; unlike a sound, a font is not opened
// here.
const Font* ContentLibrary::FindFont(const std::string& name) {
  if (auto it = _fonts.find(name); it != _fonts.end()) return it->second.get();
  const std::filesystem::path path = RequireFile(name, "font");
  auto font = std::make_unique<Font>(Font{name, path.string()});
  return _fonts.emplace(name, std::move(font)).first->second.get();
}

}  // namespace platform
