#include "shop/ShopPurchaseButton.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "ads/AdsRewarded.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Text.h"
#include "run/Score.h"
#include "shop/OnScroll.h"
#include "shop/ShopElement.h"
#include "shop/ShopElementVideos.h"
#include "shop/ShopFreeGems.h"
#include "ui/ButtonScaler.h"
#include "ui/ScaleTween.h"
#include "ui/UIExtensions.h"

MOODCUT_COMPONENT(ShopPurchaseButton);
MOODCUT_POINTER_HANDLER(ShopPurchaseButton, Down);

using platform::ads::AdError;
using platform::ads::AdReward;
using platform::ads::RewardedAd;

namespace {
constexpr float GLOW_ALPHA = 128.0f / 255.0f;
constexpr float INACTIVE_FACE_ALPHA = 0.5f;
constexpr float POP_SPEED = 5.0f;
constexpr float PULSE_DELAY_SECONDS = 1.0f;
// The free-gems offer always reads so; content gives the tile the matching value.
constexpr const char* FREE_GEMS_TEXT = "<sprite=2>    +100 <sprite=1>";
}  // namespace

void ShopPurchaseButton::Describe(platform::TypeBuilder<ShopPurchaseButton>& t) {
  t.Field("_canvasGroup", &ShopPurchaseButton::_canvasGroup)
      .Field("_button", &ShopPurchaseButton::_button)
      .Field("_priceText", &ShopPurchaseButton::_priceText)
      .Field("_uiEffectImage", &ShopPurchaseButton::_uiEffectImage)
      .Field("_buttonCanvasGroup", &ShopPurchaseButton::_buttonCanvasGroup)
      .Field("_buttonScaler", &ShopPurchaseButton::_buttonScaler)
      .Field("_initScale", &ShopPurchaseButton::_initScale);
  t.Method("HideButton", &ShopPurchaseButton::HideButton).Method("Purchase", &ShopPurchaseButton::Purchase);
}

// The button hears its offers for its whole life, shown or not.
void ShopPurchaseButton::Awake() {
  if (_buttonScaler && _buttonScaler->enabled()) _buttonScaler->SetEnabled(false);
  JoinForLife(ShopElement::setPrice, &ShopPurchaseButton::SetPrice);
  JoinForLife(ShopElementVideos::setPrice, &ShopPurchaseButton::SetVideoPrice);
  JoinForLife(ShopFreeGems::setPrice, &ShopPurchaseButton::SetFreeGemsPrice);
  _score = gameObject().world()->FindObjectOfType<Score>();
  JoinForLife(OnScroll::onBeginDrag, &ShopPurchaseButton::HideButton);
  JoinForLife(OnScroll::onSetWindow, &ShopPurchaseButton::HideButton);
}

void ShopPurchaseButton::OnEnable() { HideButton(); }

void ShopPurchaseButton::Reset() {
  Unsubscribe();
  StopAllTasks();
  _price = 0;
  _productValue = 0;
  _shopElement = nullptr;
  _shopElementVideos = nullptr;
}

void ShopPurchaseButton::SetPrice(bool unlocked, int price, Currency currency, ShopElement* shopElement) {
  Reset();
  if (unlocked) {
    HideButton();
    return;
  }
  _shopElement = shopElement;
  _isAd = false;
  _currency = currency;
  _price = price;
  ShowPrice(price, currency);
  if (currency == Currency::gems) ShowButton(_score && _score->gems >= price);
  if (currency == Currency::kills) ShowButton(false);
  PopIn();
}

void ShopPurchaseButton::SetVideoPrice(bool unlocked, int price, Currency currency,
                                       ShopElementVideos* shopElementVideos) {
  Reset();
  if (unlocked || !shopElementVideos) {
    HideButton();
    return;
  }
  _isAd = true;
  _currency = currency;
  _shopElementVideos = shopElementVideos;
  _price = VideosStillNeeded(*shopElementVideos, price);
  ShowPrice(_price, currency);
  ShowButton(AdsRewarded::isLoaded);
  PopIn();
}

