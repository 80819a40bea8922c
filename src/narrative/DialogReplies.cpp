/*
 * Answers two questions about a reply from the data handed in, without keeping any state: whether
 * its node holds anything to play, and which detail dialogue fits the way the last loop ended. The
 * first walks the steps of the node's active script, the second maps a knowledge kind to a member
 * of the dialogue registry.
 */
#include "narrative/DialogReplies.h"

#include "narrative/Dialog_Manager.h"
#include "narrative/ToolsDialog.h"

namespace DialogReplies {

bool DialogHasContent(const actorDialog& dialog, const ScriptList& scripts) {
  const auto script = ToolsDialog::GetDialogActiveScript(dialog, scripts);
  // A node without an active script or a step list counts as empty.
  if (!script || !script->scriptStepsList) return false;
  for (const auto& step : *script->scriptStepsList) {
    if (!step) continue;
    // One step outside these four types is enough. ScriptTitle, DialogTitle and EndOfDialog
    // together give false; adding a TextLine gives true. The default branch also makes a newly
    // added step type count as content.
    switch (step->stepType) {
      case StepType::ScriptTitle:
      case StepType::DialogTitle:
      case StepType::EndOfDialog:
      case StepType::DialogExitScript: break;
      default: return true;
    }
  }
  return false;
}

std::shared_ptr<actorDialog> GetTellAboutDayRestartDetailDialog(KnowledgeType restartKind,
                                                                const Dialog_Manager& dialogs) {
  // Several endings share one dialogue, and a kind not listed gets the general one. The result is
  // the registry's own pointer, so it is null if that member was not filled.
  switch (restartKind) {
    case KnowledgeType::RestartDrugged: return dialogs.tellAboutDayRestart_ExplainDetails_Drugged;
    case KnowledgeType::RestartExitApartment:
    case KnowledgeType::RestartExitApartmentAlone:
    case KnowledgeType::RestartIdleMoment:
    case KnowledgeType::RestartBetrayWife:
    case KnowledgeType::RestartConfessWife: return dialogs.tellAboutDayRestart_ExplainDetails_ExitApartment;
    case KnowledgeType::RestartElectrocuted: return dialogs.tellAboutDayRestart_ExplainDetails_Electrocuted;
    case KnowledgeType::RestartBeatUp:
    case KnowledgeType::RestartHeadButted: return dialogs.tellAboutDayRestart_ExplainDetails_BeatUp;
    case KnowledgeType::RestartSuffocated: return dialogs.tellAboutDayRestart_ExplainDetails_Suffocated;
    case KnowledgeType::RestartShotHimself:
    case KnowledgeType::RestartShotByWife:
    case KnowledgeType::RestartShotByCop: return dialogs.tellAboutDayRestart_ExplainDetails_Shot;
    case KnowledgeType::RestartOutOfTime:
    case KnowledgeType::RestartRedeemedAll:
    case KnowledgeType::RestartLieWife:
    case KnowledgeType::RestartBeAlone: return dialogs.tellAboutDayRestart_ExplainDetails_OutOfTime;
    default: return dialogs.tellAboutDayRestart_ExplainDetails;
  }
}

}  // namespace DialogReplies
