/*
 * Expands one macro list into the enum and into a table of names, so a row added to the list
 * reaches both without further edits. Numbers repeat between families, so several names share one
 * enum value: DoorOpen, SwitchOn and Drop all equal 0.
 */
#pragma once
// The tracks of a sound event, numbered from 0 within each family (doors,
// pick-ups, the cursor, ...): a number means something only for the events of
// its family. None writes no track.
#define TRACK_IDS(X)             \
  X(None, 999999999)             \
  X(InventoryHighlight, 0)       \
  X(InventorySlideIn, 1)         \
  X(InventorySlideOut, 2)        \
  X(CursorClickMove, 0)          \
  X(CursorClickHold, 1)          \
  X(CursorHoldSnap, 2)           \
  X(CursorHoldRelease, 3)        \
  X(CursorClickDialog, 4)        \
  X(CursorClickFastForward, 5)   \
  X(CursorInvalid, 6)            \
  X(CursorPhoneTap, 7)           \
  X(CursorDisplayReplies, 8)     \
  X(CursorSkipDialogLine, 9)     \
  X(CursorFastForwardEnd, 10)    \
  X(CursorHoverItem, 11)         \
  X(TimeLoopMirror, 0)           \
  X(TimeLoopDefault, 1)          \
  X(TimeLoopSlow, 2)             \
  X(StingElevatorIntro, 0)       \
  X(StingTimeLoopDefault, 1)     \
  X(StingCurrentDay, 2)          \
  X(StingCredits, 3)             \
  X(StingIntroQuick, 4)          \
  X(StingIntroQuickApartment, 5) \
  X(StingFlashBackOfficeDream, 6) \
  X(StingForgetEverything, 7)    \
  X(StingBackToReality, 8)       \
  X(DoorOpen, 0)                 \
  X(DoorClose, 1)                \
  X(DoorLocked, 2)               \
  X(DoorBreak, 3)                \
  X(DoorHandle, 4)               \
  X(DoorCloseEnd, 5)             \
  X(ContainerOpen, 0)            \
  X(ContainerClose, 1)           \
  X(ContainerUnlock, 2)          \
  X(ContainerCloseFast, 3)       \
  X(SwitchOn, 0)                 \
  X(SwitchOff, 1)                \
  X(SwitchNeon, 2)               \
  X(PhoneRingAnswer, 0)          \
  X(PhoneDialTone, 1)            \
  X(PhoneHangup, 2)              \
  X(PhoneDial911, 3)             \
  X(PhoneRingtone, 4)            \
  X(Drop, 0)                     \
  X(PickUp, 1)                   \
  X(OpenPresent, 2)              \
  X(ThatMakesNoSense, 0)         \
  X(WhyWouldIDoThat, 1)          \
  X(NotDoingThat, 2)             \
  X(ThatWontWork, 3)             \
  X(CantDoItRightNow, 4)

// Members with the same number compare equal and cannot both be cases of one switch. The value
// alone does not tell which family was meant; the event it is used with has to.
enum class TrackID {
#define TRACK_ID_MEMBER(name, value) name = value,
  TRACK_IDS(TRACK_ID_MEMBER)
#undef TRACK_ID_MEMBER
};

namespace TrackIDs {

// Every member in list order, with its name.
struct Member {
  // Points to a string literal made from the row's name, so it stays valid for the whole run and
  // is not freed.
  const char* name;
  TrackID id;
};
// Names are unique here but ids are not: a search by id that stops at the first hit finds
// InventoryHighlight for 0, even when DoorOpen was meant.
inline constexpr Member kMembers[] = {
#define TRACK_ID_ROW(name, value) {#name, TrackID::name},
    TRACK_IDS(TRACK_ID_ROW)
#undef TRACK_ID_ROW
};

}  // namespace TrackIDs
