/*
 * Hands its game object to the scene manager on waking.
 */
#include "core/cDontDestroyOnLoad.h"

#include "engine/Scene.h"

void cDontDestroyOnLoad::Awake() { engine::SceneManager::DontDestroyOnLoad(&gameObject()); }
