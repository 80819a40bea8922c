// What moves an actor at each motion step (its agent, the animation's root
// motion or root turn, a target match, or nothing) and the movement itself.
#include <cmath>

#include "actions/Player_Interactions.h"
#include "animation/AnimController.h"
#include "animation/AnimMatchTarget.h"
#include "animation/Player_Properties.h"
#include "animation/PlayerStates.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/time/Time.h"

namespace {

using S = PlayerActions;
using A = PlayerActionAnims;
using Mode = ControlMode;

// What the action table says: go on with the later rules, turn only, or stand.
enum class Row { GoOn, Rotation, Stand };

int Value(A anim) { return static_cast<int>(anim); }

bool In(A anim, std::initializer_list<A> set) {
  for (A a : set)
    if (a == anim) return true;
  return false;
}

// Both ends of a range count, so {2430, 2430} matches exactly one animation.
bool InRanges(A anim, std::initializer_list<std::pair<int, int>> ranges) {
  const int v = Value(anim);
  for (const auto& [low, high] : ranges)
    if (v >= low && v <= high) return true;
  return false;
}

// goOn wins when both conditions hold; with neither, the actor stands.
Row Pick(bool goOn, bool rotation = false) { return goOn ? Row::GoOn : rotation ? Row::Rotation : Row::Stand; }

// The per-action table: which animations of a state move the actor.
Row ActionRow(S state, A anim, PlayerStates posture) {
  // Decides by action first and by animation second. GoOn does not yet mean root motion:
  // GetControlMode still applies its later rules. The posture matters solely for
  // IsBeingHandcuffReleased.
  switch (state) {
    case S::LookingAtTarget: case S::AligningToTarget: case S::KnifeAttack: case S::IsLockingActor:
    case S::IsBeingLocked: case S::DancingStartPartner: case S::DancingStart: case S::IsBeingStabbedWife:
      return Row::GoOn;
    case S::IsBeingElectrocuted:
      return Row::Rotation;
    case S::StandingUp:
      return Pick(In(anim, {A::LayingDownRight, A::LayingDownLeft, A::StandUpSittingTableRight_Fast,
                            A::StandUpSittingTableLeft_Fast, A::StandUpLayingRight, A::StandUpLayingLeft,
                            A::GetUpHandcuffed, A::GetUpHandcuffed_Slow, A::GetUp_Electrocuted_WifeHelp_Player,
                            A::MakeLoveWaitStop}),
                  In(anim, {A::GetUpElectrocuted_Cop, A::GetUpElectrocuted_Cop_Bleeding, A::GetUp_Electrocuted_Player}));
    case S::SittingDown:
      return Pick(In(anim, {A::LayingDownRight, A::LayingDown_PassOut_Right, A::LayingDownLeft,
                            A::LayingDown_PassOut_Left, A::MakeLoveWait}),
                  anim == A::SitDownForced);
    // The ranges are raw PlayerActionAnims values, so renumbering that enum silently changes who
    // moves. An animation numbered 1302 goes on; 1305 falls between two ranges and stands.
    case S::InDialog:
      // The animated dialogue scenes.
      return Pick(InRanges(anim, {{1301, 1304}, {1310, 1311}, {1320, 1321}, {1330, 1331}, {1335, 1336}, {1340, 1341},
                                  {1350, 1351}, {1360, 1361}, {1370, 1371}, {1380, 1381}, {1390, 1393}}));
    case S::BeatingUpActor: case S::IsBeingBeatUp:
      return Pick(In(anim, {A::IsBeatUpCloset, A::IsBeatUpCloset_AttackerHandcuffed, A::IsBeatUpSitChair,
                            A::IsBeatUpSitCouchLeft, A::IsBeatUpSitCouchRight, A::IsBeatUpSitTable,
                            A::IsBeatUpSitTable_Right}));
    case S::Handcuffing:
      // Covers each value between the two enumerators, so an animation inserted between them would
      // start to move the actor as well.
      return Pick(InRanges(anim, {{Value(A::HandcuffedStanding_WifeDefault), Value(A::HandcuffedStanding_Cooperates)}}));
    case S::IsBeingHandcuffReleased:
      return Pick(posture == PlayerStates::Standing);
    case S::DroppingObject:
      return Pick(anim == A::DropObjectHandcuffed);
    case S::UsingDoor:
      return Pick(In(anim, {A::DoorOpenWalkIn, A::DoorOpenWalkOut, A::DoorOpenIn, A::DoorOpenIn_Handcuffed,
                            A::DoorCloseIn, A::DoorCloseIn_Handcuffed, A::DoorOpenOut, A::DoorOpenOut_Handcuffed,
                            A::DoorCloseOut, A::DoorCloseOut_Handcuffed, A::DoorSlideOpenIn_Handcuffed,
                            A::DoorSlideCloseIn_Handcuffed, A::DoorSlideOpenOut_Handcuffed,
                            A::DoorSlideCloseOut_Handcuffed, A::DoorLockedIn_Handcuffed, A::DoorLockedOut_Handcuffed,
                            A::DoorBreakQuick, A::DoorBreakQuick_Handcuffed}));
    case S::GenericAction:
      // Reactions, the officer's search walks, greetings, the father's speech
      // laps and the restart animations walk with their clip.
      return Pick(anim == A::DoorBreakIntro ||
                      InRanges(anim, {{762, 771}, {2385, 2387}, {2400, 2404}, {2410, 2412}, {2420, 2423}, {2430, 2430},
                                      {2440, 2443}, {2531, 2535}, {2550, 2550}, {2561, 2565}, {2570, 2572},
                                      {2804, 2805}, {2810, 2811}, {2813, 2816}, {2901, 2903}, {3002, 3004},
                                      {3010, 3010}, {3020, 3020}, {3030, 3030}, {3040, 3040}, {3050, 3050},
                                      {3060, 3063}, {3070, 3070}, {3080, 3080}, {3090, 3091}}),
                  anim == A::UseKnifeSwitch_Electrocuted);
    case S::UsingKeyLock:
      return Pick(anim == A::UseKeyDoorIntro);
    case S::MakeLove:
      return Pick(In(anim, {A::MakeLoveStart_Player_BedFront, A::MakeLoveStart_Player_BedLeft,
                            A::MakeLoveStart_Player_BedRight}));
    // An action not listed stands still. GoingTo is among these, which is why GetControlMode
    // passes over the table during a walk.
    default:
      return Row::Stand;
  }
}

bool FastTime() { return engine::Time::timeScale() > 1.0f; }

}  // namespace

