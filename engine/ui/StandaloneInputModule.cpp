#include "engine/ui/StandaloneInputModule.h"
