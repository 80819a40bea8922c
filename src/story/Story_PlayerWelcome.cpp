// A later loop's welcome home (the restart's reaction, the first restart's
// line, the guide hints) and the proofs of the loop the player offers the wife.
#include <algorithm>

#include "actions/Player_Interactions.h"
#include "actions/ToolsActions.h"
#include "animation/Player_Properties.h"
#include "audio/Music_Interactions.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "core/World_Interactions.h"
#include "core/save/MusicStingEvent.h"
#include "core/save/NewSaveGameFile.h"
#include "narrative/Dialog_Manager.h"
#include "narrative/Knowledge_Manager.h"
#include "narrative/Script.h"
#include "narrative/ToolsDialog.h"
#include "narrative/actorDialog.h"
#include "story/StoryScriptFrame.h"
#include "story/Story_Player.h"
#include "story/Story_PlayerRuleSupport.h"
#include "story/Story_Wife.h"
#include "story/Story_World.h"
#include "world/Apartment_Manager.h"
#include "world/ObjectID.h"
#include "world/Obj_Properties_Class.h"

using namespace StoryPlayerRules;
using engine::Transform;

namespace {

// Two records are the same kind when they are one object or carry the same name, so a restart
// record held elsewhere still matches the player's own. A null on either side never matches, not
// even null against null, and callers rely on that when they pass a last restart that may be
// missing.
bool SameKind(const std::shared_ptr<ActorKnowledge>& a, const std::shared_ptr<ActorKnowledge>& b) {
  return a && b && (a == b || a->name == b->name);
}

// A missing fact counts as zero, so the count rules below need no null checks of their own.
int Count(const std::shared_ptr<ActorKnowledge>& fact) { return fact ? fact->total : 0; }

}  // namespace

// Looks the kind up by going through the pairs in order and taking the first match. A null or
// unlisted kind is logged and gives None, which the caller must not queue as an animation.
PlayerActionAnims Story_Player::GetRestartReactionAnim(const std::shared_ptr<ActorKnowledge>& kind) const {
  using A = PlayerActionAnims;
  // Holds the addresses of the fact members, not copies of the pointers, so each call reads the
  // records the members hold at that moment.
  const std::pair<const std::shared_ptr<ActorKnowledge>*, A> table[] = {
      {&restartDrugged, A::Restart_Drugged},          {&restartExitApartment, A::Restart_ExitApartment},
      {&restartElectrocuted, A::Restart_Electrocuted}, {&restartOutOfTime, A::Restart_OutOfTime},
      {&restartConfessWife, A::Restart_ConfessWife},   {&restartLieWife, A::Restart_LieWife},
      {&restartBetrayWife, A::Restart_BetrayWife},     {&restartBeatUp, A::Restart_BeatUp},
      {&restartShotByCop, A::Restart_ShotByCop},       {&restartSuffocated, A::Restart_Suffocated},
      {&restartHeadButted, A::Restart_HeadBut},        {&restartShotHimself, A::Restart_Suicide},
      {&restartExitOffice, A::Restart_ExitOffice},     {&restartRedeemedAll, A::Restart_RedeemAll},
  };
  for (const auto& [fact, anim] : table)
    if (SameKind(kind, *fact)) return anim;
  Utilities::LogError("GetRestartReactionAnim(" + (kind ? kind->name : std::string("None")) +
                      "): ERROR, There is no animation to play for this type of restart!");
  return A::None;
}

