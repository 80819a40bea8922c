#pragma once
// The object content (single lines, combination table) on the content-manager object.
#include "engine/objects/Component.h"

class Object_Manager : public engine::Component {};
