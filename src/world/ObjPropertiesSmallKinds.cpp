// The small kinds: the present, the handcuffs, the mug and the bowl, the
// gun's flash, the knife's blood, the toilet's flush, the painting, the book
// and the radio's music. Each shows the parts of its state and plays its sounds.
#include <string>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActors.h"
#include "animation/AnimController.h"
#include "animation/Player_Properties.h"
#include "audio/AudioObject.h"
#include "audio/OneShotEvent.h"
#include "audio/SFX_Interactions.h"
#include "audio/TimelineInfo.h"
#include "audio/ToolsAudio.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "core/input/Input_Manager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "narrative/DialogLine.h"
#include "narrative/Knowledge_Interactions.h"
#include "narrative/ToolsDialog.h"
#include "story/Story_Player.h"
#include "story/Story_World.h"
#include "world/Obj_Properties_Class.h"

namespace {

using O = Obj_Properties_Class;

void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

// Silent when the hub has no sound component or there is no object to play at.
void PlayAt(OneShotEvent sound, engine::GameObject* at) {
  if (SFX_Interactions* sfx = SFX_Interactions::FromHub(); sfx && at)
    sfx->PlayOneShotWorldEventInstance(sound, at, AudioObjecType::SfxWorld);
}

// "ContainerAnimation" and the action trigger on one of the flush's animators.
void Animate(const engine::Ref<engine::Animator>& animator, int value) {
  if (!animator) return;
  animator->SetInteger("ContainerAnimation", value);
  animator->SetTrigger("doAction");
}

engine::Routine FlushRoutine(O& flush) {
  // Set for as long as the sound lasts; UseToiletFlush reads it to avoid a second flush on top of
  // the first.
  flush.toiletFlushVariables.isFlushing = true;
  Animate(flush.toiletFlushVariables.waterBottom, 0);
  O* toilet = flush.toiletFlushVariables.parentToilet.get();
  SFX_Interactions* sfx = SFX_Interactions::FromHub();
  // The sound comes from the parent toilet when one is linked, otherwise from the flush itself.
  auto sound = sfx ? sfx->PlayOneShotWorldEventInstance(OneShotEvent::ToiletFlush,
                                                        toilet ? &toilet->gameObject() : &flush.gameObject(),
                                                        AudioObjecType::SfxWorld)
                   : nullptr;
  co_await engine::WaitForSeconds{ToolsAudio::GetAudioEventLength(sound.get())};
  flush.toiletFlushVariables.isFlushing = false;
}

engine::Routine MuzzleFlashRoutine(O& gun) {
  engine::Transform* flash = gun.gunVariables.muzzleFlash.get();
  if (flash) flash->gameObject().SetActive(true);
  Manager* hub = gun.manager ? gun.manager.get() : Manager::FindHub();
  if (hub && hub->inputManager) hub->inputManager->VibrateController(Kestrune::Vibration::VibrationEventType::Gun_Fire);
  co_await engine::WaitForSeconds{0.1f};
  // The reference is read again instead of reusing the local pointer, because the flash may have
  // been destroyed during the wait.
  if (gun.gunVariables.muzzleFlash) gun.gunVariables.muzzleFlash->gameObject().SetActive(false);
}

}  // namespace

// ---- blocks

void O::handcuffVariablesClass::SetHandcuffState(bool notUsedYet) {
  // The two pairs swap as one: unused cuffs show the default model with the inventory collider,
  // used ones the skinned model with the hand collider.
  Show(handcuffDefault, notUsedYet);
  Show(colliderInventory, notUsedYet);
  Show(handcuffSkinned, !notUsedYet);
  Show(colliderHands, !notUsedYet);
}

void O::mugVariablesClass::UpdateMugContentState(mugStates state) {
  currentState = state;
  // Any state other than Full hides the water.
  Show(waterObject, state == mugStates::Full);
}

