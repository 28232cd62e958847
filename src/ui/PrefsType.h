#pragma once
#include <cstdint>

// How a preference-bound widget reads its key. The numbers are stored in content.
enum class PrefsType : int32_t { Int = 0, Float = 1, String = 2 };
