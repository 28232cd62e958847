#include "platform/audio/MixerChannels.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <functional>
#include <queue>
#include <vector>

#include "platform/audio/Audio.h"

namespace platform {

namespace {
int g_highest = 0;  // channels 0 .. g_highest-1 have been handed out at some time
int g_inUse = 0;
// Lowest freed number first, so the mixer stays as small as the busiest scene needs.
std::priority_queue<int, std::vector<int>, std::greater<int>> g_free;
}  // namespace

int MixerChannels::Acquire() {
  int channel;
  if (!g_free.empty()) {
    channel = g_free.top();
    g_free.pop();
  } else {
    channel = g_highest++;
  }
  ++g_inUse;
  SizeMixer();
  return channel;
}

void MixerChannels::Release(int channel) {
  if (channel < 0) return;
  if (Audio::IsOpen()) Mix_HaltChannel(channel);
  g_free.push(channel);
  --g_inUse;
}

int MixerChannels::InUse() { return g_inUse; }

void MixerChannels::SizeMixer() {
  if (!Audio::IsOpen()) return;
  // Mix_AllocateChannels(-1) only asks; growing never stops a playing channel.
  if (Mix_AllocateChannels(-1) < g_highest) Mix_AllocateChannels(g_highest);
}

}  // namespace platform