void O::plateClass::UpdatePlateState(plateStates state) {
  currentState = state;
  Show(emptyMesh, state == plateStates::Empty);
  Show(dirtyMesh, state == plateStates::Dirty);
  Show(fullMesh, state == plateStates::Full);
}

void O::bookVariablesClass::SetBookAnim(BookAnimation animation) {
  if (!objAnimator) return;
  // The number goes in before the trigger, so the transition that the trigger starts already sees
  // the new action.
  objAnimator->SetInteger("bookAction", static_cast<int>(animation));
  objAnimator->SetTrigger("doAction");
}

void O::paintingClass::SetPaintingState(int state) {
  if (!painting01) return;
  const engine::Ref<engine::GameObject>* variants[] = {&painting01, &painting02, &painting03, &painting04};
  // Hiding the variants first means an invalid number leaves no painting showing.
  for (const auto* variant : variants) Show(*variant, false);
  // States 1 to 4 map to indexes 0 to 3, so 3 shows painting03. The range tests come first and
  // keep 0 or 5 from ever indexing the array; an unset variant is logged in the same way.
  if (state < 1 || state > 4 || !*variants[state - 1]) {
    Utilities::LogError("SetPaintingState(" + std::to_string(state) + ") ERROR: Selected invalid painting state");
    return;
  }
  Show(*variants[state - 1], true);
}

// ---- the present

void O::SetPresentState(bool state) {
  // True stands for the wrapped present, false for the baby clothes found in it. Only the
  // unwrapped form can be zoomed, and the name and texts change with it.
  pickUpProperties.canZoomInObject = !state;
  ResetToPresent(state);
  const ObjBaseDescription described =
      ToolsDialog::GenerateObjectBasicDescription(objectClass, state ? ObjectID::Present : ObjectID::BabyClothes);
  baseDescription.Clone(described);
}

void O::ResetToPresent(bool state) {
  presentVariablesClass& p = presentVariables;
  p.allIdleStates = {engine::Animator::StringToHash("Base Layer.Idle")};
  p.currentAnimationUser = nullptr;
  Show(p.presentTop, state);
  Show(p.presentBottom, state);
  if (p.objAnimator) {
    // Both triggers are cleared before reset is raised, so an opening that was requested but not
    // yet consumed can't start after the reset.
    p.objAnimator->ResetTrigger("openPresent");
    p.objAnimator->ResetTrigger("reset");
    p.objAnimator->SetTrigger("reset");
  }
  p.isOpen = !state;
  if (p.babyClothes) {
    // Wrapped, the clothes hang on their bone inside the present and move with it. Open, they hang
    // on the animator's transform. With neither available they stay where they are.
    engine::Transform* parent = state ? p.boneBabyClothes.get() : (p.objAnimator ? &p.objAnimator->transform() : nullptr);
    // Passing false keeps the local pose, so the clothes take the same offset under the new parent
    // instead of holding their world position.
    if (parent) p.babyClothes->transform().SetParent(parent, false);
  }
}