// Without a hub or its world object the world counts as running.
bool AnimController::WorldIsPaused() const {
  const World_Interactions* world = manager ? manager->worldInteractions.get() : nullptr;
  return world && world->worldIsPaused;
}

// The first rule that applies wins, so their order is the priority: pause, lock parent, agent
// path, action table, target match, stopping agent, blocker, and root motion when nothing else has
// decided.
ControlMode AnimController::GetControlMode() const {
  if (WorldIsPaused()) return Mode::None;
  const Player_Interactions* executor = playerInteractions.get();
  engine::Transform* lockParent = executor ? executor->currentLockParent.get() : nullptr;
  // A child follows its parent's transform already; moving the root here as well would shift it
  // away from the lock.
  if (lockParent && transform().parent() == lockParent) return Mode::None;

  const PlayerInteraction none;
  // Without an executor the default interaction is used, so the rules below need no null checks
  // for the action or step.
  const PlayerInteraction& active = executor ? executor->activeActionInteraction : none;
  const S state = active.activePlayerAction;
  const GoToActionSteps step = active.activeGoToActionStep;
  // A path beats every rule below. A path outside a pause or the MoveAgent step is logged as an
  // error, yet the agent still gets control.
  if (agent && agent->hasPath()) {
    if (state != S::Paused && !(state == S::GoingTo && step == GoToActionSteps::MoveAgent))
      Utilities::LogError(gameObject().name() + ": Agent has path automatically! - currentControlMode: NavMeshAgent" +
                          " / hasPath: True / path.corners.Length: " + std::to_string(agent->path().corners.size()) +
                          " / currentPlayerAction: " + PlayerActionsName(state) +
                          " / activeInteraction.activeGoToActionStep: " + GoToActionStepsName(step) +
                          " / currentPlayerActionAnim: " + PlayerActionAnimsName(active.activeActionAnim));
    return Mode::NavMeshAgent;
  }
  // A walk moves by its own steps: only its match moves it.
  const bool walking = !FastTime() && state == S::GoingTo && step != GoToActionSteps::EndGoTo && !lockParent;
  // A walk skips the table, where GoingTo would stand. On EndGoTo, in fast time or with a lock
  // parent the table does apply, so a GoingTo actor without a path gets None.
  if (!walking) {
    const PlayerStates posture = playerProperties ? playerProperties->currentPlayerState : PlayerStates::Standing;
    switch (ActionRow(state, active.activeActionAnim, posture)) {
      case Row::Rotation: return Mode::Rotation;
      case Row::Stand: return Mode::None;
      case Row::GoOn: break;
    }
  }
  // Tested after the table, so a Stand or Rotation row holds back even an active match, but before
  // the blocker rule, which therefore does not stop a match.
  if (animMatchTarget && animMatchTarget->matchTargetRequest.activeMatchTargetRequest) return Mode::TargetMatching;
  if (state == S::GoingTo && step == GoToActionSteps::StoppingAgent) return Mode::None;
  // A blocker suppresses root motion, except for an actor with a lock parent or one being released
  // from handcuffs.
  if (executor && executor->currentBlockActionsBlocker && !lockParent && state != S::IsBeingHandcuffReleased)
    return Mode::None;
  return Mode::RootMotion;
}

