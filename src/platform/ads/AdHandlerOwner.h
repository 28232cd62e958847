#pragma once
#include <memory>
#include <mutex>

namespace platform::ads {

namespace detail {
// Shared by an owner and every handler attached under it.
struct OwnerState {
  std::recursive_mutex mutex;  // held while one of the owner's handlers runs
  bool alive = true;
};
}  // namespace detail

// Whoever attaches handlers to an ad object holds one of these, as a member, so that its
// handlers can never outlive it: once the owner is gone (or Revoke() ran) no report reaches
// them, and the destructor waits for a handler of its own that is running on the SDK's thread
// at that moment. Detaching single handlers (AdEvent::Detach) still works as usual.
//
//   class MyButton : public platform::Component {
//     platform::ads::AdHandlerOwner _adHandlers;   // last member: goes first
//     void OnRewarded(platform::ads::RewardedAd&, const platform::ads::AdReward&);
//     ...  ad->onUserEarnedReward.Attach(_adHandlers, this, &MyButton::OnRewarded);
//   };
//
// A copy (a component spawned from a template) is a fresh owner with no handlers.
class AdHandlerOwner {
 public:
  AdHandlerOwner() : _state(std::make_shared<detail::OwnerState>()) {}
  AdHandlerOwner(const AdHandlerOwner&) : AdHandlerOwner() {}
  AdHandlerOwner& operator=(const AdHandlerOwner&) = delete;
  ~AdHandlerOwner() { Revoke(); }

  // No handler attached so far runs again; new ones attached later do.
  void Revoke() {
    const std::shared_ptr<detail::OwnerState> old = _state;
    // Waits for a handler of this owner running on the SDK's thread; such a handler may read
    // `_state` (to detach itself), so it is replaced only under the lock too.
    std::lock_guard lock(old->mutex);
    old->alive = false;
    _state = std::make_shared<detail::OwnerState>();
  }

  const std::shared_ptr<detail::OwnerState>& State() const { return _state; }

 private:
  std::shared_ptr<detail::OwnerState> _state;
};

}  // namespace platform::ads
