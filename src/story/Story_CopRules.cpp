// The officer's per-frame flag rules: what the scene shows, turned into his
// facts and properties, in a fixed order (a later rule reads an earlier one).
#include "story/Story_CopRules.h"

#include <algorithm>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "animation/Player_Properties.h"
#include "core/Manager.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorConversation.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/TextLineID.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_Wife.h"
#include "story/Story_World.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

using Loc = Manager::currentLocation;
using CopRules::Assign;
using CopRules::Clear;
using CopRules::Known;
using CopRules::Set;

namespace CopRules {

// Hands the fact to the learning code whatever its state, so a fact already known goes through
// again. Without a manager it passes a null knowledge hub rather than skipping the call.
void GrantAgain(Story_Cop& cop, const std::shared_ptr<ActorKnowledge>& fact) {
  StoryRecords::Learn(cop.manager ? cop.manager->knowledgeInteractions.get() : nullptr, fact);
}

// The once-only form, fit for rules that run each frame: a null fact or one whose state is already
// true stops here, and anything else goes on to GrantAgain.
void Grant(Story_Cop& cop, const std::shared_ptr<ActorKnowledge>& fact) {
  if (fact && !fact->state) GrantAgain(cop, fact);
}

// A missing actor reads as Idle. Tests for a specific action then fail for him, but a test for
// Idle itself passes.
PlayerActions ActiveState(const Player_Interactions* actions) {
  return actions ? actions->activeActionInteraction.activePlayerAction : PlayerActions::Idle;
}

// Returns a shared pointer, not a raw one, so the Scene that stores it keeps the story alive for
// the whole pass even if a rule changes what is current.
std::shared_ptr<Story> CurrentStory(const Story_Cop& cop) {
  const ActorContent* content = cop.playerProperties ? cop.playerProperties->currentActorContent : nullptr;
  return content ? content->currentStory : nullptr;
}

}  // namespace CopRules

namespace {

// What the rules read of the scene this frame; every actor may be missing.
struct Scene {
  // The script is held by reference and the actors below as plain pointers. A Scene owns none of
  // them, so build it anew in each pass and never store it.
  Story_Cop& cop;
  Manager* hub = nullptr;
  Player_Properties* body = nullptr;
  Player_Interactions* actions = nullptr;
  Story_Player* player = nullptr;
  Player_Properties* playerBody = nullptr;
  Player_Interactions* playerActions = nullptr;
  Story_Wife* wife = nullptr;
  Player_Properties* wifeBody = nullptr;
  Player_Interactions* wifeActions = nullptr;
  Story_World* world = nullptr;
  Apartment_Manager* apartment = nullptr;
  std::shared_ptr<Story> story;

  // The officer's own body, actions and story are read first because they don't depend on the hub.
  // Without a hub the constructor stops there and the other pointers stay null, which the helpers
  // below read as "not so".
  explicit Scene(Story_Cop& script) : cop(script) {
    hub = cop.manager.get();
    body = cop.playerProperties.get();
    actions = cop.playerInteractions.get();
    story = CopRules::CurrentStory(cop);
    if (!hub) return;
    player = hub->storyPlayer.get();
    playerBody = player ? player->playerProperties.get() : nullptr;
    playerActions = player ? player->playerInteractions.get() : nullptr;
    wife = hub->storyWife.get();
    wifeBody = wife ? wife->playerProperties.get() : nullptr;
    wifeActions = wife ? wife->playerInteractions.get() : nullptr;
    world = hub->storyWorld.get();
    apartment = hub->apartmentManager.get();
  }

  // A null current story matches nothing, not even a null story record. Without the first test,
  // two nulls would compare equal and a rule could fire with no story running.
  bool Is(const std::shared_ptr<Story>& s) const { return story && story == s; }
  template <class... Stories>
  bool IsAny(const Stories&... s) const {
    // True if at least one of the listed stories is the current one.
    return (Is(s) || ...);
  }
  // Asks the story's own flag, not whether it is current. Rules use Is for "right now" and Started
  // for "has begun", so swapping the two changes how long a rule holds.
  static bool Started(const std::shared_ptr<Story>& s) { return s && s->isStarted; }

