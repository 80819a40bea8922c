#include "engine/core/Service.h"

namespace engine {

Service::~Service() = default;

}  // namespace engine