void Story_Player::DoGetHome() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  const Player_Properties* me = playerProperties.get();
  ActorContent* c = me ? me->currentActorContent : nullptr;
  switch (StoryScriptFrame::CurrentStep(me)) {
    // Step 1 does all the work in one pass and moves on; step 2 only completes the story. Without
    // a fresh restart, step 1 goes straight to step 2 and nothing is queued.
    case 1: {
      // A continued game welcomes him home once only.
      if (!Known(restartDay)) {
        StoryScriptFrame::NextStep(me);
        return;
      }
      // Lowered before the save below, so the state written to disk already counts this welcome as
      // given. Saving first would store the flag still raised.
      restartDay->state = false;
      if (NewSaveGameFile* save = Manager::currentSaveGame.get(); save && hub && hub->worldInteractions)
        hub->worldInteractions->SaveCurrentGameStateToSelectedSaveGameAndSaveToDisk(*save);
      const std::shared_ptr<ActorKnowledge> last = hub && hub->knowledgeManager ? hub->knowledgeManager->lastRestartKnowledge : nullptr;
      // The dream belongs to the first restart from the office alone: with a total of 1 this
      // branch runs, with 2 the table's Restart_ExitOffice plays instead. SameKind is false for a
      // null record, so the total is read only from a real one.
      if (SameKind(last, restartExitOffice) && last->total == 1) {
        if (hub && hub->musicInteractions)
          hub->musicInteractions->PlayOneShotMusicStingEvent(MusicStingEvent::Player_Restart_ExitOffice_Dream);
        Transform* entry = hub && hub->apartmentManager ? hub->apartmentManager->waypointHouseEntry.get() : nullptr;
        if (c) ToolsActions::AddAction(*c, ActionID::ReactionAction, entry, PlayerActionAnims::Restart_ExitOfficeDream_Player);
        if (Story_Wife* wife = hub ? hub->storyWife.get() : nullptr) Raise(wife->startLongSequence);
      } else {
        // An unknown restart has no animation but doesn't end the welcome: the first restart's
        // line, the hints and the step change still follow.
        const PlayerActionAnims anim = GetRestartReactionAnim(last);
        if (c && anim != PlayerActionAnims::None)
          ToolsActions::AddAction(*c, ActionID::ReactionAction, anim, Count(last));
        // Tests the count of all restarts, not of this kind, so a second restart of a new kind
        // gets its animation but not this line.
        if (c && Count(restartDay) == 1) ToolsActions::AddAction(*c, ActionID::SayLineAction, ActorLineID::restartFirstTime);
      }
      // Comes after the reaction's actions, so a hint dialogue is added behind them.
      ManageGuideHints();
      StoryScriptFrame::NextStep(me);
      break;
    }
    case 2: StoryScriptFrame::Complete(me); break;
    default: break;
  }
}

// Each call lets at most one waiting hint advance or be given. Rows are tried in table order, so
// an earlier row that is still counting up holds back the later ones, while a row already given
// only counts and lets the search go on.
void Story_Player::ManageGuideHints() {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  const Dialog_Manager* dialogs = hub ? hub->dialogManager.get() : nullptr;
  const std::shared_ptr<ActorKnowledge> last = hub && hub->knowledgeManager ? hub->knowledgeManager->lastRestartKnowledge : nullptr;
  // One hint: the fact that keeps its count, whether its condition holds now, the welcome on which
  // it is given, the count at which it starts over, and its dialogue.
  struct Row {
    std::shared_ptr<ActorKnowledge> guide;
    bool holds;
    int hintAt;
    int resetAt;
    std::shared_ptr<actorDialog> dialog;
  };
  // The order of the rows is their priority. The conditions are worked out once, before the loop,
  // so a hint granted in this call can't change which rows hold.
  const Row rows[] = {
      {guideInsistAboutTheWatch, Known(tomasKeepsInsistingAboutWatch) && !Known(foundTheWatch), 3, 6,
       dialogs ? dialogs->guide_Watch : nullptr},
      {guideInterrogateCop, Count(knifeAttackFail) >= 3 && SameKind(last, restartBeatUp) && Count(electrocutedCop) == 0, 1,
       3, dialogs ? dialogs->guide_interrogateCop : nullptr},
      {guideCopVersionEvents, Known(heardConfession) && Count(electrocutedCop) > 0 && !Known(knowsCopMurderVersion), 2, 4,
       dialogs ? dialogs->guide_CopVersionEvents : nullptr},
      {guideLearnAboutNadia, Count(electrocutedCop) > 0 && Known(knowsCopMurderVersion) && !Known(knowsAboutNadia), 2, 4,
       dialogs ? dialogs->guide_LearnAboutNadia : nullptr},
      {guideProveMiraInnocence, Known(heardConfession) && Known(knowsCopMurderVersion) && !Known(sawPolaroidDate), 2, 4,
       dialogs ? dialogs->guide_ProveMiraInnocence : nullptr},
      {guideCallNadia,
       Known(heardConfession) && Known(canProveMiraInnocence) && Known(knowsAboutNadia) && !Known(knowsCopMotivations), 2,
       4, dialogs ? dialogs->guide_CallNadia : nullptr},
      {guideNanny, Known(heardAboutNannyName), 1, 4, nullptr},
  };
  for (const Row& row : rows) {
    // A row whose condition doesn't hold keeps its count as it was and takes up from there if the
    // condition comes back.
    if (!row.guide || !row.holds) continue;
    if (row.guide->state) {
      // A hint given counts on, and comes again once its count is full.
      row.guide->total += 1;
      // For the watch hint a total of 5 becomes 6, which meets resetAt, so state and count are
      // cleared. The next call that reaches the row starts counting from zero again.
      if (row.guide->total >= row.resetAt) {
        row.guide->state = false;
        row.guide->total = 0;
      }
      continue;
    }
    // With hintAt 3 and a total of 0, the first two calls store 1 and 2 and return; the third
    // finds 2 + 1 not below 3 and gives the hint. With hintAt 1 the hint is given at once.
    if (row.guide->total + 1 < row.hintAt) {
      row.guide->total += 1;
      return;
    }
    Grant(hub, row.guide);
    ActorContent* c = playerProperties ? playerProperties->currentActorContent : nullptr;
    if (row.dialog && c && hub) ToolsActions::AddAction(*c, ActionID::TalkToAction, hub->actorCopWife.get(), row.dialog);
    else if (!row.dialog) Utilities::LogWarning("ManageGuideHints(" + row.guide->name + ") WARNING: there is no guide dialogue to play!");
    return;
  }
}

