// What the generic clips do at their events: mugs filled, drunk, drugged and
// poured, the plant watered or broken, the radio, the knife's odd jobs, the
// ends of the day, and the two halves of the accidental-death scene.
#include "actions/ActionDispatch.h"
#include "actions/ClipEffectSupport.h"
#include "actions/ExecutorQueries.h"
#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "audio/Music_Interactions.h"
#include "audio/TrackID.h"
#include "core/save/MusicStingEvent.h"
#include "narrative/ToolsKnowledge.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "story/Story_World.h"
#include "world/Hotspot.h"

namespace {

using namespace ExecutorQueries;
using namespace ClipEffects;
using S = PlayerActions;
using A = PlayerActionAnims;
using O = Obj_Properties_Class;
using Texture = Player_Properties::TextureState;

// Being constexpr, it lets the enumerators serve as case labels and range ends next to plain
// integer ids.
constexpr int I(A anim) { return static_cast<int>(anim); }

bool OneOf(int anim, std::initializer_list<int> anims) {
  for (int a : anims)
    if (a == anim) return true;
  return false;
}

void SetState(const std::shared_ptr<ActorKnowledge>& fact, bool state) {
  if (fact) fact->state = state;
}

// ---- mugs, pills and the plant

void PillsInto(Player_Interactions& e, O* target) {
  // The sound depends on whether the target is full. Only a mug gets its own pill state set here;
  // for a plate the sole record is objectWithPills below. Any other target, or none, keeps
  // OneShotEvent::None.
  OneShotEvent sound = OneShotEvent::None;
  if (target && target->usableType == O::usableTypeList::Mug) {
    target->UpdateMugPillsState(true);
    sound = target->mugVariables.currentState == O::mugStates::Full ? OneShotEvent::UsePillsMugFull
                                                                     : OneShotEvent::UsePillsMugEmpty;
  } else if (target && target->usableType == O::usableTypeList::Plate) {
    sound = target->plateVariables.currentState == O::plateStates::Full ? OneShotEvent::UsePillsPlateFull
                                                                         : OneShotEvent::UsePillsPlateEmpty;
  }
  SoundAt(sound, e.activeAction->selectedObject.get());
  Manager* hub = HubOf(e);
  if (hub && hub->storyWife) hub->storyWife->objectWithPills = e.activeAction->secondaryObject;
}

// The selected mug is poured into the other. The other keeps pills of its own;
// else it takes the poured mug's.
void PourMug(Player_Interactions& e, int index) {
  // A full, drugged mug poured into an empty one leaves the first empty and without pills, the
  // second full and drugged.
  O* poured = Selected(e);
  O* other = Secondary(e);
  if (!poured || !other) return Skipped(e, index);
  auto& from = poured->mugVariables;
  OneShotEvent sound = OneShotEvent::SwapMugWater;
  // Water moves only out of a full mug. An empty one with pills poured into another empty one
  // moves just the pills and has its own sound.
  if (from.currentState == O::mugStates::Full) {
    from.UpdateMugContentState(O::mugStates::Empty);
    other->mugVariables.UpdateMugContentState(O::mugStates::Full);
  } else if (from.hasSleepingPills && other->mugVariables.currentState == O::mugStates::Empty) {
    sound = OneShotEvent::SwapMugEmptyWithPills;
  }
  // Order matters: from refers to the poured mug's live data, so clearing its pills first would
  // lose them before the other mug could take them over.
  other->UpdateMugPillsState(other->mugVariables.hasSleepingPills || from.hasSleepingPills);
  poured->UpdateMugPillsState(false);
  SoundAt(sound, e.activeAction->selectedObject.get());
}

void WaterPlant(Player_Interactions& e, int index) {
  O* plant = Secondary(e);
  if (!plant) return Skipped(e, index);
  Grant(e, &Story_Player::trophyWaterPlant);
  // The flower trophy is judged on the plant as it was before this watering, since waterLevel goes
  // up only at the end. It needs a healthy plant, a flower in its final state and exactly three
  // completed endings.
  const auto& flower = plant->flowerVariables;
  const Story_Player* story = PlayerStory(e);
  if (flower.plantState == O::PlantState::Healthy && flower.flowerState == O::FlowerState::Final && story &&
      ToolsKnowledge::GetTotalCompletedEndings(*story) == 3)
    Grant(e, &Story_Player::trophyGrowAllFlowers);
  SoundAt(OneShotEvent::WaterPlants, &plant->transform());
  if (O* mug = Selected(e)) mug->mugVariables.UpdateMugContentState(O::mugStates::Empty);
  plant->flowerVariables.waterLevel += 1;
}

void BreakVase(Player_Interactions& e, int index) {
  O* plant = Secondary(e);
  if (!plant) return Skipped(e, index);
  SoundAt(OneShotEvent::BreakVase, &plant->transform());
  // The fields are set to their broken values before UpdateMeshes is called, so the meshes are
  // refreshed after the new state is in place.
  auto& flower = plant->flowerVariables;
  flower.waterLevel = 0;
  flower.plantState = O::PlantState::Broken;
  flower.flowerState = O::FlowerState::None;
  flower.UpdateMeshes(0);
}

// ---- the radio

void UseRadio(Player_Interactions& e, int index) {
  O* radio = Selected(e);
  if (!radio) return Skipped(e, index);
  Manager* hub = HubOf(e);
  // Keeps three things together: the world sound event, the radio's own audio state and the story
  // fact radioIsPlaying. Change the radio through this, or they drift apart. Starting and stopping
  // use the same event path.
  const auto playing = [&](bool state) {
    if (hub && hub->sfxInteractions)
      hub->sfxInteractions->PlayObjectWorldEventInstance(radio->audioProperties.audioObjectEventPath, TrackID::None,
                                                         &radio->gameObject());
    radio->SetAudioState(state);
    if (hub && hub->storyWorld) SetState(hub->storyWorld->radioIsPlaying, state);
  };
  const PlayerActionParameter parameter = e.activeAction->extraParameter;
  // Acts only when the request differs from the present state: Stop on a silent radio or Play on a
  // running one does nothing.
  if (parameter == PlayerActionParameter::Stop && radio->audioProperties.isPlaying) {
    playing(false);
  } else if (parameter == PlayerActionParameter::Play && !radio->audioProperties.isPlaying) {
    playing(true);
    const Story_Player* story = PlayerStory(e);
    // Earned by the player alone, only when he turns the radio on, and only while the fact is
    // still false.
    if (e.IsPlayer() && story && story->usedRadioOnce && !story->usedRadioOnce->state)
      Grant(e, &Story_Player::usedRadioOnce);
  }
}

// ---- the accidental-death scene

engine::Transform* Wife(const Player_Interactions& e) {
  Manager* hub = HubOf(e);
  return hub ? hub->actorWife.get() : nullptr;
}
O* Revolver(const Player_Interactions& e) {
  Manager* hub = HubOf(e);
  return hub && hub->apartmentManager ? hub->apartmentManager->objRevolver.get() : nullptr;
}

// The officer shoots the wife with the revolver.
void ShootWife(Player_Interactions& e) {
  // The gun target is stored on the executor before the gun effect fires. Without a wife a target
  // is still made, but its position isn't filled in. The effect is told whether any bullets are
  // left.
  engine::Transform* wife = Wife(e);
  auto target = std::make_shared<Player_Interactions::GunTarget>();
  target->targetObject = wife;
  if (wife) target->targetPos = wife->position();
  e.currentGunTarget = target;
  if (O* revolver = Revolver(e)) revolver->FireGunFX(revolver->gunVariables.currentBullets != 0);
  if (Player_Properties* shot = PropertiesOf(wife)) {
    shot->SetActorTexture(Texture::Wife_Shot);
    shot->currentAttackedResult = DamageType::IsShot;
  }
}

void RevolverToWife(Player_Interactions& e) {
  // The officer's right hand is released first, so he no longer refers to the revolver once it is
  // in her hand.
  if (e.playerProperties) e.playerProperties->handRightSnappedObject = nullptr;
  if (O* revolver = Revolver(e)) ToolsActors::SnapItemToHand(revolver, 0, Wife(e));
}

void AccidentalDeath(Player_Interactions& e, int anim, int index) {
  // These clips do the same at any event and ignore the index: the selected object leaves the
  // actor's inventory and the revolver goes into the hand. The hand reference is cleared after the
  // snap, so it ends up empty whatever the snap did to it.
  if (OneOf(anim, {4202, 4204, 4206, 4208})) {
    if (O* held = ObjectOf(e.activeAction->selectedObject.get()); held && e.playerProperties)
      e.playerProperties->UpdateInventory(held, Player_Properties::InventoryUpdateType::Remove);
    if (O* revolver = Revolver(e)) ToolsActors::SnapItemToHand(revolver, &e.transform());
    if (e.playerProperties) e.playerProperties->handRightSnappedObject = nullptr;
    return;
  }
  // A short form of the scene: event 0 gives her the revolver, event 1 is the shot.
  if (OneOf(anim, {4203, 4205, 4207})) {
    if (index == 1) ShootWife(e);
    else if (index == 0) RevolverToWife(e);
    return;
  }
  Manager* hub = HubOf(e);
  // The long form, in clip order: the shot, the knife in hand, the handcuffs cut, the held item
  // put away, and the revolver passed to her last. Each step builds on the ones before, so an
  // index must keep its place.
  switch (index) {
    case 0:
      ShootWife(e);
      // Added to the damage she already has: 1 becomes 4.
      if (Player_Properties* wife = PropertiesOf(Wife(e))) wife->damage += 3.0f;
      if (hub && hub->musicInteractions)
        hub->musicInteractions->StopOneShotMusicEventSting(MusicStingEvent::Wife_Handcuffed_Alone);
      return;
    case 1:
      if (hub && hub->apartmentManager && hub->apartmentManager->objKnifeCop)
        ToolsActors::SnapItemToHand(hub->apartmentManager->objKnifeCop.get(), &e.transform());
      return;
    case 2:
      if (Player_Properties* wife = PropertiesOf(Wife(e)); wife && wife->currentHandcuffs)
        wife->currentHandcuffs->CutHandcuffsFromActorHands(wife);
      return;
    case 3:
      if (e.playerProperties) e.playerProperties->PlaceItemInInventory();
      return;
    case 4: RevolverToWife(e); return;
    default: return;
  }
}

// ---- the row

void GenericEvent(Player_Interactions& e, int index) {
  // Picks the effect by the clip that is playing, not by the set it came from; index tells which
  // event within that clip has fired. Groups of clips with a common effect return early, single
  // clips go through the switch.
  const int anim = AnimOf(e);
  O* selected = Selected(e);
  O* second = Secondary(e);
  // Reports the event as skipped when its object is missing and returns false, so a caller can
  // test and leave in one step.
  const auto need = [&](O* object) {
    if (!object) Skipped(e, index);
    return object != nullptr;
  };
  if (InRange(anim, I(A::Reaction_MakeWifeDeathAccidental_Handcuffed_Cop),
              I(A::Reaction_MakeWifeDeathAccidental_PassedOut_Wife)))
    return AccidentalDeath(e, anim, index);
  if (InRange(anim, I(A::DrinkWater), I(A::DrinkWater_Sit_CouchLeft_PickDropSideTable)))
    return e.DrinkGlassOfWater(e.activeAction->selectedObject.get(), e.activeActionInteraction.activePlayerAction);
  // The target is passed on without need(), since PillsInto copes with null. The list matches the
  // pill clips that trigger the player's first-time line when the conversation starts.
  if (OneOf(anim, {720, 730, 740, 741, 742, 750, 751, 752})) return PillsInto(e, second);
  if (OneOf(anim, {820, 830, 840, 841, 842, 850, 860, 861}))
    return SoundAt(OneShotEvent::StirMugWater, e.activeAction->selectedObject.get());
  if (OneOf(anim, {920, 930, 940, 941, 942, 950, 960, 961})) return PourMug(e, index);
  if (InRange(anim, I(A::OpenPresent_Standing), I(A::OpenPresent_SitTable_Grab))) {
    if (need(selected)) selected->SetOpenPresent();
    return;
  }
  switch (anim) {
    case I(A::EmptyBowl):
      if (need(selected)) selected->plateVariables.UpdatePlateState(O::plateStates::Empty);
      return;
    case I(A::ToiletFlush):
      if (need(selected)) selected->UseToiletFlush();
      return;
    case I(A::FillMug):
    case I(A::FillMug_Drink_DropOnSurface):
      // One clip, two events: the mug is filled at 0 and drunk from at 1. A missing mug at event 0
      // is reported and nothing else happens.
      if (index == 0 && need(selected)) selected->mugVariables.UpdateMugContentState(O::mugStates::Full);
      else if (index == 1) e.DrinkGlassOfWater(e.activeAction->selectedObject.get(), e.activeActionInteraction.activePlayerAction);
      return;
    case I(A::EmptyMug):
      if (!need(selected)) return;
      selected->mugVariables.UpdateMugContentState(O::mugStates::Empty);
      selected->UpdateMugPillsState(false);
      return;
    case I(A::UseRadio): return UseRadio(e, index);
    case I(A::DropPillsSink): return SoundAt(OneShotEvent::DropPillsSink, e.activeAction->secondaryObject.get());
    case I(A::WaterPlant): return WaterPlant(e, index);
    case I(A::BreakVase): return BreakVase(e, index);
    case I(A::UseKnifeSwitch_Electrocuted):
      // The broken switch is turned on at event 0 through a coroutine that runs on this executor;
      // the day ends only at event 1.
      if (index == 1) return EndDay(e, &Story_Player::restartElectrocuted);
      if (index == 0 && need(second)) e.StartCoroutine(second->TurnBrokenSwitchOn(&e.transform()));
      return;
    case I(A::UseKnife_HandcuffsInventory):
      // Event 0 comes first in the clip and puts the object in the hand; event 1 takes it out of
      // the world.
      if (index == 1 && need(second)) second->RemoveObjectFromWorld();
      else if (index == 0 && need(second)) ToolsActors::SnapItemToHand(second, 1, &e.transform());
      return;
    case I(A::UseKnife_WashSink):
      if (!need(selected)) return;
      // Only a bloody knife has its state changed, but the water is heard either way.
      if (selected->knifeVariables.hasBlood) selected->SetBloodState(false);
      return SoundAt(OneShotEvent::FillMug, &selected->transform());
    case I(A::CopSearch_BathroomSwitch_Bathroom):
    case I(A::CopSearch_LivingRoomSwitch): {
      // The switch isn't taken from the action but from the room the actor is in when the event
      // fires. No room, or a room without a switch, counts as skipped.
      const Hotspot* room = e.playerProperties ? e.playerProperties->currentHotspot.get() : nullptr;
      O* lightSwitch = room ? room->lightSwitch.get() : nullptr;
      if (!need(lightSwitch)) return;
      return e.FlipSwitchAnimEvent(&lightSwitch->transform(), PlayerActionParameter::On);
    }
    case I(A::Reaction_FindsHeIsTheKiller_Player):
    case I(A::Reaction_FindsHeIsTheKiller_Standing_Player): return EndDay(e, &Story_Player::restartFlashbackOffice);
    case I(A::Reaction_IdleMoment_ExitApartment_Player): return EndDay(e, &Story_Player::restartIdleMoment);
    case I(A::Restart_ExitOfficeDream_Player): return EndDay(e, &Story_Player::restartExitOffice);
    // The wife's half of this scene closes the bathroom door; the day is ended by the player's
    // half above.
    case I(A::Restart_ExitOfficeDream_Wife): {
      Manager* hub = HubOf(e);
      O* door = hub && hub->apartmentManager ? hub->apartmentManager->doorBathroom.get() : nullptr;
      if (!need(door)) return;
      // hub needs no check here, because door can only be set when hub is.
      door->doorProperties.SetDoorState(PlayerActionParameter::Close, A::DoorOpenIn, &e.transform(), door,
                                        hub->sfxInteractions.get());
      return;
    }
    default: return;
  }
}

}  // namespace

namespace ActionDispatch {

// Connects this file to the clips started by DoGenericAction, which marks them as GenericAction.
// Without this row their events would have no effect.
void AddGenericEffectRows(Tables& t) { t.AnimEventOf(S::GenericAction) = GenericEvent; }

}  // namespace ActionDispatch
