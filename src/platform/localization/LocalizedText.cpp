#include "platform/localization/LocalizedText.h"

#include <filesystem>

#include <fmt/format.h>

#include "platform/content/ContentLibrary.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Text.h"

namespace platform {

MOODCUT_COMPONENT(LocalizedText);

namespace {
// A key no table has would show the bare key to the player: broken content, found when the
// scene is read.
void CheckKey(const std::string& key, LoadContext& context) {
  ContentLibrary* library = ContentLibrary::CurrentOrNull();
  if (!library) return;
  // The parsed file is the library's, read once: no table is built for each text.
  const std::string file = fmt::format("{}/{}.json", LocaleTables::FOLDER, LocaleTables::AUTHORED_LANGUAGE);
  if (!std::filesystem::is_regular_file(library->Root() / file) || !library->Document(file).contains(key))
    context.Fail(fmt::format("no text \"{}\" in {}", key, file));
}
}  // namespace

void LocalizedText::Describe(TypeBuilder<LocalizedText>& t) { t.Field("_key", &LocalizedText::_key, &CheckKey); }

void LocalizedText::Awake() {
  _text = gameObject().GetComponent<Text>();
  if (World* world = gameObject().world()) {
    world->Service<Localization>().Register(this);
    _registered = true;
  }
  Refresh();
}

void LocalizedText::OnDestroy() {
  if (!_registered) return;
  if (World* world = gameObject().world())
    if (Localization* localization = world->FindService<Localization>()) localization->Unregister(this);
  _registered = false;
}

void LocalizedText::Refresh() {
  if (!_text || _key.empty() || !_registered) return;
  _text->SetText(gameObject().world()->Service<Localization>().Lookup(_key));
}

}  // namespace platform
