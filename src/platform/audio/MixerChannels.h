#pragma once

namespace platform {

// Mixer channels, one per audio source for the source's whole life, so that one source's
// sound never cuts another's. Numbers are handed out with or without a device; the mixer is
// grown to fit whenever it is open.
class MixerChannels {
 public:
  static int Acquire();
  // Halts the channel and lets a later source reuse it.
  static void Release(int channel);
  // How many channels the sources hold between them.
  static int InUse();
  // Makes the open mixer hold at least every channel handed out so far.
  static void SizeMixer();
};

}  // namespace platform
