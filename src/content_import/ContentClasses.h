#pragma once
// A marker component of the content-manager object; it holds nothing.
#include "engine/objects/Component.h"

class ContentClasses : public engine::Component {};
