/*
 * Tracks the holder by address alone; a silenced instance that is destroyed cannot free the slot
 * of another.
 */
#include "services/SenderSlot.h"

#include "platform/core/Log.h"

bool SenderSlot::Claim(const void* who) {
  if (_holder == nullptr) _holder = who;
  if (_holder == who) return true;
  platform::LogLine("services: a second " + _typeName + " stays silent; the first one already reports");
  return false;
}

void SenderSlot::Release(const void* who) {
  if (_holder == who) _holder = nullptr;
}
