#pragma once
// The names the world actor's story graph and the game's code use for its records,
// in declaration order; the fields and the binding table are expanded from
// these lists.

// Facts owned by the script, in declaration order.
#define STORY_WORLD_FACTS(X) \
  X(preparedLightSwitch) \
  X(blewLightSwitch) \
  X(radioIsPlaying) \
  X(isSpecialSongPlaying) \
  X(presentIsOpen) \
  X(playerCalledCops) \
  X(copsHaveArrived) \
  X(frontDoorLocked) \
  X(watchIsFlushed) \
  X(startDramaticThunder)

// Properties of the graph, bound to the content's records.
#define STORY_WORLD_PROPERTIES(X) \
  X(startApartmentAlone) \
  X(startDebugStory) \
  X(startDebugAloneStory) \
  X(startFirstDayIntro) \
  X(startFirstDayIntroAlone) \
  X(startFlashback) \
  X(startFlashbackDebug) \
  X(startRestartDayNew) \
  X(startRestartDayOngoing) \
  X(timingBigThunder) \
  X(timingPoliceArrival) \
  X(setPoliceDeparture) \
  X(timingStormFar) \
  X(timingStormStart)

// The stories of the graph, by title.
#define STORY_WORLD_STORIES(X) \
  X(ApartmentAloneStory) \
  X(BigThunderStory) \
  X(DebugStory) \
  X(DebugAloneStory) \
  X(DramaticThunderStory) \
  X(ElevatorIntroStory) \
  X(ElevatorIntroAloneStory) \
  X(FirstDayIntroStory) \
  X(FirstDayIntroAloneStory) \
  X(FlashBackDebugStory) \
  X(FlashBackStartStory) \
  X(IdleStory) \
  X(PoliceArrivalStory) \
  X(PoliceDepartureStory) \
  X(RestartDayNewStory) \
  X(RestartDayOngoingStory) \
  X(StormFarStory) \
  X(StormStartStory)
