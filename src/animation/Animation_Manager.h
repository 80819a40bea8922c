#pragma once
// The scene's catalogue of animator states, on the content-manager object:
// named full-path state hashes, the hash lists other code tests membership
// in, and the generated records of every actor state (path, hash, exit time)
// with the baked clip data, read from content/Animators/Catalogue/.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "animation/AnimStateHashList.h"
#include "animation/AnimationStateCatalog.h"
#include "animation/ExtractedAnimationData.h"
#include "engine/objects/Component.h"

// The states kept in a field of their own, one per entry of
// AnimationStatePaths::NamedStates().
#define ANIMATION_NAMED_STATES(X) \
  X(idleState) \
  X(idleOnPhoneState) \
  X(torsoIdleState) \
  X(torsoNoHeadIdleState) \
  X(sitCouchLeftIdleState) \
  X(sitCouchLeftIdleOnPhoneState) \
  X(sitCouchRightIdleState) \
  X(sitCouchRightIdleOnPhoneState) \
  X(sitCouchStressedIdleState) \
  X(sitChairIdleState) \
  X(sitChairIdleOnPhoneState) \
  X(sitIdleTableState) \
  X(sitIdleTableOnPhoneState) \
  X(askAboutGretaIntroLivedOfficeFlashbackIdleState) \
  X(layDownIdleLeftState) \
  X(layDownIdleRightState) \
  X(layDownWaitIdleState) \
  X(getOnKneesIdleState) \
  X(useMirrorGuiltyIdleState) \
  X(useMirrorInnocentIdleState) \
  X(useMirrorOfficeInnocentIdleState) \
  X(onTheFloor_Handcuffed_Idle) \
  X(onTheFloor_Handcuffed_Unconscious_Idle) \
  X(onTheFloor_Unconscious_Idle) \
  X(onTheFloor_Electrocuted_Idle) \
  X(onTheFloor_PassedOut_Idle) \
  X(isLockedIdleState) \
  X(lockIdleState) \
  X(useVentilationEntryIdleState) \
  X(useVentilationBedroomIdleState) \
  X(useVentilationBathroomIdleState) \
  X(useContainerIdleState) \
  X(useFridgeIdleState) \
  X(useCabinetIdleState) \
  X(useToiletIdleState) \
  X(useDrawerIdleState) \
  X(searchActorIdleState) \
  X(aimIdleState) \
  X(aimHeadIdleState) \
  X(hugFatherIdle) \
  X(hugPlayerIdle) \
  X(giveObjectIdleState) \
  X(giveObjectMugIdleState) \
  X(observeObjectIdle) \
  X(observeObjectNPCIdle) \
  X(observeObjectChairIdle) \
  X(observeObjectSitTableIdle) \
  X(observeObjectCouchLeftIdle) \
  X(observeObjectCouchRightIdle) \
  X(makeWifeDeathAccidental_BedLeft_IdleState) \
  X(makeWifeDeathAccidental_BedRight_IdleState) \
  X(makeWifeDeathAccidental_Handcuffed_IdleState) \
  X(makeWifeDeathAccidental_PassedOut_IdleState) \
  X(walkRunState) \
  X(walkRun_LockActor_State) \
  X(walkRun_LockedActor_State) \
  X(eatingMeal_End_SpoonToTable) \
  X(suicide_Fail_Start) \
  X(suicide_Success_Start) \
  X(suicide_Success_02_Start)

class Animation_Manager : public engine::Component {
 public:
#define ANIMATION_NAMED_STATE_FIELD(field) int32_t field = 0;
  ANIMATION_NAMED_STATES(ANIMATION_NAMED_STATE_FIELD)
#undef ANIMATION_NAMED_STATE_FIELD

  AnimStateHashList allIdleStates;
  AnimStateHashList allTalkToIdleStates;
  AnimStateHashList allWeigthedIdleStates;
  AnimStateHashList allMirroredStates;
  AnimStateHashList allWaitStates;
  AnimStateHashList allTransitionWithObjectToIdleStates;

  // The generated catalogue to read at wake-up (content/Animators/Catalogue/<name>.json).
  std::string catalogue;
  std::vector<AnimationStateCatalog> allAnimStates;
  ExtractedAnimationData extractedAnimData;

  // Fills the hash lists and the named fields, then reads the catalogue file.
  void Awake() override;
  // Reads the catalogue file into allAnimStates and extractedAnimData; false
  // (logged) when it is missing or unreadable.
  bool LoadCatalogue(const std::string& path);
  // Logs an error when a list or the state records are empty; nothing else.
  void InitializeAnimationManager();
  // The six hash lists and the named fields, from the game's state tables.
  void DefineAnimationStates();

  // The catalogue name of the state, else the hash as decimal text.
  std::string GetAnimStateNameFromHash(int32_t hash) const;
  // The first catalogue record of the state; none (with a warning) when absent.
  const AnimationStateCatalog* GetAnimStateCatalogFromHash(int32_t hash) const;
  // The hash in the named field; 0 for a field that does not exist.
  int32_t NamedStateHash(std::string_view field) const;
};
