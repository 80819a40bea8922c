#pragma once
// The sound tracks of an object.
enum class TrackID { DoorOpen = 0, DoorClose = 1 };
