#include "presentation/quality/cQualityManager.h"

#include "core/Main.h"

void cQualityManager::Awake() { Main::Register(Main::QualityManager, this, "QualityManager"); }
