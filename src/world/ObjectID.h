#pragma once
// Identities of the interactive objects (spaced by tens). Only the members the
// game code names so far are listed; the object catalogue completes it.
enum class ObjectID { None = 0, Phone = 100, Window = 410 };
