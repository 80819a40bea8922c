// Room occlusion: the apartment's door graph and the "roomOcclusion" parameter.
#include <string>

#include "animation/Player_Properties.h"
#include "audio/AudioObject.h"
#include "audio/ToolsAudio.h"
#include "core/ToolsScenes.h"
#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "world/ApartmentAlone_Manager.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"
#include "world/ToolsObject.h"

namespace ToolsAudio {

namespace {

using Location = Manager::currentLocation;

// Together with IsCorridorSide this splits the rooms into two sides of the front door. A location
// in neither set, such as None, cannot start a route.
bool IsInside(Location room) {
  return room == Location::Bathroom || room == Location::Bedroom || room == Location::Kitchen ||
         room == Location::Closet;
}

bool IsCorridorSide(Location room) {
  return room == Location::Outside || room == Location::Exterior || room == Location::ExteriorHall ||
         room == Location::Elevator;
}

// The four apartment doors of the active scene's manager.
struct SceneDoors {
  // Non-owning pointers into the scene manager; any of them may be null, and all are when that
  // manager is absent.
  Obj_Properties_Class* bathroom = nullptr;
  Obj_Properties_Class* bedroom = nullptr;
  Obj_Properties_Class* closet = nullptr;
  Obj_Properties_Class* front = nullptr;
};

template <typename SceneManager>
SceneDoors DoorsOf(const SceneManager* scene) {
  if (!scene) return {};
  return {scene->doorBathroom.get(), scene->doorBedroom.get(), scene->doorCloset.get(), scene->doorFront.get()};
}

SceneDoors DoorsOf(const Manager& manager) {
  // Every scene type other than Apartment reads its doors from the second manager.
  if (ToolsScenes::activeSceneType == SceneType::Apartment) return DoorsOf(manager.apartmentManager.get());
  return DoorsOf(manager.apartmentAloneManager.get());
}

}  // namespace

// The route is built from the start outwards. Bathroom to Elevator gives bathroom, front,
// elevator; Elevator to Kitchen gives elevator, front, because the kitchen has no door of its own
// here.
DoorList GetAudioConnectionDoors(const Manager* manager, Location startHotspot, Location endHotspot,
                                 bool ignoreClosetDoor) {
  DoorList doors;
  if (!manager || startHotspot == endHotspot) return doors;
  if (!IsInside(startHotspot) && !IsCorridorSide(startHotspot)) return doors;
  const SceneDoors scene = DoorsOf(*manager);
  Obj_Properties_Class* elevator = manager->objElevatorDoor.get();
  // Null doors are dropped here, so callers can dereference each entry of the list.
  const auto add = [&doors](Obj_Properties_Class* door) {
    if (door) doors.push_back(door);
  };
  const auto roomDoor = [&](Location room) -> Obj_Properties_Class* {
    switch (room) {
      case Location::Bathroom: return scene.bathroom;
      case Location::Bedroom: return scene.bedroom;
      case Location::Closet: return ignoreClosetDoor ? nullptr : scene.closet;
      default: return nullptr;
    }
  };
  if (IsCorridorSide(startHotspot)) {
    // Between the corridor and the elevator only the elevator door counts, so this returns before
    // the front door is considered. A start in the elevator cannot reach this point with the same
    // end, since equal rooms returned above.
    if (endHotspot == Location::Elevator) {
      add(elevator);
      return doors;
    }
    if (startHotspot == Location::Elevator) add(elevator);
    if (IsInside(endHotspot)) {
      add(scene.front);
      add(roomDoor(endHotspot));
    }
    return doors;
  }
  // Leaving a room passes its own door first. An end on neither side, such as None, adds nothing
  // more, so the list then holds at most this door.
  add(roomDoor(startHotspot));
  if (IsCorridorSide(endHotspot)) {
    add(scene.front);
    if (endHotspot == Location::Elevator) add(elevator);
  } else {
    add(roomDoor(endHotspot));
  }
  return doors;
}

bool IsAudioInstanceRoomOccluded(const Manager* manager, const Hotspot& instanceHotspot, bool isDoorInstance) {
  const Player_Properties* player = manager ? manager->actorPlayerProperties.get() : nullptr;
  // Without a player or a current hotspot the room is None. A sound in the bathroom is then judged
  // by the bathroom door alone, and one in the corridor counts as unoccluded.
  const Location playerRoom = player && player->currentHotspot ? player->currentHotspot->location : Location::None;
  for (const Obj_Properties_Class* door : GetAudioConnectionDoors(manager, instanceHotspot.location, playerRoom, true)) {
    const auto& block = door->doorProperties;
    // A door's own room hears it through the doorway it is.
    if (isDoorInstance && block.location == instanceHotspot.location) continue;
    // One closed door is enough, and how many more are closed makes no difference. With the
    // bathroom door open and the front door closed, a bathroom sound heard from the corridor is
    // occluded.
    if (block.doorState == Obj_Properties_Class::DoorState::Closed) return true;
  }
  return false;
}

void UpdateAudioObjectRoomOcclusion(AudioObject& audioInstance, const Manager* manager) {
  if (audioInstance.noRoomOcclusion) return;
  const engine::audio::PlaybackState state = audioInstance.PlaybackState();
  // Stopped sounds leave before the room lookup, so they neither cost a search nor log an error
  // for lying outside the rooms.
  if (state == engine::audio::PlaybackState::Stopped) return;
  const engine::GameObject* parent = audioInstance.parentGameObject.get();
  // The parent's current position takes precedence, so a sound carried through a doorway changes
  // rooms with its parent; the stored position serves only sounds without one.
  const engine::Vector3 position = parent ? parent->transform().position() : audioInstance.position;
  const std::shared_ptr<Hotspot> room = ToolsObject::GetSelectedPosHotspot(position);
  if (room->location == Location::None) {
    const std::string detail = parent ? "Parent: " + parent->name() : engine::ToString(audioInstance.position);
    engine::Debug::LogError("IsAudioInstanceRoomOccluded(" + audioInstance.eventPath + "): ERROR: Instance is " +
                            engine::audio::PlaybackStateName(state) + " and doesn't have a VALID  hotspot! (" + detail +
                            ").If it's a CITY object (that has no HOTSPOT),  make sure to set it as "
                            "audioInstance.noRoomOcclusion = TRUE when creating it!");
    return;
  }
  const bool occluded = IsAudioInstanceRoomOccluded(manager, *room, audioInstance.isDoor);
  // The parameter is a float, so the yes or no is written as 1 or 0, and written again on each
  // update even when unchanged.
  audioInstance.eventInstance.setParameterByName("roomOcclusion", occluded ? 1.0f : 0.0f);
}

}  // namespace ToolsAudio
