#pragma once
#include <cstdint>

// The game scene's top-level screen. The numbers are stored in content.
enum class CanvasState : int32_t { Menu = 0, Game = 1, Over = 2, Shop = 3, Settings = 4 };
