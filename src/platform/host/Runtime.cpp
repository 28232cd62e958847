#include "platform/host/Runtime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/ads/AdProvider.h"
#include "platform/ads/AdBehaviour.h"
#include "platform/audio/Audio.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/ComponentType.h"
#include "platform/core/EventChannel.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/device/Display.h"
#include "platform/device/SystemLanguage.h"
#include "platform/gameservices/GameServicesClient.h"
#include "platform/gameservices/ServicesStore.h"
#include "platform/host/ContentDir.h"
#include "platform/host/ContentSettings.h"
#include "platform/host/HostSettings.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/review/ReviewPrompt.h"
#include "platform/review/ReviewService.h"
#include "platform/render/Gui.h"
#include "platform/render/PictureStore.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/EventSystem.h"

namespace platform {

namespace {
Runtime* g_current = nullptr;
}  // namespace

// The libraries every mode needs: pictures and fonts load headless too.
struct Runtime::Libraries {
  explicit Libraries(bool silent) {
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    Audio::Init(silent);
  }
  ~Libraries() {
    Audio::Shutdown();
    Device::Shutdown();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
  }
};

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)) {
  // The game's statics reach one runtime. A second would take them over, and its teardown would
  // pull them from under the first, which goes on running on nothing.
  if (g_current) throw RuntimeError("another game runtime still runs in this process; end it first");
  try {
    Build();
  } catch (...) {
    Teardown();  // a half-built runtime still puts everything back
    throw;
  }
}

void Runtime::Build() {
  if (!ComponentTypes::Duplicates().empty())
    throw RuntimeError("two component types are registered as \"" + ComponentTypes::Duplicates().front() + "\"");
  // The order is the game's start-up order: the store first (what it logs while opening is not
  // part of the trace), then the trace, the settings, the libraries, the clock and the seed.
  _prefs = _options.dataDir.empty() ? PrefsDatabase::OpenInMemory() : PrefsDatabase::Open(_options.dataDir);
  if (_options.traceSink) {
    Trace::SetSink(_options.traceSink);
    _traceOpen = true;
  } else if (!_options.traceFile.empty()) {
    if (!Trace::OpenFile(_options.traceFile))
      throw RuntimeError("cannot write the trace file " + _options.traceFile.string());
    _traceOpen = true;
  }
  SetLogToStderr(_options.logToStderr);
  Application::SetInfo(_options.app);
  HostSettings::headless = _options.headless;
  HostSettings::autoplay = _options.autoplay;
  Device::SetHeadless(_options.headless);
  if (!_options.lang.empty() && !SystemLanguage::Override(_options.lang))
    throw RuntimeError("no language \"" + _options.lang + "\" (en or ru)");
  _libraries = std::make_unique<Libraries>(_options.headless && !_options.openSoundDevice);
  PrefsStore::Install(_prefs.get());
  // The local game services and review service keep their data beside the preferences.
  _servicesStore = _options.dataDir.empty() ? ServicesStore::OpenInMemory() : ServicesStore::Open(_options.dataDir);
  _gameServices = std::make_unique<GameServicesClient>(
      *_servicesStore, _options.offline, _options.servicesPacing.value_or(GameServicesClient::Pacing::Immediate));
  GameServicesClient::Install(_gameServices.get());
  ReviewService::Install(_servicesStore.get(), _options.offline);
  Time::Reset();
  Time::timeScale = _options.timeScale;
  Random::Seed(_options.seed);
  ads::AdProvider::SetCurrent(_options.adProvider.get());
  g_current = this;

  _world = std::make_unique<World>();
  if (!_options.contentDir.empty()) {
    _content = std::make_unique<ContentLibrary>(FindContentDir(_options.contentDir));
    ContentLibrary::SetCurrent(_content.get());
    ApplyContentSettings(*_content);  // first: the icon sheet is what texts are checked against
    if (_options.decodePictures)
      _content->OnTemplateTaken([](const std::vector<std::string>& pictures) { PictureStore::Shared().Preload(pictures); });
    // The scene list is read here, so that counting scenes never waits for a check aside.
    const int scenes = static_cast<int>(_content->Scenes().size());
    if (_options.preloadContent && _options.checkContentAside) {
      // Only the worker touches the content until FinishContentCheck: nothing else reads it meanwhile.
      _contentCheck = std::async(std::launch::async, [this, scenes] {
        _content->Preload();
        if (_options.firstScene >= 0 && _options.firstScene < scenes) QueuePictures(_options.firstScene);
      });
    } else if (_options.preloadContent) {
      _content->Preload();
    }
    SceneManager::Install(
        [this](int index, World& w) {
          PreparePictures(index);
          _content->LoadScene(index, w);
        },
        scenes, [this](int index) { PreparePictures(index); });
  } else if (_options.sceneBuilder) {
    SceneManager::Install(_options.sceneBuilder, _options.sceneCount, _options.scenePreparer);
  }
  if (_options.fixedDeltaTime) Time::fixedDeltaTime = *_options.fixedDeltaTime;
  if (_options.servicesCatalogue) ServicesCatalogue::SetCurrent(*_options.servicesCatalogue);
}

