/*
 * Registers the debug layer under the type name "GUI_Debug".
 */
#include "debug/DebugComponents.h"

#include "debug/GUI_Debug.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterDebugComponents() { engine::ComponentRegistry::Instance().Register<GUI_Debug>("GUI_Debug"); }
