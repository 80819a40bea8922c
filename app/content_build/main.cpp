// The content build: reads the authored sources under the content folder and
// writes the built records the game loads. Exits non-zero when the import
// error log holds an error (the old built file is then left as it was).
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "content_import/BuiltContent.h"
#include "content_import/Content_Manager.h"
#include "content_import/ToolsImporter.h"
#include "content_import/VersionControl.h"
#include "engine/core/Runtime.h"

// The exit code is 2 when the content folder is missing, 1 when the build found errors or the file
// could not be written, and 0 once the new records are on disk.
int main(int argc, char** argv) {
  CLI::App app{"The content build"};
  std::string contentDir = GAME_SOURCE_DIR "/content";
  std::string audioDir;
  std::string output = BuiltContentFile::DefaultPath().string();
  std::string logDir;
  bool allLanguages = true;
  bool openLog = false;
  std::string revisionProgram;
  std::vector<std::string> revisionArguments;
  app.add_option("--content", contentDir, "Content folder (the project folder of the sources)");
  app.add_option("--audio-project", audioDir, "The audio tool's project folder (default: <content>/Audio)");
  app.add_option("--output", output, "The built records file to write");
  app.add_option("--log-dir", logDir, "Folder of graphML_Errors.txt (default: GraphImport beside the output)");
  // One bool serves both names: the ! makes --english-only set allLanguages to false, and with
  // neither flag it keeps its default of true.
  app.add_flag("--all-languages,!--english-only", allLanguages,
               "Also build the translations whose folder exists (default), or English only");
  app.add_flag("--open-log", openLog, "Open the error log with the desktop's default program when it holds errors");
  app.add_option("--revision-program", revisionProgram, "Program that prints the sources' revision (run without a shell)");
  app.add_option("--revision-arg", revisionArguments, "An argument of the revision program (repeatable)");
  // On a bad flag or --help this macro prints the message and returns from main, so nothing below
  // runs with half-read options.
  CLI11_PARSE(app, argc, argv);

  if (!std::filesystem::is_directory(contentDir)) {
    std::cerr << "content_build: content folder not found: " << contentDir << '\n';
    return 2;
  }
  // Made absolute so that parent_path() names a folder even for a bare file name: --output
  // built.json run in /work gives /work, and the log folder becomes /work/GraphImport.
  const std::filesystem::path outputPath = std::filesystem::absolute(output);
  // Both defaults depend on other options, so they can only be filled in after the parse:
  // --content data gives data/Audio unless --audio-project names a folder.
  if (audioDir.empty()) audioDir = contentDir + "/Audio";
  if (logDir.empty()) logDir = (outputPath.parent_path() / "GraphImport").string();

  Content_Manager::DefineFolders(contentDir, audioDir);
  Content_Manager::builtContentPath.clear();
  ToolsImporter::graphImportFolder = logDir;
  ToolsImporter::openLogInViewer = openLog;
  VersionControl::revisionProgram = revisionProgram;
  VersionControl::revisionArguments = revisionArguments;

  // A local of main, so the engine stays up through the build and the write and is torn down on
  // every return from here on.
  engine::Runtime runtime({.contentDir = contentDir});
  Content_Manager* content = Content_Manager::CreateContentManagerObject();

  const bool built = content->BuildAllGameStaticContent(allLanguages);
  if (!built) {
    std::cerr << "content_build: the build found errors; see " << ToolsImporter::errorLogFile << '\n';
    return 1;
  }
  std::string error;
  if (!BuiltContentFile::Write(content->ToBuiltContent(), outputPath, &error)) {
    std::cerr << "content_build: could not write " << outputPath.string() << ": " << error << '\n';
    return 1;
  }
  return 0;
}
