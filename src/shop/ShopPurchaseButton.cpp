#include "shop/ShopPurchaseButton.h"

#include <fmt/format.h>

#include "platform/core/Time.h"
#include "platform/core/World.h"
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

namespace {
constexpr float GLOW_ALPHA = 128.0f / 255.0f;
constexpr float INACTIVE_FACE_ALPHA = 0.5f;
constexpr float POP_SPEED = 5.0f;
constexpr float PULSE_DELAY_SECONDS = 1.0f;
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
}

void ShopPurchaseButton::OnEnable() { HideButton(); }

void ShopPurchaseButton::Reset() {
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

void ShopPurchaseButton::SetVideoPrice(bool, int, Currency, ShopElementVideos*) {}

void ShopPurchaseButton::SetFreeGemsPrice(int, Currency) {}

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

void ShopPurchaseButton::Update() {}

void ShopPurchaseButton::OnApplicationFocus(bool) {}
