/*
 * Registers the boot's component types under the names by which files refer to them, along with
 * SceneLoader's fields. The content import types go in first; RegisterGameComponents registers
 * those too before it calls this function, so RegisterContentImportComponents has to tolerate a
 * second call.
 */
#include "core/BootComponents.h"

#include "content_import/ContentImportComponents.h"
#include "core/AssetManager.h"
#include "core/LaunchLoader.h"
#include "core/SceneLoader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

void RegisterBootComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // The content manager the boot instantiates carries the content build's component.
  RegisterContentImportComponents();
  registry.Register<LaunchLoader>("LaunchLoader");
  registry.Register<AssetManager>("AssetManager");
  registry.Register<SceneLoader>("SceneLoader")
      .Field("audioListenerPrefab", &SceneLoader::audioListenerPrefab)
      .Field("loadProgress", &SceneLoader::loadProgress)
      .Field("titleParent", &SceneLoader::titleParent)
      .Field("titleTextObjects", &SceneLoader::titleTextObjects)
      .Field("splashScreen", &SceneLoader::splashScreen)
      .Field("pressAnyKeyParent", &SceneLoader::pressAnyKeyParent)
      .Field("pressAnyKeyText", &SceneLoader::pressAnyKeyText);
}
