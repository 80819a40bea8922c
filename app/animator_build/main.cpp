// Writes the animator controllers and the animation catalogue's data under
// <content>/Animators/ from the game's state tables; with --check it only
// compares and fails when a committed file differs.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "AnimatorContent.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 2 || argc > 3 || (argc == 3 && std::string(argv[2]) != "--check")) {
    std::cerr << "usage: animator_build <content folder> [--check]\n";
    return 2;
  }
  const fs::path dir = fs::path(argv[1]) / "Animators";
  const bool check = argc == 3;
  int differing = 0;
  for (const auto& file : AnimatorBuild::GenerateAnimatorContent()) {
    const fs::path path = dir / file.path;
    if (check) {
      std::ifstream in(path, std::ios::binary);
      std::stringstream current;
      current << in.rdbuf();
      if (!in || current.str() != file.text) {
        std::cerr << path.string() << " is not what the tables generate\n";
        ++differing;
      }
      continue;
    }
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << file.text;
    if (!out) {
      std::cerr << "could not write " << path.string() << "\n";
      return 1;
    }
  }
  return differing == 0 ? 0 : 1;
}
