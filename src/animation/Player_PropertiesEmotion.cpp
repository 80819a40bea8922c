// An actor's emotions, face and wounds: the emotion lines it voices, the head
// blend shape of its expression, the wound overlays of its model and the
// blood that pours from a body part.
#include <algorithm>

#include "animation/Player_Properties.h"
#include "audio/AudioObjecType.h"
#include "audio/OneShotEvent.h"
#include "audio/SFX_Interactions.h"
#include "camera/BloodQualityProfiles.h"
#include "camera/Camera_Controller.h"
#include "core/Utilities.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/Resources.h"
#include "narrative/ActorContent.h"
#include "narrative/Dialog_Display.h"
#include "narrative/DialogLine.h"
#include "narrative/Script.h"
#include "narrative/Story.h"
#include "narrative/ToolsDialog.h"

namespace {

// Heard once per loop only.
bool OncePerLoop(ActorLineID id) { return id == ActorLineID::reactBeingShotArm || id == ActorLineID::reactBeingShotLeg; }

// A dead actor goes on saying these to their end.
bool DeathLine(const std::string& scriptTitle) {
  // The match is on the exact script title, case included. A title absent from this list is ended
  // by StopActorEmotionLine like an ordinary emotion line, even when the actor is dead.
  return scriptTitle == "stabSelf_01" || scriptTitle == "stabSelf_02" || scriptTitle == "stabSelf_03" ||
         scriptTitle == "stabSelf_04" || scriptTitle == "Suicide_Fail_End";
}

// These are the two display types PlayActorEmotionLine gives its lines.
// UpdateCurrentEmotionalState uses the test so that an emotion line does not count as other speech
// that silences the emotion.
bool IsEmotion(TextDisplayType type) {
  return type == TextDisplayType::ActorEmotion || type == TextDisplayType::ActorEmotionText;
}

// The text only goes into the emitter's object name and the log messages built from it. Head with
// Pool on an object named Anna gives BloodEmitter_Head_Pool_Anna.
const char* BoneTypeName(Bone_Properties::BoneType type) {
  using B = Bone_Properties::BoneType;
  switch (type) {
    case B::Head: return "Head";
    case B::Neck: return "Neck";
    case B::Arm: return "Arm";
    case B::Leg: return "Leg";
    case B::Torso: return "Torso";
    case B::Back: return "Back";
    case B::None: return "None";
  }
  // Reached only by a value outside the enumerators above, since each of them returns from the
  // switch.
  return "";
}

const char* EmitterTypeName(BloodEmitterType type) {
  switch (type) {
    case BloodEmitterType::Default: return "Default";
    case BloodEmitterType::Pool: return "Pool";
    case BloodEmitterType::Spurt: return "Spurt";
    case BloodEmitterType::Punch: return "Punch";
  }
  return "";
}

}  // namespace

// ---- emotion lines

void Player_Properties::PlayActorEmotionLine(ActorLineID id) {
  // The id is recorded before the script is looked up, so the first call counts as the one
  // hearing. A second call with the same id returns here and leaves the line now playing alone.
  if (OncePerLoop(id)) {
    if (std::find(playedEmotionLines.begin(), playedEmotionLines.end(), id) != playedEmotionLines.end()) return;
    playedEmotionLines.push_back(id);
  }
  // The actor's own manager reference comes first and the search is the fallback. Both may come up
  // empty, so the hub is tested before its script list is read.
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  const std::string name(ActorLineIDName(id));
  const Script* script = nullptr;
  if (hub)
    if (auto found = ToolsDialog::GetScriptFromTitle(name, hub->clonedAllSequencesScriptList)) script = found.get();
  // A missing hub ends here too, because script then stays null. That is why the code below can
  // use hub without testing it again.
  if (!script) {
    Utilities::LogError("GetDialogLineFromID(" + name + "): ERROR: Script was not found!");
    return;
  }
  std::shared_ptr<DialogLine> line = ToolsDialog::GetDialogLineFromID(name, hub->clonedAllSequencesScriptList);
  if (!line || !hub->dialogDisplay) return;
  const auto& steps = *script->scriptStepsList;
  // The second step, index 1, decides how the line is displayed: a TextLine there gives
  // ActorEmotionText. A script with a single step, or with another type of step in second place,
  // gives ActorEmotion.
  const bool textLine = steps.size() > 1 && steps[1] && steps[1]->stepType == StepType::TextLine;
  // The old line is stopped only after all lookups have succeeded, so a failed request does not
  // cut off what the actor is voicing.
  StopActorEmotionLine();
  // The line is placed at the head bone, or at the actor's own transform when no head bone is set.
  activeActorEmotionLine =
      hub->dialogDisplay->CreateDisplayDialogLine(line, textLine ? TextDisplayType::ActorEmotionText : TextDisplayType::ActorEmotion,
                                                  boneHead ? boneHead.get() : &transform(), false);
}

