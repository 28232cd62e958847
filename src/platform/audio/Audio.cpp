/*
 * Opens and closes the sound device and keeps the flag that the other audio code checks before it
 * touches the mixer.
 */
#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "platform/audio/ClipCache.h"
#include "platform/audio/MixerChannels.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
constexpr int kFrequency = 44100;
constexpr int kStereo = 2;
constexpr int kChunkFrames = 1024;  // about 23 ms: short enough for a cut to sound on its frame

bool g_open = false;

void PlaySilently(const char* why) {
  LogLine(std::string("No sound device (") + why + "): sound is silent");
}
}  // namespace

void Audio::Init(bool silent) {
  if (g_open || silent) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    PlaySilently(SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kStereo, kChunkFrames) != 0) {
    PlaySilently(Mix_GetError());
    // Undone here because Shutdown() returns early while g_open is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  g_open = true;
  // Must follow g_open = true, since SizeMixer() does nothing while IsOpen() is false.
  MixerChannels::SizeMixer();
}

void Audio::Shutdown() {
  if (!g_open) return;
  Mix_HaltChannel(-1);
  // Chunks are freed while the mixer is still open.
  ClipCache::Clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
}

bool Audio::IsOpen() { return g_open; }

}  // namespace platform