  engine::Transform* PlayerTransform() const { return playerBody ? &playerBody->transform() : nullptr; }
  engine::Transform* WifeTransform() const { return wifeBody ? &wifeBody->transform() : nullptr; }
  // Matches by transform address against the officer's sight list. A missing officer or target
  // counts as not seen.
  bool Sees(const Player_Properties* other) const {
    if (!body || !other) return false;
    const engine::Transform* target = &other->transform();
    return std::any_of(body->actorsInSight.begin(), body->actorsInSight.end(),
                       [target](const engine::Ref<engine::Transform>& seen) { return seen.get() == target; });
  }
  bool SeesPlayer() const { return Sees(playerBody); }
  bool SeesWife() const { return Sees(wifeBody); }
  // Reads one property record of an actor through a member pointer. A missing actor gives false
  // for whichever property is asked, so a missing wife is at once not handcuffed, not unconscious
  // and not inside. Rules that negate these helpers therefore pass when the actor is absent.
  static bool Prop(const Player_Properties* actor, std::shared_ptr<ActorProperty> Player_Properties::*member) {
    return actor && Known(actor->*member);
  }
  bool CopDead() const { return Prop(body, &Player_Properties::isDead); }
  bool CopOut() const { return Prop(body, &Player_Properties::isUnconscious); }
  bool CopCuffed() const { return Prop(body, &Player_Properties::isHandcuffed); }
  bool CopInside() const { return Prop(body, &Player_Properties::isInsideApartment); }
  bool PlayerCuffed() const { return Prop(playerBody, &Player_Properties::isHandcuffed); }
  bool PlayerOut() const { return Prop(playerBody, &Player_Properties::isUnconscious); }
  bool WifeCuffed() const { return Prop(wifeBody, &Player_Properties::isHandcuffed); }
  bool WifeOut() const { return Prop(wifeBody, &Player_Properties::isUnconscious); }
  bool WifeInside() const { return Prop(wifeBody, &Player_Properties::isInsideApartment); }
  PlayerActions CopState() const { return CopRules::ActiveState(actions); }
  PlayerActions PlayerState() const { return CopRules::ActiveState(playerActions); }
  PlayerActions WifeState() const { return CopRules::ActiveState(wifeActions); }
  float CopDamage() const { return body ? body->damage : 0.0f; }
  float CopElectrocutedTotal() const { return body ? body->isElectrocuted->total : 0.0f; }
  // Without an actions component nothing can block him, so this gives true, unlike the helpers
  // above that fall back to false.
  bool NothingBlocksCop() const { return !actions || !actions->currentBlockActionsBlocker; }

