#include "platform/core/EventChannel.h"

#include <map>

namespace platform {

namespace {
std::map<std::string, ChannelBase*, std::less<>>& Registry() {
  static std::map<std::string, ChannelBase*, std::less<>> registry;
  return registry;
}
}  // namespace

ChannelBase::ChannelBase(std::string name) : _name(std::move(name)) { Registry()[_name] = this; }

ChannelBase::~ChannelBase() {
  auto it = Registry().find(_name);
  if (it != Registry().end() && it->second == this) Registry().erase(it);
}

void ChannelBase::ForgetOwner(const void* owner) {
  for (auto& [name, channel] : Registry()) channel->RemoveOwner(owner);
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
