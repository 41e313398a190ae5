#pragma once
// Base of every trigger zone on the field. For now only the kind; what a zone does
// when the runner or a defender enters comes with the zones themselves.
#include "engine/Component.h"

class cZoneTrigger : public engine::Component {};
