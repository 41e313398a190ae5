#pragma once
// The runner's four skills. A level's skill requirement names one of the first three.
enum class eTrait { JUMP = 0, SURGE_MODE = 1, TRUCK = 2, SPIN = 3 };
