#include "presentation/replay/cReplayManager.h"

#include "core/Main.h"
#include "presentation/replay/iReplayObject.h"

#include <algorithm>

void cReplayManager::Awake() { Main::Register(Main::ReplayManager, this, "ReplayManager"); }

void cReplayManager::Register(iReplayObject* object, bool atFront) {
  if (!object || std::find(m_ReplayObjects.begin(), m_ReplayObjects.end(), object) != m_ReplayObjects.end()) return;
  if (atFront)
    m_ReplayObjects.insert(m_ReplayObjects.begin(), object);
  else
    m_ReplayObjects.push_back(object);
}

void cReplayManager::Unregister(iReplayObject* object) { std::erase(m_ReplayObjects, object); }
