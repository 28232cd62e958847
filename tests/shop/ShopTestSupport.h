#pragma once
// A small shop built in code, as a scene load builds one: a paged scroller with its border,
// highlight and dots, pages of weapon tiles filled from lists made here, the purchase button, a
// score holding the gems, and the kill-milestone window. Fields are set through the components'
// content tables, so the names content uses are checked too.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Trace.h"
#include "platform/host/Runtime.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "run/Score.h"
#include "run/ScoreChecker.h"
#include "shop/OnScroll.h"
#include "shop/ScrollDot.h"
#include "shop/ShopData.h"
#include "shop/ShopElement.h"
#include "shop/ShopElementVideos.h"
#include "shop/ShopFreeGems.h"
#include "shop/ShopPack.h"
#include "shop/ShopPage.h"
#include "shop/ShopPagePack.h"
#include "shop/ShopPageVideos.h"
#include "shop/ShopPurchaseButton.h"
#include "shop/UnlockerKills.h"
#include "support/Process.h"
#include "ui/ButtonScaler.h"
#include "ui/ObjectRotator.h"
#include "ui/PopUpScaler.h"
#include "../ui/UiKitTestSupport.h"

namespace shop_test {

using namespace platform;
using nlohmann::json;
using uikit_test::ChannelRecorder;
using uikit_test::RunFrame;

constexpr float PAGE = 1000.0f;

// Field values of the shop: objects by name anywhere in the world, and the lists made here.
class ShopContext final : public LoadContext {
 public:
  ShopContext(World& world, std::map<std::string, std::unique_ptr<ShopData>>& lists) : _world(world), _lists(lists) {}

  SceneObject* ResolveObject(const json& reference) override {
    SceneObject* found = reference.is_string() ? uikit_test::FindByName(_world, reference.get<std::string>()) : nullptr;
    if (!found) Fail("no object " + reference.dump());
    return found;
  }
  const Sprite* FindSprite(const std::string& name) override {
    auto& sprite = _sprites[name];
    if (!sprite) sprite = std::make_unique<Sprite>(Sprite{name, name});
    return sprite.get();
  }
  const AudioClip* FindSound(const std::string& name) override { Fail("no sounds here: " + name); }
  const Font* FindFont(const std::string& name) override { Fail("no fonts here: " + name); }
  DataAsset* FindData(const std::string& name) override {
    auto it = _lists.find(name);
    if (it == _lists.end()) Fail("no list " + name);
    return it->second.get();
  }
  [[noreturn]] void Fail(const std::string& message) override { throw std::runtime_error(message); }

 private:
  World& _world;
  std::map<std::string, std::unique_ptr<ShopData>>& _lists;
  std::map<std::string, std::unique_ptr<Sprite>> _sprites;
};

class ShopTest : public uikit_test::UiKitTest {
 protected:
  using uikit_test::UiKitTest::UiKitTest;
  World world;
  std::map<std::string, std::unique_ptr<ShopData>> lists;
  ShopContext context{world, lists};

  // A list "<name>" of weapons "<name>0", "<name>1", ... at these prices; each weapon's template
  // is an object of the same name kept inactive.
  void List(const std::string& name, const std::vector<int>& prices) {
    auto data = std::make_unique<ShopData>();
    for (size_t i = 0; i < prices.size(); ++i) {
      const std::string weapon = name + std::to_string(i);
      SceneObject* weaponTemplate = world.CreateObject(weapon);
      weaponTemplate->SetActive(false);
      data->shopItems.push_back(ShopItem{{}, context.FindSprite("icon/" + weapon), weapon, prices[i], weaponTemplate});
    }
    lists[name] = std::move(data);
  }

  template <class T>
  void Set(T& component, const json& fields) {
    const TypeTable* table = TypeTables::Find(component.TypeName());
    ASSERT_NE(table, nullptr) << component.TypeName();
    for (const auto& item : fields.items()) {
      const FieldInfo* field = table->FindField(item.key());
      ASSERT_NE(field, nullptr) << component.TypeName() << " has no content field " << item.key();
      field->read(dynamic_cast<void*>(&component), item.value(), context);
    }
  }

