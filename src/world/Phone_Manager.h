#pragma once
// The phone content (contacts and messages) on the content-manager object.
#include "engine/objects/Component.h"

class Phone_Manager : public engine::Component {};
