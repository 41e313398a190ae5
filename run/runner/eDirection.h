#pragma once
// Directions of the moves; the runner's moves use RIGHT and LEFT.
#include <cstdint>

enum class eDirection : uint8_t { RIGHT = 0, LEFT = 1, UP = 2, DOWN = 3, FORWARD = 4, BACKWARD = 5 };