void ShopPurchaseButton::SetFreeGemsPrice(int productValue, Currency currency) {
  _isAd = true;
  Reset();
  _currency = currency;
  _productValue = productValue;
  if (_priceText) _priceText->SetText(FREE_GEMS_TEXT);
  ShowButton(AdsRewarded::isLoaded);
  PopIn();
}

// The countdown stores, before each video, the videos still needed then: 2 or more while some
// are left, 1 once unlocked, nothing before the first. A value outside that (an edited store,
// or a price lowered since) counts as no progress, with a log line, so that the count can
// never run below 1 nor past the price.
int ShopPurchaseButton::VideosStillNeeded(const ShopElementVideos& tile, int price) {
  const int full = std::max(1, price);
  const int stored = platform::PrefsStore::GetInt(tile.itemName);
  if (stored == 0) return full;
  if (stored >= 2 && stored - 1 <= full) return stored - 1;
  platform::LogLine(
      fmt::format("stored video count {} of {} is out of range; {} videos still needed", stored, tile.itemName, full));
  return full;
}

void ShopPurchaseButton::ShowPrice(int amount, Currency currency) {
  if (_priceText)
    _priceText->SetText(fmt::format(fmt::runtime("{0} <sprite={1}>"), amount, static_cast<int>(currency)));
}

void ShopPurchaseButton::ShowButton(bool isActive) {
  if (_canvasGroup) UIExtensions::CanvasState(*_canvasGroup, true);
  if (_uiEffectImage) UIExtensions::SetImageAlpha(*_uiEffectImage, isActive ? GLOW_ALPHA : 0.0f);
  if (_buttonCanvasGroup) {
    _buttonCanvasGroup->alpha = isActive ? 1.0f : INACTIVE_FACE_ALPHA;
    _buttonCanvasGroup->interactable = isActive;
  }
}

void ShopPurchaseButton::HideButton() {
  _isAd = false;
  if (!_canvasGroup || _canvasGroup->alpha <= 0.0f) return;
  UIExtensions::CanvasState(*_canvasGroup, false);
  Unsubscribe();
  StopAllTasks();
}

void ShopPurchaseButton::PopIn() {
  if (_button) StartTask(LerpScale(_button, _initScale, {1, 1, 1}, POP_SPEED));
}

platform::FrameTask ShopPurchaseButton::LerpScale(platform::SceneObject* target, platform::Vec3 initial,
                                                  platform::Vec3 final, float speed) {
  if (_buttonScaler && _buttonScaler->enabled()) _buttonScaler->SetEnabled(false);
  platform::Vec3& scale = target->transform().localScale;
  _progress = 0.0f;
  while (_progress <= 1.0f) {
    StepScaleTween(scale, initial, final, _progress, speed);
    co_await platform::NextFrame();
  }
  scale = final;
  co_await platform::WaitForSeconds(PULSE_DELAY_SECONDS);
  // An active button starts to pulse; an inactive one stays still.
  const bool active = _buttonCanvasGroup && _buttonCanvasGroup->interactable;
  if (_buttonScaler && _buttonScaler->enabled() != active) _buttonScaler->SetEnabled(active);
}

void ShopPurchaseButton::OnPointerDown(const platform::PointerEvent&) { Purchase(); }

void ShopPurchaseButton::Purchase() {
  switch (_currency) {
    case Currency::gems:
      BuyWithGems();
      break;
    case Currency::videos:
    case Currency::free:
      ShowVideo();
      break;
    default:
      break;  // a kill milestone weapon is never bought
  }
}

void ShopPurchaseButton::BuyWithGems() {
  // Only a locked weapon on offer can be paid for: a tap that comes after the offer ended (a
  // second finger, a double tap) pays nothing.
  ShopElement* tile = _shopElement;
  const int price = _price;
  if (!tile || tile->unlocked || !_score || _score->gems < price) return;
  // The weapon's key is written first and flushed with the gems: whenever the game stops, the
  // store holds both or neither.
  const bool firstUnlock = tile->StoreUnlock();
  _score->gems -= price;
  _score->UpdateGems();
  onUpdateGems.Raise(price, false);
  if (firstUnlock) tile->AnnounceUnlock();
  tile->SelectElement();
  onPurchase.Raise(_currency);
  HideButton();
}

