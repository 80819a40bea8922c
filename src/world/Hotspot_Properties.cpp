/*
 * When the component awakes it joins the hub's list if a hub is found, switches on its shadow
 * blocker and extends its room's connections with a fixed set chosen by location.
 */
#include "world/Hotspot_Properties.h"

#include <initializer_list>

#include "engine/objects/GameObject.h"

void Hotspot_Properties::Awake() {
  manager = Manager::FindHub();
  if (manager) manager->onAwakeHotspotList.push_back(this);
  if (hotspot->shadowBlocker) hotspot->shadowBlocker->SetActive(true);
  DefineHotspotConnections(hotspot->location);
}

void Hotspot_Properties::DefineHotspotConnections(Manager::currentLocation currentLocation) {
  using L = Manager::currentLocation;
  auto append = [this](std::initializer_list<L> rooms) {
    // Authored connections stay in front and duplicates are not filtered, so a second call for the
    // same room would list its neighbours twice.
    hotspot->connectedLocations.insert(hotspot->connectedLocations.end(), rooms);
  };
  switch (currentLocation) {
    case L::Kitchen: append({L::Outside, L::Closet, L::Bedroom, L::Bathroom}); break;
    case L::Outside: append({L::Exterior, L::Kitchen}); break;
    case L::Bathroom:
    case L::Bedroom:
    case L::Closet: append({L::Kitchen}); break;
    case L::Exterior: append({L::ExteriorHall, L::Outside}); break;
    case L::Elevator: append({L::ExteriorHall}); break;
    case L::ExteriorHall: append({L::Elevator, L::Exterior}); break;
    // Rooms without a case, such as Office, keep just their authored connections.
    default: break;
  }
}
