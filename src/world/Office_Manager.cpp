#include "world/Office_Manager.h"

#include "core/Utilities.h"

void Office_Manager::SetOfficeInitialState() {
  if (physicsBooks.empty()) Utilities::LogError("OFFICE doesn't have any physics books setup!");
}
