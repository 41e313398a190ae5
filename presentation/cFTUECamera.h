#pragma once
// The tutorial camera rig of a level. For now only its kind, which the level builder
// keeps; its shots come with the scene direction.
#include "engine/Component.h"

class cFTUECamera : public engine::Component {};
