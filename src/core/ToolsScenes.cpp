/*
 * Maps a level's SceneType to its scene names and swaps one level pair for another. LoadNewScene
 * takes the outgoing level from activeSceneType, sets that to None, requests the unloads and then
 * the two additive loads. It returns with the loads only requested, and nothing here sets
 * activeSceneType to the new level.
 */
#include "core/ToolsScenes.h"

#include "core/Manager.h"
#include "core/Utilities.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

namespace ToolsScenes {

SceneType activeSceneType = SceneType::None;
SceneType previousSceneType = SceneType::None;

std::string GetPairedStaticSceneName(SceneType sceneType) {
  switch (sceneType) {
    case SceneType::Apartment: return "Apartment_Static";
    case SceneType::Office: return "Library_Static";
    case SceneType::ApartmentAlone: return "Apartment_Alone_Static";
    default: return "";
  }
}

std::string GetMainSceneName(SceneType sceneType) {
  switch (sceneType) {
    case SceneType::Apartment: return "Apartment_02";
    case SceneType::Office: return "Office";
    case SceneType::ApartmentAlone: return "Apartment_Alone";
    default: return "";
  }
}

void LoadNewScene(SceneType newType, Manager& hub) {
  hub.selectedMainSceneToLoad = newType;
  hub.isLoadingNewLevel = true;
  previousSceneType = activeSceneType;

  engine::Scene* oldMain = engine::SceneManager::GetActiveScene();
  const std::string newStatic = GetPairedStaticSceneName(newType);
  // Looked up before the next line clears activeSceneType. When that is already None the name is
  // empty and no static scene is unloaded.
  const std::string oldStatic = GetPairedStaticSceneName(activeSceneType);
  activeSceneType = SceneType::None;

  // Only a level's main scene goes; the permanent scenes stay whatever is active.
  if (oldMain && previousSceneType != SceneType::None &&
      oldMain->buildIndex() == static_cast<int>(previousSceneType))
    engine::SceneManager::UnloadSceneAsync(oldMain);
  if (!oldStatic.empty() && engine::SceneManager::GetSceneByName(oldStatic))
    engine::SceneManager::UnloadSceneAsync(oldStatic);
  engine::Resources::UnloadUnusedAssets();

  engine::SceneManager::LoadSceneAsync(static_cast<int>(newType), engine::LoadSceneMode::Additive);
  engine::SceneManager::LoadSceneAsync(newStatic, engine::LoadSceneMode::Additive);
  // Added rather than assigned, so loads already being counted stay in the total.
  hub.totalScenesLoading += 2;
}

}  // namespace ToolsScenes
