// The built records the game loads at start, read and applied to a
// content-manager object as the game's content manager does.
#include "FuzzSupport.h"
#include "content_import/BuiltContent.h"
#include "content_import/Content_Manager.h"
#include "engine/objects/GameObject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Runtime();
  fuzz::QuietLog quiet;
  static Content_Manager* content = [] {
    Content_Manager::builtContentPath.clear();
    return Content_Manager::CreateContentManagerObject();
  }();
  BuiltContent built;
  if (BuiltContentFile::FromText(fuzz::Text(data, size), built, "built_records.json")) content->ApplyBuiltContent(built);
  return 0;
}
