#include "core/LaunchLoader.h"

#include "engine/scene/SceneManager.h"

void LaunchLoader::Start() { engine::SceneManager::LoadSceneAsync("SceneLoad", engine::LoadSceneMode::Single); }