  Obj_Properties_Class* FrontDoor() const { return apartment ? apartment->doorFront.get() : nullptr; }
  // Less than 0.6 from the front door.
  bool AtFrontDoor() const {
    // Without a door or a body he counts as not at the door. The bound is strict: at exactly 0.6
    // he is still too far.
    const Obj_Properties_Class* door = FrontDoor();
    if (!door || !body) return false;
    return engine::Vector3::Distance(body->transform().position(), door->transform().position()) < 0.6f;
  }
  // Compares item addresses, so only this very object counts, not another of the same kind. A null
  // object is never carried, which makes the Assign rules built on this write false when the level
  // lacks it.
  bool Carries(const Player_Properties* actor, const Obj_Properties_Class* object) const {
    if (!actor || !object) return false;
    return std::any_of(actor->currentInventory.begin(), actor->currentInventory.end(),
                       [object](const engine::Ref<Obj_Properties_Class>& item) { return item.get() == object; });
  }
};

// Decides whether he may start or go on searching. It first needs an entry, then no story that
// rules the search out, then a place to search from, and last somebody still to be found.
bool ReadyToSearchApartment(const Story_Cop& c, const Scene& s) {
  // Two ways in: the normal entry story, or meeting Mira in the corridor followed by her
  // introduction. The corridor story alone isn't enough.
  const bool entered =
      Scene::Started(c.CopEntersApartmentStory) ||
      (Scene::Started(c.CatchMiraInCorridorStory) && Scene::Started(c.IntroductionToMiraStory));
  if (!entered) return false;
  // These three block from the moment they are started, even when another story is current. The
  // list after them blocks only while one of its stories is running.
  if (Scene::Started(c.PrepareApartmentStory) || Scene::Started(c.IsElectrocutedStory) ||
      Scene::Started(c.ReactToMiraInnocenceStory))
    return false;
  if (s.IsAny(c.IntroductionToTomasStory, c.IntroductionToMiraStory, c.CatchMiraInCorridorStory,
              c.ReactToMiraUnconsciousStory, c.CheckMiraUnconsciousStory, c.InterrogateTomasCooperatesStory))
    return false;
  const Obj_Properties_Class* door = s.FrontDoor();
  // Standing at the open front door counts as well as being inside, so he can be ready before
  // copInsideApartment is granted. A door in another state than Open doesn't count.
  const bool atOpenDoor =
      door && door->doorProperties.doorState == Obj_Properties_Class::DoorState::Open && s.AtFrontDoor();
  if (!Known(c.copInsideApartment) && !atOpenDoor) return false;
  // With both of them known to be home there is nobody left to look for. Knowing of just one keeps
  // the search allowed.
  return !(Known(c.copKnowsTomasIsHome) && Known(c.copKnowsMiraIsHome));
}

// Tells whether what he sees of Tomas contradicts what he believes, so that he should step in. The
// early returns cover the times he can't act, can't see Tomas, or has come to terms with him.
bool StopGate(const Story_Cop& c, const Scene& s) {
  if (s.CopDead() || s.CopOut() || s.CopCuffed() || !s.NothingBlocksCop() || !s.SeesPlayer()) return false;
  if (Known(c.copIsRedeemed) || Scene::Started(c.MakeDealWithTomasStory)) return false;
  const PlayerActions state = s.CopState();
  if (state == PlayerActions::IsBeingStabbed || state == PlayerActions::IsBeingHandcuffed ||
      state == PlayerActions::IsBeingHandcuffReleased)
    return false;
  if (s.Is(c.WakeUpFromElectrocutionStory)) return false;
  // While the drugged story is started, Tomas being awake again isn't taken as a surprise.
  const bool drugged = s.player && Scene::Started(s.player->PlayerGetDruggedOutStory);
  // Any one mismatch is enough. For example, hasHandcuffedTomas is known but the cuffs are off
  // now. The last clause relies on playerStayedHandcuffedTheWholeTime, which the caller must
  // refresh first: with Tomas known to be home, an electrocution total of 0 and damage of 1, that
  // property stays cleared and the clause holds.
  return (Known(c.believesTomasIsNotHome) && Known(c.copKnowsTomasIsHome)) ||
         (Known(c.knowsTomasPassedOutWithoutCopInvolvement) && !s.PlayerOut() && !drugged) ||
         (Known(c.hasHandcuffedTomas) && !s.PlayerCuffed()) || (Known(c.hasHandcuffedMira) && !s.WifeCuffed()) ||
         (Known(c.copKnowsTomasIsHome) && s.CopElectrocutedTotal() == 0.0f &&
          !Known(c.playerStayedHandcuffedTheWholeTime));
}

// True when neither Tomas nor Mira needs watching any more. The watch reaction or a started
// electrocution overrides everything else.
bool ActorsUnderControl(const Story_Cop& c) {
  if (Known(c.reactToWatchOnFloor) || Scene::Started(c.IsElectrocutedStory)) return false;
  // Once Tomas is cuffed or passed out, the answer rests on Mira alone, and her being unconscious
  // is as good as cuffs.
  if (Known(c.hasHandcuffedTomas) || Known(c.knowsTomasPassedOutWithoutCopInvolvement))
    return Known(c.hasHandcuffedMira) || Known(c.knowsMiraIsUnconscious);
  // With Tomas merely believed to be away, Mira has to be handcuffed; her being unconscious isn't
  // enough on this path.
  return Known(c.hasHandcuffedMira) && Known(c.believesTomasIsNotHome);
}

// Keeps two separate properties for Tomas getting up in handcuffs: one for Mira's introduction and
// one for all other times. The early exit clears only the general one; the introduction one is
// left as it was.
void GettingUp(Story_Cop& c, const Scene& s) {
  const bool gettingUp = s.player && Known(s.player->gettingUpHandcuffed);
  if (!Known(c.hasHandcuffedTomas) || !s.SeesPlayer() || !s.PlayerCuffed() || !gettingUp ||
      Scene::Started(c.InterrogateTomasToDeathStory) || Scene::Started(c.ReleaseBothStory) ||
      Scene::Started(c.RecoverFromElectrocutionStory) || s.IsAny(c.KillTomasStory, c.WakeUpFromElectrocutionStory)) {
    Clear(c.tomasGettingUpHandcuffed);
    return;
  }
  // The bathroom search counts as part of Mira's introduction once that story has been started.
  if (s.Is(c.IntroductionToMiraStory) || (s.Is(c.SearchHouseBathroomStory) && Scene::Started(c.IntroductionToMiraStory)))
    Set(c.tomasGettingUpWhileIntroMira);
  // Tested after the line above, so a pass that has just marked the introduction case doesn't also
  // raise the general one.
  if (!Known(c.tomasGettingUpWhileIntroMira)) Set(c.tomasGettingUpHandcuffed);
}

// Answers whether he should turn to Tomas now. The caller writes the property, since it also has
// to look at whether Tomas is using a door.
bool WantsToIntroduceToTomas(const Story_Cop& c, const Scene& s) {
  if (Known(c.knowsTomasPassedOutWithoutCopInvolvement) || s.PlayerCuffed() || !Known(c.copKnowsTomasIsHome))
    return false;
  // Both bodies are checked first because a null closest actor would otherwise equal the null
  // transform of a missing player.
  const bool closestIsPlayer = s.body && s.playerBody && s.body->closestActorInSight.get() == s.PlayerTransform();
  // Seeing Tomas without his being closest is enough when Mira is unconscious, as she no longer
  // competes for attention. A started corridor story cancels both cases.
  const bool facesPlayer =
      (closestIsPlayer || (s.SeesPlayer() && s.WifeOut())) && !Scene::Started(c.CatchMiraInCorridorStory);
  // If he doesn't know Mira is home this passes at once. If he does, and she is awake, uncuffed
  // and the closest actor in sight, it fails and the introduction to her can go first.
  if (!(!Known(c.copKnowsMiraIsHome) || facesPlayer || s.WifeCuffed() || Known(c.knowsMiraIsUnconscious)))
    return false;
  if (s.IsAny(c.IntroductionToMiraStory, c.ReactToMiraInnocenceStory, c.CheckPhotoInFridgeStory,
              c.BelieveMiraInnocenceStory, c.InterrogateTomasCooperatesStory, c.ArrestBothImmediatelyStory,
              c.ExitElevatorStory))
    return false;
  return !Known(c.waitingForTomasToConfess) && !Scene::Started(c.IsElectrocutedStory) &&
         !Scene::Started(c.KillTomasStory) && !Known(c.copIsRedeemed);
}

// The counterpart for Mira, writing its property itself. Each failed condition clears it, so an
// old wish doesn't outlive the situation that raised it.
void IntroduceToWife(Story_Cop& c, const Scene& s) {
  // Near means both inside, or the corridor story started, or the officer at the front door.
  const bool near = (s.WifeInside() && s.CopInside()) || Scene::Started(c.CatchMiraInCorridorStory) || s.AtFrontDoor();
  if (!near) return Clear(c.wantsToIntroduceToWife);
  const bool closestIsWife = s.body && s.wifeBody && s.body->closestActorInSight.get() == s.WifeTransform();
  // Tomas takes precedence while he is known to be home, uncuffed and not passed out, unless Mira
  // is the closest actor in sight. If he knows of both and Tomas is closest, this clears the wish.
  if (!Known(c.copKnowsMiraIsHome) ||
      (Known(c.copKnowsTomasIsHome) && !closestIsWife && !s.PlayerCuffed() &&
       !Known(c.knowsTomasPassedOutWithoutCopInvolvement)))
    return Clear(c.wantsToIntroduceToWife);
  if (s.WifeCuffed() || Known(c.sawMiraUnconscious) ||
      s.IsAny(c.IntroductionToTomasStory, c.CatchMiraInCorridorStory, c.ArrestBothImmediatelyStory) ||
      Scene::Started(c.ReactToMiraInnocenceStory) || Scene::Started(c.ReactToMiraUnconsciousStory) ||
      Scene::Started(c.IsElectrocutedStory))
    return Clear(c.wantsToIntroduceToWife);
  // While she is using a door the property is neither set nor cleared, so it keeps its earlier
  // value until she is through.
  if (s.WifeState() != PlayerActions::UsingDoor) Set(c.wantsToIntroduceToWife);
}

// Decides whether Tomas was out before the officer had any part in it. Called only when he sees
// Tomas; once the property is known the test is skipped.
void PassedOutTest(Story_Cop& c, const Scene& s) {
  if (!s.playerBody || Known(c.knowsTomasPassedOutWithoutCopInvolvement)) return;
  const bool out = Known(s.playerBody->isDruggedOut) || Known(s.playerBody->isElectrocuted) ||
                   (s.player && Scene::Started(s.player->PlayerGetDruggedOutStory));
  if (!out || s.IsAny(c.IntroductionToMiraStory, c.InterrogateBothStory)) return;
  // Lying cuffed while he talks to the wife, it was his doing.
  const bool cuffedWhileHeTalksToHer = s.playerBody->currentPlayerState == PlayerStates::OnTheFloor &&
                                       s.PlayerCuffed() && s.CopState() == PlayerActions::InDialog && s.actions &&
                                       s.wifeBody && s.actions->currentDialogPartner.get() == s.WifeTransform();
  if (!cuffedWhileHeTalksToHer) Set(c.knowsTomasPassedOutWithoutCopInvolvement);
}

// Despite the name, his sight list isn't consulted; knowing she is home and being near her or
// inside takes its place.
bool SeesMiraUnconscious(const Story_Cop& c, const Scene& s) {
  if (!Known(c.copKnowsMiraIsHome) || !s.wifeBody || !s.body) return false;
  const float distance = engine::Vector3::Distance(s.body->transform().position(), s.wifeBody->transform().position());
  // Inside the apartment the distance doesn't matter. Outside, 5.9 from her passes and 6.0
  // doesn't.
  if (!(distance < 6.0f || s.CopInside())) return false;
  // Drugged, electrocuted or stabbed by Tomas each count; her isUnconscious record isn't read
  // here.
  const bool hurt = Known(s.wifeBody->isDruggedOut) || Known(s.wifeBody->isElectrocuted) ||
                    (s.wife && Known(s.wife->isStabbedByTomas));
  if (!hurt) return false;
  // Once Tomas's introduction has started, a Mira who is lying down is passed over until Tomas is
  // in handcuffs.
  if (!(s.wifeBody->currentPlayerState != PlayerStates::LayingDown || !Scene::Started(c.IntroductionToTomasStory) ||
        s.PlayerCuffed()))
    return false;
  return !s.Is(c.IntroductionToTomasStory);
}

// Needs the officer awake with Tomas in sight, and both Tomas and Mira unconscious, while Tomas's
// active action is still a knife attack.
bool SeesTomasStabSelf(const Scene& s) {
  if (s.CopOut() || !s.WifeOut() || !s.PlayerOut() || !s.SeesPlayer()) return false;
  if (s.PlayerState() != PlayerActions::KnifeAttack || !s.playerActions) return false;
  // The action alone doesn't tell whom the knife is meant for, so the animation decides. Knife
  // attacks with any animation but these three give false.
  const PlayerActionAnims anim = s.playerActions->activeActionInteraction.activeActionAnim;
  return anim == PlayerActionAnims::KnifeAttack_Self_02 || anim == PlayerActionAnims::KnifeAttack_Self_03 ||
         anim == PlayerActionAnims::KnifeAttack_Self_04;
}

// The arrival's phone: his reaction to its ring, then his wife's one call.
void PhoneSchedule(Story_Cop& c, const Scene& s) {
  // May be null; both uses below check it.
  Obj_Properties_Class* phone = s.apartment ? s.apartment->objPhoneCop.get() : nullptr;
  // The reaction starts later than the call, which is allowed past 272. A ring begun at 272.5 is
  // therefore noticed only past 273, and only if the phone he carries is still ringing then.
  if (Story_World::worldTime > 273.0f) {
    if (phone && s.Carries(s.body, phone) && phone->phoneVariables.isRinging && !s.Is(c.ExitElevatorStory))
      Set(c.reactToPhoneRinging);
  }
  if (Story_World::worldTime <= 272.0f) return;
  // nadiaStartsToCallCop makes the call happen once: as soon as it is known this branch is closed.
  if ((Known(c.nadiaWillHelp) || Known(c.nadiaWillStopCop)) && !Known(c.nadiaStartsToCallCop)) {
    // Set before the phone is checked, so a level without the phone uses up the call instead of
    // trying again each frame.
    Set(c.nadiaStartsToCallCop);
    if (phone)
      phone->StartPhoneRing(30.0f, TextLineID::contactCopWife,
                            s.hub && s.hub->dialogManager ? s.hub->dialogManager->nadiaCallsCop : nullptr);
  }
  // Runs past 272 whether or not she called, and is tried again each pass until nadiaIsUnavailable
  // is known.
  if (!Known(c.nadiaIsUnavailable)) c.MakeNadiaUnavailable();
}

// The level's objects the rules need; each one missing is told once a level
// and its rules are skipped.
void ReportMissingObjects(Story_Cop& c, const Scene& s) {
  // The other objects are mostly reached through the apartment, so without it only this one name
  // is reported.
  if (!s.apartment) return c.ReportMissingSceneObject("apartment");
  // Addresses are kept as const void pointers because the entries have different types and only
  // need a null test.
  const std::pair<const void*, const char*> needed[] = {
      {s.apartment->objPocketWatch.get(), "pocket watch"},     {s.apartment->objPhoneCop.get(), "officer's phone"},
      {s.apartment->objPhoneWife.get(), "wife's phone"},       {s.apartment->doorFront.get(), "front door"},
      {s.apartment->doorBathroom.get(), "bathroom door"},      {s.apartment->waypointCopStart.get(), "waypointCopStart"},
      {s.hub ? s.hub->objElevatorDoor.get() : nullptr, "elevator door"}};
  for (const auto& [object, name] : needed)
    if (!object) c.ReportMissingSceneObject(name);
}

}  // namespace

