/*
 * Names the int identities of animations and turns an identity back into text for output. The
 * numbers fall into separate blocks: objects and kisses from 430 to 490, conversation scenes from
 * 1301 to 1393 and talk poses from 4000 to 4060. The enum and the switch below it are two
 * hand-kept lists, so a new member needs a line in both.
 */
#pragma once
// The animation identities of actions and dialogue animation steps. The
// members named so far: the talk animations, the paired dialogue animations
// and the give and kiss animations of conversations. Other identities are
// carried by their numbers until their actions exist.
#include <string>

// The fixed int base lets the type hold any int, so casting 3002 to it is well defined although no
// member has that value. The numbers are written out, so inserting or moving a line shifts no
// other identity.
enum class PlayerActionAnims : int {
  // Zero, so a value-initialised variable also means no animation. PlayerAction::Clear and
  // PlayerInteraction::Clear go back to it.
  None = 0,

  // Start, success and fail follow each other, and the mug variants repeat that order three
  // higher: GiveObjectSuccess is 431, GiveObjectMugSuccess 434.
  GiveObjectStart = 430,
  GiveObjectSuccess = 431,
  GiveObjectFail = 432,
  GiveObjectMugStart = 433,
  GiveObjectMugSuccess = 434,
  GiveObjectMugFail = 435,
  // Numbered by pose: standing, chair, couch left, couch right. The GetObject block below has the
  // same order 24 higher, so the chair is 437 with a mug and 461 without.
  GetMug_DrinkWater_Standing = 436,
  GetMug_DrinkWater_Chair = 437,
  GetMug_DrinkWater_CouchLeft = 438,
  GetMug_DrinkWater_CouchRight = 439,
  GetObject_Standing = 460,
  GetObject_Chair = 461,
  GetObject_CouchLeft_Standing = 462,
  GetObject_CouchRight_Standing = 463,
  // From here to 466 the poses have no mug counterpart.
  GetObject_TableLeft_Standing = 464,
  GetObject_TableRight_Standing = 465,
  GetObject_CouchStressed = 466,
  KissActorSet = 470,
  // One number for each of the two roles, whereas KissActorSet and KissPassionatelySet have a
  // single number each.
  KissActor_SetTable_Master = 485,
  KissActor_SetTable_Slave = 486,
  KissPassionatelySet = 490,

  NadiaCallsCop_Listen = 1301,
  NadiaCallsCop_StopCop = 1302,
  // From here to 1393 the last word of a name is the role, and the two roles of a scene have
  // consecutive numbers. In this pair the cop has the lower one.
  CopIntBoth_knowsAboutCopAndFather_false_Cop = 1303,
  CopIntBoth_knowsAboutCopAndFather_false_Wife = 1304,
  CopIntBoth_ReleaseBoth_Cop = 1310,
  CopIntBoth_ReleaseBoth_Wife = 1311,
  // The false outcome is at 1320 and 1321, the true outcome ten higher with the same order of
  // roles.
  CopIntBoth_understandsCopMotivations_false_Cop = 1320,
  CopIntBoth_understandsCopMotivations_false_Wife = 1321,
  CopIntBoth_understandsCopMotivations_true_Cop = 1330,
  CopIntBoth_understandsCopMotivations_true_Wife = 1331,
  CopInterrogatesMira_Cop = 1335,
  CopInterrogatesMira_Wife = 1336,
  // The order of roles turns round here: the wife is 1340 and the cop 1341. A partner's number can
  // therefore not be worked out by a fixed plus or minus one.
  FinalDialogWithCop_heardBrotherIsKiller_false_Wife = 1340,
  FinalDialogWithCop_heardBrotherIsKiller_false_Cop = 1341,
  // The variant comes before the plain scene: 1350 and 1351 here, 1360 and 1361 without the
  // condition in the name.
  WifeConfessionLong_learnsSheIsInnocent_Wife = 1350,
  WifeConfessionLong_learnsSheIsInnocent_Player = 1351,
  WifeConfessionLong_Wife = 1360,
  WifeConfessionLong_Player = 1361,
  WifeSequence_WhatDoWeDoNow_Wife = 1370,
  WifeSequence_WhatDoWeDoNow_Player = 1371,
  OfficeEndSequence_AskAboutGretaIntro_Father = 1380,
  OfficeEndSequence_AskAboutGretaIntro_Player = 1381,
  // The flashback variant is two above the plain one: the father goes from 1380 to 1382, the
  // player from 1381 to 1383.
  OfficeEndSequence_AskAboutGretaIntro_livedOfficeFlashback_Father = 1382,
  OfficeEndSequence_AskAboutGretaIntro_livedOfficeFlashback_Player = 1383,
  OfficeEndSequence_TomasBeAlone_01_Father = 1390,
  OfficeEndSequence_TomasBeAlone_01_Player = 1391,
  // The second part is two above the first, so the father goes from 1390 to 1392.
  OfficeEndSequence_TomasBeAlone_02_Father = 1392,
  OfficeEndSequence_TomasBeAlone_02_Player = 1393,