void O::StartOpenPresentAnimation(engine::Transform* parentActor, PlayerActionAnims selectedAnim) {
  presentVariablesClass& p = presentVariables;
  Player_Interactions* executor = parentActor ? parentActor->gameObject().GetComponent<Player_Interactions>() : nullptr;
  const Player_Properties* actor = parentActor ? parentActor->gameObject().GetComponent<Player_Properties>() : nullptr;
  // Without both components nothing is started, and no user is recorded.
  if (!executor || !actor) return;
  // The clip number comes from the actor's running action; selectedAnim only decides how the
  // present is placed or which variant is used.
  int anim = static_cast<int>(executor->activeActionInteraction.activeActionAnim);
  if (p.objAnimator) {
    p.objAnimator->ResetTrigger("openPresent");
    p.objAnimator->ResetTrigger("reset");
  }
  const bool atTable = actor->currentPlayerStateDetail == PlayerStateDetails::SittingDownTable;
  if (selectedAnim == PlayerActionAnims::ObserveStandingPresent) {
    engine::Transform* marker = executor->goToMarker ? executor->goToMarker->goToTransform.get() : nullptr;
    // An actor without a marker skips the placing, but the animation still plays.
    if (marker) {
      const engine::Vector3 at = parentActor->position();
      marker->SetPosition({at.x, -5.0f, at.z});
      marker->SetRotation(parentActor->rotation());
      UpdatePickUpParent(marker);
    }
  } else if (selectedAnim == PlayerActionAnims::ObserveSittingTablePresent_Grab ||
             (selectedAnim == PlayerActionAnims::OpenPresentSet && atTable)) {
    const engine::Transform* pivot = actor->actorNavMeshPivotPosRef ? actor->actorNavMeshPivotPosRef.get() : parentActor;
    const engine::Transform* slot = pickUpProperties.objParentSlot.get();
    if (pickUpProperties.currentParentType == PickUpParent::DropSurface && slot) {
      // Heights are zeroed so that only the headings count, and a tilted pivot or slot doesn't
      // distort the angle.
      const float angle = engine::Vector3::SignedAngle(engine::Vector3(pivot->forward().x, 0, pivot->forward().z),
                                                       engine::Vector3(slot->forward().x, 0, slot->forward().z),
                                                       engine::Vector3::up);
      // Facing roughly the same way picks the next clip number: at 30 degrees it is raised by one,
      // at 150 it stays. The animator gets the raw enum number, so the order of PlayerActionAnims
      // matters here.
      if (angle > -90.0f && angle < 90.0f) ++anim;
    }
  }
  if (p.objAnimator) {
    p.objAnimator->SetInteger("PlayerActionAnim", anim);
    p.objAnimator->SetTrigger("openPresent");
  }
  // From here PresentAnimationUpdate keeps the present in time with this actor until the actor
  // goes idle.
  p.currentAnimationUser = parentActor;
  PlayAt(OneShotEvent::PresentUnwrap, actor->boneRightHand ? &actor->boneRightHand->gameObject() : &actor->gameObject());
}

void O::PresentAnimationUpdate() {
  presentVariablesClass& p = presentVariables;
  engine::Transform* user = p.currentAnimationUser.get();
  if (!user || !p.objAnimator) return;
  const auto* executor = user->gameObject().GetComponent<Player_Interactions>();
  // No interactions component counts as Idle, which releases the user below. Past that test
  // executor is therefore never null.
  const PlayerActions state = executor ? executor->activeActionInteraction.activePlayerAction : PlayerActions::Idle;
  if (state == PlayerActions::Idle) {
    p.currentAnimationUser = nullptr;
    return;
  }
  // Other actions keep the user but leave the present's animator to its own time.
  if (state != PlayerActions::StartObservePickUpObject) return;
  const engine::AnimatorStateInfo current = p.objAnimator->GetCurrentAnimatorStateInfo(0);
  // While the animator still rests in Idle there is no opening clip to line up, so the actor's
  // time is not applied yet.
  for (int32_t idle : p.allIdleStates)
    if (idle == current.fullPathHash) return;
  const engine::Animator* userAnimator = executor->animController ? executor->animController->anim.get() : nullptr;
  if (userAnimator) p.objAnimator->Play(current.fullPathHash, 0, userAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime);
}

void O::SetOpenPresent() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  Knowledge_Interactions* knowledge = hub ? hub->knowledgeInteractions.get() : nullptr;
  if (knowledge && hub->storyWorld) knowledge->GetKnowledge(hub->storyWorld->presentIsOpen);
  // Set even without a hub, because EndPresentAnimation chooses the final form from it.
  presentVariables.isOpen = true;
  Story_Player* player = hub ? hub->storyPlayer.get() : nullptr;
  // The clothes are learned of here only if the player hasn't already observed them.
  if (knowledge && player && !(player->observedBabyClothes && player->observedBabyClothes->state))
    knowledge->GetKnowledge(player->knowsAboutBabyClothes);
}