void Player_Properties::StopActorEmotionLine() {
  // The line is moved into a local first, so the field is already empty when the display is told
  // to end it. Calling this with no line, or with one that is no longer enabled, just leaves the
  // field empty.
  std::shared_ptr<DisplayDialogLine> line = std::move(activeActorEmotionLine);
  activeActorEmotionLine.reset();
  if (!line || !line->isEnabled) return;
  // The line goes back into the field instead of being ended, so UpdateCurrentEmotionalState still
  // finds it playing and starts nothing over it.
  if (isDead && isDead->state && line->dialogLine && DeathLine(line->dialogLine->parentScriptTitle)) {
    activeActorEmotionLine = std::move(line);
    return;
  }
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (hub && hub->dialogDisplay) hub->dialogDisplay->EndDisplayDialogLine(line);
}

void Player_Properties::StartActorEmotionalState(EmotionalState state, bool loopable, bool tiedToActiveStory) {
  // The state object is made on first use and then reused for later emotions of this actor.
  if (!activeActorEmotionalState) activeActorEmotionalState = std::make_shared<ActorEmotionalState>(actor);
  // An empty title means the emotion is not bound to a story. UpdateCurrentEmotionalState skips
  // its story test for it, so a change of story does not end such an emotion.
  std::string story;
  if (tiedToActiveStory && currentActorContent && currentActorContent->currentStory)
    story = currentActorContent->currentStory->title;
  // The previous emotion's line is cut before the new state is set. This method voices nothing
  // itself; the update picks up currentAudioEmotion and plays it.
  StopActorEmotionLine();
  activeActorEmotionalState->SetNewState(state, std::move(story), loopable);
}

void Player_Properties::UpdateCurrentEmotionalState() {
  ActorEmotionalState* emotion = activeActorEmotionalState.get();
  if (!emotion || emotion->emotionalState == EmotionalState::None) return;
  // A bound emotion ends as soon as the actor has no content, no current story or a story with
  // another title. Bound to story A, it stays while A is current and ends once B takes its place.
  const bool storyEnded = !emotion->currentEmotionStoryTitle.empty() &&
                          (!currentActorContent || !currentActorContent->currentStory ||
                           currentActorContent->currentStory->title != emotion->currentEmotionStoryTitle);
  // The comparison is with the value held at the start, so a flip in either direction ends the
  // emotion: true to false as well as false to true.
  const bool propertyChanged = emotion->parentKnowledge && emotion->parentKnowledge->state != emotion->parentKnowledgeStartState;
  if (storyEnded || propertyChanged) {
    StopActorEmotionLine();
    emotion->ResetState();
    return;
  }
  Manager* hub = manager.get();
  if (!hub || !hub->dialogDisplay) return;
  // Anything else the actor says silences the emotion until it is done.
  for (const auto& shown : hub->dialogDisplay->currentlyActiveDisplayDialogLines)
    if (shown && shown->parentActor == actor && shown != activeActorEmotionLine && !IsEmotion(shown->textType)) {
      // The emotional state itself is kept, only its line stops. Once the other speech is over a
      // loopable emotion starts its line again, while one that is not loopable and was already
      // voiced stays silent.
      StopActorEmotionLine();
      return;
    }
  const bool playing = activeActorEmotionLine && activeActorEmotionLine->isEnabled;
  if (playing) return;
  // The emotion's dialogLine marks that it has been voiced. Without looping, the first pass finds
  // it null and plays; when that line is no longer enabled, this test holds and nothing more is
  // played. A loopable emotion passes and plays again.
  const bool heardOnce = !emotion->isLoopable && emotion->dialogLine;
  if (heardOnce || emotion->currentAudioEmotion == ActorLineID::None) return;
  PlayActorEmotionLine(emotion->currentAudioEmotion);
  emotion->dialogLine = activeActorEmotionLine;
}

// ---- expression