// Mixes two kinds of rule. Those using Assign, or Clear followed by a test, follow the scene in
// each pass. Those using only Set stay raised until something else clears them. Facts such as
// copHasWatch are written by ActorKnowledgeManager, so these rules read whatever it last left
// there.
void Story_Cop::ActorPropertyManager() {
  Scene s(*this);
  if (!s.body) return;
  ReportMissingObjects(*this, s);
  // 1, 1b: the busy door he waits at.
  if (currentBusyDoorTrigger) {
    const engine::Transform* standing =
        manager ? ToolsActors::FindActorsAtSelectedPos(&s.body->transform(), manager->allActiveSceneActors,
                                                       currentBusyDoorTrigger->position())
                : nullptr;
    // With nobody standing at the trigger the wait is over. Dropping the trigger sends the next
    // pass to the outer else instead of searching again.
    if (!standing) {
      Clear(waitingForBusyDoor);
      currentBusyDoorTrigger = nullptr;
    } else {
      Set(waitingForBusyDoor);
    }
  } else {
    Clear(waitingForBusyDoor);
  }
  // 2: back from the elevator, once a loop.
  if (Known(copReturnedHome) && copReturnedHome->total == 1 && manager && manager->objElevatorDoor &&
      manager->objElevatorDoor->doorProperties.doorState == Obj_Properties_Class::DoorState::Closed) {
    engine::Transform* start = s.apartment ? s.apartment->waypointCopStart.get() : nullptr;
    if (start) {
      ToolsActors::SnapActorToPoint(&s.body->transform(), start->position(), true);
      // Moves the total from 1 to 2 so the test above fails next time; otherwise he would be
      // snapped back to the start in every pass while the door is closed. If the waypoint is
      // missing the total stays 1 and the move is tried again.
      copReturnedHome->total += 1;
    }
  }
  // 3
  if (s.Is(WaitForTomasToBringPhoneStory) && s.playerBody &&
      ((s.playerActions && s.playerActions->activePhonecallPhone) || !Known(s.playerBody->isInsideApartment)))
    Set(tomasDoesNotBringPhone);
  // 4, 4b
  Clear(foundActorLockedInBathroom);
  if (s.Is(SearchHouseBathroomStory) && s.apartment) {
    // If somebody is recorded as locked in, he has to see that actor, and the actor must not be in
    // the middle of using the door.
    engine::Transform* locked = s.apartment->actorLockedInBathroom.get();
    bool found = false;
    if (locked) {
      const Player_Properties* lockedBody = locked->gameObject().GetComponent<Player_Properties>();
      const Player_Interactions* lockedActions = locked->gameObject().GetComponent<Player_Interactions>();
      found = s.Sees(lockedBody) && CopRules::ActiveState(lockedActions) != PlayerActions::UsingDoor;
    } else {
      // With nobody recorded, a broken bolt on the bathroom door counts as the find.
      const Obj_Properties_Class* door = s.apartment->doorBathroom.get();
      const Obj_Properties_Class* bolt = door ? door->doorProperties.doorLockObject.get() : nullptr;
      found = bolt && bolt->boltLockProperties.isBroken;
    }
    if (found) {
      Set(foundActorLockedInBathroom);
      // Forgets the actor once found. The property is cleared at the start of each pass, so from
      // the next one on only the broken bolt can raise it again.
      s.apartment->actorLockedInBathroom = nullptr;
    }
  }
  // 5
  if (!Known(copSpokeWithTomas) && Known(copKnowsTomasIsHome) && s.CopState() == PlayerActions::InDialog &&
      s.actions && s.actions->currentConversation && s.playerBody) {
    // Being in a dialog isn't enough, as it may be with Mira alone; Tomas has to be among the
    // conversation's actors.
    const auto& talking = s.actions->currentConversation->dialogActors;
    if (std::any_of(talking.begin(), talking.end(),
                    [&s](const engine::Ref<engine::Transform>& a) { return a.get() == s.PlayerTransform(); }))
      Set(copSpokeWithTomas);
  }
  // 6
  Assign(waitingForPhone, s.Is(WaitForTomasToBringPhoneStory));
  // 7
  if ((Scene::Started(IntroductionToTomasStory) || Scene::Started(IntroductionToMiraStory)) && s.wife &&
      (Known(s.wife->knowsSheIsInnocent) || (Known(s.wife->heardAboutCop) && Known(s.wife->knowsYouKilledViktor))) &&
      !Known(s.wife->readyToReasonWithCop) && s.actions && !s.actions->globalActions.empty() &&
      s.actions->globalActions.front() && s.actions->globalActions.front()->actionName == ActionID::HandcuffAction)
    Set(s.wife->readyToReasonWithCop);
  // 8
  if (Scene::Started(PrepareRoomWithWifeStory) && s.playerBody) {
    // An unknown hotspot counts as outside the bedroom.
    const bool inBedroom = s.playerBody->currentHotspot && s.playerBody->currentHotspot->location == Loc::Bedroom;
    // Compares two booleans, so it works for both orders: with playerStayInBedroom false, Tomas is
    // where he should be as long as he is not in the bedroom.
    Assign(tomasAtDesiredLocation, inBedroom == playerStayInBedroom);
  }
  // 9, 10
  Assign(copIsHandcuffedByTomas, s.CopCuffed());
  Assign(readyToSearchApartment, ReadyToSearchApartment(*this, s));
  // 11: the arrival.
  if (s.wife && Known(s.wife->wifeGotInsideElevator)) {
    // Mira reaching the elevator lets the officer enter before the clock does; the time rule below
    // covers the case where she never gets there.
    CopRules::Grant(*this, caughtMiraOutside);
    Set(timeToEnterHouse);
  }
  if (Story_World::worldTime > 270.0f) Set(timeToEnterHouse);
  // 12: the locked door he walked into, then forgotten.
  if (Obj_Properties_Class* door = s.body->hitLockedDoor.get()) {
    // A locked door whose location is Kitchen is treated as the front door.
    const Loc room = door->doorProperties.location;
    if (room == Loc::Kitchen && !s.Is(CopEntersApartmentStory)) Set(hitLockedFrontDoor);
    if (room == Loc::Bathroom && !s.Is(SearchHouseBathroomStory)) Set(hitBathroomLockedDoor);
    // Cleared whichever room it was, so one bump is judged in one pass. A bump that happens during
    // the matching story is dropped, not saved for later.
    s.body->hitLockedDoor = nullptr;
  }
  // 13
  if (s.player && Known(s.player->isRestarting) && s.player->restartSelectedKnowledge &&
      s.player->restartSelectedKnowledge == s.player->restartExitApartment && s.SeesPlayer() && !s.CopCuffed())
    Set(seesTomasLeavingApartment);
  // 14, 14b
  Clear(playerStayedHandcuffedTheWholeTime);
  // Holds only while nothing has happened to him: no electrocution and no damage at all.
  // PlayerCuffed being true also proves that the player's body exists, so the next line may read
  // it directly.
  if (s.CopElectrocutedTotal() == 0.0f && Known(hasHandcuffedTomas) && s.PlayerCuffed() &&
      s.playerBody->currentPlayerState == PlayerStates::OnTheFloor && s.CopDamage() == 0.0f)
    Set(playerStayedHandcuffedTheWholeTime);
  // 15: reads 14 of this frame.
  if (StopGate(*this, s)) {
    // Both conditions are needed for him to pass out. Threatened with damage 2.0 he does;
    // threatened with 1.9, or unthreatened with 3.0, he goes to stop Tomas instead.
    if (Known(isThreatened) && s.CopDamage() >= 2.0f)
      Set(isPassingOutFromWounds);
    else
      Set(wantsToStopTomas);
  }
  // 16
  if (s.apartment && s.apartment->objPocketWatch && s.body->LineOfSight(s.apartment->objPocketWatch.get()))
    Set(knowsWatchLocation);
  // 17, 18
  Assign(actorsUnderControl, ActorsUnderControl(*this));
  // The watch has to be located and not yet his, with Tomas cuffed, passed out or believed away.
  // The third line fails only when all three of its facts are known together. This runs after
  // actorsUnderControl is assigned, so a reaction first raised here affects that property in the
  // next pass.
  if (Known(knowsWatchLocation) && !Known(copHasWatch) &&
      (Known(hasHandcuffedTomas) || Known(knowsTomasPassedOutWithoutCopInvolvement) || Known(believesTomasIsNotHome)) &&
      (!Known(hasHandcuffedMira) || !Known(knowsMiraIsUnconscious) || !Known(copIsRedeemed)) &&
      !s.IsAny(InterrogateWifeGetWatchStory, InterrogateTomasCooperatesStory))
    Set(reactToWatchOnFloor);
  // 19
  if (s.world && Known(s.world->copsHaveArrived) && !Known(tomasFinished911Call)) Set(reactToCopsArrival);
  // 20
  GettingUp(*this, s);
  // 21
  const bool noAction = !s.actions || !s.actions->activeAction || s.actions->activeAction->actionName == ActionID::None;
  // Doesn't ask whether he was ever electrocuted: a total of 0, being alive, no blocker and no
  // running action are enough.
  if (s.CopElectrocutedTotal() == 0.0f && !s.CopDead() && s.NothingBlocksCop() && noAction)
    Set(recoveredFromElectrocution);
  // 22
  if (Known(copKnowsTomasIsSomewhereHome) && !Known(copKnowsTomasIsHome)) Set(wifeSaidTomasIsHome);
}

