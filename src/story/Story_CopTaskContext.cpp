/*
 * Gives the officer's task bodies one place to look up the level and queue his actions. The
 * constructor resolves the manager hub and his own body once, then draws the other pointers from
 * those two, leaving null where something is absent. Step calls forward to StoryScriptFrame, and
 * verbs with a required target pass through Ready before adding to queue. Sequences go to his
 * playerInteractions instead, while music stings and grants are made at the call itself, not when
 * the queue reaches them.
 */
#include "story/Story_CopTaskContext.h"

#include <limits>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/Player_Properties.h"
#include "audio/Music_Interactions.h"
#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorTask.h"
#include "narrative/Dialog_Manager.h"
#include "story/StoryScriptFrame.h"
#include "story/Story_Cop.h"
#include "story/Story_Player.h"
#include "story/Story_PlayerRuleSupport.h"
#include "story/Story_Wife.h"
#include "world/Apartment_Manager.h"
#include "world/Hotspot.h"
#include "world/Obj_Properties_Class.h"

using engine::Transform;
using Loc = Manager::currentLocation;

// Members initialise in the order the class declares them, so hub and me must stay declared ahead
// of the pointers read from them. The pointers are borrowed, not owned, and are read only here, so
// a context suits a single run. body is kept as a bare pointer and must outlive the context, as a
// string literal does.
CopTaskContext::CopTaskContext(Story_Cop& owner, const char* body)
    : cop(owner),
      hub(owner.manager ? owner.manager.get() : Manager::FindHub()),
      me(owner.playerProperties.get()),
      queue(me ? me->currentActorContent : nullptr),
      rooms(hub ? hub->apartmentManager.get() : nullptr),
      dialogs(hub ? hub->dialogManager.get() : nullptr),
      player(hub ? hub->storyPlayer.get() : nullptr),
      wife(hub ? hub->storyWife.get() : nullptr),
      tomasBody(hub ? hub->actorPlayerProperties.get() : nullptr),
      wifeBody(hub ? hub->actorWifeProperties.get() : nullptr),
      body_(body) {}

int CopTaskContext::Step() const { return StoryScriptFrame::CurrentStep(me); }
ActorTask* CopTaskContext::Task() const { return StoryScriptFrame::CurrentTask(me); }
// Without a current task this is 0, the same answer as for a task whose total is still 0.
int CopTaskContext::Runs() const { return Task() ? Task()->total : 0; }
void CopTaskContext::Next() const { StoryScriptFrame::NextStep(me); }
void CopTaskContext::SetStep(int step) const { StoryScriptFrame::SetStep(me, step); }
void CopTaskContext::Complete() const { StoryScriptFrame::Complete(me); }