void Player_Properties::UpdatePlayerExpression() {
  if (selectedPlayerExpression == currentPlayerExpression) return;
  // The choice is recorded even if the actor has no head renderer, so the work is done once per
  // change and not each frame.
  currentPlayerExpression = selectedPlayerExpression;
  engine::SkinnedMeshRenderer* head = headSkinnedMeshRenderer.get();
  if (!head) return;
  // The enumerator's number is the index of the blend shape, so the order of the enum must match
  // the mesh. With five shapes, value 2 gives the weights 0, 0, 100, 0, 0; a value beyond the last
  // shape leaves them all at 0.
  const int selected = static_cast<int>(currentPlayerExpression);
  for (int i = 0; i < head->blendShapeCount(); ++i) head->SetBlendShapeWeight(i, i == selected ? 100.0f : 0.0f);
}

// ---- wounds

void Player_Properties::HideWoundOverlays() {
  // SetActorTexture relies on this list to clear the previous wound. An overlay left out would
  // stay visible beside the next one, so a new overlay field belongs here too.
  for (const auto* overlay :
       {&wifeShotInHead, &wifeStabbedChest, &wifeSlicedNeck, &playerSuicideFail, &playerSuicideHead, &playerStabTorso,
        &playerSliceNeck, &playerWifeBloodStains, &copShotHead, &copShotLeg_Left, &copShotLeg_Right, &copShotArm_Left,
        &copShotArm_Right, &copShotTorso, &fatherShotTorso})
    if (*overlay) (*overlay)->SetActive(false);
}

void Player_Properties::SetActorTexture(TextureState state) {
  // Clearing first means at most one overlay is shown afterwards, and that Default simply removes
  // the wounds.
  HideWoundOverlays();
  const bool handcuffed = isHandcuffed && isHandcuffed->state;
  engine::GameObject* shown = nullptr;
  using T = TextureState;
  // The apartment's actors wear the wounds there, the father his in the office.
  const bool office = ToolsScenes::activeSceneType == SceneType::Office;
  switch (state) {
    case T::Wife_Stabbed: shown = wifeStabbedChest.get(); break;
    case T::Wife_ThroatSlit: shown = wifeSlicedNeck.get(); break;
    case T::Wife_Shot: shown = wifeShotInHead.get(); break;
    case T::Player_SuicideFail: shown = playerSuicideFail.get(); break;
    case T::Player_SuicideSuccess: shown = playerSuicideHead.get(); break;
    case T::Player_IsShot:
    case T::Player_StabSelf: shown = playerStabTorso.get(); break;
    case T::Player_ThroatSlit: shown = playerSliceNeck.get(); break;
    case T::Cop_ShotTorso: shown = copShotTorso.get(); break;
    case T::Cop_ShotHead: shown = copShotHead.get(); break;
    // A handcuffed officer turned his other side to the shot.
    case T::Cop_ShotLeg: shown = handcuffed ? copShotLeg_Right.get() : copShotLeg_Left.get(); break;
    case T::Cop_ShotArm: shown = handcuffed ? copShotArm_Right.get() : copShotArm_Left.get(); break;
    case T::Father_Shot: shown = fatherShotTorso.get(); break;
    case T::Default: break;
  }
  const bool fatherWound = state == T::Father_Shot;
  // The two flags must agree. Father_Shot shows in the office and Wife_Shot shows outside it;
  // Father_Shot elsewhere or Wife_Shot in the office leaves the actor with no overlay.
  if (shown && fatherWound == office) shown->SetActive(true);
}

void Player_Properties::SetIsShotTexture() {
  using T = TextureState;
  using B = Bone_Properties::BoneType;
  const Bone_Properties* bone = hitBone ? hitBone->gameObject().GetComponent<Bone_Properties>() : nullptr;
  // Without a hit bone, or when it carries no Bone_Properties, the hit counts as a torso hit. Only
  // the officer's overlay depends on the part.
  const B part = bone ? bone->thisBone.boneType : B::Torso;
  switch (actor) {
    case Manager::Actors::Wife: SetActorTexture(T::Wife_Shot); break;
    case Manager::Actors::Player: SetActorTexture(T::Player_IsShot); break;
    case Manager::Actors::Father: SetActorTexture(T::Father_Shot); break;
    case Manager::Actors::Cop:
      // Neck, Back and None have no overlay of their own and fall through to the torso.
      SetActorTexture(part == B::Head  ? T::Cop_ShotHead
                      : part == B::Leg ? T::Cop_ShotLeg
                      : part == B::Arm ? T::Cop_ShotArm
                                       : T::Cop_ShotTorso);
      break;
    default: break;
  }
}

