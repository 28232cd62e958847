/*
 * Works out a sound's length by walking the chunks of a RIFF/WAVE file: the format chunk gives the
 * bytes per second, and the data chunk's size divided by that gives the seconds. The samples
 * themselves are not read.
 */
#include "platform/content/WavFile.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace platform {

namespace {
uint32_t LittleEndian32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
}  // namespace

std::optional<float> WavLength(const std::filesystem::path& path, std::string& problem) {
  std::ifstream in(path, std::ios::binary);
  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
      std::string(riff.begin(), riff.begin() + 4) != "RIFF" || std::string(riff.begin() + 8, riff.end()) != "WAVE") {
    problem = "not a WAV file (no RIFF/WAVE header)";
    return std::nullopt;
  }
  uint32_t bytesPerSecond = 0;
  std::array<unsigned char, 8> chunk{};
  while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
    const std::string id(chunk.begin(), chunk.begin() + 4);
    const uint32_t size = LittleEndian32(chunk.data() + 4);
    if (id == "fmt ") {
      std::array<unsigned char, 16> format{};
      if (size < format.size() || !in.read(reinterpret_cast<char*>(format.data()), format.size())) break;
      bytesPerSecond = LittleEndian32(format.data() + 8);
      // Skips what a longer format chunk holds past these 16 bytes, and its padding: a size of 18
      // skips 2, a size of 16 none.
      in.seekg(size - format.size() + (size & 1), std::ios::cur);
    } else if (id == "data") {
      // Without a rate from an earlier format chunk there is nothing to divide by. With one, 88200
      // bytes at 44100 per second give 2 seconds.
      if (bytesPerSecond == 0) break;
      return static_cast<float>(static_cast<double>(size) / bytesPerSecond);
    } else {
      in.seekg(size + (size & 1), std::ios::cur);  // chunks are padded to an even length
    }
  }
  problem = "broken WAV file (no format chunk before the sound data)";
  return std::nullopt;
}

}  // namespace platform
