// Writes the animator controllers and the animation catalogue's data under
// <content>/Animators/ from the game's state tables; with --check it only
// compares and fails when a committed file differs.
#include <filesystem>
#include <iostream>
#include <string>

#include "../GeneratedFiles.h"
#include "AnimatorContent.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || (argc == 3 && std::string(argv[2]) != "--check")) {
    std::cerr << "usage: animator_build <content folder> [--check]\n";
    return 2;
  }
  return GeneratedFiles::WriteOrCheck(std::filesystem::path(argv[1]) / "Animators",
                                      AnimatorBuild::GenerateAnimatorContent(), argc == 3);
}
