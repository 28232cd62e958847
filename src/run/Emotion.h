#pragma once
#include <cstdint>

// The kind of a thrown target. The numbers are stored in content.
enum class Emotion : int32_t { Enemy = 0, Friend = 1, Gem = 2 };
