#pragma once
// Events of the platform-services library are the engine's multicast events.
#include "engine/core/Event.h"

namespace Vantrel {

template <class... Args>
using Event = engine::Event<Args...>;

}  // namespace Vantrel
