// The game program. Boots the engine on the content folder.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
  CLI::App app{"The game"};
  bool headless = false;
  int frames = -1;
  std::string contentDir = "content";
  app.add_flag("--headless", headless, "Run without a window");
  app.add_option("--frames", frames, "Run this many frames, then quit");
  app.add_option("--content", contentDir, "Content folder");
  CLI11_PARSE(app, argc, argv);

  if (!std::filesystem::is_directory(contentDir)) {
    std::cerr << "game: content folder not found: " << contentDir << '\n';
    return 2;
  }
  engine::Debug::Log("game: booted on " + contentDir);
  return 0;
}