void AnimController::UpdateControlMode() {
  // The motion steps begin before the level set-up binds the siblings.
  if (!agent) agent = gameObject().GetComponent<engine::NavMeshAgent>();
  if (!anim) anim = gameObject().GetComponentInChildren<engine::Animator>();
  if (!anim || !agent) {
    Utilities::LogError("INVALID ControlMode state!");
    return;
  }
  // The wanted mode may differ from the one used below: None takes over at once, while any other
  // change waits until the base layer has left its transition.
  const ControlMode mode = GetControlMode();
  // A cross-fade finishes on the old mode before the actor moves another way.
  if (mode != currentControlMode && (mode == Mode::None || !anim->IsInTransition(0))) currentControlMode = mode;
  // Keeps the agent from writing the transform itself; otherwise it and the code below would both
  // move the root.
  agent->updatePosition = false;
  agent->updateRotation = false;

  engine::Transform& root = transform();
  switch (currentControlMode) {
    case Mode::NavMeshAgent: {
      // In fast time the root is left where it is, and the agent's position is not written either.
      if (FastTime()) return;
      const engine::Vector3 delta = agent->nextPosition() - root.position();
      // A sharp turn slows the walk; even a stuck one still moves a quarter.
      const float damp = engine::Mathf::Clamp(std::fabs(yawSpeed) / 180.0f, 0.0f, 0.75f);
      // yawSpeed here is still the value from the previous step. At 90 degrees per second the
      // damping is 0.5 and the root covers half the gap to the agent; from 135 upwards it stays at
      // 0.75.
      engine::Vector3 position = root.position() + delta * (1.0f - damp);
      position.y = 0.0f;
      root.SetPosition(position);
      const engine::Vector3 flat(delta.x, 0.0f, delta.z);
      // A step shorter than 0.001 units has no dependable direction, so the actor keeps its
      // heading instead of twitching.
      if (flat.sqrMagnitude() > 1.0e-6f) {
        // With x first and z second, 0 degrees points along +z and 90 along +x, matching the yaw
        // passed to Euler below.
        const float heading = std::atan2(flat.x, flat.z) * engine::Mathf::Rad2Deg;
        // yawSpeed is updated by this call and carried to the next step, where it both smooths the
        // turn and sets the damping above.
        const float yaw = engine::Mathf::SmoothDampAngle(root.rotation().eulerAngles().y, heading, yawSpeed, 0.25f);
        root.SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
      }
      // Returns without writing the agent's position: the damped root trails the agent, and
      // writing it back would drag the agent back at every step.
      return;
    }
    case Mode::RootMotion: {
      // Cleared in each mode but the walk, so the next walk does not begin slowed by an old turn.
      yawSpeed = 0.0f;
      // Adds the clip's movement for this step and drops its height, keeping the root on the floor
      // plane.
      engine::Vector3 position = root.position() + anim->deltaPosition();
      position.y = 0.0f;
      root.SetPosition(position);
      root.SetRotation(anim->rootRotation());
      break;
    }
    case Mode::Rotation:
      yawSpeed = 0.0f;
      // Takes the clip's turn but not its movement, so the actor turns on the spot.
      root.SetRotation(anim->rootRotation());
      break;
    case Mode::TargetMatching:
      yawSpeed = 0.0f;
      if (!animMatchTarget) break;
      // The ease type is chosen on the first step of a match that has none yet; once one is set,
      // it is kept.
      if (animMatchTarget->matchTargetRequest.targetEaseType == AnimMatchTarget::EaseType::None)
        animMatchTarget->matchTargetRequest.SetEaseType(playerInteractions.get());
      animMatchTarget->MatchTargetMovementUpdate(root);
      break;
    case Mode::None:
      yawSpeed = 0.0f;
      return;
  }
  // Root motion, turning and matching move the root without the agent, so the agent is brought
  // along here; otherwise its next walk would start from an outdated place.
  agent->SetNextPosition(root.position());
}