// Turns what he perceives into knowledge. Order matters: the sightings that grant
// copKnowsTomasIsHome and copKnowsMiraIsHome come near the end, after the introduction rules that
// read them, so a first sighting affects those rules in the next pass.
void Story_Cop::ActorKnowledgeManager() {
  Scene s(*this);
  if (!s.body) return;
  // 1
  Assign(isInterrogatingTomas,
         s.IsAny(IntroductionToTomasStory, IntroductionToMiraStory, PrepareApartmentStory, InterrogateTomasStory,
                 InterrogateBothStory, TortureTomasStory, ArrestBothImmediatelyStory, ReactToMiraInnocenceStory,
                 CheckPhotoInFridgeStory, BelieveMiraInnocenceStory, WaitForTomasToConfessStory));
  // 2
  if (Known(s.body->isElectrocuted) && s.CopState() == PlayerActions::Idle) Set(wasElectrocuted);
  // 3
  if (s.WifeCuffed()) CopRules::Grant(*this, copHandcuffedWife);
  // These facts are granted as soon as the cuffs are on, while the hasHandcuffed properties
  // further down wait until his handcuffing action is over.
  if (s.PlayerCuffed()) CopRules::Grant(*this, copHandcuffedTomas);
  // 4
  const Obj_Properties_Class* watch = s.apartment ? s.apartment->objPocketWatch.get() : nullptr;
  const Obj_Properties_Class* wifePhone = s.apartment ? s.apartment->objPhoneWife.get() : nullptr;
  // Assigned in each pass, so giving the watch away turns it false again; the same goes for the
  // phone, which either man may carry.
  Assign(copHasWatch, s.Carries(s.body, watch));
  Assign(playerHasPhone, s.Carries(s.playerBody, wifePhone));
  Assign(copHasMiraPhone, s.Carries(s.body, wifePhone));
  // 5
  Assign(copIsHandcuffed, s.CopCuffed() || s.CopState() == PlayerActions::IsBeingHandcuffReleased);
  // 6
  if (!WantsToIntroduceToTomas(*this, s))
    Clear(wantsToIntroduceToTomas);
  else if (s.PlayerState() != PlayerActions::UsingDoor)
    Set(wantsToIntroduceToTomas);
  // 7
  IntroduceToWife(*this, s);
  // 8
  Assign(seeMiraInCorridor, s.SeesWife() && !s.WifeInside() && !s.CopInside() && !s.WifeOut() &&
                                !Scene::Started(CopSearchHouseStory) && !Scene::Started(IntroductionToMiraStory));
  // 9, 10, 11
  if (SeesMiraUnconscious(*this, s)) Set(seeMiraUnconscious);
  // The stabbing is read from Mira's action, but it is Tomas he must have in sight; seeing her
  // isn't required.
  if (!s.CopOut() && s.SeesPlayer() && s.WifeState() == PlayerActions::IsBeingStabbedWife) Set(seeMiraBeingStabbed);
  if (SeesTomasStabSelf(s)) Set(seeTomasStabSelf);
  // 12
  if (s.CopState() != PlayerActions::Handcuffing) {
    // Raised but not lowered here when the cuffs come off. StopGate depends on that: this property
    // known with Tomas uncuffed is how he notices an escape.
    if (s.PlayerCuffed()) Set(hasHandcuffedTomas);
    if (s.WifeCuffed()) Set(hasHandcuffedMira);
  }
  // 13, 14
  if (s.body->currentHotspot && s.body->currentHotspot->location == Loc::Kitchen)
    CopRules::Grant(*this, copInsideApartment);
  if (s.CopDead()) CopRules::Grant(*this, copIsDead);
  // 15
  Assign(s.body->isStressed,
         s.IsAny(IntroductionToTomasStory, InterrogateTomasStory, InterrogateTomasCooperatesStory,
                 InterrogateTomasAboutNadiaStory, InterrogateTomasToDeathStory, IntroductionToMiraStory,
                 TortureTomasStory, PissedAtTomasStory, IsElectrocutedStory, KillTomasWhileHandcuffedStory,
                 ReactToMiraBeingStabbedStory, ReactToTomasStabbingSelfStory, SearchHouseBathroomStory,
                 ReactToCopsArrivalStory));
  // 16, 16b
  if (s.SeesPlayer()) {
    Set(tomasInSight);
    if (!Known(copKnowsTomasIsHome)) {
      // Both facts are handed over in the same pass, because rule 22 of ActorPropertyManager takes
      // the first without the second to mean that the wife told him.
      CopRules::GrantAgain(*this, copKnowsTomasIsSomewhereHome);
      CopRules::Grant(*this, copKnowsTomasIsHome);
    }
    PassedOutTest(*this, s);
  } else {
    Clear(tomasInSight);
  }
  // 17
  const bool wifeCrying = s.wifeBody && s.wifeBody->activeActorEmotionalState &&
                          s.wifeBody->activeActorEmotionalState->emotionalState == EmotionalState::Crying;
  // Besides seeing her, he notices her by her crying, wherever she is, as long as he is inside
  // himself.
  if (s.SeesWife() || (s.CopInside() && wifeCrying)) CopRules::Grant(*this, copKnowsMiraIsHome);
  // 18: the phone, last.
  PhoneSchedule(*this, s);
}
