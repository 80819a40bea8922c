/*
 * Builds the id-to-name function from the same list as the enum.
 */
#include "audio/AudioEventInstanceID.h"

#include "core/EnumName.h"

DEFINE_ENUM_NAME(AudioEventInstanceIDName, AudioEventInstanceID, AUDIO_EVENT_INSTANCE_IDS)
