#include "platform/audio/ClipCache.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/Resample.h"
#include "platform/content/Assets.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

struct ChunkFree {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

struct Pitched {
  std::vector<int16_t> samples;  // owned here: a quick-loaded chunk only points at them
  ChunkPtr chunk;
};

// A clip that failed to decode stays in the map as null, so it is tried (and logged) once.
std::map<std::string, ChunkPtr> g_clips;
std::map<std::pair<std::string, float>, Pitched> g_pitched;

Mix_Chunk* Load(const AudioClip& clip) {
  auto [it, inserted] = g_clips.try_emplace(clip.path);
  if (inserted) {
    it->second.reset(Mix_LoadWAV(clip.path.c_str()));
    if (!it->second) LogLine("Cannot play sound " + clip.name + ": " + Mix_GetError());
  }
  return it->second.get();
}

Mix_Chunk* LoadPitched(const AudioClip& clip, Mix_Chunk* original, float pitch) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The mixer converts every clip to the device's format; only 16-bit is resampled.
  if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS) return original;
  auto [it, inserted] = g_pitched.try_emplace({clip.path, pitch});
  Pitched& pitched = it->second;
  if (inserted) {
    const std::span<const int16_t> samples(reinterpret_cast<const int16_t*>(original->abuf),
                                           original->alen / sizeof(int16_t));
    pitched.samples = ResampleForPitch(samples, channels, pitch);
    if (!pitched.samples.empty())
      pitched.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pitched.samples.data()),
                                            static_cast<Uint32>(pitched.samples.size() * sizeof(int16_t))));
  }
  return pitched.chunk ? pitched.chunk.get() : original;
}

}  // namespace

Mix_Chunk* ClipCache::Get(const AudioClip& clip, float pitch) {
  Mix_Chunk* original = Load(clip);
  if (!original || pitch == 1.0f) return original;
  return LoadPitched(clip, original, pitch);
}

void ClipCache::Clear() {
  g_pitched.clear();
  g_clips.clear();
}

}  // namespace platform