  SceneObject* Ui(const std::string& name, SceneObject* parent, Vec2 size = {100, 100}, Vec2 at = {}) {
    SceneObject* object = world.CreateObject(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->sizeDelta = size;
    rect->anchoredPosition = at;
    return object;
  }
  template <class T>
  T* Add(SceneObject* object, const json& fields = json::object()) {
    T* component = object->AddComponent<T>();
    Set(*component, fields);
    return component;
  }

  // ---- the pieces; call them inside BeginLoad ... EndLoad (see Build) ----

  // The scroller with `pages` empty pages side by side, the border, the highlight and a dot per page.
  void Scroller(int pages) {
    SceneObject* scroll = Ui("Scroll", nullptr, {PAGE, PAGE});
    SceneObject* viewport = Ui("Viewport", scroll, {PAGE, PAGE});
    SceneObject* content = Ui("Content", viewport, {PAGE * pages, PAGE});
    auto* contentRect = content->GetComponent<RectTransform>();
    contentRect->anchorMin = contentRect->anchorMax = contentRect->pivot = {0, 0.5f};
    contentRect->anchoredPosition = {0, 0};
    for (int i = 0; i < pages; ++i) {
      SceneObject* page = Ui("Page" + std::to_string(i), content, {PAGE, PAGE});
      auto* rect = page->GetComponent<RectTransform>();
      rect->anchorMin = rect->anchorMax = {0, 0.5f};
      rect->anchoredPosition = {PAGE / 2 + PAGE * i, 0};
    }
    for (const char* overlay : {"Border", "Highlight"}) {
      SceneObject* o = Ui(overlay, viewport);
      Add<Image>(o);
      Add<CanvasGroup>(o, {{"alpha", 1}});
    }
    SceneObject* dots = Ui("Dots", scroll);
    for (int i = 0; i < pages; ++i) {
      SceneObject* dot = Ui("Dot" + std::to_string(i), dots);
      Add<ScrollDot>(dot);
      Add<Image>(Ui("DotImage" + std::to_string(i), dot));
    }
    Add<ScrollView>(scroll, {{"content", "Content"}, {"viewport", "Viewport"}, {"inertia", false}, {"elastic", false}});
    onScroll = Add<OnScroll>(scroll, {{"border", "Border"},
                                      {"borderCanvGr", "Border"},
                                      {"highlight", "Highlight"},
                                      {"highlightCanvGr", "Highlight"}});
  }

  // Weapon tiles of type T on page `page` for every entry of list `list`, named "Tile_<weapon>",
  // each with its icon child; `preset` tiles start unlocked as content may say.
  template <class Tile>
  void Tiles(SceneObject* holder, const std::string& list, Currency currency, std::vector<bool> preset = {}) {
    for (size_t i = 0; i < lists[list]->shopItems.size(); ++i) {
      const std::string name = "Tile_" + lists[list]->shopItems[i].itemName;
      SceneObject* tile = Ui(name, holder, {200, 200}, {300.0f * static_cast<float>(i) - 300.0f, 0});
      Add<Image>(tile);
      SceneObject* icon = Ui(name + "_Icon", tile, {150, 150});
      Add<Image>(icon, {{"sprite", "tile-icon"}});
      json fields = {{"currency", EnumNames::NameOf(currency)}, {"_iconImage", name + "_Icon"}, {"_bgImage", name}};
      if (i < preset.size() && preset[i]) fields["unlocked"] = true;
      Add<Tile>(tile, fields);
    }
  }
  template <class Page, class Tile>
  Page* PageOf(int index, const std::string& list, Currency currency, std::vector<bool> preset = {}) {
    SceneObject* page = &Named("Page" + std::to_string(index));
    Tiles<Tile>(page, list, currency, preset);
    SceneObject* counter = Ui("Counter" + std::to_string(index), page);
    Add<Text>(counter);
    return Add<Page>(page, {{"_currency", EnumNames::NameOf(currency)},
                            {"_shopData", list},
                            {"_color", {0.2, 0.4, 0.6, 1}},
                            {"_unlockedText", counter->name}});
  }

  void Button() {
    SceneObject* button = Ui("PurchaseButton", nullptr, {500, 200});
    Add<CanvasGroup>(button);
    Add<Image>(Ui("Glow", button));
    SceneObject* face = Ui("Face", button);
    Add<CanvasGroup>(face);
    Add<ButtonScaler>(face, {{"isActive", true}});
    Add<Text>(Ui("Price", face));
    purchase = Add<ShopPurchaseButton>(button, {{"_canvasGroup", "PurchaseButton"},
                                                {"_button", "Face"},
                                                {"_priceText", "Price"},
                                                {"_uiEffectImage", "Glow"},
                                                {"_buttonCanvasGroup", "Face"},
                                                {"_buttonScaler", "Face"}});
  }

  void ScoreHolder() { score = Add<Score>(world.CreateObject("Score")); }

  void UnlockWindow(const std::string& list) {
    SceneObject* window = Ui("UnlockWindow", nullptr);
    Add<Canvas>(window);
    Add<PopUpScaler>(window);
    Add<ObjectRotator>(Ui("Rays", window), {{"_speed", {0, 0, 30}}});
    Add<Image>(Ui("UnlockIcon", window));
    unlocker = Add<UnlockerKills>(window, {{"_swordsData", list}, {"_icon", "UnlockIcon"}});
  }

  void BeginLoad() { world.BeginLoad(); }
  // Every component is created and enabled, then the first frame starts them.
  void EndLoad() {
    world.EndLoad();
    RunFrame(world);
  }

  // Gems the score reads at its start, stored as the game stores them.
  static void StoreGems(int gems) {
    PrefsStore::SetInt("gems", gems);
    ScoreChecker::Record("gems", gems);
  }

  SceneObject& Named(const std::string& name) { return *context.ResolveObject(name); }
  template <class T>
  T& Get(const std::string& name) {
    T* component = Named(name).GetComponent<T>();
    if (!component) throw std::runtime_error("no such component on " + name);
    return *component;
  }
  ShopElement& Tile(const std::string& weapon) { return Get<ShopElement>("Tile_" + weapon); }
  ShopElementVideos& VideoTile(const std::string& weapon) { return Get<ShopElementVideos>("Tile_" + weapon); }
  const std::string& CounterText(int page) { return Get<Text>("Counter" + std::to_string(page)).text; }
  bool ButtonShown() { return Get<CanvasGroup>("PurchaseButton").alpha > 0; }
  bool ButtonActive() { return Get<CanvasGroup>("Face").interactable; }
  void Tap() { purchase->OnPointerDown(PointerEvent{}); }

  OnScroll* onScroll = nullptr;
  ShopPurchaseButton* purchase = nullptr;
  Score* score = nullptr;
  UnlockerKills* unlocker = nullptr;
};

// The store in `dir` as it stood on disk at every flush of the preference store while this lives,
// and once more at the end (Snapshots()): what a game killed between two of its writes would find
// at its next start.
class StoreFlushes {
 public:
  explicit StoreFlushes(const std::filesystem::path& dir) : _dir(dir) {
    Trace::SetSink([this](const std::string& line) {
      if (json::parse(line)["name"] == "prefs save") _snapshots.push_back(OnDisk());
    });
  }
  ~StoreFlushes() { Trace::SetSink(nullptr); }
  StoreFlushes(const StoreFlushes&) = delete;
  StoreFlushes& operator=(const StoreFlushes&) = delete;
  // Each flush is traced before it writes, so a snapshot shows what the flush before it wrote.
  std::vector<json> Snapshots() {
    std::vector<json> all = _snapshots;
    all.push_back(OnDisk());
    return all;
  }
  size_t Flushes() const { return _snapshots.size(); }
  // Forgets the flushes so far: what comes next is what a test looks at.
  void Clear() { _snapshots.clear(); }

 private:
  json OnDisk() const { return PrefsDatabase::Open(_dir)->ToJson(); }

  std::filesystem::path _dir;
  std::vector<json> _snapshots;
};

// A folder for the store, made before the runtime that keeps its store there.
struct DataFolder {
  test_support::TempDir folder;
  std::filesystem::path data = folder / "data";
};

// The fixture `Base` with its runtime's preference store on disk, and every flush of it seen.
template <class Base>
class StoredOnDisk : private DataFolder, public Base {
 protected:
  StoredOnDisk() : Base(OnDisk(data)) {}
  static platform::RuntimeOptions OnDisk(const std::filesystem::path& dir) {
    platform::RuntimeOptions options;
    options.dataDir = dir;
    return options;
  }
  StoreFlushes flushes{data};
};

}  // namespace shop_test