const AdsRewarded::ShowHandlers<ShopPurchaseButton> ShopPurchaseButton::kVideoHandlers{
    &ShopPurchaseButton::HandleOnRewarded, &ShopPurchaseButton::HandleOnRewardedAdDismissed,
    &ShopPurchaseButton::HandleOnRewardedVideoAdShowFailedEvent};

void ShopPurchaseButton::ShowVideo() {
  if (!AdsRewarded::isLoaded) return;
  const std::shared_ptr<RewardedAd> ad = AdsRewarded::REWARDED();
  if (!ad || _watching.lock() == ad) return;  // that video is already on its way
  if (_currency == Currency::videos && !_shopElementVideos) return;
  _rewardFor = {_currency, _shopElementVideos, _productValue};
  _watching = ad;
  AdsRewarded::AttachShowHandlers(*ad, _adHandlers, this, kVideoHandlers);
  AdsRewarded::ShowRewarded();
}

void ShopPurchaseButton::Unsubscribe() { AdsRewarded::DetachShowHandlers(_adHandlers, this, kVideoHandlers); }

// The three handlers may run on the SDK's thread: they only mark the reward and detach.
void ShopPurchaseButton::HandleOnRewarded(RewardedAd&, const AdReward&) {
  _isRewarded->store(true);
  Unsubscribe();
}

void ShopPurchaseButton::HandleOnRewardedAdDismissed(RewardedAd&) { Unsubscribe(); }

void ShopPurchaseButton::HandleOnRewardedVideoAdShowFailedEvent(RewardedAd&, const AdError&) { Unsubscribe(); }

void ShopPurchaseButton::Update() {
  const bool loaded = AdsRewarded::isLoaded;
  if (_isAd && _isLoaded != loaded) {
    _isLoaded = loaded;
    if (_buttonScaler && _buttonScaler->enabled() != loaded) _buttonScaler->SetEnabled(loaded);
    ShowButton(loaded);
  }
  // A reward reported after the focus already came back is applied now rather than at some
  // later focus change that may never come.
  if (_focused) ApplyReward();
}

void ShopPurchaseButton::OnApplicationFocus(bool focused) {
  _focused = focused;
  if (focused) ApplyReward();
}

void ShopPurchaseButton::OnDestroy() { _adHandlers.Revoke(); }

void ShopPurchaseButton::ApplyReward() {
  if (!_isRewarded->exchange(false)) return;
  if (_rewardFor.currency == Currency::videos) GiveWeaponReward();
  if (_rewardFor.currency == Currency::free) GiveGemsReward();
}

void ShopPurchaseButton::GiveWeaponReward() {
  ShopElementVideos* tile = _rewardFor.tile;
  if (!tile || tile->unlocked) return;
  const int needed = VideosStillNeeded(*tile, tile->itemPrice);
  platform::PrefsStore::SetInt(tile->itemName, needed);
  platform::PrefsStore::Save();
  const int left = needed - 1;
  const bool onOffer = _shopElementVideos == tile;
  if (onOffer) {
    _price = left;
    ShowPrice(left, Currency::videos);
  }
  if (left > 0) {
    if (onOffer) ReapplyAvailability();
    return;
  }
  tile->UnlockItem();
  tile->SelectElement();
  onPurchase.Raise(Currency::videos);
  HideButton();
}

void ShopPurchaseButton::GiveGemsReward() {
  if (!_score) return;
  // Taken wide: the score clamps the sum to its cap.
  _score->gems = static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(_score->gems) + _rewardFor.gems));
  _score->UpdateGems();
  onPurchase.Raise(Currency::free);
  ReapplyAvailability();
}

// The next frame shows the offer as the service stands then. The video just watched left the
// button looking active, and the service is most likely loading the next one already, so the
// availability last applied is marked as the opposite of the service's.
void ShopPurchaseButton::ReapplyAvailability() { _isLoaded = !AdsRewarded::isLoaded; }
