#pragma once
// The enumerations of an actor's animation control, light enough for any
// folder: the animator's layers, what moves the actor, where the running
// action animation stands, the idles an actor can be sent back to and the
// upper-body intros.
#include <string>

// Layer indices of the actors' animator controller.
#define ANIM_LAYERS(X)    \
  X(BaseLayer, 0)         \
  X(TorsoLayer, 1)        \
  X(HandLayer, 2)         \
  X(Torso_NoHead_Layer, 3) \
  X(ArmsOnlyLayer, 4)

// The idles a forced return sends an actor to ("ReturnToIdleStates"); None:
// the idle that fits the actor now.
#define RETURN_TO_IDLE_STATES(X)                        \
  X(None, 0)                                            \
  X(Main_Idle, 1)                                       \
  X(SitChair_Idle, 2)                                   \
  X(SitTable_Idle, 3)                                   \
  X(SitCouchLeft_Idle, 4)                               \
  X(SitCouchRight_Idle, 5)                              \
  X(SitCouchStressed_Idle, 6)                           \
  X(LayDownLeft_Idle, 7)                                \
  X(LayDownRight_Idle, 8)                               \
  X(LayDownWait_Idle, 9)                                \
  X(SitChair_ReadingToIdle, 10)                         \
  X(SitCouchLeft_ReadingToIdle, 11)                     \
  X(SitCouchRight_ReadingToIdle, 12)                    \
  X(SitTable_EatingToIdle_Inventory, 13)                \
  X(SitTable_EatingToIdle_Table, 14)                    \
  X(OnTheKnees_Idle, 15)                                \
  X(OnTheFloor_Handcuffed_Idle, 20)                     \
  X(OnTheFloor_Handcuffed_Unconscious_Idle, 21)         \
  X(OnTheFloor_Unconscious_Idle, 22)                    \
  X(OnTheFloor_Electrocuted_Idle, 23)                   \
  X(OnTheFloor_PassedOut_Idle, 24)                      \
  X(WifeDeathAccidental_Handcuffed_Idle, 25)            \
  X(WifeDeathAccidental_BedRight_Idle, 26)              \
  X(WifeDeathAccidental_BedLeft_Idle, 27)               \
  X(WifeDeathAccidental_PassedOut_Idle, 28)             \
  X(Main_OnPhone_Idle, 30)                              \
  X(SitChair_OnPhone_Idle, 31)                          \
  X(SitTable_OnPhone_Idle, 32)                          \
  X(SitCouchLeft_OnPhone_Idle, 33)                      \
  X(SitCouchRight_OnPhone_Idle, 34)                     \
  X(askAboutGretaIntro_LivedOfficeFlashback_Idle, 50)   \
  X(WalkRun, 60)                                        \
  X(WalkRun_LockActor, 61)                              \
  X(Lock_Idle, 70)                                      \
  X(IsLocked_Idle, 71)                                  \
  X(UseContainer_Fridge_Idle, 80)                       \
  X(UseContainer_VentBathroom_Idle, 81)                 \
  X(UseContainer_VentBedroom_Idle, 82)                  \
  X(UseContainer_VentEntry_Idle, 83)

#define ANIM_CONTROLLER_MEMBER(name, value) name = value,
enum class AnimLayer { ANIM_LAYERS(ANIM_CONTROLLER_MEMBER) };
enum class ReturnToIdleStates { RETURN_TO_IDLE_STATES(ANIM_CONTROLLER_MEMBER) };
#undef ANIM_CONTROLLER_MEMBER

// What moves the actor: nothing, its agent, the animation's root motion, the
// root rotation alone, or a target match.
enum class ControlMode { None = 0, NavMeshAgent = 1, RootMotion = 2, Rotation = 3, TargetMatching = 4 };

// Where the running action animation stands: entered, back at an idle and
// waiting to be consumed, idle with nothing pending, replaced by another
// action, forced back to an idle.
enum class ActionAnimationState { StartAction = 0, EndAction = 1, AtIdle = 2, Interrupted = 3, ForcedToIdle = 4 };

// The upper-body intros played over whatever the body does ("PlayerIntroActionAnims").
#define PLAYER_TORSO_INTRO_ACTION_ANIMS(X) \
  X(None, 0)                               \
  X(Intro_KnifeAttack_Player, 1)           \
  X(Intro_KnifeAttack_Cop, 2)              \
  X(Intro_KnifeAttackWife_Player, 3)       \
  X(Intro_SuicideNervous, 4)               \
  X(Intro_BeatUpStanding_Player, 5)        \
  X(Intro_BeatUpStanding_Cop, 6)           \
  X(Intro_TalkShoulderGrab, 7)
#define ANIM_CONTROLLER_MEMBER(name, value) name = value,
enum class PlayerTorsoIntroActionAnims { PLAYER_TORSO_INTRO_ACTION_ANIMS(ANIM_CONTROLLER_MEMBER) };
#undef ANIM_CONTROLLER_MEMBER

// The member's name; its number for a value that is no member.
std::string AnimLayerName(AnimLayer layer);
std::string ReturnToIdleStatesName(ReturnToIdleStates state);
std::string PlayerTorsoIntroActionAnimsName(PlayerTorsoIntroActionAnims anim);
