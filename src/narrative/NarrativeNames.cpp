/*
 * Maps each actor to a fixed literal; with no default label, compilers can warn when a new actor
 * lacks a case.
 */
#include "narrative/NarrativeNames.h"

const char* ActorsName(Manager::Actors actor) {
  switch (actor) {
    case Manager::Actors::None: return "None";
    case Manager::Actors::Player: return "Player";
    case Manager::Actors::Wife: return "Wife";
    case Manager::Actors::Cop: return "Cop";
    case Manager::Actors::Father: return "Father";
    case Manager::Actors::Phone: return "Phone";
    case Manager::Actors::World: return "World";
  }
  return "";
}
