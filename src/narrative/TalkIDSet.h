#pragma once
// Which talk animation a spoken line gets: the shuffle bags of talk variants,
// the fixed paired animations of a few authored scripts, the lines of a script
// that animate at all, whether a dialogue opens with its owner's animation,
// and the emotion sounds named by animation events.
#include <string>
#include <string_view>
#include <vector>

#include "actions/PlayerActionAnims.h"
#include "core/Manager.h"
#include "narrative/ActorContent.h"
#include "narrative/ActorLineID.h"
#include "narrative/DialogTypes.h"
#include "narrative/Script.h"
#include "narrative/actorDialog.h"

namespace engine {
class Transform;
}

// The variants of one talk animation, one bag per mood.
struct TalkIDSet {
  PlayerActionAnims parentTalkState = PlayerActionAnims::None;
  // Variant counts: Neutral, Stressed, Angry.
  std::vector<int> setRange;
  // Variant numbers not drawn yet.
  std::vector<int> neutralRange;
  std::vector<int> stressedRange;
  std::vector<int> angryRange;

  TalkIDSet() = default;
  // Fills the three bags and appends a copy to parentList.
  TalkIDSet(PlayerActionAnims talkState, int neutralCount, int stressedCount, int angryCount,
            std::vector<TalkIDSet>& parentList);

  void ResetRange(TalkState mood);
  // 1 .. count in order; a count below 1 leaves the bag as it is.
  static void ResetSelectedRange(std::vector<int>& bag, int count);
  std::vector<int>* BagOf(TalkState mood);
};

// The scripts played as one paired animation of both actors; each member's
// name is its script's title.
#define ANIMATED_SCRIPTS(X)                                     \
  X(nadiaCallsCop, 0)                                           \
  X(nadiaCallsCop_nadiaWillStopCop, 1)                          \
  X(copIntBoth_knowsAboutCopAndFather_false, 2)                 \
  X(copIntBoth_ReleaseBoth, 3)                                  \
  X(copIntBoth_understandsCopMotivations_false, 4)              \
  X(copIntBoth_understandsCopMotivations_true, 5)               \
  X(copInterrogatesMira, 6)                                     \
  X(finalDialogWithCop_heardBrotherIsKiller_false, 7)           \
  X(miraLongConfession_heardAboutNewspaperInnocence_true, 8)    \
  X(miraLongConfession_heardAboutNewspaperInnocence_false, 9)   \
  X(whatDoWeDoNow_00, 10)                                       \
  X(askAboutGretaIntro, 11)                                     \
  X(askAboutGretaIntro_livedOfficeFlashback, 12)                \
  X(askAboutGretaReal_BeAlone, 13)                              \
  X(askAboutGretaReal_endBeAlone, 14)

enum class AnimatedScripts : int { ANIMATED_SCRIPTS(DIALOG_ENUM_MEMBER) };

std::string_view AnimatedScriptsName(AnimatedScripts script);
// Whether a script title is one of the animated scripts.
bool IsAnimatedScriptTitle(std::string_view title);

// The actors and their variants.
enum class AvailableActors : int {
  None = 0,
  Player = 1,
  Wife = 2,
  Cop = 3,
  Father_Real = 4,
  Father_Dream = 5,
  Player_Young = 6
};

Manager::Actors ActorFromAvailableActor(AvailableActors actor);

namespace ToolsDialog {

// The animation one actor plays in a paired script.
struct AnimatedDialogContainer {
  Manager::Actors parentActor = Manager::Actors::None;
  PlayerActionAnims dialogAnimation = PlayerActionAnims::None;
};

struct AnimatedDialogPair {
  AnimatedScripts parentScript = AnimatedScripts::nadiaCallsCop;
  std::vector<AnimatedDialogContainer> dialogPairs;

  AnimatedDialogPair(AnimatedScripts script, Manager::Actors actor, PlayerActionAnims animation);
  AnimatedDialogPair(AnimatedScripts script, Manager::Actors firstActor, PlayerActionAnims firstAnimation,
                     Manager::Actors secondActor, PlayerActionAnims secondAnimation);
};

// The 13 talk sets with full bags, in table order.
std::vector<TalkIDSet> GenerateTalkToSetList();
// A variant to play, drawn from the mood's bag without repeats until the bag
// is used up; 0 (logged) for an animation without a set, the mood None or an
// empty bag.
int GetTalkID(std::vector<TalkIDSet>& talkSets, TalkState mood, PlayerActionAnims talkAnimation);
// The actor listens: "targetID" 0 and the base-layer action trigger.
void SetListenAnimationTrigger(engine::Transform* actor);

std::vector<AnimatedDialogPair> BuildAnimatedDialogPairs();
PlayerActionAnims GetAnimatedDialogueActorAnim(Manager::Actors actor, std::string_view scriptTitle);

// Whether the text line at that index gets a talk animation.
bool IsScriptStepValidForTalkAnimation(const Script& script, int index,
                                       const std::vector<DialogLineLength>& audioLengths);

// Whether playing it starts with an animation of the dialogue's owner.
bool DoesDialogHaveOwnerAnimation(const actorDialog& dialog, const ScriptList& scripts, const actorDialogList& dialogs,
                                  const ActorKnowledgeList& knowledge);
bool DoesScriptHaveOwnerAnimation(const Script& script, const ScriptList& scripts, const actorDialogList& dialogs,
                                  const ActorKnowledgeList& knowledge);

// A shared emotion key ("Emotion_Shared_...") completed for the actor.
std::string GetSharedPlayerEmotion(Manager::Actors actor, std::string_view key);
std::string GetSharedPlayerEmotion(AvailableActors actor, std::string_view key);
// The line of an emotion key for that actor; None for another actor's own
// emotion (unless only checking validity) or a name that is no line.
ActorLineID GetSharedActorLineIDFromString(Manager::Actors actor, std::string_view key, bool forValidCheckOnly);

}  // namespace ToolsDialog
