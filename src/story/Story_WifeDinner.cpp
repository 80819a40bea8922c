// The wife's dinner bookkeeping, her glass of water and the reaction line
// pools that keep her idle remarks from repeating within a loop.
#include <algorithm>
#include <limits>

#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/objects/GameObject.h"
#include "narrative/ActorLineID.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Script.h"
#include "narrative/ToolsDialog.h"
#include "narrative/actorDialog.h"
#include "story/Story_Wife.h"
#include "story/Story_WifeRules.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

using Use = Obj_Properties_Class::usableTypeList;

// Only lets go of the references; the objects themselves stay where they are in the scene.
void Story_Wife::DinnerManagement::Reset() {
  dinnerItemsOutOfPlace.clear();
  dinnerItemsAlreadySet.clear();
  dinnerItemsSetByWife.clear();
  currentDinnerItems.clear();
  objDinnerGlass = nullptr;
  objDinnerPlate = nullptr;
  objDinnerSpoon = nullptr;
  objDinnerSeat = nullptr;
  commentedOnMood = false;
}

namespace {

// Plates and mugs count as laid only full on the table; the other table items
// only on it; items of other uses never count.
enum class Laid { Yes, No, NotCounted };

// An item is on the table only if its parent container is the table itself. An empty mug on the
// table and a full one elsewhere both give No. Without a table, every counted item gives No.
Laid LaidState(const Obj_Properties_Class& item, const Obj_Properties_Class* table) {
  const bool onTable = table && item.pickUpProperties.objParentContainer.get() == &table->transform();
  switch (item.usableType) {
    case Use::Plate:
      return onTable && item.plateVariables.currentState == Obj_Properties_Class::plateStates::Full ? Laid::Yes
                                                                                                   : Laid::No;
    case Use::Mug:
      return onTable && item.mugVariables.currentState == Obj_Properties_Class::mugStates::Full ? Laid::Yes : Laid::No;
    case Use::None: return onTable ? Laid::Yes : Laid::No;
    default: return Laid::NotCounted;
  }
}

// The pointers are borrowed from the apartment's list and keep its order. Without an apartment the
// result is empty, so an empty list of missing items does not by itself prove that the table is
// laid.
std::vector<Obj_Properties_Class*> DinnerItems(const Manager* hub, Laid wanted) {
  std::vector<Obj_Properties_Class*> items;
  const Apartment_Manager* apartment = hub ? hub->apartmentManager.get() : nullptr;
  if (!apartment) return items;
  const Obj_Properties_Class* table = apartment->objKitchenTable.get();
  for (const auto& item : apartment->dinnerItemsList)
    if (item && LaidState(*item, table) == wanted) items.push_back(item.get());
  return items;
}

}  // namespace

std::vector<Obj_Properties_Class*> Story_Wife::GetMissingItemsToPrepare() const {
  return DinnerItems(manager.get(), Laid::No);
}

// Not the exact opposite of the missing items: things of other uses appear in neither list.
std::vector<Obj_Properties_Class*> Story_Wife::GetAlreadySetDinnerItems() const {
  return DinnerItems(manager.get(), Laid::Yes);
}

void Story_Wife::AssignWifeDinnerItems(Obj_Properties_Class* seat) {
  DinnerManagement& dinner = dinnerObjectsManagement;
  // Once a seat is held, the argument is ignored, even when null. Only DinnerManagement::Reset
  // lets another seat be chosen.
  if (!dinner.objDinnerSeat) {
    if (!seat) {
      engine::Debug::LogError("AssignDinnerItems(): Missing currentSitObject");
      return;
    }
    dinner.objDinnerSeat = seat;
    // Whatever is the first child of the place's trigger counts as laid there. An empty place, or
    // a child without object properties, is logged and gives null, and the other places are still
    // looked up.
    auto laidAt = [seat](const engine::Ref<engine::Transform>& place, const char* what) -> Obj_Properties_Class* {
      engine::Transform* child = place && place->childCount() > 0 ? place->GetChild(0) : nullptr;
      Obj_Properties_Class* item = child ? child->gameObject().GetComponent<Obj_Properties_Class>() : nullptr;
      if (!item)
        engine::Debug::LogError("AssignDinnerItems(): " + seat->gameObject().name() + " has no " + what +
                                " laid at its place");
      return item;
    };
    dinner.objDinnerPlate = laidAt(seat->sitProperties.plateTrigger, "plate");
    dinner.objDinnerGlass = laidAt(seat->sitProperties.glassTrigger, "glass");
    dinner.objDinnerSpoon = laidAt(seat->sitProperties.spoonTrigger, "spoon");
  }
  for (const auto* item : {&dinner.objDinnerPlate, &dinner.objDinnerGlass, &dinner.objDinnerSpoon})
    if (*item) dinner.currentDinnerItems.push_back(*item);
}

