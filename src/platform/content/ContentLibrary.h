#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/Assets.h"
#include "platform/content/DataAsset.h"
#include "platform/content/PictureUse.h"
#include "platform/content/SpriteSheet.h"

namespace platform {

class SceneObject;
class World;

// Everything one content folder holds: the scene list, scenes, templates, data assets and the
// sprite, sound and font files they name. Files are read when first asked for and kept; the
// library hands out one instance per file, valid as long as the library lives (so it must
// outlive the world whose objects point at them). Bad content is a ContentError whose message
// is one line naming the file and, where there is one, the object, component and field.
// The file format is described in FORMAT.md beside this header.
class ContentLibrary {
 public:
  explicit ContentLibrary(std::filesystem::path root);
  ~ContentLibrary();
  ContentLibrary(const ContentLibrary&) = delete;
  ContentLibrary& operator=(const ContentLibrary&) = delete;

  // The library the game's code asks for templates and assets by name.
  static ContentLibrary& Current();
  static ContentLibrary* CurrentOrNull();
  static void SetCurrent(ContentLibrary* library);

  const std::filesystem::path& Root() const { return _root; }

  // The scene files by index, from scenes/scenes.json.
  const std::vector<std::string>& Scenes();
  // Builds every object of a scene in `world` within one load, so that each component is created
  // and enabled before any starts. The caller unloads the previous scene first. On a fault
  // nothing of the new scene is left running.
  void LoadScene(int index, World& world);
  void LoadSceneFile(const std::string& relPath, World& world);

  // Reads and checks every scene, template and data asset file once, so that broken content
  // anywhere stops the game at start-up rather than in the middle of a run.
  void Preload();

  // The picture files (full paths) the scene shows from its start, itself or through its
  // templates and data assets, in the order first named: known once the scene was preloaded or
  // loaded. Pictures named only under objects that start inactive are left out.
  const std::vector<std::string>& ScenePictures(int index);
  // Which pictures the documents being built name (for the scene builder).
  PictureUse& Pictures() { return _pictureUse; }

  // The template templates/<name>.json, built the first time it is asked for. Copies are made
  // with World::Spawn.
  const SceneObject* Template(const std::string& name);
  bool HasTemplate(const std::string& name) const;
  // Told the pictures an object made from a template shows from its start whenever the running
  // game takes a template (not while the content is checked or a scene's fields name one), so
  // that they can be decoded while the object is made and its first frame runs.
  void OnTemplateTaken(std::function<void(const std::vector<std::string>& pictures)> tell) {
    _onTemplateTaken = std::move(tell);
  }
  static std::string TemplateFile(const std::string& name) { return "templates/" + name + ".json"; }

  // Files by content-relative name. A sheet's cell is "sprites/ui/icons.png#2" (or #name).
  const Sprite* FindSprite(const std::string& name);
  const AudioClip* FindSound(const std::string& name);
  const Font* FindFont(const std::string& name);
  // A data asset file "data/<...>.json": {"type": ..., "fields": {...}}.
  DataAsset* FindData(const std::string& name);

  // A JSON file of the folder, parsed once; also for catalogues that are not data assets.
  const nlohmann::json& Document(const std::string& relPath);
  // The template file's description, for expanding instances of it.
  const nlohmann::json& TemplateDocument(const std::string& name);
  // How a file of this folder is named in messages ("content/scenes/game.json").
  std::string Display(const std::string& relPath) const;

 private:
  struct TemplateTree {
    std::vector<std::unique_ptr<SceneObject>> objects;
    SceneObject* root = nullptr;
  };

  // A name that must be a file of the folder; throws BadReference saying what is missing.
  std::filesystem::path RequireFile(const std::string& name, const std::string& kind);
  const SpriteSheet& Sheet(const std::string& file);
  std::string ReadSceneFile(const std::string& relPath);
  // Templates and data assets are cached before their fields are read, so that they may refer to
  // each other; when building one fails, everything cached since the outermost build began is
  // dropped again, so that no cached object keeps a pointer into a half-built one.
  template <class Build>
  auto Transaction(Build&& build);
  void RollBack();

  std::filesystem::path _root;
  std::optional<std::vector<std::string>> _scenes;
  std::map<std::string, nlohmann::json, std::less<>> _documents;
  std::map<std::string, TemplateTree, std::less<>> _templates;
  std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> _data;
  std::map<std::string, SpriteSheet, std::less<>> _sheets;
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> _sprites;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> _sounds;
  std::map<std::string, std::unique_ptr<Font>, std::less<>> _fonts;
  PictureUse _pictureUse;
  int _openBuilds = 0;
  bool _checking = false;  // in Preload
  std::function<void(const std::vector<std::string>&)> _onTemplateTaken;
  std::vector<std::string> _templatesAdded, _dataAdded;
};

}  // namespace platform
