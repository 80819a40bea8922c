/*
 * Turns a one-shot id into its member name, or into its number when no member matches.
 */
#include "audio/OneShotEvent.h"

std::string OneShotEventName(OneShotEvent oneShotEvent) {
  switch (oneShotEvent) {
#define ONE_SHOT_EVENT_CASE(name) \
  case OneShotEvent::name: return #name;
    ONE_SHOT_EVENTS(ONE_SHOT_EVENT_CASE)
#undef ONE_SHOT_EVENT_CASE
  }
  return std::to_string(static_cast<int>(oneShotEvent));
}