Transform* CopTaskContext::Tomas() const { return hub ? hub->actorPlayer.get() : nullptr; }
Transform* CopTaskContext::Mira() const { return hub ? hub->actorWife.get() : nullptr; }
Transform* CopTaskContext::Self() const { return me ? &me->transform() : nullptr; }
// Null in gives null out, so callers can pass an absent object straight on and let Ready report
// it.
Transform* CopTaskContext::Of(const Obj_Properties_Class* object) const {
  return object ? &const_cast<Obj_Properties_Class*>(object)->transform() : nullptr;
}
Obj_Properties_Class* CopTaskContext::FrontDoor() const { return rooms ? rooms->doorFront.get() : nullptr; }
Transform* CopTaskContext::DoorTrigger(const Obj_Properties_Class* door, bool exit) const {
  if (!door) return nullptr;
  return exit ? door->doorProperties.triggerExit.get() : door->doorProperties.triggerEntry.get();
}
Loc CopTaskContext::RoomOf(const Player_Properties* body) const { return StoryPlayerRules::LocationOf(body); }
bool CopTaskContext::Handcuffed(const Player_Properties* body) const { return body && StoryPlayerRules::On(body->isHandcuffed); }
bool CopTaskContext::Unconscious(const Player_Properties* body) const {
  return body && StoryPlayerRules::On(body->isUnconscious);
}
// A missing body counts as not standing, so a caller testing !Standing also takes that branch when
// there is no body.
bool CopTaskContext::Standing(const Player_Properties* body) const {
  return body && body->currentPlayerState == PlayerStates::Standing;
}
// Matches by the address of the transform, so it needs the very same actor in actorsInSight.
bool CopTaskContext::Sees(const Player_Properties* body) const {
  if (!me || !body) return false;
  for (const auto& seen : me->actorsInSight)
    if (seen.get() == &body->transform()) return true;
  return false;
}
bool CopTaskContext::Carries(const Transform* holder, const Obj_Properties_Class* object) const {
  if (!holder || !object) return false;
  // Being parented to the holder is enough, even for a holder that is no actor; the inventory is
  // searched only after that fails.
  if (object->pickUpProperties.objParentContainer.get() == holder) return true;
  const auto* actor = const_cast<Transform*>(holder)->gameObject().GetComponent<Player_Properties>();
  if (!actor) return false;
  for (const auto& item : actor->currentInventory)
    if (item.get() == object) return true;
  return false;
}
float CopTaskContext::DistanceToTomas() const {
  const Transform* tomas = Tomas();
  // Infinity keeps a "within range" test false when either of them is absent.
  if (!me || !tomas) return std::numeric_limits<float>::infinity();
  engine::Vector3 between = tomas->position() - me->transform().position();
  // Height is dropped so that only ground distance counts: an offset of (3, 5, 4) measures 5, not
  // about 7.07.
  between.y = 0.0f;
  return between.magnitude();
}
bool CopTaskContext::TomasHidden() const { return player && StoryPlayerRules::On(player->hiddenInCloset); }
// False when the level has no bathroom door, even if she is in that room.
bool CopTaskContext::WifeLockedInBathroom() const {
  return RoomOf(wifeBody) == Loc::Bathroom && rooms && rooms->doorBathroom && rooms->doorBathroom->doorProperties.isLocked;
}
// Goes by her current story and her room; the door's lock is not read here.
bool CopTaskContext::WifeCriesInBathroom() const {
  return wife && StoryPlayerRules::Is(StoryPlayerRules::StoryOf(wifeBody), wife->CryInBathroomStory) &&
         RoomOf(wifeBody) == Loc::Bathroom;
}

// The body's name leads the warning: Missing("door") from DoKillTomas logs "DoKillTomas(): the
// level has no door; its action is not queued".
void CopTaskContext::Missing(const std::string& what) const {
  engine::Debug::LogWarning(std::string(body_) + "(): the level has no " + what + "; its action is not queued");
}

namespace {
// The queue is tested first, so without one the verb ends silently; only a missing target is
// logged.
bool Ready(const CopTaskContext& c, Transform* target, const char* what) {
  if (!c.queue) return false;
  if (!target) {
    c.Missing(what);
    return false;
  }
  return true;
}
}  // namespace