// ---- the proofs of the loop

void Story_Player::ProveRestart(Transform* selectedObject) {
  // Stored before the checks, so it also takes a null selection. The player's running actions are
  // stopped before the checks too, so the answer queued below doesn't wait behind them.
  currentProveRestartItem = selectedObject;
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  Player_Interactions* player = hub ? Player_Interactions::Of(hub->actorPlayer.get()) : nullptr;
  if (player) player->StopAllActions();
  ActorContent* c = playerProperties ? playerProperties->currentActorContent : nullptr;
  if (!hub || !c || !selectedObject) return;
  Transform* wife = hub->actorWife.get();
  Story_Wife* wifeStory = hub->storyWife.get();
  Obj_Properties_Class* object = selectedObject->gameObject().GetComponent<Obj_Properties_Class>();
  const ObjectID id = object ? object->baseDescription.objectID : ObjectID::None;

  // While the wife waits for the thunder no other proof is taken up: the wife or the window brings
  // a countdown line, anything else only a thought, and the chain of proofs further down is not
  // reached.
  if (wifeStory && Is(StoryOf(hub->actorWifeProperties.get()), wifeStory->WaitForThunderStory)) {
    if (selectedObject != wife && id != ObjectID::Window) {
      ToolsActions::AddAction(*c, ActionID::SaySingleThoughtAction, ActorLineID::proveRestartThunder_WaitForIt);
      return;
    }
    // Counts down to world time 100. At 40 one full minute is left and the default line is used;
    // at 60 about 0.67 gives LessMinute, at 80 about 0.33 gives LessHalfMinute, at 90 about 0.17
    // gives AnySecond. From 100 on he says nothing.
    const float minutes = (100.0f - Story_World::worldTime) / 60.0f;
    if (minutes <= 0.0f) return;
    const ActorLineID line = minutes >= 1.0f    ? ActorLineID::proveRestartThunder_Default
                             : minutes >= 0.55f ? ActorLineID::proveRestartThunder_LessMinute
                             : minutes > 0.2f   ? ActorLineID::proveRestartThunder_LessHalfMinute
                                                : ActorLineID::proveRestartThunder_AnySecond;
    ToolsActions::AddAction(*c, ActionID::SayLineAction, wife, line);
    return;
  }

  const Dialog_Manager* dialogs = hub->dialogManager.get();
  if (!dialogs) return;
  const Apartment_Manager* rooms = hub->apartmentManager.get();
  // The reference must be set before it is compared, or a missing room object would equal a
  // selection that has no object properties.
  const auto is = [&](const engine::Ref<Obj_Properties_Class>& ref) { return rooms && ref && ref.get() == object; };
  const auto talk = [&](const std::shared_ptr<actorDialog>& dialog) {
    ToolsActions::AddAction(*c, ActionID::TalkToAction, wife, dialog);
  };
  const auto think = [&](ActorLineID line) { ToolsActions::AddAction(*c, ActionID::SaySingleThoughtAction, line); };
  const bool anyoneElectrocuted = Count(electrocutedWife) > 0 || Count(electrocutedHimself) > 0 || Count(electrocutedCop) > 0;

  // The first matching branch wins, so order matters. A proof whose facts he lacks doesn't match
  // and falls through: the window without knowledge of the storm ends at the null answer. Once he
  // learns of the storm, its own branch catches it first, even if it was already tried in vain.
  if (selectedObject == wife) {
    talk(dialogs->proveRestart_Continue);
  } else if (is(rooms ? rooms->objVent_Bathroom : engine::Ref<Obj_Properties_Class>{}) && Known(knowsAboutPast) &&
             Known(knowsAboutWatch) && Known(foundTheWatch)) {
    // A proof that has already worked brings only a thought of his own, and the wife is not spoken
    // to again.
    if (Count(provedRestartWatch) > 0) think(ActorLineID::proveRestart_alreadyUsedWatch);
    else talk(dialogs->proveRestart_Ventilation);
  } else if (Known(knowsAboutDinner) && (id == ObjectID::Spoon || id == ObjectID::Bowl)) {
    talk(dialogs->proveRestart_Dessert);
  } else if (id == ObjectID::Mug) {
    talk(dialogs->proveRestart_Mug);
  } else if (id == ObjectID::Newspaper) {
    talk(dialogs->proveRestart_Newspaper);
  } else if (id == ObjectID::Watch) {
    // The watch has no dialogue here; it is handed to the wife through the combine action.
    ToolsActions::AddAction(*c, ActionID::CombineObjectWithActorAction, selectedObject, wife);
  } else if (id == ObjectID::Peephole) {
    talk(dialogs->proveRestart_Cop);
  } else if (is(rooms ? rooms->switchBedroom : engine::Ref<Obj_Properties_Class>{}) &&
             (Known(usedSwitchOnce) || Known(sawWifeUseSwitchOnce) || anyoneElectrocuted)) {
    talk(anyoneElectrocuted ? dialogs->proveRestart_Switch_Electrocuted : dialogs->proveRestart_Switch);
  } else if (id == ObjectID::Window && Known(knowsAboutStorm)) {
    if (Count(provedRestartWeather) > 0) think(ActorLineID::proveRestart_alreadyUsedStorm);
    else talk(dialogs->proveRestart_Weather);
  } else if (id == ObjectID::Present) {
    // The object can't be null here, since the id was read from it. Visible baby clothes are
    // tested before the used proof, so they get their own dialogue even after the present has
    // served.
    const auto& clothes = object->presentVariables.babyClothes;
    if (clothes && clothes->activeSelf()) {
      talk(dialogs->proveRestart_BabyClothes);
    } else if (Count(provedRestartPresent) > 0) {
      think(ActorLineID::proveRestart_alreadyUsedPresent);
    } else {
      // The introduction needs the present in his hands, so picking it up is queued before the
      // talk unless he already carries it.
      const auto& carried = playerProperties->currentInventory;
      if (std::none_of(carried.begin(), carried.end(), [&](const auto& item) { return item.get() == object; }))
        ToolsActions::AddAction(*c, ActionID::PickUpObjectAction, selectedObject);
      talk(dialogs->proveRestart_PresentIntro);
    }
  } else if (id == ObjectID::Radio && Known(usedRadioOnce)) {
    talk(dialogs->proveRestart_Radio);
  } else {
    // Each object gets its own null answer once; a second try finds it in this list and gets the
    // repeat dialogue.
    const bool tried = std::any_of(proveRestartItemsList.begin(), proveRestartItemsList.end(),
                                   [&](const auto& item) { return item.get() == selectedObject; });
    if (tried) {
      talk(dialogs->proveRestart_NullRepeat);
      return;
    }
    // The talk action is given only the dialogue, so the line that fits this object has to be put
    // into its script before the talk is queued.
    SetNullProofLine(object, id);
    proveRestartItemsList.emplace_back(selectedObject);
    talk(dialogs->proveRestart_Null);
  }
}

