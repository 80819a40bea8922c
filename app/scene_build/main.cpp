// Writes the level scenes and their templates under <content>/ from the
// generator's tables; with --check it only compares and fails when a committed
// file differs.
#include <iostream>
#include <string>

#include "../GeneratedFiles.h"
#include "SceneContent.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || (argc == 3 && std::string(argv[2]) != "--check")) {
    std::cerr << "usage: scene_build <content folder> [--check]\n";
    return 2;
  }
  return GeneratedFiles::WriteOrCheck(argv[1], SceneBuild::GenerateSceneContent(), argc == 3);
}
