#include "audio/AudioEventInstanceID.h"

std::string AudioEventInstanceIDName(AudioEventInstanceID id) {
  switch (id) {
#define AUDIO_EVENT_INSTANCE_ID_CASE(name, value) \
  case AudioEventInstanceID::name: return #name;
    AUDIO_EVENT_INSTANCE_IDS(AUDIO_EVENT_INSTANCE_ID_CASE)
#undef AUDIO_EVENT_INSTANCE_ID_CASE
  }
  return std::to_string(static_cast<int>(id));
}
