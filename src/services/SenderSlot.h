#pragma once
#include <string>

// The senders join their channels once and never leave, so a second instance alive at the same
// time would report everything twice. The slot lets the first instance of a type join and keeps
// any later one quiet (with a log line) until the first is gone.
class SenderSlot {
 public:
  explicit SenderSlot(std::string typeName) : _typeName(std::move(typeName)) {}

  // True when `who` holds the slot now (it was free, or `who` already held it).
  bool Claim(const void* who);
  void Release(const void* who);

 private:
  std::string _typeName;
  const void* _holder = nullptr;
};
