#pragma once
// The cutscene player on the menu timeline object.
#include <set>
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class Camera;
class Transform;
class PlayableDirector;
namespace ui {
class Graphic;
}
}  // namespace engine
class Manager;
class RefProbe_Manager;

// The cutscenes; each plays the timeline of its name with a lower-case first
// letter ("intro_Default").
enum class TimelineSequences {
  None = 0,
  Intro_Default = 1,
  Intro_Quick = 2,
  Intro_Quick_ApartmentAlone = 3,
  Intro_RestartBackToReality = 4,
  Apartment_End = 5,
  Apartment_Start = 6,
  Apartment_OfficeDream = 7,
  Apartment_Office = 8,
  Apartment_IdleMoment = 9,
  Office_Ending = 10,
  Office_ApartmentAlone = 11,
  Office_ApartmentAloneCredits = 12,
  Office_RestartBackToReality = 13,
  Office_ForgetEverything = 14,
  ApartmentAlone_Start = 15,
  ApartmentAlone_Exit = 16,
  Credits_FakeEnding = 17,
  RestartLoopStart = 18,
  Elevator_Intro = 19,
  Elevator_Intro_ApartmentAlone = 20,
  RestartBackToReality_Office = 21
};

// The member's name ("Apartment_End"); the number for a value that is no member.
std::string TimelineSequenceName(TimelineSequences sequence);
// The timeline asset the sequence plays ("intro_Default").
std::string TimelineSequenceAssetName(TimelineSequences sequence);
// The cutscenes whose rings, camera and fades are made ready before their level loads.
bool TimelineSequencePreparedBeforeLoad(TimelineSequences sequence);

class Timeline_Manager : public engine::Component {
 public:
  engine::Ref<engine::Camera> mainMenuCam;
  engine::Ref<Manager> manager;
  TimelineSequences sequenceToStartAfterLoad = TimelineSequences::None;
  TimelineSequences currentSequence = TimelineSequences::None;
  bool inCutscene = false;
  // Sequences whose music and sounds play on after their end.
  std::set<TimelineSequences> sequencesKeepingMusic;
  // Sequences whose cutscene stings play on while the menu shows over them.
  std::set<TimelineSequences> keepPlayingInMenu;
  // Plays the sequences; on this object.
  engine::Ref<engine::PlayableDirector> playableDirector;

  // The full-screen picture of the camera rendering into the texture; the
  // fades to the office set its colour's alpha (authored).
  engine::Ref<engine::ui::Graphic> canvasRenderToTexturePlane;
  // The office camera and the reflections the menu's probe is rendered from (authored).
  engine::Ref<engine::Camera> cameraOffice;
  // Where the menu camera stands behind the main menu (top: the main page;
  // bottom: the settings pages) and over the office clock.
  engine::Ref<engine::Transform> camTargetMainMenuTop;
  engine::Ref<engine::Transform> camTargetMainMenuBottom;
  engine::Ref<engine::Transform> camTargetOffice;
  engine::Ref<RefProbe_Manager> reflectionOffice;
  engine::Ref<RefProbe_Manager> reflectionApartment;
  engine::Ref<RefProbe_Manager> reflectionApartmentAlone;
  // The probe the menu's reflection was last rendered from, and the camera
  // rendering into the texture.
  engine::Ref<RefProbe_Manager> mainMenuReflectionSource;
  engine::Ref<engine::Camera> renderToTextureCamera;

  // Binds to the hub; the menu camera renders the hub's main-menu layers.
  void InitializeTimelineManager();
  // Plays the sequence's timeline; logs and plays nothing when it has none.
  void StartSequence(TimelineSequences sequence);
  // The director stopped (ended or was stopped): the cutscene is over and
  // the world starts after those that open play.
  void OnSequenceStopped();
  // The pocket-watch rings and the menu camera for a cutscene that opens the
  // next loop after a load.
  void SetSequenceRingsProperties(TimelineSequences sequence);
  void SetSequenceCameraAndFades(TimelineSequences sequence);
  void OnDestroy() override;
  // Re-renders the menu's reflection from the given probe.
  void RefreshMainMenuReflectionProbe(RefProbe_Manager* probe);
  // The camera renders into the picture's texture, or stops.
  void SetSelectedCameraTargetTexture(engine::Camera* camera, bool on);

 private:
  void RunSequenceStartEffects(TimelineSequences sequence);
  int stoppedListener_ = -1;
};
