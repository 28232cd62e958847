/*
 * Tracks channels in a map by name, for lookup, and in a set of live addresses, which a Connection
 * consults before it follows its channel pointer. A channel enters both when constructed and
 * leaves them when destroyed.
 */
#include "platform/core/EventChannel.h"

#include <map>
#include <unordered_set>

namespace platform {

namespace {
std::map<std::string, ChannelBase*, std::less<>>& Registry() {
  static std::map<std::string, ChannelBase*, std::less<>> registry;
  return registry;
}
// Channels that exist: a connection may outlive a channel made for a test.
std::unordered_set<ChannelBase*>& Alive() {
  static std::unordered_set<ChannelBase*> alive;
  return alive;
}
}  // namespace

uint64_t ChannelBase::NextConnectionId() {
  static uint64_t next = 0;
  // The first id is 1, so the 0 of a default Connection names no entry.
  return ++next;
}

void Connection::Disconnect() {
  if (_channel && Alive().contains(_channel)) _channel->Disconnect(_id);
  _channel = nullptr;
}

bool Connection::Connected() const { return _channel && Alive().contains(_channel) && _channel->Contains(_id); }

ChannelBase::ChannelBase(std::string name) : _name(std::move(name)) {
  Registry()[_name] = this;
  Alive().insert(this);
}

ChannelBase::~ChannelBase() {
  Alive().erase(this);
  auto it = Registry().find(_name);
  // A later channel of the same name takes over the map entry, so the older one must not erase it.
  if (it != Registry().end() && it->second == this) Registry().erase(it);
}

void ChannelBase::ForgetOwner(const void* owner) {
  for (ChannelBase* channel : Alive()) channel->RemoveOwner(owner);
}

ChannelBase* ChannelBase::Find(std::string_view name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

std::vector<ChannelBase*> ChannelBase::All() {
  std::vector<ChannelBase*> all;
  for (auto& [name, channel] : Registry()) all.push_back(channel);
  return all;
}

}  // namespace platform
