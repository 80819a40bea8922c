#pragma once
// The level scenes and the swap of one level pair for another. A level is a
// main scene (loaded by build index, which is also its SceneType value) and a
// static partner scene with its fixed geometry (loaded by name).
#include <string>

class Manager;

// A level's identity: the build index of its main scene.
enum class SceneType { None = 0, Apartment = 2, Office = 3, ApartmentAlone = 4, MainMenu = 9 };

// What a level set-up follows: a fresh load, or a restart in place.
enum class SceneLoadType { SceneLoaded = 0, SceneReset = 1 };

namespace ToolsScenes {

// The level in play; None while a swap or a reload is under way.
extern SceneType activeSceneType;
// The level that was active when the last swap was requested.
extern SceneType previousSceneType;

// "Apartment_Static", "Library_Static", "Apartment_Alone_Static"; "" otherwise.
std::string GetPairedStaticSceneName(SceneType sceneType);
// The level's main scene name ("Apartment_02", "Office", "Apartment_Alone"); "" otherwise.
std::string GetMainSceneName(SceneType sceneType);

// Unloads the current level pair and requests the pair of newType; the hub
// counts the two loads and sets the level up after the second.
void LoadNewScene(SceneType newType, Manager& hub);

}  // namespace ToolsScenes
