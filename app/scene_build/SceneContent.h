#pragma once
// Everything the scene generator writes under content/: the level pairs, the
// inventory template, the actors' models and the physic materials.
#include <string>
#include <vector>

namespace SceneBuild {

struct GeneratedFile {
  std::string path;  // relative to content/
  std::string text;
};

std::vector<GeneratedFile> GenerateSceneContent();

}  // namespace SceneBuild
