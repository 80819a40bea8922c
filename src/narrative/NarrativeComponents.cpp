/*
 * Registers six component types with the engine's component registry, each under its class name.
 * Dialog_Display is the only one that also publishes fields, by chaining them onto its
 * registration. The strings are the names the registry receives, separate from the C++ identifiers
 * beside them.
 */
#include "narrative/NarrativeComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "narrative/Dialog_Display.h"
#include "narrative/Dialog_Interactions.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/Task_Manager.h"

void RegisterNarrativeComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<Knowledge_Manager>("Knowledge_Manager");
  registry.Register<Task_Manager>("Task_Manager");
  registry.Register<Dialog_Manager>("Dialog_Manager");
  registry.Register<Dialog_Interactions>("Dialog_Interactions");
  registry.Register<Knowledge_Interactions>("Knowledge_Interactions");
  // Each field pairs a name with a pointer to the member. The compiler checks the pointer but not
  // the string, so renaming a member forces a change on the right side only; the string can stay,
  // and changing it alters the name that scene files have to use.
  registry.Register<Dialog_Display>("Dialog_Display")
      .Field("canvasBackground", &Dialog_Display::canvasBackground)
      .Field("playerColor", &Dialog_Display::playerColor)
      .Field("wifeColor", &Dialog_Display::wifeColor)
      .Field("copColor", &Dialog_Display::copColor)
      .Field("phoneColor", &Dialog_Display::phoneColor)
      .Field("replyButtonTemplate", &Dialog_Display::replyButtonTemplate)
      .Field("phoneContactTemplate", &Dialog_Display::phoneContactTemplate)
      .Field("subtitleRowTemplate", &Dialog_Display::subtitleRowTemplate)
      .Field("repliesDisplayParent", &Dialog_Display::repliesDisplayParent)
      .Field("repliesParent", &Dialog_Display::repliesParent)
      .Field("phoneListDisplayParent", &Dialog_Display::phoneListDisplayParent)
      .Field("phoneListParent", &Dialog_Display::phoneListParent)
      .Field("subtitlesDisplayParent", &Dialog_Display::subtitlesDisplayParent)
      .Field("subtitlesParent", &Dialog_Display::subtitlesParent)
      .Field("leaveConversationButton", &Dialog_Display::leaveConversationButton);
}
