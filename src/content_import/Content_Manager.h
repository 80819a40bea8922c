#pragma once
// The content build's driver, on the content-manager object (tag
// "ContentManager"). The build program runs BuildAllGameStaticContent and
// writes the built records; in the game the component only loads them, when
// it is created.
#include <functional>
#include <string>
#include <vector>

#include "content_import/BuiltContent.h"
#include "content_import/ContentReferences.h"
#include "engine/objects/Component.h"

namespace engine {
class GameObject;
}

class Content_Manager : public engine::Component {
 public:
  // Revision of the content sources, ".", build date ("yyyyMMdd.HH.mm").
  std::string buildDescription;

  // Folder settings; every folder ends in "/".
  static std::string projectPath;
  static std::string audioProjectFolder;
  static std::string audioFolderPath;
  static std::string flowchartsFolderPath;
  static std::string actorSingleLinesCSV;
  static std::string objectCombinationListCSV;
  // Sets the project and audio project folders and the paths below them.
  static void DefineFolders(std::string projectFolder, std::string audioFolder);

  // The built records read when the component is created; empty: none (the
  // build program itself).
  static std::string builtContentPath;

  // One step of the build, run against the content-manager object; false
  // ends the build at that step.
  struct BuildStep {
    std::string name;
    std::function<bool(Content_Manager&, engine::GameObject&, bool buildAllLanguages)> run;
  };
  // The steps after the error log is created and the object found, in order.
  static std::vector<BuildStep> DefaultBuildSteps();
  std::vector<BuildStep> buildSteps = DefaultBuildSteps();

  void Awake() override;

  // The whole build. True when every step ran and the error log holds no
  // error.
  bool BuildAllGameStaticContent(bool buildAllLanguages);
  void SetBuildDescription();
  void BuildNonImportedContent(engine::GameObject& contentManagerObject);
  // The reference checks over the built records.
  void CheckForErrors(const ReferenceSources& sources);
  // Every fact the story scripts own: the player's catalogue, and the fact
  // members of the other scripts on the object, each named after its member.
  static std::vector<std::string> GatherStoryScriptKnowledge(engine::GameObject& contentManagerObject);
  // The content-manager object as the build needs it: the driver, the
  // components that own the built records and the five story scripts.
  static Content_Manager* CreateContentManagerObject();
  // Those components, on an object that lacks them (the driver excepted).
  static void AddContentBuildComponents(engine::GameObject& contentManagerObject);

  BuiltContent ToBuiltContent() const;
  void ApplyBuiltContent(const BuiltContent& content);
  // Reads the file into the lists; false (logged) when it cannot.
  bool LoadBuiltContent(const std::string& path);
};
