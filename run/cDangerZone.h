#pragma once
// The trigger of a danger area; the level builder adds it to every area it builds.
// What it does to the runner and the defenders comes with the zones.
#include "run/cZoneTrigger.h"

class cDangerZone : public cZoneTrigger {};
