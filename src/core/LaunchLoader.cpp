#include "core/LaunchLoader.h"

#include "engine/scene/SceneManager.h"

// At once: the launch scene has nothing to show while "SceneLoad" loads.
void LaunchLoader::Start() { engine::SceneManager::LoadScene("SceneLoad", engine::LoadSceneMode::Single); }