void O::EndPresentAnimation(engine::Transform* parentActor) {
  // An opened present passes false and becomes the baby clothes; an unopened one passes true and
  // is reset to the wrapped form. This comes before the hand-over, so the inventory receives the
  // object in its final form.
  SetPresentState(!presentVariables.isOpen);
  ToolsActors::PlaceInActorInventoryImmediately(this, parentActor);
}

// ---- the handcuffs

void O::InitializeHandcuffs() {
  const handcuffVariablesClass& h = handcuffVariables;
  // One message covers all seven parts, without telling which is missing, and the rigid body state
  // is set even then.
  if (!h.handcuffDefault || !h.handcuffSkinned || !h.boneRoot || !h.boneLeftWrist || !h.boneRightWrist ||
      !h.colliderInventory || !h.colliderHands)
    engine::Debug::LogError("Handcuff assets is missing bones!");
  SetHandcuffsRigidBodyState();
}

void O::UpdateHandcuffState(bool notUsedYet) {
  if (!notUsedYet) {
    // If the lookup finds no line, the old name stays instead of becoming null.
    if (auto zipped = ToolsDialog::GetTextLineFromID(TextLineID::ObjHandcuffsZipped, true))
      baseDescription.objName = zipped;
    pickUpProperties.pickUpImpossibleForPlayer = true;
  } else {
    pickUpProperties.pickUpImpossibleForPlayer = false;
  }
  handcuffVariables.SetHandcuffState(notUsedYet);
}

void O::SnapHandcuffsToActorHands(Player_Properties* actor) {
  if (!actor) return;
  PlayAt(OneShotEvent::actorHandcuffZip, &actor->gameObject());
  actor->currentHandcuffs = this;
  UpdateHandcuffState(false);
  UpdatePickUpParent(actor->boneSpine.get());
  const auto wear = [](engine::Transform* wrist, engine::Transform* arm, engine::Transform* hand, float roll) {
    // A missing wrist or arm bone skips only that side; the other cuff is still fitted.
    if (!wrist || !arm) return;
    // The parent must be set before the angles, which are local to the arm. The position is then
    // taken from the hand, and the roll of -90 or 90 mirrors the two cuffs.
    wrist->SetParent(arm, true);
    if (hand) wrist->SetPosition(hand->position());
    wrist->SetLocalEulerAngles({-30.0f, -90.0f, roll});
  };
  wear(handcuffVariables.boneLeftWrist.get(), actor->boneLeftArm.get(), actor->boneLeftHand.get(), -90.0f);
  wear(handcuffVariables.boneRightWrist.get(), actor->boneRightArm.get(), actor->boneRightHand.get(), 90.0f);
  if (actor->isHandcuffed) actor->isHandcuffed->state = true;
}

void O::CutHandcuffsFromActorHands(Player_Properties* actor) {
  // The cuffs leave the world even when no actor is given; only the actor's own state is skipped.
  if (actor) {
    actor->currentHandcuffs = nullptr;
    if (actor->isHandcuffed) actor->isHandcuffed->state = false;
  }
  RemoveObjectFromWorld(false);
}

// ---- mug, gun, knife

void O::UpdateMugPillsState(bool hasPills) {
  mugVariables.hasSleepingPills = hasPills;
  baseDescription.objNameDetail = hasPills ? ToolsDialog::GetTextLineFromID(TextLineID::ObjMugPills, true) : nullptr;
  // Without pills, or when the text isn't found, an empty line takes the place of null, so the
  // detail always points at something.
  if (!baseDescription.objNameDetail) baseDescription.objNameDetail = std::make_shared<DialogLine>();
  Show(mugVariables.pillsObject, hasPills);
}

