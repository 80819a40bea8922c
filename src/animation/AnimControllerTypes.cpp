#include "animation/AnimControllerTypes.h"

std::string AnimLayerName(AnimLayer layer) {
  switch (layer) {
#define ANIM_LAYER_CASE(name, value) \
  case AnimLayer::name: return #name;
    ANIM_LAYERS(ANIM_LAYER_CASE)
#undef ANIM_LAYER_CASE
  }
  return std::to_string(static_cast<int>(layer));
}

std::string ReturnToIdleStatesName(ReturnToIdleStates state) {
  switch (state) {
#define RETURN_TO_IDLE_CASE(name, value) \
  case ReturnToIdleStates::name: return #name;
    RETURN_TO_IDLE_STATES(RETURN_TO_IDLE_CASE)
#undef RETURN_TO_IDLE_CASE
  }
  return std::to_string(static_cast<int>(state));
}
