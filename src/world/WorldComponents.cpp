#include "world/WorldComponents.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "world/Apartment_Manager.h"
#include "world/ApartmentAlone_Manager.h"
#include "world/BobbingBoat.h"
#include "world/Candle_Flicker.h"
#include "world/Ceiling_Manager.h"
#include "world/Clock_Manager.h"
#include "world/Floor_Reference.h"
#include "world/Floor_Reference_Manager.h"
#include "world/Hotspot_Properties.h"
#include "world/Inventory_Manager.h"
#include "world/Light_Controller.h"
#include "world/Obj_Anim_Interactions.h"
#include "world/Obj_CameraDisplay.h"
#include "world/Obj_CollisionPointer.h"
#include "world/Obj_Hotspot.h"
#include "world/Obj_Mesh.h"
#include "world/Obj_Properties_Class.h"
#include "world/Obj_Properties_Pointer.h"
#include "world/Office_Manager.h"
#include "world/Phone_Interactions.h"
#include "world/Phone_Manager.h"
#include "world/RefProbe_Manager.h"
#include "world/RoomAssociation.h"
#include "world/Slot_Custom.h"
#include "world/Trigger_Properties.h"
#include "world/quadPlay.h"

void RegisterWorldComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  using O = Obj_Properties_Class;
  registry.Register<O>("Obj_Properties_Class")
      .Field("isDebugOnly", &O::isDebugOnly)
      .Field("notInteractive", &O::notInteractive)
      .Field("objectClass", &O::objectClass)
      .Field("usableType", &O::usableType)
      .Field("baseDescription", &O::baseDescription)
      .Field("doorProperties", &O::doorProperties)
      .Field("pickUpProperties", &O::pickUpProperties)
      .Field("sitProperties", &O::sitProperties)
      .Field("containerProperties", &O::containerProperties)
      .Field("dropSurfaceProperties", &O::dropSurfaceProperties)
      .NestedField("basicProperties.objSnapCenter", [](O& o) -> auto& { return o.basicProperties.objSnapCenter; })
      .NestedField("basicProperties.textSnapCenter", [](O& o) -> auto& { return o.basicProperties.textSnapCenter; })
      .NestedField("basicProperties.staticPivotList", [](O& o) -> auto& { return o.basicProperties.staticPivotList; })
      .NestedField("pickUpProperties.meshParent", [](O& o) -> auto& { return o.pickUpProperties.meshParent; })
      .NestedField("doorProperties.triggersArray", [](O& o) -> auto& { return o.doorProperties.triggersArray; })
      .NestedField("doorProperties.triggerEntry", [](O& o) -> auto& { return o.doorProperties.triggerEntry; })
      .NestedField("doorProperties.rootPivot", [](O& o) -> auto& { return o.doorProperties.rootPivot; })
      .NestedField("sitProperties.objAnimator", [](O& o) -> auto& { return o.sitProperties.objAnimator; })
      .NestedField("sitProperties.parentTable", [](O& o) -> auto& { return o.sitProperties.parentTable; })
      .NestedField("sitProperties.plateTrigger", [](O& o) -> auto& { return o.sitProperties.plateTrigger; })
      .NestedField("sitProperties.glassTrigger", [](O& o) -> auto& { return o.sitProperties.glassTrigger; })
      .NestedField("sitProperties.spoonTrigger", [](O& o) -> auto& { return o.sitProperties.spoonTrigger; })
      .NestedField("containerProperties.objAnimator", [](O& o) -> auto& { return o.containerProperties.objAnimator; })
      .NestedField("containerProperties.reflectionProbe",
                   [](O& o) -> auto& { return o.containerProperties.reflectionProbe; })
      .NestedField("boltLockProperties.parentDoorProperties",
                   [](O& o) -> auto& { return o.boltLockProperties.parentDoorProperties; })
      .NestedField("peepHoleProperties.parentDoorObject",
                   [](O& o) -> auto& { return o.peepHoleProperties.parentDoorObject; })
      .NestedField("switchProperties.switchLights", [](O& o) -> auto& { return o.switchProperties.switchLights; })
      .NestedField("switchProperties.handIKTarget", [](O& o) -> auto& { return o.switchProperties.handIKTarget; })
      .NestedField("candleVariables.light", [](O& o) -> auto& { return o.candleVariables.light; })
      .NestedField("mugVariables.mugObject", [](O& o) -> auto& { return o.mugVariables.mugObject; })
      .NestedField("mugVariables.waterObject", [](O& o) -> auto& { return o.mugVariables.waterObject; })
      .NestedField("mugVariables.pillsObject", [](O& o) -> auto& { return o.mugVariables.pillsObject; })
      .NestedField("bookVariables.objAnimator", [](O& o) -> auto& { return o.bookVariables.objAnimator; })
      .NestedField("clockVariables.clockManager", [](O& o) -> auto& { return o.clockVariables.clockManager; });
  registry.Register<Hotspot_Properties>("Hotspot_Properties")
      .NestedField("hotspot.location", [](Hotspot_Properties& h) -> auto& { return h.hotspot->location; })
      .NestedField("hotspot.connectedLocations",
                   [](Hotspot_Properties& h) -> auto& { return h.hotspot->connectedLocations; })
      .NestedField("hotspot.name", [](Hotspot_Properties& h) -> auto& { return h.hotspot->name; })
      .NestedField("hotspot.lightSwitch", [](Hotspot_Properties& h) -> auto& { return h.hotspot->lightSwitch; })
      .NestedField("hotspot.hotspotWindow", [](Hotspot_Properties& h) -> auto& { return h.hotspot->hotspotWindow; })
      .NestedField("hotspot.cameraTarget", [](Hotspot_Properties& h) -> auto& { return h.hotspot->cameraTarget; })
      .NestedField("hotspot.shadowMeshTargets",
                   [](Hotspot_Properties& h) -> auto& { return h.hotspot->shadowMeshTargets; })
      .NestedField("hotspot.shadowBlocker", [](Hotspot_Properties& h) -> auto& { return h.hotspot->shadowBlocker; });
  registry.Register<RoomAssociation>("RoomAssociation").Field("cameraLocation", &RoomAssociation::cameraLocation);
  registry.Register<Slot_Custom>("Slot_Custom").Field("objectIDReference", &Slot_Custom::objectIDReference);
  registry.Register<Obj_Properties_Pointer>("Obj_Properties_Pointer")
      .Field("parentObjectProperties", &Obj_Properties_Pointer::parentObjectProperties);
  registry.Register<Obj_Anim_Interactions>("Obj_Anim_Interactions")
      .Field("parentObjProperties", &Obj_Anim_Interactions::parentObjProperties);
  registry.Register<Obj_CollisionPointer>("Obj_CollisionPointer")
      .Field("parentObjProperties", &Obj_CollisionPointer::parentObjProperties);
  registry.Register<Obj_Hotspot>("Obj_Hotspot")
      .Field("hotspotEntry", &Obj_Hotspot::hotspotEntry)
      .Field("hotspotExit", &Obj_Hotspot::hotspotExit)
      .Field("actionDescription", &Obj_Hotspot::actionDescription);
  registry.Register<Obj_Mesh>("Obj_Mesh");
  registry.Register<Trigger_Properties>("Trigger_Properties");
  registry.Register<quadPlay>("quadPlay");
  registry.Register<Candle_Flicker>("Candle_Flicker")
      .Field("maxReduction", &Candle_Flicker::maxReduction)
      .Field("maxIncrease", &Candle_Flicker::maxIncrease)
      .Field("rateDamping", &Candle_Flicker::rateDamping)
      .Field("strength", &Candle_Flicker::strength);
  using F = Floor_Reference;
  registry.Register<F>("Floor_Reference")
      .Field("isValid", &F::isValid)
      .Field("isWifeInterrogatedAloneRef", &F::isWifeInterrogatedAloneRef)
      .Field("isElectrocutionRef", &F::isElectrocutionRef)
      .Field("isFirstReferenceOnly", &F::isFirstReferenceOnly)
      .Field("isFrontDoorOnly", &F::isFrontDoorOnly)
      .Field("referenceType", &F::referenceType)
      .Field("showDisplayMesh", &F::showDisplayMesh)
      .Field("shapeBoundTransformList", &F::shapeBoundTransformList)
      .Field("drawShapeBound", &F::drawShapeBound)
      .Field("allValidHandcuffedFloorReferencePairs", &F::allValidHandcuffedFloorReferencePairs)
      .Field("refPelvis", &F::refPelvis)
      .Field("refStanding", &F::refStanding)
      .Field("refTrigger", &F::refTrigger)
      .Field("refTalkLeft", &F::refTalkLeft)
      .Field("refTalkRight", &F::refTalkRight)
      .Field("refLookAtPivot", &F::refLookAtPivot)
      .Field("navmeshCarve", &F::navmeshCarve);
  using FM = Floor_Reference_Manager;
  registry.Register<FM>("Floor_Reference_Manager")
      .Field("allAvailableFloorReferences", &FM::allAvailableFloorReferences)
      .Field("electrocutedFloorReference", &FM::electrocutedFloorReference)
      .Field("allInvalidFloorReferences", &FM::allInvalidFloorReferences);
  registry.Register<BobbingBoat>("BobbingBoat");
  registry.Register<Ceiling_Manager>("Ceiling_Manager");
  registry.Register<Apartment_Manager>("Apartment_Manager")
      .Field("obiCollisionParent", &Apartment_Manager::obiCollisionParent)
      .Field("objRadio", &Apartment_Manager::objRadio)
      .Field("objPhoneWife", &Apartment_Manager::objPhoneWife)
      .Field("objKnifeCop", &Apartment_Manager::objKnifeCop)
      .Field("doorFront", &Apartment_Manager::doorFront)
      .Field("doorBathroom", &Apartment_Manager::doorBathroom)
      .Field("doorBedroom", &Apartment_Manager::doorBedroom)
      .Field("doorCloset", &Apartment_Manager::doorCloset)
      .Field("floorReferenceManager", &Apartment_Manager::floorReferenceManager)
      .Field("objChairMira", &Apartment_Manager::objChairMira)
      .Field("objChairTomas", &Apartment_Manager::objChairTomas);
  registry.Register<ApartmentAlone_Manager>("ApartmentAlone_Manager")
      .Field("doorFront", &ApartmentAlone_Manager::doorFront)
      .Field("doorBathroom", &ApartmentAlone_Manager::doorBathroom)
      .Field("doorBedroom", &ApartmentAlone_Manager::doorBedroom)
      .Field("doorCloset", &ApartmentAlone_Manager::doorCloset);
  registry.Register<Office_Manager>("Office_Manager")
      .Field("obiCollisionParent", &Office_Manager::obiCollisionParent)
      .Field("physicsBooks", &Office_Manager::physicsBooks);
  registry.Register<Clock_Manager>("Clock_Manager")
      .Field("hourHand", &Clock_Manager::hourHand)
      .Field("minuteHand", &Clock_Manager::minuteHand);
  registry.Register<Inventory_Manager>("Inventory_Manager").Field("cameraInventory", &Inventory_Manager::cameraInventory);
  registry.Register<Light_Controller>("Light_Controller")
      .Field("startIntensity", &Light_Controller::startIntensity)
      .Field("intensity", &Light_Controller::intensity);
  registry.Register<Obj_CameraDisplay>("Obj_CameraDisplay")
      .Field("activeDisplayCamera", &Obj_CameraDisplay::activeDisplayCamera);
  registry.Register<Phone_Interactions>("Phone_Interactions");
  registry.Register<Phone_Manager>("Phone_Manager");
  registry.Register<RefProbe_Manager>("RefProbe_Manager").Field("currentProbeType", &RefProbe_Manager::currentProbeType);
}
