#pragma once
// Plays a conversation: walks the typed steps of a dialogue node's active
// script, shows and voices each line through the dialogue canvas, waits,
// grants knowledge, starts stories and paired animations, and at the end of a
// script offers the replies or ends the conversation. One component on every
// actor; a conversation is run by the one on the first of its dialogActors.
#include <memory>
#include <string>
#include <vector>

#include "actions/PlayerActionAnims.h"
#include "core/Manager.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "narrative/DialogLine.h"
#include "narrative/DialogReplyOwner.h"
#include "narrative/Script.h"
#include "narrative/actorDialog.h"

namespace engine {
class Transform;
}
struct ActorContent;
struct ActorKnowledge;
struct ActorConversation;
class AudioObject;
struct DisplayDialogLine;
class Player_Interactions;
class Player_Properties;

class Dialog_Interactions : public engine::Component, public DialogReplyOwner {
 public:
  enum class DialogStates {
    Idle = 0,
    ShowTextLine = 1,
    ShowAudioClip = 3,
    Waiting = 4,
    DisplayingReplies = 5,
    DisplayingRepliesOffice = 6,
    PlayingAnimation = 8
  };
  enum class DialogMode {
    None = 0,
    FirstDialog = 1,
    StartNewDialog = 2,
    ResumeDialog = 3,
    ExitDialog = 4,
    AnimationConversation = 5,
    DescribeObject = 6
  };

  // Replies take clicks only after this long on screen (unscaled seconds).
  static constexpr float kReplyClickHoldSeconds = 0.5f;
  // A line may be skipped after this long on screen.
  static constexpr float kSkipAfterDisplaySeconds = 0.3f;
  // The fast time scale while a line is skipped, and the usual one.
  static constexpr float kSkipTimeScaleFast = 5.0f;
  static constexpr float kDefaultTimeScaleFast = 15.0f;

  // ---- fields
  engine::Ref<Manager> manager;
  engine::Ref<Player_Properties> playerProperties;
  engine::Ref<Player_Interactions> playerInteractions;
  int balloonWidth = 300;
  float textLineTimer = 0.0f;
  float waitingTimer = 0.0f;
  std::shared_ptr<AudioObject> currentAudioInstance;
  // The topic path: parents of the current topic, most recent first.
  actorDialogList dialogTree;
  std::shared_ptr<actorDialog> currentDialog;
  std::shared_ptr<Script> currentScript;
  std::shared_ptr<Script> queuedExitScript;
  std::shared_ptr<actorDialog> storedActorDialogUpdate;
  std::shared_ptr<Script> storedScriptUpdate;
  DialogStates currentState = DialogStates::Idle;
  bool cutsceneAudioIsPaused = false;
  engine::Ref<engine::Transform> currentAnimationObject;
  bool firstActorIdle = false;
  ActorContent* playAnimationMasterActorContent = nullptr;
  bool secondActorIdle = false;
  ActorContent* playAnimationSlaveActorContent = nullptr;
  bool endOfDialog = false;
  std::shared_ptr<DisplayDialogLine> activeDisplayDialogLine;
  std::shared_ptr<DialogLine> activeIntroDialogLine;
  Manager::Actors lastActorPlayingTalkToAnimation = Manager::Actors::None;
  DialogMode currentDialogMode = DialogMode::None;
  bool isIntroTextLine = false;
  bool isAnimatedScript = false;
  bool allowClickOnReplies = false;
  float allowClickOnRepliesMinHoldTime = 0.0f;
  bool allowIKHeadNodding = false;
  bool triggerDefaultTalkToAnimation = false;
  Manager::Actors currentTalkingActor = Manager::Actors::None;
  bool isSkippingDialogLineAction = false;
  bool dialogLineExchangeWasStarted = false;


  // ---- life cycle
  void Awake() override;
  void Update() override;
  void ResetVariables();

  // ---- running a conversation
  void DoDialog(const std::shared_ptr<actorDialog>& dialog, DialogMode mode);
  void DoNewDialogWithSelectedScript(const std::string& scriptTitle);
  void DialogStatesUpdate();
  void IdleUpdate();
  void AnimationPlayingUpdate();
  // Executes the step at the current script's position.
  void DoDialogScriptStep();
  // The line a text step shows.
  std::shared_ptr<DialogLine> CustomScriptStepTextLineUpdate(const Script& script, int position);
  void DoEndOfScript();
  void UpdateExitDialog();
  void ExitDialog();
  void ExitDialog(bool dialogWasinterrupted);
  void EndDialogActorAnimation(engine::Transform* actor);

  // ---- skipping a line
  bool IsSkipDialogLineValid(bool ignoreCurrentDisplayDuration) const;
  void SkipDialogLineAction();
  void DoSkipDialogLine();
  void EndSkipDialogLine();

  // ---- replies
  // Shows the available replies of a node; the world pauses outside the office.
  void DisplayReplies(const std::shared_ptr<actorDialog>& dialog);
  void EndDisplayReplies();
  // The reply buttons' choices; clicks count only once the hold has passed.
  void ExecuteDialogReply(const std::shared_ptr<actorDialog>& parentDialog,
                          const std::shared_ptr<actorDialog>& reply) override;
  void ExecutePreviousTopicReply(int index) override;
  void ExecuteLeaveConversationReply() override;
  actorDialogList& ReplyTopicPath() override { return dialogTree; }

  // A knowledge switch of the dialogue being spoken waits for its script's
  // end in the conversation that speaks it.
  static void InstallDelayedScriptGroupUpdate();

  // The conversation of the owner, or none.
  ActorConversation* OwnerConversation() const;
  // Whether the conversation includes that actor.
  bool ConversationIncludes(engine::Transform* actor) const;

 private:
  void TextLineStep(const ScriptStep& step, Manager::Actors stepActorId, engine::Transform* stepActor);
  void PhoneSoundStep(const ScriptStep& step);
  void SoundStep(const ScriptStep& step, engine::Transform* stepActor);
  void PairedAnimationStep(const ScriptStep& step);
  void StartAnimatedScript();
  void KnowledgeStep(const ScriptStep& step, engine::Transform* stepActor);
  void TimelineDetail(const std::string& text) const;
  const actorDialogList* Dialogs() const;
  const ScriptList* Scripts() const;
  const std::vector<std::shared_ptr<ActorKnowledge>>* Knowledge() const;
  Manager* Hub() const;
  Player_Interactions* InteractionsOf(engine::Transform* actor) const;
  Player_Properties* PropertiesOf(engine::Transform* actor) const;
};
