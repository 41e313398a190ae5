#pragma once
// The layout identity every placed object carries. For now only its object kinds,
// which the level data stores per feature; the component itself comes with the
// level builder.
#include "engine/Component.h"

class cEditableObstacle : public engine::Component {
public:
  enum class ObjectType { Object = 0, Holder = 1, Enemy = 2 };
};
