/*
 * Fills the engine's component registry with the world's component types, pairing the string names
 * used in scene files with typed access to C++ members. RegisterWorldComponents is the single
 * entry point: it fetches the shared registry, opens a builder per type and chains field entries
 * onto it. Direct members go in as member pointers, while members inside a nested block go in as
 * small accessors that return a reference into the object. Obj_Properties_Class is the largest
 * case, so part of its work is handed to RegisterKindBlockParts, which adds to the same builder
 * before the main chain continues. The strings are the contract with scene data, and the compiler
 * does not compare them with the members beside them.
 */
#include "world/WorldComponents.h"


#include "animation/Timeline_PocketWatch.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/particles/Fluid.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Renderer.h"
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
#include "world/HideForCameraManager.h"
#include "world/HideForCameraProperties.h"
#include "world/Hotspot_Properties.h"
#include "world/Inventory_Manager.h"
#include "world/Light_Controller.h"
#include "world/Obj_Anim_Interactions.h"
#include "world/Obj_CameraDisplay.h"
#include "world/Obj_CarManager.h"
#include "world/Obj_CollisionPointer.h"
#include "world/Obj_CopCarManager.h"
#include "world/Obj_Hotspot.h"
#include "world/Obj_Mesh.h"
#include "world/Obj_Properties_Class.h"
#include "world/Obj_Properties_Pointer.h"
#include "world/Office_Manager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "world/Phone_Interactions.h"
#include "world/Phone_Manager.h"
#include "world/RefProbe_Manager.h"
#include "world/RoomAssociation.h"
#include "world/Slot_Custom.h"
#include "world/Trigger_Properties.h"
#include "world/quadPlay.h"