void O::FireGunFX(bool hasBullets) {
  // An empty gun gives no flash and no vibration, only its own sound.
  if (hasBullets) StartCoroutine(MuzzleFlashRoutine(*this));
  PlayAt(hasBullets ? OneShotEvent::GunFire : OneShotEvent::GunEmpty, &gameObject());
}

void O::InitializeKnifeProperties() {
  if (!knifeVariables.bloodMesh)
    engine::Debug::LogError("InitializeKnifeProperties(" + gameObject().name() + ") is MISSING the blood MESH");
}

void O::SetBloodState(bool hasBlood) {
  knifeVariables.hasBlood = hasBlood;
  Show(knifeVariables.bloodMesh, hasBlood);
}

// ---- the toilet's flush

void O::UseToiletFlush() {
  Animate(toiletFlushVariables.handle, 0);
  // Pressing again during a flush moves the handle, but starts neither a second routine nor a
  // second sound.
  if (!toiletFlushVariables.isFlushing) toiletFlushVariables.flushRoutine = StartCoroutine(FlushRoutine(*this));
}

void O::ResetToiletFlush() {
  // The routine is stopped first. Its last step, which clears isFlushing, then never runs, so the
  // flag is cleared by hand at the end.
  StopCoroutine(toiletFlushVariables.flushRoutine);
  toiletFlushVariables.flushRoutine = {};
  Animate(toiletFlushVariables.handle, 10);
  Animate(toiletFlushVariables.waterBottom, 10);
  toiletFlushVariables.isFlushing = false;
}

// ---- book and radio

void O::TriggerBookAnim(BookAnimation animation) {
  bookVariables.SetBookAnim(animation);
  switch (animation) {
    case BookAnimation::Open: PlayAt(OneShotEvent::BookOpen, &gameObject()); break;
    case BookAnimation::Close: PlayAt(OneShotEvent::BookClose, &gameObject()); break;
    case BookAnimation::PageTurn: PlayAt(OneShotEvent::BookTurnPage, &gameObject()); break;
    default: break;
  }
}

void O::SetAudioState(bool state) {
  audioProperties.isPlaying = state;
  // Switching off only mutes the music; the event keeps running, and switching on picks it up
  // wherever it has got to.
  if (audioProperties.musicInstance) audioProperties.musicInstance->eventInstance.setVolume(state ? 1.0f : 0.0f);
}

void O::audioPropertiesClass::StartRadioMusic() {
  // The old record is detached from the music and released before a new one takes its place.
  FreeTimelineInfo();
  timelineInfo = std::make_shared<TimelineInfo>();
  // The shared pointer owns the record, while the raw handle is what the middleware carries, so it
  // is valid only as long as timelineInfo holds it.
  timelineHandle = timelineInfo.get();
  beatCallback = ToolsAudio::BeatEventCallback;
  if (!musicInstance) return;
  engine::audio::EventInstance& music = musicInstance->eventInstance;
  // User data goes in before the callback and the start, so the first beat already finds its
  // record.
  music.setUserData(timelineHandle);
  music.setCallback(beatCallback, engine::audio::CallbackType::TimelineBeat | engine::audio::CallbackType::TimelineMarker);
  ToolsAudio::PlayAudioEvent(*musicInstance, parentObject.get());
  // The radio starts silent, and SetAudioState(true) makes it heard.
  music.setVolume(0.0f);
}

void O::audioPropertiesClass::FreeTimelineInfo() {
  if (!timelineInfo) return;
  // The middleware must not write into a freed record.
  if (musicInstance) musicInstance->eventInstance.setUserData(nullptr);
  timelineInfo.reset();
  timelineHandle = nullptr;
}

void O::audioPropertiesClass::Destroy() {
  if (musicInstance) {
    // Detached before stopping, so a callback raised by the stop can't reach the record through
    // the user data. The record itself is freed last.
    musicInstance->eventInstance.setUserData(nullptr);
    ToolsAudio::StopAudioEvent(*musicInstance, true);
  }
  FreeTimelineInfo();
}
