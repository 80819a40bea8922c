#pragma once
// Events of the platform layer are the engine's multicast events: handlers run
// in subscription order and a raise under way keeps the list it started with.
#include "engine/core/Event.h"

template <class... Args>
using PlatformEvent = engine::Event<Args...>;