namespace {

using O = Obj_Properties_Class;

// A field of a kind block, by "block.field" in scene files.
template <class Block, class F>
void BlockField(engine::ComponentTypeBuilder<O>& builder, const std::string& name, Block O::*block, F Block::*field) {
  // Two member pointers are applied in turn. For "gunVariables.muzzleFlash", o.*block yields that
  // object's gunVariables and .*field then yields its muzzleFlash. Both pointers are captured by
  // value, so the accessor stays valid after this call returns. The explicit F& return type
  // matters: a lambda with a deduced return type would hand back a copy, and a value written
  // through it would not reach the object. F is deduced per call, so one helper serves flags,
  // references and lists alike.
  builder.NestedField(name, [block, field](O& o) -> F& { return (o.*block).*field; });
}

// The authored parts of the kind blocks beyond those registered one by one below.
void RegisterKindBlockParts(engine::ComponentTypeBuilder<O>& b) {
  using S = O::switchPropertiesClass;
  // This block is registered in two places. The parts here are joined by
  // switchProperties.switchLights and switchProperties.handIKTarget in the chain inside
  // RegisterWorldComponents, so look in both before adding a name. The block has no entry as a
  // whole, which means a part without its own entry cannot be addressed by a dotted name.
  BlockField(b, "switchProperties.isBroken", &O::switchProperties, &S::isBroken);
  BlockField(b, "switchProperties.isNeonLight", &O::switchProperties, &S::isNeonLight);
  BlockField(b, "switchProperties.location", &O::switchProperties, &S::location);
  BlockField(b, "switchProperties.switchExteriorLights", &O::switchProperties, &S::switchExteriorLights);
  BlockField(b, "switchProperties.audioBackgroundBuzzParent", &O::switchProperties, &S::audioBackgroundBuzzParent);
  using C = O::containerPropertiesClass;
  // containerProperties is also registered as a whole in RegisterWorldComponents, where
  // objAnimator and reflectionProbe get dotted entries too. The dotted names and the whole-block
  // entry reach the same storage, so a value set through one is seen through the other.
  BlockField(b, "containerProperties.doorContents", &O::containerProperties, &C::doorContents);
  BlockField(b, "containerProperties.bodyContents", &O::containerProperties, &C::bodyContents);
  BlockField(b, "containerProperties.interiorLights", &O::containerProperties, &C::interiorLights);
  BlockField(b, "containerProperties.lightInBathroomVent", &O::containerProperties, &C::lightInBathroomVent);
  // The only part of staticProperties with an entry. The block type is written out in full here,
  // as it is for the other blocks that need just a line or two; the local aliases exist for the
  // longer groups and have no effect on the registered names.
  BlockField(b, "staticProperties.isInteractiveDescription", &O::staticProperties,
             &O::staticPropertiesClass::isInteractiveDescription);
  // The third part of this block, peepHoleProperties.parentDoorObject, is registered in
  // RegisterWorldComponents. Note the capital H in the prefix: the door's own entry is spelled
  // doorProperties.peepholeObject, and scene names have to follow each spelling exactly.
  BlockField(b, "peepHoleProperties.peepHoleLow", &O::peepHoleProperties, &O::peepHolePropertiesClass::peepHoleLow);
  BlockField(b, "peepHoleProperties.peepHoleHigh", &O::peepHoleProperties, &O::peepHolePropertiesClass::peepHoleHigh);
  // The prefix comes from the member name, boneTargets, and not from its type, IKTargets. The same
  // holds for phoneVariables, whose type is phoneClass, and keyVariables, whose type is keyClass.
  // When adding an entry, copy the member's spelling into the string.
  BlockField(b, "boneTargets.leftHand", &O::boneTargets, &O::IKTargets::leftHand);
  BlockField(b, "boneTargets.rightHand", &O::boneTargets, &O::IKTargets::rightHand);
  using P = O::plateClass;
  // Three separate entries, one per mesh. Nothing at this level ties them together, so setting
  // fullMesh leaves emptyMesh and dirtyMesh as they were.
  BlockField(b, "plateVariables.emptyMesh", &O::plateVariables, &P::emptyMesh);
  BlockField(b, "plateVariables.dirtyMesh", &O::plateVariables, &P::dirtyMesh);
  BlockField(b, "plateVariables.fullMesh", &O::plateVariables, &P::fullMesh);
  using Pr = O::presentVariablesClass;
  // All entries for presentVariables are in this group, and the block is not registered as a
  // whole. A new member of the block therefore needs its own line here before a scene file can
  // address it.
  BlockField(b, "presentVariables.presentTop", &O::presentVariables, &Pr::presentTop);
  BlockField(b, "presentVariables.presentBottom", &O::presentVariables, &Pr::presentBottom);
  BlockField(b, "presentVariables.babyClothes", &O::presentVariables, &Pr::babyClothes);
  // objAnimator also occurs in the sit, container, bolt lock and book blocks. The block prefix is
  // what keeps the five names apart on the one Obj_Properties_Class builder, so it must not be
  // dropped or shortened.
  BlockField(b, "presentVariables.objAnimator", &O::presentVariables, &Pr::objAnimator);
  BlockField(b, "presentVariables.boneBabyClothes", &O::presentVariables, &Pr::boneBabyClothes);
  BlockField(b, "presentVariables.boneHandTableSnapOffset", &O::presentVariables, &Pr::boneHandTableSnapOffset);
  // The first entry leads to a phoneInteractions member, while the Phone_Interactions component
  // has its own registration further down with its menus and buttons. Details of the phone's
  // screen belong there; this group covers what the world object itself holds.
  BlockField(b, "phoneVariables.phoneInteractions", &O::phoneVariables, &O::phoneClass::phoneInteractions);
  BlockField(b, "phoneVariables.owner", &O::phoneVariables, &O::phoneClass::owner);
  BlockField(b, "phoneVariables.phoneLight", &O::phoneVariables, &O::phoneClass::phoneLight);
  BlockField(b, "phoneVariables.phoneBlackScreen", &O::phoneVariables, &O::phoneClass::phoneBlackScreen);
  using T = O::toiletFlushClass;
  // The parts of toiletFlushVariables are registered here and nowhere else, under the member name
  // with its Variables suffix and not under the type name toiletFlushClass.
  BlockField(b, "toiletFlushVariables.parentToilet", &O::toiletFlushVariables, &T::parentToilet);
  BlockField(b, "toiletFlushVariables.handle", &O::toiletFlushVariables, &T::handle);
  BlockField(b, "toiletFlushVariables.waterBottom", &O::toiletFlushVariables, &T::waterBottom);
  // keyVariables is split: its key set members and the whole-block entry are in
  // RegisterWorldComponents. Links to a door are spelled differently from block to block,
  // parentDoor here, parentDoorProperties for the bolt lock and parentDoorObject for the peephole,
  // so a name copied from one block will not fit another.
  BlockField(b, "keyVariables.parentDoor", &O::keyVariables, &O::keyClass::parentDoor);
  using Pa = O::paintingClass;
  // The paintings are four individual members and not a list, so a fifth would need both a new
  // member and a new line here. The two-digit suffix is part of the name: "painting1" would not
  // match "painting01".
  BlockField(b, "paintingVariables.painting01", &O::paintingVariables, &Pa::painting01);
  BlockField(b, "paintingVariables.painting02", &O::paintingVariables, &Pa::painting02);
  BlockField(b, "paintingVariables.painting03", &O::paintingVariables, &Pa::painting03);
  BlockField(b, "paintingVariables.painting04", &O::paintingVariables, &Pa::painting04);
  using K = O::knifeVariablesClass;
  // knifeVariables contributes one part. A scene name for the block is complete only with both
  // halves, here "knifeVariables.bloodMesh"; the prefix on its own is not registered.
  BlockField(b, "knifeVariables.bloodMesh", &O::knifeVariables, &K::bloodMesh);
  using G = O::gunVariablesClass;
  // Both parts of gunVariables that can be addressed by name. They are independent entries:
  // fireTransform is not derived from muzzleFlash or the other way round, so scene data has to
  // supply whichever of them an object uses.
  BlockField(b, "gunVariables.muzzleFlash", &O::gunVariables, &G::muzzleFlash);
  BlockField(b, "gunVariables.fireTransform", &O::gunVariables, &G::fireTransform);
  using H = O::handcuffVariablesClass;
  // The default and skinned forms, the bones and the colliders are flat siblings in the block,
  // even where their names suggest a hierarchy. "handcuffVariables.colliderHands" is therefore
  // right, and a longer path through colliderParent would match nothing registered here.
  BlockField(b, "handcuffVariables.handcuffDefault", &O::handcuffVariables, &H::handcuffDefault);
  BlockField(b, "handcuffVariables.handcuffSkinned", &O::handcuffVariables, &H::handcuffSkinned);
  BlockField(b, "handcuffVariables.boneRoot", &O::handcuffVariables, &H::boneRoot);
  BlockField(b, "handcuffVariables.boneLeftWrist", &O::handcuffVariables, &H::boneLeftWrist);
  BlockField(b, "handcuffVariables.boneRightWrist", &O::handcuffVariables, &H::boneRightWrist);
  BlockField(b, "handcuffVariables.colliderParent", &O::handcuffVariables, &H::colliderParent);
  BlockField(b, "handcuffVariables.colliderInventory", &O::handcuffVariables, &H::colliderInventory);
  BlockField(b, "handcuffVariables.colliderHands", &O::handcuffVariables, &H::colliderHands);
  using Fl = O::flowerVariablesClass;
  // The first element is spelled std::pair{...} because a loop over a braced list needs one
  // element from which to deduce the type; the bare pairs after it convert to that type. This also
  // requires all eight members to have the same type, so a member of another type needs a separate
  // BlockField call. The name is a const char*, which is why the prefix is wrapped in std::string:
  // adding two C strings with + does not compile. The first pass registers
  // "flowerVariables.plantDahlia_Dead".
  for (auto [name, model] : {std::pair{"plantDahlia_Dead", &Fl::plantDahlia_Dead}, {"plantDahlia_Dry", &Fl::plantDahlia_Dry},
                             {"plantDahlia_Drying", &Fl::plantDahlia_Drying}, {"plantDahlia_Growing", &Fl::plantDahlia_Growing},
                             {"plantDahlia_Healthy", &Fl::plantDahlia_Healthy}, {"plantDahlia_Normal", &Fl::plantDahlia_Normal},
                             {"vase", &Fl::vase}, {"vaseBroken", &Fl::vaseBroken}})
    BlockField(b, std::string("flowerVariables.") + name, &O::flowerVariables, model);
  using Fo = O::flowerObject;
  // Three flowers times seven models gives 21 entries, from
  // "flowerVariables.flower01.flowerDahlia_00" to "flowerVariables.flower03.flowerDahlia_Dry". The
  // path has three levels and BlockField handles two, so the accessor is written out: it picks the
  // flower inside flowerVariables, then the model inside that flower. The captures are written
  // flower = flower and model = model because structured bindings could not be captured directly
  // before C++20; they also copy the member pointers, so the accessor does not depend on loop
  // variables that are gone after the pass.
  for (auto [flowerName, flower] : {std::pair{"flower01", &Fl::flower01}, {"flower02", &Fl::flower02}, {"flower03", &Fl::flower03}})
    for (auto [modelName, model] :
         {std::pair{"flowerDahlia_00", &Fo::flowerDahlia_00}, {"flowerDahlia_01", &Fo::flowerDahlia_01},
          {"flowerDahlia_02", &Fo::flowerDahlia_02}, {"flowerDahlia_03", &Fo::flowerDahlia_03},
          {"flowerDahlia_03_Dead", &Fo::flowerDahlia_03_Dead}, {"flowerDahlia_03_Dry", &Fo::flowerDahlia_03_Dry},
          {"flowerDahlia_Dry", &Fo::flowerDahlia_Dry}})
      b.NestedField(std::string("flowerVariables.") + flowerName + "." + modelName,
                    [flower = flower, model = model](O& o) -> auto& { return (o.flowerVariables.*flower).*model; });
}

}  // namespace

