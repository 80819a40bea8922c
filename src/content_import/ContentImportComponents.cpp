/*
 * Makes the components of the content build known to the engine's registry under their names.
 */
#include "content_import/ContentImportComponents.h"

#include "content_import/CSVImporter.h"
#include "content_import/ContentClasses.h"
#include "content_import/Content_Manager.h"
#include "content_import/TaskImporter.h"
#include "content_import/XMLParsing.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterContentImportComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  // Only Content_Manager also exposes a field, buildDescription; the other four are registered by
  // name alone.
  registry.Register<Content_Manager>("Content_Manager").Field("buildDescription", &Content_Manager::buildDescription);
  registry.Register<ContentClasses>("ContentClasses");
  registry.Register<TaskImporter>("TaskImporter");
  registry.Register<CSVImporter>("CSVImporter");
  registry.Register<XMLParsing>("XMLParsing");
}
