#pragma once
#include <atomic>
#include <memory>

#include "ads/AdsRewarded.h"
#include "platform/core/ResetOnCopy.h"
#include "platform/ads/AdHandlerOwner.h"
#include "platform/ads/RewardedAd.h"
#include "platform/content/TypeTable.h"
#include "platform/core/Component.h"
#include "platform/core/EventChannel.h"
#include "platform/core/FrameTask.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "shop/Currency.h"

class ButtonScaler;
class Score;
class ShopElement;
class ShopElementVideos;
namespace platform {
class CanvasGroup;
class Image;
class Text;
struct PointerEvent;
}  // namespace platform

// The shop's one purchase button, under the pages. It shows the price of the tile last selected
// in that tile's currency and acts on a tap: pays gems for a gem weapon, plays a rewarded video
// for a video weapon or for free gems, and only shows the kill total a milestone weapon needs.
// It hides for an unlocked tile, when it is enabled, and whenever the pages move (a drag, a dot,
// the shop opening): the selection border goes then, and a price left standing would belong to
// a tile the player no longer sees selected, often on another page.
class ShopPurchaseButton : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<ShopPurchaseButton>& t);

  static inline platform::EventChannel<Currency> onPurchase{"ShopPurchaseButton.onPurchase"};
  static inline platform::EventChannel<int, bool> onUpdateGems{"ShopPurchaseButton.onUpdateGems"};

  void HideButton();
  // What a tap does for the current offer.
  void Purchase();

  Currency currency() const { return _currency; }
  int price() const { return _price; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;
  void OnPointerDown(const platform::PointerEvent& event) override;

 private:
  void SetPrice(bool unlocked, int price, Currency currency, ShopElement* shopElement);
  void SetVideoPrice(bool unlocked, int price, Currency currency, ShopElementVideos* shopElementVideos);
  void SetFreeGemsPrice(int productValue, Currency currency);

  void Reset();
  void ShowButton(bool isActive);
  void Unsubscribe();
  void ShowVideo();
  // Applies a reward the last video reported, on the frame loop.
  void ApplyReward();
  void GiveWeaponReward();
  void GiveGemsReward();
  void ReapplyAvailability();
  // Videos still to watch for a video weapon, from its stored countdown.
  static int VideosStillNeeded(const ShopElementVideos& tile, int price);
  void ShowPrice(int amount, Currency currency);
  void PopIn();
  platform::FrameTask LerpScale(platform::SceneObject* target, platform::Vec3 initial, platform::Vec3 final,
                                float speed);
  void BuyWithGems();

  void HandleOnRewarded(platform::ads::RewardedAd& sender, const platform::ads::AdReward& reward);
  void HandleOnRewardedAdDismissed(platform::ads::RewardedAd& sender);
  void HandleOnRewardedVideoAdShowFailedEvent(platform::ads::RewardedAd& sender, const platform::ads::AdError& error);
  static const AdsRewarded::ShowHandlers<ShopPurchaseButton> kVideoHandlers;

  Currency _currency = Currency::kills;
  int _price = 0;
  int _productValue = 0;
  ShopElement* _shopElement = nullptr;
  ShopElementVideos* _shopElementVideos = nullptr;
  platform::CanvasGroup* _canvasGroup = nullptr;
  platform::SceneObject* _button = nullptr;
  platform::Text* _priceText = nullptr;
  platform::Image* _uiEffectImage = nullptr;
  platform::CanvasGroup* _buttonCanvasGroup = nullptr;
  ButtonScaler* _buttonScaler = nullptr;
  platform::Vec3 _initScale{0.5f, 0.5f, 0.5f};
  float _progress = 0.0f;
  Score* _score = nullptr;
  bool _isAd = false;
  bool _isLoaded = false;
  // Set by the video's handler, possibly on the ad service's thread; read on the frame loop. A
  // copy (a spawned button) starts without a reward due.
  platform::ResetOnCopy<std::atomic<bool>> _isRewarded;

  // What the video last shown from here pays for, taken when it was shown: the player may
  // pick another offer before the reward is applied.
  struct PendingReward {
    Currency currency = Currency::kills;
    ShopElementVideos* tile = nullptr;
    int gems = 0;
  };
  PendingReward _rewardFor;
  // The ad object of that video while it is current: a second tap shows nothing more.
  std::weak_ptr<platform::ads::RewardedAd> _watching;
  bool _focused = true;
  // Last: goes first, so that no handler of this button runs on the SDK's thread once it is going.
  platform::ads::AdHandlerOwner _adHandlers;
};
