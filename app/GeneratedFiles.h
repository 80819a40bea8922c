#pragma once
// The write-or-check step of the content generators: each generated file is
// written below its folder, or, with check, compared with the committed one.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

namespace GeneratedFiles {

// 0 when every file was written (or, checking, matches); 1 otherwise.
template <class File> int WriteOrCheck(const std::filesystem::path& dir, const std::vector<File>& files, bool check) {
  int differing = 0;
  for (const File& file : files) {
    const std::filesystem::path path = dir / file.path;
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
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << file.text;
    if (!out) {
      std::cerr << "could not write " << path.string() << "\n";
      return 1;
    }
  }
  return differing == 0 ? 0 : 1;
}

}  // namespace GeneratedFiles
