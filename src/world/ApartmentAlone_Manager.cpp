#include "world/ApartmentAlone_Manager.h"

#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

void ApartmentAlone_Manager::SetApartmentAloneInitialState() {
  ToolsObject::SetDoorsStartState({doorBathroom.get(), doorFront.get(), doorCloset.get(), doorElevator.get()},
                                  doorBedroom.get());
}