void CopTaskContext::Say(Transform* target, ActorLineID line) const {
  if (Ready(*this, target, "target for a line")) ToolsActions::AddAction(*queue, ActionID::SayLineAction, target, line);
}
void CopTaskContext::Say(Transform* target, const std::shared_ptr<DialogLine>& line) const {
  // Tested ahead of Ready, so a missing line is reported even when there is no queue.
  if (!line) {
    Missing("line to say");
    return;
  }
  if (Ready(*this, target, "target for a line")) ToolsActions::AddAction(*queue, ActionID::SayLineAction, target, line);
}
void CopTaskContext::Talk(Transform* actor, const DialogRef& dialog) const {
  if (!dialog) {
    Missing("dialogue");
    return;
  }
  if (Ready(*this, actor, "actor to talk to")) ToolsActions::AddAction(*queue, ActionID::TalkToAction, actor, dialog);
}
// Bypasses Ready: the target is handed on even when null, and without playerInteractions nothing
// happens and nothing is logged.
void CopTaskContext::Seq(const DialogRef& dialog, Transform* target) const {
  if (!dialog) {
    Missing("sequence");
    return;
  }
  if (cop.playerInteractions) cop.playerInteractions->GenerateActionSequenceFromDialog(dialog, target);
}
void CopTaskContext::GoTo(Transform* waypoint, PlayerActionParameter parameter) const {
  if (!Ready(*this, waypoint, "waypoint")) return;
  // None selects the overload without a parameter instead of being passed along as a value.
  if (parameter == PlayerActionParameter::None) ToolsActions::AddAction(*queue, ActionID::GoToWaypointAction, waypoint);
  else ToolsActions::AddAction(*queue, ActionID::GoToWaypointAction, waypoint, parameter);
}
// A null look is a valid request for a plain wait, so it is not reported as missing.
void CopTaskContext::Wait(float seconds, Transform* look) const {
  if (!queue) return;
  if (look) ToolsActions::AddAction(*queue, ActionID::WaitAction, seconds, look);
  else ToolsActions::AddAction(*queue, ActionID::WaitAction, seconds);
}
// The target is optional: if the level lacks the actor, the reaction is still queued without one,
// unlike Say or Beat.
void CopTaskContext::React(Transform* target, PlayerActionAnims anim) const {
  if (!queue) return;
  if (target) ToolsActions::AddAction(*queue, ActionID::ReactionAction, target, anim);
  else ToolsActions::AddAction(*queue, ActionID::ReactionAction, anim);
}
void CopTaskContext::ReactWith(Obj_Properties_Class* object, Transform* target, PlayerActionAnims anim) const {
  // The && stops at the first absentee, so one call logs at most one missing thing.
  if (Ready(*this, Of(object), "object to react with") && Ready(*this, target, "actor to react to"))
    ToolsActions::AddAction(*queue, ActionID::ReactionAction, Of(object), target, anim);
}
void CopTaskContext::Door(PlayerActionParameter parameter, Obj_Properties_Class* door) const {
  if (Ready(*this, Of(door), "door")) ToolsActions::AddAction(*queue, ActionID::UseDoorAction, Of(door), parameter);
}
void CopTaskContext::SwitchOn(Obj_Properties_Class* lightSwitch) const {
  if (Ready(*this, Of(lightSwitch), "light switch"))
    ToolsActions::AddAction(*queue, ActionID::UseSwitchAction, PlayerActionParameter::On, Of(lightSwitch));
}
void CopTaskContext::Cuff(Transform* actor) const {
  // The choice logs when he carries none.
  Obj_Properties_Class* handcuffs = rooms ? rooms->SelectAvailableHandcuffs(Self()) : nullptr;
  if (!rooms) Missing("handcuffs");
  if (handcuffs && Ready(*this, actor, "actor to handcuff"))
    ToolsActions::AddAction(*queue, ActionID::HandcuffAction, Of(handcuffs), actor);
}
// Does not check who holds the knife; DoKillTomasWhileHandcuffed and DoStandUpFromFloor test that
// he carries it first. The actor may be the officer himself.
void CopTaskContext::Release(Transform* actor) const {
  Transform* knife = rooms ? Of(rooms->objKnifeCop.get()) : nullptr;
  if (Ready(*this, knife, "officer's knife") && Ready(*this, actor, "actor to release"))
    ToolsActions::AddAction(*queue, ActionID::HandcuffReleaseAction, knife, actor);
}
void CopTaskContext::Search(PlayerActionAnims anim) const {
  if (queue) ToolsActions::AddAction(*queue, ActionID::CopSearchAction, anim);
}
void CopTaskContext::Beat(Transform* actor) const { Act(ActionID::BeatUpAction, actor); }
void CopTaskContext::Choke(Transform* actor) const { Act(ActionID::SuffocateActorAction, actor); }
// Played at once, so it can sound before actions queued earlier in the same body.
void CopTaskContext::Sting(MusicStingEvent sting) const {
  if (hub && hub->musicInteractions) hub->musicInteractions->PlayOneShotMusicStingEvent(sting);
}
// Needs the hub for the knowledge service, whereas the property overload below works on the
// property alone.
void CopTaskContext::Grant(const std::shared_ptr<ActorKnowledge>& fact) const { StoryPlayerRules::Grant(hub, fact); }
void CopTaskContext::Grant(const std::shared_ptr<ActorProperty>& property) const { StoryPlayerRules::Raise(property); }
void CopTaskContext::Act(ActionID id) const {
  if (queue) ToolsActions::AddAction(*queue, id);
}
void CopTaskContext::Act(ActionID id, Transform* target) const {
  if (Ready(*this, target, "target")) ToolsActions::AddAction(*queue, id, target);
}
void CopTaskContext::Act(ActionID id, Transform* first, Transform* second) const {
  if (Ready(*this, first, "object") && Ready(*this, second, "target")) ToolsActions::AddAction(*queue, id, first, second);
}
void CopTaskContext::Act(ActionID id, Transform* target, PlayerActionAnims anim) const {
  if (Ready(*this, target, "target")) ToolsActions::AddAction(*queue, id, target, anim);
}
// Null when the body, its hotspot or that hotspot's switch is absent; SwitchOn accepts that and
// logs it.
Obj_Properties_Class* CopTaskContext::SwitchOf(const Player_Properties* body) const {
  return body && body->currentHotspot ? body->currentHotspot->lightSwitch.get() : nullptr;
}