  // The first poses are ten apart, which leaves room for variants such as the couch numbers 4041
  // to 4043.
  TalkTo_Standing = 4000,
  TalkTo_OnKnees = 4010,
  TalkTo_OnFloor = 4020,
  TalkTo_Chair = 4030,
  TalkTo_CouchStanding = 4040,
  TalkTo_CouchLeft_RightSitting = 4041,
  TalkTo_CouchRight_LeftSitting = 4042,
  TalkTo_CouchStressed = 4043,
  TalkTo_Table_LeftStanding = 4050,
  TalkTo_Table_RightStanding = 4051,
  TalkTo_Table_Front = 4052,
  // This and TalkToSelf_Standing carry on the table numbers without being table poses, so the tens
  // do not identify a pose: 4050 and 4054 both give 405 when divided by ten.
  TalkTo_LayingDown = 4053,
  TalkToSelf_Standing = 4054,
  TalkTo_Phone_Standing = 4060,
};


// The member's name; its number for an identity without a name here.
inline std::string PlayerActionAnimsName(PlayerActionAnims anim) {
  // There is no default label, so a compiler that warns about unhandled enumerators can point out
  // a member without a case.
  switch (anim) {
    case PlayerActionAnims::None: return "None";
    // The texts are typed by hand: renaming a member stops the label from compiling, but the
    // string keeps the old name until it is changed too.
    case PlayerActionAnims::GiveObjectStart: return "GiveObjectStart";
    case PlayerActionAnims::GiveObjectSuccess: return "GiveObjectSuccess";
    case PlayerActionAnims::GiveObjectFail: return "GiveObjectFail";
    case PlayerActionAnims::GiveObjectMugStart: return "GiveObjectMugStart";
    case PlayerActionAnims::GiveObjectMugSuccess: return "GiveObjectMugSuccess";
    case PlayerActionAnims::GiveObjectMugFail: return "GiveObjectMugFail";
    case PlayerActionAnims::GetMug_DrinkWater_Standing: return "GetMug_DrinkWater_Standing";
    case PlayerActionAnims::GetMug_DrinkWater_Chair: return "GetMug_DrinkWater_Chair";
    case PlayerActionAnims::GetMug_DrinkWater_CouchLeft: return "GetMug_DrinkWater_CouchLeft";
    case PlayerActionAnims::GetMug_DrinkWater_CouchRight: return "GetMug_DrinkWater_CouchRight";
    case PlayerActionAnims::GetObject_Standing: return "GetObject_Standing";
    case PlayerActionAnims::GetObject_Chair: return "GetObject_Chair";
    case PlayerActionAnims::GetObject_CouchLeft_Standing: return "GetObject_CouchLeft_Standing";
    case PlayerActionAnims::GetObject_CouchRight_Standing: return "GetObject_CouchRight_Standing";
    case PlayerActionAnims::GetObject_TableLeft_Standing: return "GetObject_TableLeft_Standing";
    case PlayerActionAnims::GetObject_TableRight_Standing: return "GetObject_TableRight_Standing";
    case PlayerActionAnims::GetObject_CouchStressed: return "GetObject_CouchStressed";
    case PlayerActionAnims::KissActorSet: return "KissActorSet";
    case PlayerActionAnims::KissActor_SetTable_Master: return "KissActor_SetTable_Master";
    case PlayerActionAnims::KissActor_SetTable_Slave: return "KissActor_SetTable_Slave";
    case PlayerActionAnims::KissPassionatelySet: return "KissPassionatelySet";
    case PlayerActionAnims::NadiaCallsCop_Listen: return "NadiaCallsCop_Listen";
    case PlayerActionAnims::NadiaCallsCop_StopCop: return "NadiaCallsCop_StopCop";
    case PlayerActionAnims::CopIntBoth_knowsAboutCopAndFather_false_Cop: return "CopIntBoth_knowsAboutCopAndFather_false_Cop";
    case PlayerActionAnims::CopIntBoth_knowsAboutCopAndFather_false_Wife: return "CopIntBoth_knowsAboutCopAndFather_false_Wife";
    case PlayerActionAnims::CopIntBoth_ReleaseBoth_Cop: return "CopIntBoth_ReleaseBoth_Cop";
    case PlayerActionAnims::CopIntBoth_ReleaseBoth_Wife: return "CopIntBoth_ReleaseBoth_Wife";
    case PlayerActionAnims::CopIntBoth_understandsCopMotivations_false_Cop: return "CopIntBoth_understandsCopMotivations_false_Cop";
    case PlayerActionAnims::CopIntBoth_understandsCopMotivations_false_Wife: return "CopIntBoth_understandsCopMotivations_false_Wife";
    case PlayerActionAnims::CopIntBoth_understandsCopMotivations_true_Cop: return "CopIntBoth_understandsCopMotivations_true_Cop";
    case PlayerActionAnims::CopIntBoth_understandsCopMotivations_true_Wife: return "CopIntBoth_understandsCopMotivations_true_Wife";
    case PlayerActionAnims::CopInterrogatesMira_Cop: return "CopInterrogatesMira_Cop";
    case PlayerActionAnims::CopInterrogatesMira_Wife: return "CopInterrogatesMira_Wife";
    case PlayerActionAnims::FinalDialogWithCop_heardBrotherIsKiller_false_Wife: return "FinalDialogWithCop_heardBrotherIsKiller_false_Wife";
    case PlayerActionAnims::FinalDialogWithCop_heardBrotherIsKiller_false_Cop: return "FinalDialogWithCop_heardBrotherIsKiller_false_Cop";
    case PlayerActionAnims::WifeConfessionLong_learnsSheIsInnocent_Wife: return "WifeConfessionLong_learnsSheIsInnocent_Wife";
    case PlayerActionAnims::WifeConfessionLong_learnsSheIsInnocent_Player: return "WifeConfessionLong_learnsSheIsInnocent_Player";
    case PlayerActionAnims::WifeConfessionLong_Wife: return "WifeConfessionLong_Wife";
    case PlayerActionAnims::WifeConfessionLong_Player: return "WifeConfessionLong_Player";
    case PlayerActionAnims::WifeSequence_WhatDoWeDoNow_Wife: return "WifeSequence_WhatDoWeDoNow_Wife";
    case PlayerActionAnims::WifeSequence_WhatDoWeDoNow_Player: return "WifeSequence_WhatDoWeDoNow_Player";
    case PlayerActionAnims::OfficeEndSequence_AskAboutGretaIntro_Father: return "OfficeEndSequence_AskAboutGretaIntro_Father";
    case PlayerActionAnims::OfficeEndSequence_AskAboutGretaIntro_Player: return "OfficeEndSequence_AskAboutGretaIntro_Player";
    case PlayerActionAnims::OfficeEndSequence_AskAboutGretaIntro_livedOfficeFlashback_Father: return "OfficeEndSequence_AskAboutGretaIntro_livedOfficeFlashback_Father";
    case PlayerActionAnims::OfficeEndSequence_AskAboutGretaIntro_livedOfficeFlashback_Player: return "OfficeEndSequence_AskAboutGretaIntro_livedOfficeFlashback_Player";
    case PlayerActionAnims::OfficeEndSequence_TomasBeAlone_01_Father: return "OfficeEndSequence_TomasBeAlone_01_Father";
    case PlayerActionAnims::OfficeEndSequence_TomasBeAlone_01_Player: return "OfficeEndSequence_TomasBeAlone_01_Player";
    case PlayerActionAnims::OfficeEndSequence_TomasBeAlone_02_Father: return "OfficeEndSequence_TomasBeAlone_02_Father";
    case PlayerActionAnims::OfficeEndSequence_TomasBeAlone_02_Player: return "OfficeEndSequence_TomasBeAlone_02_Player";
    case PlayerActionAnims::TalkTo_Standing: return "TalkTo_Standing";
    case PlayerActionAnims::TalkTo_OnKnees: return "TalkTo_OnKnees";
    case PlayerActionAnims::TalkTo_OnFloor: return "TalkTo_OnFloor";
    case PlayerActionAnims::TalkTo_Chair: return "TalkTo_Chair";
    case PlayerActionAnims::TalkTo_CouchStanding: return "TalkTo_CouchStanding";
    case PlayerActionAnims::TalkTo_CouchLeft_RightSitting: return "TalkTo_CouchLeft_RightSitting";
    case PlayerActionAnims::TalkTo_CouchRight_LeftSitting: return "TalkTo_CouchRight_LeftSitting";
    case PlayerActionAnims::TalkTo_CouchStressed: return "TalkTo_CouchStressed";
    case PlayerActionAnims::TalkTo_Table_LeftStanding: return "TalkTo_Table_LeftStanding";
    case PlayerActionAnims::TalkTo_Table_RightStanding: return "TalkTo_Table_RightStanding";
    case PlayerActionAnims::TalkTo_Table_Front: return "TalkTo_Table_Front";
    case PlayerActionAnims::TalkTo_LayingDown: return "TalkTo_LayingDown";
    case PlayerActionAnims::TalkToSelf_Standing: return "TalkToSelf_Standing";
    case PlayerActionAnims::TalkTo_Phone_Standing: return "TalkTo_Phone_Standing";
  }
  // Reached by values without a case: an identity cast from 3002 gives "3002".
  return std::to_string(static_cast<int>(anim));
}
