#pragma once
// The cutscene player on the menu timeline object.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Camera;
}
class Manager;

// The cutscenes the game code names so far.
enum class TimelineSequences {
  None = 0,
  Apartment_End = 5,
  Apartment_Start = 6,
  Apartment_OfficeDream = 7,
  Apartment_Office = 8,
  Apartment_IdleMoment = 9,
  Office_ApartmentAlone = 11,
  Office_ForgetEverything = 14,
  ApartmentAlone_Start = 15,
  ApartmentAlone_Exit = 16,
  Credits_FakeEnding = 17,
  RestartLoopStart = 18,
  RestartBackToReality_Office = 21
};

class Timeline_Manager : public engine::Component {
 public:
  engine::Ref<engine::Camera> mainMenuCam;
  engine::Ref<Manager> manager;
  TimelineSequences sequenceToStartAfterLoad = TimelineSequences::None;
  TimelineSequences currentSequence = TimelineSequences::None;
  bool inCutscene = false;

  // Binds to the hub; the menu camera renders the hub's main-menu layers.
  void InitializeTimelineManager();
  void StartSequence(TimelineSequences sequence);
};
