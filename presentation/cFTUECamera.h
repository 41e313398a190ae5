#pragma once
// The tutorial camera rig of a level. For now only its kind, which the level builder
// keeps, and the start of the tutorial, which puts the game camera in its tutorial
// mode; its shots come with the scene direction.
#include "engine/Component.h"

class cFTUECamera : public engine::Component {
public:
  void StartFtueState();
};