// Searches in three stages and stops at the first that yields a mug: one she carries, then the
// nearest in sight, then the nearest left on a surface. Null means there is none, which callers
// must expect. Whether the mug holds water is not tested here.
Obj_Properties_Class* Story_Wife::GetClosestValidGlassOfWater() const {
  const Player_Properties* body = playerProperties.get();
  const Apartment_Manager* apartment = manager ? manager->apartmentManager.get() : nullptr;
  if (!body || !apartment) return nullptr;
  // Her own mug goes in first, so it wins when she carries both, and also when both are equally
  // far away, since a later mug must be strictly nearer to replace it.
  std::vector<Obj_Properties_Class*> candidates;
  for (const auto& mug : {apartment->objMugMira, apartment->objMugTomas})
    if (mug) candidates.push_back(mug.get());
  for (Obj_Properties_Class* mug : candidates)
    if (WifeRules::Scene::Carries(body, mug)) return mug;
  // Measured from the pelvis bone, with the actor's own position as a fallback when there is no
  // bone.
  const engine::Vector3 from = body->bonePelvis ? body->bonePelvis->position() : body->transform().position();
  auto nearest = [&from](const std::vector<Obj_Properties_Class*>& mugs) -> Obj_Properties_Class* {
    Obj_Properties_Class* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Obj_Properties_Class* mug : mugs) {
      // Squared distances are enough for comparing: mugs 2 and 3 units away give 4 and 9, in the
      // same order, without a square root.
      const float distance = (mug->transform().position() - from).sqrMagnitude();
      if (distance < bestDistance) {
        best = mug;
        bestDistance = distance;
      }
    }
    return best;
  };
  std::vector<Obj_Properties_Class*> seen;
  for (Obj_Properties_Class* mug : candidates)
    if (body->LineOfSight(mug)) seen.push_back(mug);
  if (!seen.empty()) return nearest(seen);
  // Out of the kitchen she remembers the mugs left on a surface.
  if (StoryPlayerRules::LocationOf(body) == Manager::currentLocation::Kitchen) return nullptr;
  // Reached only outside the kitchen. Inside it, a mug she can't see is not found at all.
  std::vector<Obj_Properties_Class*> onSurfaces;
  for (Obj_Properties_Class* mug : candidates)
    if (mug->pickUpProperties.currentParentType == Obj_Properties_Class::PickUpParent::DropSurface)
      onSurfaces.push_back(mug);
  return nearest(onSurfaces);
}

void Story_Wife::ResetSelectedGlassWater() {
  // The fact is cleared even when no glass is held, so the two can't stay out of step.
  WifeRules::Clear(hasSelectedGlassOfWater);
  if (!selectedGlassWaterObj) return;
  // The player's ban on picking the glass up has to be lifted while the reference still leads to
  // it; once that is dropped, this script no longer knows which mug to release.
  selectedGlassWaterObj->pickUpProperties.pickUpImpossibleForPlayer = false;
  selectedGlassWaterObj = nullptr;
}

ActorLineID Story_Wife::GetChangedTheMoodReply() const {
  const Apartment_Manager* apartment = manager ? manager->apartmentManager.get() : nullptr;
  // Without an apartment nothing can be judged, which gives the same zero id as a mood with
  // nothing amiss.
  if (!apartment) return ActorLineID{};
  const Obj_Properties_Class* radio = apartment->objRadio.get();
  const Obj_Properties_Class* lamp = apartment->switchLivingRoom.get();
  const Obj_Properties_Class* table = apartment->objKitchenTable.get();
  const bool music = radio && radio->audioProperties.isPlaying;
  const bool lampOn = lamp && lamp->switchProperties.switchActive;
  bool candles = false;
  // A candle counts only while it is among the table's current children; one standing elsewhere
  // changes nothing. A single candle is enough.
  if (table) {
    const auto& onTable = table->dropSurfaceProperties.currentChildren;
    for (const auto& candle : apartment->allFakeCandles)
      candles = candles || (candle && std::any_of(onTable.begin(), onTable.end(), [&candle](const auto& child) {
                              return child.get() == &candle->transform();
                            }));
  }
  // The light is right with either the lamp or the candles, not both and not neither.
  const bool exactlyOne = lampOn != candles;
  if (music) {
    // With music and the right light she has no complaint. Otherwise lamp and candles are equal
    // here, so the lamp alone tells the cases apart: on means both are on and it is too bright,
    // off means there is no light.
    if (exactlyOne) return ActorLineID{};
    return lampOn ? ActorLineID::wrongDinnerMood_tooMuchLight : ActorLineID::wrongDinnerMood_noLights;
  }
  return exactlyOne ? ActorLineID::wrongDinnerMood_noMusic : ActorLineID::wrongDinnerMood_noMusicNoLights;
}