void Story_Player::SetNullProofLine(const Obj_Properties_Class* object, ObjectID id) {
  Manager* hub = manager ? manager.get() : Manager::FindHub();
  const Dialog_Manager* dialogs = hub ? hub->dialogManager.get() : nullptr;
  if (!dialogs || !dialogs->proveRestart_Null) return;
  // The hub needs no check from here on, because the dialogues were reached through it.
  const std::shared_ptr<Script> script = ToolsDialog::GetDialogActiveScript(*dialogs->proveRestart_Null, hub->clonedAllScriptsList);
  const Apartment_Manager* rooms = hub->apartmentManager.get();
  const bool wifePhone = rooms && rooms->objPhoneWife && rooms->objPhoneWife.get() == object;
  // The wife's phone is told apart by the object itself and has a fixed line; other objects find
  // theirs by a name built from their id.
  const std::string lineName = wifePhone ? "proveRestart_wifePhone" : "proveRestartNull_" + std::string(ObjectIDName(id));
  std::shared_ptr<DialogLine> line = wifePhone ? ToolsDialog::GetDialogLineFromID(ActorLineID::proveRestart_wifePhone)
                                               : ToolsDialog::GetDialogLineFromID(lineName, hub->clonedAllSequencesScriptList);
  // The object's answer is the script's third step, index 2, so a script with fewer than three
  // steps or an empty third one can't take it. Nothing is changed until all checks pass.
  if (!script || !script->scriptStepsList || script->scriptStepsList->size() < 3 || !(*script->scriptStepsList)[2] ||
      !line) {
    Utilities::LogWarning("ProveRestart(" + lineName + ") WARNING: the answer's line stays as it is!");
    return;
  }
  (*script->scriptStepsList)[2]->dialogLine = line;
}
