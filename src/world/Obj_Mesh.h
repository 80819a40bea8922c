#pragma once
// An empty marker on the mesh part of an object.
#include "engine/objects/Component.h"

class Obj_Mesh : public engine::Component {};