// The names enter the registry when this runs, so it has to come before any scene load that looks
// them up. It creates no components; it describes how to find their fields. It keeps no record of
// having run, so a second call issues all the registrations again. To expose a new component,
// include its header above and add a Register call here, with one entry per authored member.
void RegisterWorldComponents() {
  // Bound by reference so that the entries go into the shared registry object. Every Register call
  // below depends on this one instance.
  auto& registry = engine::ComponentRegistry::Instance();
  // The string is what scene files use, and it is independent of the C++ class name and of the
  // alias O. Renaming the class in code can leave the string alone, whereas changing the string
  // cuts off scene files written with the old one. The builder is kept in a variable because two
  // steps add to it, while the other types chain straight from Register.
  auto objects = registry.Register<O>("Obj_Properties_Class");
  // Takes the builder by reference, so its entries land on the same type as the chain that
  // follows. Some blocks are split between the two: the helper adds
  // containerProperties.doorContents, for example, and the chain adds
  // containerProperties.objAnimator.
  RegisterKindBlockParts(objects);
  // Field takes a pointer to a direct member. A path such as doorProperties.rootPivot cannot be
  // written as one member pointer, so NestedField gets a lambda that walks it and returns a
  // reference; the auto& is needed, since plain auto would return a copy. Seven blocks, among them
  // doorProperties, sitProperties and keyVariables, have a whole-block entry, and six of those
  // also have dotted parts, while dropSurfaceProperties has just the whole. Others, such as
  // basicProperties, mugVariables and clockVariables, can be reached by part alone.
  objects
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
      .NestedField("basicProperties.detailCam", [](O& o) -> auto& { return o.basicProperties.detailCam; })
      .NestedField("basicProperties.staticPivotList", [](O& o) -> auto& { return o.basicProperties.staticPivotList; })
      .NestedField("pickUpProperties.meshParent", [](O& o) -> auto& { return o.pickUpProperties.meshParent; })
      .NestedField("doorProperties.triggerEntry", [](O& o) -> auto& { return o.doorProperties.triggerEntry; })
      .NestedField("doorProperties.rootPivot", [](O& o) -> auto& { return o.doorProperties.rootPivot; })
      .NestedField("doorProperties.triggerExit", [](O& o) -> auto& { return o.doorProperties.triggerExit; })
      .NestedField("doorProperties.triggerSideStepEntry",
                   [](O& o) -> auto& { return o.doorProperties.triggerSideStepEntry; })
      .NestedField("doorProperties.triggerSideStepExit",
                   [](O& o) -> auto& { return o.doorProperties.triggerSideStepExit; })
      .NestedField("doorProperties.handleEntryIKLeftHand",
                   [](O& o) -> auto& { return o.doorProperties.handleEntryIKLeftHand; })
      .NestedField("doorProperties.handleEntryIKRightHand",
                   [](O& o) -> auto& { return o.doorProperties.handleEntryIKRightHand; })
      .NestedField("doorProperties.handleExitIKLeftHand",
                   [](O& o) -> auto& { return o.doorProperties.handleExitIKLeftHand; })
      .NestedField("doorProperties.handleExitIKRightHand",
                   [](O& o) -> auto& { return o.doorProperties.handleExitIKRightHand; })
      .NestedField("doorProperties.doorCollider", [](O& o) -> auto& { return o.doorProperties.doorCollider; })
      .NestedField("doorProperties.doorBaseCollider", [](O& o) -> auto& { return o.doorProperties.doorBaseCollider; })
      .NestedField("doorProperties.doorMoveTransform",
                   [](O& o) -> auto& { return o.doorProperties.doorMoveTransform; })
      .NestedField("doorProperties.peepholeObject", [](O& o) -> auto& { return o.doorProperties.peepholeObject; })
      .NestedField("doorProperties.customDoorShadowBlocker",
                   [](O& o) -> auto& { return o.doorProperties.customDoorShadowBlocker; })
      .Field("boltLockProperties", &O::boltLockProperties)
      .NestedField("boltLockProperties.objAnimator", [](O& o) -> auto& { return o.boltLockProperties.objAnimator; })
      .NestedField("boltLockProperties.normalLockMesh", [](O& o) -> auto& { return o.boltLockProperties.normalLockMesh; })
      .NestedField("boltLockProperties.brokenLockMesh", [](O& o) -> auto& { return o.boltLockProperties.brokenLockMesh; })
      .NestedField("boltLockProperties.boltLockMesh", [](O& o) -> auto& { return o.boltLockProperties.boltLockMesh; })
      .Field("keyVariables", &O::keyVariables)
      .NestedField("keyVariables.keySetSparePlain", [](O& o) -> auto& { return o.keyVariables.keySetSparePlain; })
      .NestedField("keyVariables.keySetSpareEmbossed", [](O& o) -> auto& { return o.keyVariables.keySetSpareEmbossed; })
      .NestedField("keyVariables.keySetSpareEmbossedFirstPerson", [](O& o) -> auto& { return o.keyVariables.keySetSpareEmbossedFirstPerson; })
      .NestedField("keyVariables.keySetWife", [](O& o) -> auto& { return o.keyVariables.keySetWife; })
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
      .NestedField("clockVariables.clockManager", [](O& o) -> auto& { return o.clockVariables.clockManager; })
      .NestedField("clockVariables.clockColor", [](O& o) -> auto& { return o.clockVariables.clockColor; })
      .NestedField("clockVariables.clockBlack", [](O& o) -> auto& { return o.clockVariables.clockBlack; })
      .NestedField("clockVariables.timelinePocketWatch",
                   [](O& o) -> auto& { return o.clockVariables.timelinePocketWatch; });
  // The arrow is the difference from the blocks above: hotspot is reached through a pointer and is
  // not stored inside the component. The accessors dereference it without a check, so a
  // Hotspot_Properties must already have its hotspot object when one of them runs. None of these
  // entries creates that object, and there is no entry for hotspot itself.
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
  // A single member pointer is enough here because cameraLocation sits directly on the component.
  // The registered name has no prefix, unlike "hotspot.location" above.
  registry.Register<RoomAssociation>("RoomAssociation").Field("cameraLocation", &RoomAssociation::cameraLocation);
  // One entry, objectIDReference, with the unusual capitals of ID kept as in the member. The
  // string has to repeat them.
  registry.Register<Slot_Custom>("Slot_Custom").Field("objectIDReference", &Slot_Custom::objectIDReference);
  // This component and the next two each expose one link to a parent, but the spelling differs:
  // parentObjectProperties here, parentObjProperties on Obj_Anim_Interactions and
  // Obj_CollisionPointer. Scene data moved from one type to another needs the name changed as
  // well.
  registry.Register<Obj_Properties_Pointer>("Obj_Properties_Pointer")
      .Field("parentObjectProperties", &Obj_Properties_Pointer::parentObjectProperties);
  // The name is the same as on Obj_CollisionPointer, yet the two do not clash, since a field name
  // belongs to the type whose builder it was added to.
  registry.Register<Obj_Anim_Interactions>("Obj_Anim_Interactions")
      .Field("parentObjProperties", &Obj_Anim_Interactions::parentObjProperties);
  registry.Register<Obj_CollisionPointer>("Obj_CollisionPointer")
      .Field("parentObjProperties", &Obj_CollisionPointer::parentObjProperties);
  // Entry and exit are two separate links, and filling in one does not set the other. This type is
  // distinct from Hotspot_Properties, which holds the location data behind its hotspot pointer.
  registry.Register<Obj_Hotspot>("Obj_Hotspot")
      .Field("hotspotEntry", &Obj_Hotspot::hotspotEntry)
      .Field("hotspotExit", &Obj_Hotspot::hotspotExit)
      .Field("actionDescription", &Obj_Hotspot::actionDescription);
  // Registering a type with no fields is still useful: its name becomes known to the registry,
  // though no value on it can be set by name. The same applies to quadPlay, BobbingBoat,
  // Ceiling_Manager and Phone_Manager.
  registry.Register<Obj_Mesh>("Obj_Mesh");
  // The class has no members of its own, so there is nothing to expose. Its presence on an object
  // is the whole of its information, and without this line the name would not be registered here
  // for scenes to use.
  registry.Register<Trigger_Properties>("Trigger_Properties");
  registry.Register<quadPlay>("quadPlay");
  // All four entries are tuning values. No light is among them; the light link for candles is a
  // part of the object's own block, under "candleVariables.light".
  registry.Register<Candle_Flicker>("Candle_Flicker")
      .Field("maxReduction", &Candle_Flicker::maxReduction)
      .Field("maxIncrease", &Candle_Flicker::maxIncrease)
      .Field("rateDamping", &Candle_Flicker::rateDamping)
      .Field("strength", &Candle_Flicker::strength);
  using F = Floor_Reference;
  // The entries mix flags, a reference type, shape data and links such as refPelvis and
  // refStanding. They are plain member pointers, which leave no room for a setter: a value stored
  // through one changes that member and nothing else. Setting isValid, for instance, does not
  // touch navmeshCarve.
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
  // The available and invalid references are two separately authored members, and registration
  // neither compares them with each other nor with the isValid flag on a Floor_Reference. An edit
  // to one has to be carried over to the others by whoever changes the data.
  registry.Register<FM>("Floor_Reference_Manager")
      .Field("allAvailableFloorReferences", &FM::allAvailableFloorReferences)
      .Field("electrocutedFloorReference", &FM::electrocutedFloorReference)
      .Field("allInvalidFloorReferences", &FM::allInvalidFloorReferences);
  registry.Register<BobbingBoat>("BobbingBoat");
  registry.Register<Ceiling_Manager>("Ceiling_Manager");
  // The names follow the member spelling exactly, including exceptions that are easy to miss:
  // ObjCounterOven starts with a capital while its neighbours start with obj, and objVent_Bathroom
  // and objClothesCloset_Pointer contain an underscore. Near twins such as waypointElevatorOutside
  // and waypointElevatorOutside_Rotated are separate entries, so check the full name when wiring
  // one. The order of the chain groups related names for the reader and carries no dependency
  // between entries.
  registry.Register<Apartment_Manager>("Apartment_Manager")
      .Field("obiCollisionParent", &Apartment_Manager::obiCollisionParent)
      .Field("lightBathroom", &Apartment_Manager::lightBathroom)
      .Field("lightBedroom", &Apartment_Manager::lightBedroom)
      .Field("lightLivingRoom", &Apartment_Manager::lightLivingRoom)
      .Field("lightThunderList", &Apartment_Manager::lightThunderList)
      .Field("rainShader", &Apartment_Manager::rainShader)
      .Field("switchBedroomSparks", &Apartment_Manager::switchBedroomSparks)
      .Field("switchBedroomSparkLight", &Apartment_Manager::switchBedroomSparkLight)
      .Field("switchBathroom", &Apartment_Manager::switchBathroom)
      .Field("switchBedroom", &Apartment_Manager::switchBedroom)
      .Field("switchLivingRoom", &Apartment_Manager::switchLivingRoom)
      .Field("paintingPoster", &Apartment_Manager::paintingPoster)
      .Field("paintingEgg", &Apartment_Manager::paintingEgg)
      .Field("paintingLandscape", &Apartment_Manager::paintingLandscape)
      .Field("objBowlMira", &Apartment_Manager::objBowlMira)
      .Field("objBowlTomas", &Apartment_Manager::objBowlTomas)
      .Field("objSpoonMira", &Apartment_Manager::objSpoonMira)
      .Field("objSpoonTomas", &Apartment_Manager::objSpoonTomas)
      .Field("objMugMira", &Apartment_Manager::objMugMira)
      .Field("objMugTomas", &Apartment_Manager::objMugTomas)
      .Field("objKnife", &Apartment_Manager::objKnife)
      .Field("objRadio", &Apartment_Manager::objRadio)
      .Field("objFakeCandle01", &Apartment_Manager::objFakeCandle01)
      .Field("objFakeCandle02", &Apartment_Manager::objFakeCandle02)
      .Field("objFridge", &Apartment_Manager::objFridge)
      .Field("objKitchenTable", &Apartment_Manager::objKitchenTable)
      .Field("ObjCounterOven", &Apartment_Manager::ObjCounterOven)
      .Field("objKitchenSink", &Apartment_Manager::objKitchenSink)
      .Field("objCoffeeTable", &Apartment_Manager::objCoffeeTable)
      .Field("objChairMira", &Apartment_Manager::objChairMira)
      .Field("objChairTomas", &Apartment_Manager::objChairTomas)
      .Field("objClothesCloset", &Apartment_Manager::objClothesCloset)
      .Field("objClothesCloset_Pointer", &Apartment_Manager::objClothesCloset_Pointer)
      .Field("objSpecialPlant", &Apartment_Manager::objSpecialPlant)
      .Field("objBed", &Apartment_Manager::objBed)
      .Field("objChairBedroom", &Apartment_Manager::objChairBedroom)
      .Field("objDrawer", &Apartment_Manager::objDrawer)
      .Field("objDrawerDropSurface", &Apartment_Manager::objDrawerDropSurface)
      .Field("objFlowerVase", &Apartment_Manager::objFlowerVase)
      .Field("objBathroomSink", &Apartment_Manager::objBathroomSink)
      .Field("objCabinet", &Apartment_Manager::objCabinet)
      .Field("objCouch", &Apartment_Manager::objCouch)
      .Field("objWindowKitchen", &Apartment_Manager::objWindowKitchen)
      .Field("objPlantVase", &Apartment_Manager::objPlantVase)
      .Field("objVent_Bathroom", &Apartment_Manager::objVent_Bathroom)
      .Field("objVent_Entry", &Apartment_Manager::objVent_Entry)
      .Field("objVent_Bedroom", &Apartment_Manager::objVent_Bedroom)
      .Field("doorFront", &Apartment_Manager::doorFront)
      .Field("doorBathroom", &Apartment_Manager::doorBathroom)
      .Field("doorBedroom", &Apartment_Manager::doorBedroom)
      .Field("doorCloset", &Apartment_Manager::doorCloset)
      .Field("doorElevator", &Apartment_Manager::doorElevator)
      .Field("doorNeighborLeft", &Apartment_Manager::doorNeighborLeft)
      .Field("doorNeighborRight", &Apartment_Manager::doorNeighborRight)
      .Field("objKeyBox", &Apartment_Manager::objKeyBox)
      .Field("objHouseKeys", &Apartment_Manager::objHouseKeys)
      .Field("objHouseKeysMira", &Apartment_Manager::objHouseKeysMira)
      .Field("objPocketWatch", &Apartment_Manager::objPocketWatch)
      .Field("objPaperClipping", &Apartment_Manager::objPaperClipping)
      .Field("objPresent", &Apartment_Manager::objPresent)
      .Field("objSleepingPills", &Apartment_Manager::objSleepingPills)
      .Field("objBookWife", &Apartment_Manager::objBookWife)
      .Field("objHandcuffs01", &Apartment_Manager::objHandcuffs01)
      .Field("objHandcuffs02", &Apartment_Manager::objHandcuffs02)
      .Field("objKnifeCop", &Apartment_Manager::objKnifeCop)
      .Field("objPhoneCop", &Apartment_Manager::objPhoneCop)
      .Field("objPhoneWife", &Apartment_Manager::objPhoneWife)
      .Field("objRevolver", &Apartment_Manager::objRevolver)
      .Field("copCarManager", &Apartment_Manager::copCarManager)
      .Field("allTrafficCars", &Apartment_Manager::allTrafficCars)
      .Field("waypointBathroom", &Apartment_Manager::waypointBathroom)
      .Field("waypointBathroomExit", &Apartment_Manager::waypointBathroomExit)
      .Field("waypointBathroomDoor_Out_Rotated", &Apartment_Manager::waypointBathroomDoor_Out_Rotated)
      .Field("waypointBedroom", &Apartment_Manager::waypointBedroom)
      .Field("waypointBedroomEnd", &Apartment_Manager::waypointBedroomEnd)
      .Field("waypointBedroomDoor_Out_Rotated", &Apartment_Manager::waypointBedroomDoor_Out_Rotated)
      .Field("waypointKitchen", &Apartment_Manager::waypointKitchen)
      .Field("waypointLivingRoom", &Apartment_Manager::waypointLivingRoom)
      .Field("waypointMezzanine", &Apartment_Manager::waypointMezzanine)
      .Field("waypointCloset", &Apartment_Manager::waypointCloset)
      .Field("waypointSwitchLivingRoom", &Apartment_Manager::waypointSwitchLivingRoom)
      .Field("waypointLookAtSinkArea", &Apartment_Manager::waypointLookAtSinkArea)
      .Field("waypointElevatorStartCop", &Apartment_Manager::waypointElevatorStartCop)
      .Field("waypointElevatorStart", &Apartment_Manager::waypointElevatorStart)
      .Field("waypointElevatorOutside", &Apartment_Manager::waypointElevatorOutside)
      .Field("waypointElevatorOutside_Rotated", &Apartment_Manager::waypointElevatorOutside_Rotated)
      .Field("waypointFrontDoor", &Apartment_Manager::waypointFrontDoor)
      .Field("waypointFrontDoor_Out_Rotated", &Apartment_Manager::waypointFrontDoor_Out_Rotated)
      .Field("waypointHouseEntry", &Apartment_Manager::waypointHouseEntry)
      .Field("waypointPlayerStart", &Apartment_Manager::waypointPlayerStart)
      .Field("waypointCopStart", &Apartment_Manager::waypointCopStart)
      .Field("waypointWifeStart", &Apartment_Manager::waypointWifeStart)
      .Field("waypointWifeDanceStart", &Apartment_Manager::waypointWifeDanceStart)
      .Field("waypointPlayerDanceStart", &Apartment_Manager::waypointPlayerDanceStart)
      .Field("waypointPhonecall", &Apartment_Manager::waypointPhonecall)
      .Field("waypointReactCopOutside", &Apartment_Manager::waypointReactCopOutside)
      .Field("waypointFindHeIsTheKillerStanding_Player", &Apartment_Manager::waypointFindHeIsTheKillerStanding_Player)
      .Field("waypointFindHeIsTheKillerStanding_Cop", &Apartment_Manager::waypointFindHeIsTheKillerStanding_Cop)
      .Field("waypointFindHeIsTheKillerStanding_Wife", &Apartment_Manager::waypointFindHeIsTheKillerStanding_Wife)
      .Field("waypointMakeLoveWife", &Apartment_Manager::waypointMakeLoveWife)
      .Field("waypointMakeLovePlayer", &Apartment_Manager::waypointMakeLovePlayer)
      .Field("hotspotEntry", &Apartment_Manager::hotspotEntry)
      .Field("hotspotCloset", &Apartment_Manager::hotspotCloset)
      .Field("hotspotOutside", &Apartment_Manager::hotspotOutside)
      .Field("hotspotBedroom", &Apartment_Manager::hotspotBedroom)
      .Field("hotspotBathroom", &Apartment_Manager::hotspotBathroom)
      .Field("cameraCloset", &Apartment_Manager::cameraCloset)
      .Field("cameraElevator", &Apartment_Manager::cameraElevator)
      .Field("blockerCorridor", &Apartment_Manager::blockerCorridor)
      .Field("blockerApartment", &Apartment_Manager::blockerApartment)
      .Field("shadowPlaneCollisionTargets", &Apartment_Manager::shadowPlaneCollisionTargets)
      .Field("corridorLights", &Apartment_Manager::corridorLights)
      .Field("corridorLightToTurnOffInElevator", &Apartment_Manager::corridorLightToTurnOffInElevator)
      .Field("floorReferenceManager", &Apartment_Manager::floorReferenceManager);
  using HM = HideForCameraManager;
  // Six lists, whose suffixes are the same six as those of the isVisible flags on
  // HideForCameraProperties: Bathroom, Bedroom, Closet, Kitchen, Outside and BedroomFlower. A new
  // area would need a member and an entry on both types to keep the two sets matched.
  registry.Register<HM>("HideForCameraManager")
      .Field("objectListBathroom", &HM::objectListBathroom)
      .Field("objectListBedroom", &HM::objectListBedroom)
      .Field("objectListCloset", &HM::objectListCloset)
      .Field("objectListKitchen", &HM::objectListKitchen)
      .Field("objectListOutside", &HM::objectListOutside)
      .Field("objectListBedroomFlower", &HM::objectListBedroomFlower);
  using HP = HideForCameraProperties;
  // The counterpart on the other side: isVisibleKitchen here stands next to objectListKitchen on
  // the manager. BedroomFlower is a case of its own and not part of Bedroom, so an object's value
  // for one says nothing about the other.
  registry.Register<HP>("HideForCameraProperties")
      .Field("isVisibleBedroom", &HP::isVisibleBedroom)
      .Field("isVisibleBathroom", &HP::isVisibleBathroom)
      .Field("isVisibleKitchen", &HP::isVisibleKitchen)
      .Field("isVisibleCloset", &HP::isVisibleCloset)
      .Field("isVisibleOutside", &HP::isVisibleOutside)
      .Field("isVisibleBedroomFlower", &HP::isVisibleBedroomFlower);
  using AA = ApartmentAlone_Manager;
  // Nineteen of the 26 names, from doorFront to cameraElevator, also occur on Apartment_Manager.
  // They are repeated because a builder takes entries for its own type, so adding or renaming one
  // there does not carry over to this list. The seven colour and ambient light entries at the end
  // have no match on Apartment_Manager.
  registry.Register<AA>("ApartmentAlone_Manager")
      .Field("doorFront", &AA::doorFront)
      .Field("doorBathroom", &AA::doorBathroom)
      .Field("doorBedroom", &AA::doorBedroom)
      .Field("doorCloset", &AA::doorCloset)
      .Field("doorElevator", &AA::doorElevator)
      .Field("objPocketWatch", &AA::objPocketWatch)
      .Field("objVent_Bathroom", &AA::objVent_Bathroom)
      .Field("objHouseKeys", &AA::objHouseKeys)
      .Field("switchLivingRoom", &AA::switchLivingRoom)
      .Field("waypointHouseEntry", &AA::waypointHouseEntry)
      .Field("waypointElevatorStart", &AA::waypointElevatorStart)
      .Field("waypointPlayerStart", &AA::waypointPlayerStart)
      .Field("hotspotEntry", &AA::hotspotEntry)
      .Field("hotspotOutside", &AA::hotspotOutside)
      .Field("blockerCorridor", &AA::blockerCorridor)
      .Field("blockerApartment", &AA::blockerApartment)
      .Field("shadowPlaneCollisionTargets", &AA::shadowPlaneCollisionTargets)
      .Field("corridorLights", &AA::corridorLights)
      .Field("cameraElevator", &AA::cameraElevator)
      .Field("sunStartColor", &AA::sunStartColor)
      .Field("sunEndColor", &AA::sunEndColor)
      .Field("ambientStartColor", &AA::ambientStartColor)
      .Field("ambientEndColor", &AA::ambientEndColor)
      .Field("worldAmbientStartColor", &AA::worldAmbientStartColor)
      .Field("worldAmbientEndColor", &AA::worldAmbientEndColor)
      .Field("lightWorldAmbient", &AA::lightWorldAmbient);
  using OM = Office_Manager;
  // Mind the capital P in wayPointFatherStart: the apartment managers spell theirs waypoint in
  // lower case. Four names, objChairTomas, objRevolver, obiCollisionParent and
  // shadowPlaneCollisionTargets, also occur on Apartment_Manager but refer to members of this
  // class.
  registry.Register<OM>("Office_Manager")
      .Field("objChairTomas", &OM::objChairTomas)
      .Field("wallClock", &OM::wallClock)
      .Field("objBookFather", &OM::objBookFather)
      .Field("objRevolver", &OM::objRevolver)
      .Field("genericBooks", &OM::genericBooks)
      .Field("bookPhysicsRigidBody", &OM::bookPhysicsRigidBody)
      .Field("parentLightsDream", &OM::parentLightsDream)
      .Field("parentLightsReal", &OM::parentLightsReal)
      .Field("lightClockReal", &OM::lightClockReal)
      .Field("wayPointFatherStart", &OM::wayPointFatherStart)
      .Field("hotspotOffice", &OM::hotspotOffice)
      .Field("endStruggleFloorRef", &OM::endStruggleFloorRef)
      .Field("obiCollisionParent", &OM::obiCollisionParent)
      .Field("shadowPlaneCollisionTargets", &OM::shadowPlaneCollisionTargets);
  using Car = Obj_CarManager;
  // minWaitTime and maxWaitTime are bound one by one, and nothing at this level orders them, so
  // scene data has to keep the minimum at or below the maximum. startPos and endPos are likewise
  // two independent values.
  registry.Register<Car>("Obj_CarManager")
      .Field("startPos", &Car::startPos)
      .Field("endPos", &Car::endPos)
      .Field("minDistanceTrigger", &Car::minDistanceTrigger)
      .Field("parentCarManager", &Car::parentCarManager)
      .Field("isFirstCar", &Car::isFirstCar)
      .Field("minWaitTime", &Car::minWaitTime)
      .Field("maxWaitTime", &Car::maxWaitTime)
      .Field("maxSpeed", &Car::maxSpeed)
      .Field("lightsParent", &Car::lightsParent);
  // The entries come as a light and a flare for each of the two colours. All four are separate
  // links, so replacing lightRed leaves flareRed pointing where it did.
  registry.Register<Obj_CopCarManager>("Obj_CopCarManager")
      .Field("lightRed", &Obj_CopCarManager::lightRed)
      .Field("lightBlue", &Obj_CopCarManager::lightBlue)
      .Field("flareRed", &Obj_CopCarManager::flareRed)
      .Field("flareBlue", &Obj_CopCarManager::flareBlue);
  // isWorldObject and isWorldObjectStatic are two flags and not one setting with three values;
  // registration lets them be set in any combination. The hands, rings and colliders are separate
  // links in the same way.
  registry.Register<Clock_Manager>("Clock_Manager")
      .Field("handMinutes", &Clock_Manager::handMinutes)
      .Field("handSeconds", &Clock_Manager::handSeconds)
      .Field("parentCamera", &Clock_Manager::parentCamera)
      .Field("handCollider", &Clock_Manager::handCollider)
      .Field("frameCollider", &Clock_Manager::frameCollider)
      .Field("ringInner", &Clock_Manager::ringInner)
      .Field("ringMiddle", &Clock_Manager::ringMiddle)
      .Field("ringOuter", &Clock_Manager::ringOuter)
      .Field("isWorldObject", &Clock_Manager::isWorldObject)
      .Field("isWorldObjectStatic", &Clock_Manager::isWorldObjectStatic);
  // The letter in tutorialText02a is part of the name, so "tutorialText02" would not match. Just
  // these three members can be filled from scene data by name.
  registry.Register<Inventory_Manager>("Inventory_Manager")
      .Field("cameraInventory", &Inventory_Manager::cameraInventory)
      .Field("tutorialText02a", &Inventory_Manager::tutorialText02a)
      .Field("tutorialText03", &Inventory_Manager::tutorialText03);
  // Two start and end pairs, one for timing and one for intensity. The members are bound
  // separately, so a scene that changes one end of a pair keeps the stored value for the other.
  registry.Register<Light_Controller>("Light_Controller")
      .Field("startTiming", &Light_Controller::startTiming)
      .Field("endTiming", &Light_Controller::endTiming)
      .Field("startIntensity", &Light_Controller::startIntensity)
      .Field("endIntensity", &Light_Controller::endIntensity);
  // A single entry for the display camera. The name is specific to this type; the managers above
  // use other names for their cameras, such as cameraCloset, cameraElevator and cameraInventory.
  registry.Register<Obj_CameraDisplay>("Obj_CameraDisplay")
      .Field("activeDisplayCamera", &Obj_CameraDisplay::activeDisplayCamera);
  using PI = Phone_Interactions;
  // The long menuMessageDisplay prefix is shared by the menu and by its sender, number, text and
  // date members. They are five flat entries with no dot between them, because all are direct
  // members of the component and not parts of a nested block. Writing "menuMessageDisplay.Sender"
  // would match nothing here.
  registry.Register<Phone_Interactions>("Phone_Interactions")
      .Field("menuDial", &PI::menuDial)
      .Field("menuMessages", &PI::menuMessages)
      .Field("menuMessageDisplay", &PI::menuMessageDisplay)
      .Field("menuIncomingCall", &PI::menuIncomingCall)
      .Field("buttonDialImage", &PI::buttonDialImage)
      .Field("buttonMessagesImage", &PI::buttonMessagesImage)
      .Field("enabledColor", &PI::enabledColor)
      .Field("disabledColor", &PI::disabledColor)
      .Field("inputNumber", &PI::inputNumber)
      .Field("menuIncomingDisplayNumber", &PI::menuIncomingDisplayNumber)
      .Field("menuMessageDisplaySender", &PI::menuMessageDisplaySender)
      .Field("menuMessageDisplayNumber", &PI::menuMessageDisplayNumber)
      .Field("menuMessageDisplayText", &PI::menuMessageDisplayText)
      .Field("menuMessageDisplayDate", &PI::menuMessageDisplayDate)
      .Field("textMessageScrollbar", &PI::textMessageScrollbar)
      .Field("messageListParent", &PI::messageListParent)
      .Field("messagePreviewTemplate", &PI::messagePreviewTemplate)
      .Field("keypad5Button", &PI::keypad5Button)
      .Field("messageSenderButton", &PI::messageSenderButton)
      .Field("buttonStartCall", &PI::buttonStartCall)
      .Field("phoneCanvas", &PI::phoneCanvas);
  // Registered by name with no entries, although Phone_Interactions above has many. If an authored
  // member is ever added to this type, it also has to be chained here before scene data can set
  // it.
  registry.Register<Phone_Manager>("Phone_Manager");
  using R = RefProbe_Manager;
  // Besides the plain off and on entries, four names cover the combinations of room and outside:
  // off and off, on and off, off and on, on and on. In each the room state comes first, so
  // reflectionRoomOn_OutsideOff and reflectionRoomOff_OutsideOn are easy to swap by mistake.
  // currentProbeType is an entry of its own, and setting it here does not choose among the others.
  registry.Register<RefProbe_Manager>("RefProbe_Manager")
      .Field("currentProbeType", &R::currentProbeType)
      .Field("switchRoomProperties", &R::switchRoomProperties)
      .Field("switchOutsideProperties", &R::switchOutsideProperties)
      .Field("reflectionOff", &R::reflectionOff)
      .Field("reflectionOn", &R::reflectionOn)
      .Field("reflectionRoomOff_OutsideOff", &R::reflectionRoomOff_OutsideOff)
      .Field("reflectionRoomOn_OutsideOff", &R::reflectionRoomOn_OutsideOff)
      .Field("reflectionRoomOff_OutsideOn", &R::reflectionRoomOff_OutsideOn)
      .Field("reflectionRoomOn_OutsideOn", &R::reflectionRoomOn_OutsideOn);
}
