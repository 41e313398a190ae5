/*
 * Remembers one preset index, stored as given with no range check, starting at 0.
 */
#include "engine/QualitySettings.h"

namespace engine {

namespace {
int g_QualityLevel = 0;
}

int QualitySettings::GetQualityLevel() { return g_QualityLevel; }
void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) { g_QualityLevel = index; }

}  // namespace engine
