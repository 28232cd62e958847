#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/ads/AdHandlerOwner.h"

namespace platform::ads {

class RewardedAd;

// One of an ad object's five report lists. Handlers run in the order attached; detaching removes
// the last matching entry; detaching a handler that is not attached does nothing. A report calls
// the handlers present when it began. Attach, detach and report are safe from any thread; the
// SDK reports on its own thread.
template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(RewardedAd& sender, Args... args)>;

  template <class T>
  void Attach(AdHandlerOwner& owner, T* object, void (T::*method)(RewardedAd&, Args...)) {
    Add(owner, KeyOf(object, method), [object, method](RewardedAd& sender, Args... args) {
      (object->*method)(sender, args...);
    });
  }
  template <class T>
  void Detach(AdHandlerOwner& owner, T* object, void (T::*method)(RewardedAd&, Args...)) {
    RemoveLast(owner, KeyOf(object, method));
  }
  void Attach(AdHandlerOwner& owner, void (*function)(RewardedAd&, Args...)) {
    Add(owner, KeyOf(nullptr, function), function);
  }
  void Detach(AdHandlerOwner& owner, void (*function)(RewardedAd&, Args...)) {
    RemoveLast(owner, KeyOf(nullptr, function));
  }

  size_t HandlerCount() const {
    std::lock_guard lock(_mutex);
    return _entries.size();
  }

  // Called by the SDK (or a test's stand-in for it).
  void Report(RewardedAd& sender, Args... args) {
    std::vector<Entry> snapshot;
    {
      std::lock_guard lock(_mutex);
      snapshot = _entries;
    }
    for (const Entry& entry : snapshot) {
      // Holding the owner's lock while its handler runs lets the owner wait for it when it goes.
      std::lock_guard ownerLock(entry.owner->mutex);
      if (entry.owner->alive) entry.handler(sender, args...);
    }
  }

 private:
  using Key = std::array<unsigned char, 4 * sizeof(void*)>;
  struct Entry {
    std::shared_ptr<detail::OwnerState> owner;
    Key key;
    Handler handler;
  };

  template <class O, class M>
  static Key KeyOf(O object, M member) {
    static_assert(sizeof(O) + sizeof(M) <= sizeof(Key));
    Key key{};
    std::memcpy(key.data(), &object, sizeof(O));
    std::memcpy(key.data() + sizeof(O), &member, sizeof(M));
    return key;
  }

  void Add(AdHandlerOwner& owner, const Key& key, Handler handler) {
    std::lock_guard lock(_mutex);
    _entries.push_back(Entry{owner.State(), key, std::move(handler)});
  }

  void RemoveLast(AdHandlerOwner& owner, const Key& key) {
    std::lock_guard lock(_mutex);
    for (size_t i = _entries.size(); i-- > 0;) {
      if (_entries[i].owner == owner.State() && _entries[i].key == key) {
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }

  mutable std::mutex _mutex;
  std::vector<Entry> _entries;
};

}  // namespace platform::ads
