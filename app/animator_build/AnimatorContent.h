#pragma once
// Everything the generator writes under content/Animators/: the actors'
// controller, the world objects' controllers and the animation catalogue's
// data of the actor controller.
#include <string>
#include <vector>

#include "ControllerModel.h"

namespace AnimatorBuild {

struct GeneratedFile {
  std::string path;  // relative to content/Animators/
  std::string text;
};

// The actor controller shared by every actor.
Controller BuildActorController();
// Doors, bolt locks, containers, the toilet flush's handle and water, the
// present, the book, table seats, the office chair and the police car.
std::vector<Controller> BuildObjectControllers();
// The catalogue's state records and the walk, stop and turn clips' baked
// data, as the catalogue component reads them.
std::string CatalogueJson(const Controller& actor);

std::vector<GeneratedFile> GenerateAnimatorContent();

}  // namespace AnimatorBuild
