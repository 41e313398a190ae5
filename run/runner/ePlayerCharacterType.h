#pragma once
// Which runner model a level spawns.
enum class ePlayerCharacterType { Generic = 0, Kelvar = 1 };