// ---- blood

void Player_Properties::CreateBloodEmitter(Bone_Properties::BoneType boneType, BloodEmitterType emitterType,
                                           bool checkForDuplicates) {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  if (!hub) return;
  // A duplicate must match in actor, body part and type. A running Spurt at the arm does not hold
  // back a Pool at the same arm.
  if (checkForDuplicates)
    for (const auto& running : hub->activeBloodEmitterList)
      if (running && running->parentActor == actor && running->boneType == boneType &&
          running->emitterType == emitterType)
        return;

  using B = Bone_Properties::BoneType;
  // Stays null for None and for a body part with no target assigned; both end at the error below
  // before anything is loaded.
  engine::Transform* target = nullptr;
  switch (boneType) {
    case B::Head: target = bloodTarget_Head.get(); break;
    case B::Neck: target = bloodTarget_Neck.get(); break;
    case B::Arm: target = bloodTarget_Arm.get(); break;
    case B::Leg: target = bloodTarget_Leg.get(); break;
    case B::Torso: target = bloodTarget_Torso.get(); break;
    case B::Back: target = bloodTarget_Back.get(); break;
    case B::None: break;
  }
  const std::string name = std::string("BloodEmitter_") + BoneTypeName(boneType) + "_" + EmitterTypeName(emitterType) +
                           "_" + gameObject().name();
  const BloodQualitySettings* settings = hub->bloodProfiles ? hub->bloodProfiles->CurrentSettings.get() : nullptr;
  if (!settings || !target) {
    Utilities::LogError(name + ": no blood settings or body target!");
    return;
  }
  // The Default type keeps these two values; the other types replace both together, so template
  // and simulation time stay a pair.
  const std::string* prefab = &settings->obiBloodEmitterPrefab;
  float overrideTime = settings->bloodSimulateOverride;
  switch (emitterType) {
    case BloodEmitterType::Pool:
      prefab = &settings->obiBloodPoolEmitterPrefab;
      overrideTime = settings->bloodPoolSimulateOverride;
      break;
    case BloodEmitterType::Spurt:
      prefab = &settings->obiBloodSpurtEmitterPrefab;
      overrideTime = settings->bloodSpurtSimulateOverride;
      break;
    case BloodEmitterType::Punch:
      prefab = &settings->obiBloodPunchEmitterPrefab;
      overrideTime = settings->bloodPunchSimulateOverride;
      break;
    case BloodEmitterType::Default: break;
  }
  auto original = engine::Resources::Load(*prefab);
  engine::GameObject* object = original ? engine::Instantiate(original, nullptr) : nullptr;
  // One test covers a template that did not load and a copy that was not made. No running pool has
  // been stopped yet, so a failure leaves the old one pouring.
  if (!object) {
    Utilities::LogError(name + ": the template " + *prefab + " was not found!");
    return;
  }
  object->SetName(name);
  object->transform().SetPositionAndRotation(target->position(), target->rotation());

  // One pool at a time: the new one takes over.
  if (emitterType == BloodEmitterType::Pool)
    for (const auto& running : hub->activeBloodEmitterList)
      if (running && running->emitterType == BloodEmitterType::Pool) running->StopEmitter();

  // An override of zero or less means none is set: 0 gives maxSimulateTime, 12 gives 12.
  auto blood = std::make_shared<BloodEmitter>(actor, boneType, target, object, emitterType,
                                              overrideTime > 0.0f ? overrideTime : settings->maxSimulateTime);
  if (const Camera_Controller* cameras = hub->cameraController.get())
    for (engine::Camera* camera : {cameras->mainCam.get(), cameras->secondaryCam.get(), cameras->searchActorCam.get()})
      if (camera) blood->AddParticleRendererToCamera(camera);
  // Registration comes after the loop that stops running pools, so the new pool is not among those
  // it stops. From here on the duplicate check finds this emitter.
  hub->RegisterBloodEmitter(blood);
  if (hub->sfxInteractions)
    hub->sfxInteractions->PlayOneShotReactionEventInstance(OneShotEvent::BloodEmitter, TrackID::None, object,
                                                           AudioObjecType::SfxWorld);
}
