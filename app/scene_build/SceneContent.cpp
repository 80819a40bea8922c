/*
 * Gathers the generated content into one list of paths and texts: the scenes first, then floor
 * meshes, templates and quality assets. The builders run one after another and return their files
 * by value; nothing is written to disk here.
 */
#include "SceneContent.h"

#include "ApartmentShell.h"
#include "QualityContent.h"

namespace SceneBuild {

std::string ApartmentScene();
std::string ApartmentAloneScene();
std::string OfficeScene();
std::string LibraryStaticScene();
std::vector<GeneratedFile> TemplateFiles();
std::vector<GeneratedFile> CameraTemplateFiles();
std::vector<GeneratedFile> OfficeFloorMeshes();

std::vector<GeneratedFile> GenerateSceneContent() {
  std::vector<GeneratedFile> files{
      {"Scenes/Apartment_02.json", ApartmentScene()},
      {"Scenes/Apartment_Static.json", Apartment::StaticScene("Apartment_")},
      {"Scenes/Apartment_Alone.json", ApartmentAloneScene()},
      {"Scenes/Apartment_Alone_Static.json", Apartment::StaticScene("ApartmentAlone_")},
      {"Scenes/Office.json", OfficeScene()},
      {"Scenes/Library_Static.json", LibraryStaticScene()},
  };
  // The static scenes' floors need these meshes, so a room added to a level must also reach one of
  // these two loops.
  for (const RoomDef& room : Apartment::Rooms()) files.push_back(FloorMesh(room));
  for (GeneratedFile& f : OfficeFloorMeshes()) files.push_back(std::move(f));
  for (GeneratedFile& f : TemplateFiles()) files.push_back(std::move(f));
  for (GeneratedFile& f : CameraTemplateFiles()) files.push_back(std::move(f));
  for (GeneratedFile& f : QualityFiles()) files.push_back(std::move(f));
  return files;
}

}  // namespace SceneBuild
