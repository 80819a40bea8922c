#include "world/WorldComponents.h"

#include "engine/particles/Fluid.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "world/Apartment_Manager.h"
#include "world/ApartmentAlone_Manager.h"
#include "world/BloodEmitter.h"
#include "world/Clock_Manager.h"
#include "world/Hotspot_Properties.h"
#include "world/Inventory_Manager.h"
#include "world/Light_Controller.h"
#include "world/Obj_CameraDisplay.h"
#include "world/Obj_Properties_Class.h"
#include "world/Office_Manager.h"
#include "world/Phone_Interactions.h"
#include "world/Phone_Manager.h"
#include "world/RefProbe_Manager.h"

void RegisterWorldComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<Obj_Properties_Class>("Obj_Properties_Class")
      .Field("objectClass", &Obj_Properties_Class::objectClass)
      .Field("usableType", &Obj_Properties_Class::usableType)
      .Field("baseDescription", &Obj_Properties_Class::baseDescription)
      .Field("doorProperties", &Obj_Properties_Class::doorProperties);
  registry.Register<BloodEmitter>("BloodEmitter")
      .Field("parentSolver", &BloodEmitter::parentSolver)
      .Field("emitter", &BloodEmitter::emitter)
      .Field("bone", &BloodEmitter::bone)
      .Field("maxEmitTime", &BloodEmitter::maxEmitTime);
  registry.Register<Apartment_Manager>("Apartment_Manager")
      .Field("obiCollisionParent", &Apartment_Manager::obiCollisionParent)
      .Field("objRadio", &Apartment_Manager::objRadio)
      .Field("objPhoneWife", &Apartment_Manager::objPhoneWife);
  registry.Register<ApartmentAlone_Manager>("ApartmentAlone_Manager");
  registry.Register<Office_Manager>("Office_Manager")
      .Field("obiCollisionParent", &Office_Manager::obiCollisionParent)
      .Field("physicsBooks", &Office_Manager::physicsBooks);
  registry.Register<Clock_Manager>("Clock_Manager")
      .Field("hourHand", &Clock_Manager::hourHand)
      .Field("minuteHand", &Clock_Manager::minuteHand);
  registry.Register<Hotspot_Properties>("Hotspot_Properties").Field("location", &Hotspot_Properties::location);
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