Runtime::~Runtime() { Teardown(); }

void Runtime::Teardown() {
  if (_contentCheck.valid()) _contentCheck.wait();  // a check aside still reads the content
  if (_world) _world->UnloadScene();
  _world.reset();
  PictureStore::Shared().Clear();
  // Channels are static: nothing the scene joined may be heard by the next runtime.
  for (ChannelBase* channel : ChannelBase::All()) channel->Clear();
  SceneManager::Reset();
  ads::AdProvider::SetCurrent(nullptr);
  Renderer::SetCurrent(nullptr);
  ServicesCatalogue::SetCurrent({});
  ReviewPrompt::SetStarSprite(nullptr);
  ads::AdBehaviour::SetFromContent({});
  ContentLibrary::SetCurrent(nullptr);
  TextRenderer::SetIconSheet({});
  TextRenderer::SetDefaultFont(nullptr);
  _content.reset();
  ReviewService::Install(nullptr, false);
  _gameServices.reset();  // uninstalls itself
  _servicesStore.reset();
  PrefsStore::Install(nullptr);
  _libraries.reset();
  Gui::Clear();
  Display::Reset();
  EventSystem::multiTouchEnabled = true;
  SystemLanguage::ClearOverride();
  Device::SetHeadless(false);
  HostSettings::autoplay = false;
  HostSettings::headless = false;
  Application::SetInfo({});
  Time::Reset();
  if (_traceOpen) Trace::Close();
  _traceOpen = false;
  SetLogToStderr(true);
  _prefs.reset();
  if (g_current == this) g_current = nullptr;
}

Runtime* Runtime::CurrentOrNull() { return g_current; }

void Runtime::LoadScene(int index) {
  FinishContentCheck();
  SceneManager::LoadScene(index);
}

int Runtime::SceneCount() const { return SceneManager::SceneCount(); }

void Runtime::PreparePictures(int index) {
  FinishContentCheck();
  QueuePictures(index);
}

void Runtime::QueuePictures(int index) {
  if (_options.decodePictures && _content) PictureStore::Shared().Preload(_content->ScenePictures(index));
}

void Runtime::FinishContentCheck() {
  if (_contentCheck.valid()) _contentCheck.get();
}

void Runtime::SetAutoplay(bool on) { HostSettings::autoplay = on; }

void Runtime::DrawWith(Renderer* renderer) { Renderer::SetCurrent(renderer); }

void Runtime::StopDrawingWith(const Renderer& renderer) {
  if (Renderer::Current() == &renderer) Renderer::SetCurrent(nullptr);
}

FrameLoop& Runtime::loop() { return _world->Service<FrameLoop>(); }

void Runtime::Step(double seconds) {
  FinishContentCheck();
  loop().Step(seconds);
}

void Runtime::StepFrames(int frames, double seconds) {
  for (int i = 0; i < frames; ++i) Step(seconds);
}

}  // namespace platform