// ---- reaction line pools

Story_Wife::WifeRandomReactionDialog::WifeRandomReactionDialog(const actorDialog& dialog, const Manager& hub)
    : selectedDialogName(dialog.dialogName) {
  // If the script can't be found the pool keeps its name but has no lines, so a later draw finds
  // the pool and returns 999 without logging an error.
  const std::shared_ptr<Script> script = ToolsDialog::GetDialogActiveScript(dialog, hub.clonedAllScriptsList);
  if (!script || !script->scriptStepsList) return;
  // Counts text lines, not steps: a script of text, another kind of step and text gives the
  // numbers 1 and 2, not 1 and 3.
  int lines = 0;
  for (const auto& step : *script->scriptStepsList)
    if (step && step->stepType == StepType::TextLine) availableLines.push_back(++lines);
}

// Throws all pools away and builds them again, so it needs the hub to be bound. Without dialogues
// the pools stay empty and every draw gives 999. Dialogues that are not set are left out.
void Story_Wife::ResetWifeRandomLines() {
  allAvailableReactionDialogues.clear();
  const Manager* hub = manager.get();
  const Dialog_Manager* dialogs = hub ? hub->dialogManager.get() : nullptr;
  if (!dialogs) return;
  for (const auto* dialog : {&dialogs->relaxedWifeRandom, &dialogs->randomReactions_livingSameDay,
                             &dialogs->randomReactions_heardAboutCop, &dialogs->randomReactions_knowsSheIsAccusedOfMurder,
                             &dialogs->randomReactions_tomasMentionedHerPast})
    if (*dialog) allAvailableReactionDialogues.emplace_back(**dialog, *hub);
  // Her fourth relaxed line is never drawn.
  if (!dialogs->relaxedWifeRandom) return;
  for (WifeRandomReactionDialog& pool : allAvailableReactionDialogues) {
    if (pool.selectedDialogName != dialogs->relaxedWifeRandom->dialogName) continue;
    auto& lines = pool.availableLines;
    // Removes the number 4 by value, not the fourth entry, and leaves the other numbers alone: 1
    // to 6 becomes 1, 2, 3, 5, 6. A shorter pool is unchanged.
    lines.erase(std::remove(lines.begin(), lines.end(), 4), lines.end());
    break;
  }
}

// Each draw takes its number out of the pool, so no line returns until ResetWifeRandomLines
// refills it. A result of 999 must be checked before it is used as a line number.
int Story_Wife::GetAvailableScriptFromWifeRandomLines(const actorDialog& dialog) {
  constexpr int kNoLine = 999;
  auto pool = std::find_if(allAvailableReactionDialogues.begin(), allAvailableReactionDialogues.end(),
                           [&dialog](const WifeRandomReactionDialog& p) { return p.selectedDialogName == dialog.dialogName; });
  // A dialogue without a pool is logged as an error, whereas a pool that has merely run dry
  // returns the same 999 silently.
  if (pool == allAvailableReactionDialogues.end()) {
    engine::Debug::LogError("GetAvailableScriptFromWifeRandomLines(" + dialog.dialogName +
                            ") ERROR: Dialog was not found!");
    return kNoLine;
  }
  std::vector<int>& lines = pool->availableLines;
  if (lines.empty()) return kNoLine;
  // Drawn from all but the last: the last line comes only when it is alone.
  const int highest = std::max(0, static_cast<int>(lines.size()) - 2);
  const int index = std::min(engine::Random::Range(0, highest + 1), highest);
  const int line = lines[static_cast<std::size_t>(index)];
  // Erasing in place keeps the order of the rest, so the same final line is held back from draw to
  // draw.
  lines.erase(lines.begin() + index);
  return line;
}
