#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Connection.h"
#include "platform/core/Trace.h"
#include "platform/core/TraceValue.h"

namespace platform {

// Channels register by name ("Owner.field") so that tools and tests can find them.
class ChannelBase {
 public:
  explicit ChannelBase(std::string name);
  ChannelBase(const ChannelBase&) = delete;
  ChannelBase& operator=(const ChannelBase&) = delete;
  virtual ~ChannelBase();

  const std::string& Name() const { return _name; }
  virtual size_t ListenerCount() const = 0;
  virtual void Clear() = 0;
  // Drops every entry of an owner that is going away, so that no raise reaches freed memory.
  virtual void RemoveOwner(const void* owner) = 0;
  // The entry a connection names: removed, or looked for.
  virtual void Disconnect(uint64_t id) = 0;
  virtual bool Contains(uint64_t id) const = 0;

  static void ForgetOwner(const void* owner);
  static ChannelBase* Find(std::string_view name);
  static std::vector<ChannelBase*> All();

  template <class M>
  static HandlerKey KeyOf(M member) {
    static_assert(sizeof(M) <= sizeof(HandlerKey));
    HandlerKey key{};
    std::memcpy(key.data(), &member, sizeof(M));
    return key;
  }

 protected:
  static uint64_t NextConnectionId();

 private:
  std::string _name;
};

// A static, ordered list of listeners. Joining appends (the same listener may be present twice
// and then runs twice); leaving removes the last matching entry; a raise calls exactly the
// entries present when it began, so joins and leaves made during a raise count from the next one.
template <class... Args>
class EventChannel final : public ChannelBase {
 public:
  using ChannelBase::ChannelBase;

  // A member function of a component (or any object) as listener: identified by both.
  template <class T>
  Connection Connect(T* owner, void (T::*method)(Args...)) {
    return Add(owner, KeyOf(method), [owner, method](Args... args) { (owner->*method)(args...); });
  }
  template <class T>
  void Join(T* owner, void (T::*method)(Args...)) {
    Connect(owner, method);
  }
  template <class T>
  void Leave(T* owner, void (T::*method)(Args...)) {
    RemoveLast(owner, KeyOf(method));
  }

  // Any callable as listener, identified by an owner and a key of the caller's choosing.
  Connection Connect(const void* owner, const void* key, std::function<void(Args...)> handler) {
    return Add(owner, KeyOf(key), std::move(handler));
  }
  void Join(const void* owner, const void* key, std::function<void(Args...)> handler) {
    Connect(owner, key, std::move(handler));
  }
  void Leave(const void* owner, const void* key) { RemoveLast(owner, KeyOf(key)); }

  void Raise(Args... args) {
    if (Trace::Enabled()) Trace::Channel(Name(), nlohmann::json::array({TraceValue(args)...}));
    // Holding the list keeps it alive and unchanged: modifications replace it with a copy.
    std::shared_ptr<const List> snapshot = _list;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) entry.handler(args...);
  }

  size_t ListenerCount() const override { return _list ? _list->size() : 0; }
  void Clear() override { _list.reset(); }
  void RemoveOwner(const void* owner) override {
    if (!_list) return;
    bool found = false;
    for (const Entry& e : *_list) found = found || e.owner == owner;
    if (found) Modify([owner](List& list) { std::erase_if(list, [owner](const Entry& e) { return e.owner == owner; }); });
  }
  void Disconnect(uint64_t id) override {
    if (!Contains(id)) return;
    Modify([id](List& list) { std::erase_if(list, [id](const Entry& e) { return e.id == id; }); });
  }
  bool Contains(uint64_t id) const override {
    if (!_list) return false;
    for (const Entry& e : *_list)
      if (e.id == id) return true;
    return false;
  }

 private:
  using Key = HandlerKey;
  struct Entry {
    const void* owner;
    Key key;
    uint64_t id;
    std::function<void(Args...)> handler;
  };
  using List = std::vector<Entry>;

  Connection Add(const void* owner, const Key& key, std::function<void(Args...)> handler) {
    Entry entry{owner, key, NextConnectionId(), std::move(handler)};
    const uint64_t id = entry.id;
    Modify([&](List& list) { list.push_back(std::move(entry)); });
    return Connection(this, id);
  }

  template <class F>
  void Modify(F&& change) {
    auto copy = _list ? std::make_shared<List>(*_list) : std::make_shared<List>();
    change(*copy);
    _list = std::move(copy);
  }

  void RemoveLast(const void* owner, const Key& key) {
    if (!_list) return;
    for (size_t i = _list->size(); i-- > 0;) {
      const Entry& entry = (*_list)[i];
      if (entry.owner == owner && entry.key == key) {
        Modify([i](List& list) { list.erase(list.begin() + static_cast<std::ptrdiff_t>(i)); });
        return;
      }
    }
  }

  std::shared_ptr<const List> _list;
};

}  // namespace platform

namespace platform {

// The joining helpers of Component (see platform/core/Connection.h).
template <class T, class... A>
void Component::JoinWhileEnabled(EventChannel<A...>& channel, void (T::*handler)(A...)) {
  _joinedWhileEnabled.Add(channel.Connect(static_cast<T*>(this), handler));
}

template <class T, class... A>
void Component::JoinForLife(EventChannel<A...>& channel, void (T::*handler)(A...)) {
  _joinedForLife.Add(channel.Connect(static_cast<T*>(this), handler));
}

template <class T, class... A>
void Component::JoinOnce(EventChannel<A...>& channel, void (T::*handler)(A...)) {
  const HandlerKey key = ChannelBase::KeyOf(handler);
  if (_joinedOnce.Holds(&channel, key)) return;
  _joinedOnce.Add(channel.Connect(static_cast<T*>(this), handler), &channel, key);
}

template <class T, class... A>
void Component::JoinForRun(EventChannel<A...>& channel, void (T::*handler)(A...)) {
  _joinedForRun.Add(channel.Connect(static_cast<T*>(this), handler));
}

}  // namespace platform
