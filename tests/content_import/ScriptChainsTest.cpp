// Scripts: chains of steps from their titles, and the step each node makes.
#include <sstream>

#include "DialogueImportFixture.h"
#include "audio/ToolsAudio.h"

namespace {

using namespace dialogtest;
using graphtest::MakeGraph;
using graphtest::TestEdge;
using graphtest::TestNode;
using Names = std::vector<std::string>;

// The fields a step carries besides its defaults, as one line.
std::string Summary(const ScriptStep& step) {
  // The parts come in a fixed order (type, actor, text, audio, anim, object, seconds, result,
  // runs, line) and are skipped at their default. An expected string has to keep that order, and a
  // part it does not name asserts the default: a Wait of 1.5 gives "Wait seconds=1.5".
  std::ostringstream out;
  out << StepTypeName(step.stepType);
  // Actors, animations and objects are printed as numbers, so the expected strings say actor=1 for
  // the player, 2 for the wife, 3 for the cop and 5 for the phone.
  if (step.stepActor != Manager::Actors::None) out << " actor=" << static_cast<int>(step.stepActor);
  if (!step.textLine.empty()) out << " text=" << step.textLine;
  if (!step.selectedAudioName.empty()) out << " audio=" << step.selectedAudioName;
  if (static_cast<int>(step.stepSelectedAnim) != 0) out << " anim=" << static_cast<int>(step.stepSelectedAnim);
  if (step.stepSelectedObject != ObjectID::None) out << " object=" << static_cast<int>(step.stepSelectedObject);
  if (step.stepDuration != 0.0f) out << " seconds=" << step.stepDuration;
  // A false result prints nothing and looks like a step without one, so the false branch of a
  // knowledge test is expected without this part.
  if (step.stepResult) out << " result=true";
  if (!step.extraTextLine.empty()) out << " runs=" << step.extraTextLine;
  // A line record with an empty en_US is left out just like a null pointer, so a summary does not
  // tell the two apart.
  if (step.dialogLine && !step.dialogLine->en_US.empty()) {
    out << " line=" << step.dialogLine->en_US << "/" << DialogLineTypeName(step.dialogLine->lineType) << "/"
        << TalkStateName(step.dialogLine->actorTalkState) << "/" << static_cast<int>(step.dialogLine->parentActor);
    // The key is an optional last part and has a slash of its own:
    // "Hello./Script/None/1/Scripts/Forked_ID_01" ends in the key "Scripts/Forked_ID_01", while
    // "Shared title/None/None/0" has none.
    if (!step.dialogLine->audioKeyName.empty()) out << "/" << step.dialogLine->audioKeyName;
  }
  return out.str();
}

std::vector<std::string> Summaries(const Script& script) {
  std::vector<std::string> lines;
  // The lines keep the order of the steps, title step first. The list pointer is dereferenced as
  // it is, so the script passed in must have one.
  for (const auto& step : *script.scriptStepsList) lines.push_back(Summary(*step));
  return lines;
}

// The graph holds four separate starts: n0 runs into a fork at n2, n5 and n9 both lead to n7, and
// n11 repeats the title of n0.
TEST_F(DialogueImport, ChainsStopAtForksAndSharedStepsBelongToTheFirstTitle) {
  const std::string xml = MakeGraph(
      {
          Title("n0", "Forked", {{"stepDuration", "0.5"}}),
          Step("n1", "TextLine", "Hello.", {{"selectedActor", "Player"}}),
          Step("n2", "TextLine", "Again.", {{"selectedActor", "Wife"}, {"priority", "2"}}),
          Step("n3", "TextLine", "Left."),
          Step("n4", "TextLine", "Right."),
          Title("n5", "First"),
          Step("n6", "EndOfDialog", "end"),
          Step("n7", "DialogTitle", "Shared title"),
          Step("n8", "RemoveCurrentDialog", "remove"),
          Title("n9", "Second"),
          Step("n10", "DialogNeverAvailable", "never"),
          Title("n11", "Forked"),
          Step("n12", "TextLine", "Lost."),
      },
      {{"n0", "n1"}, {"n1", "n2"}, {"n2", "n3"}, {"n2", "n4"}, {"n5", "n6"}, {"n6", "n7"}, {"n7", "n8"},
       {"n9", "n10"}, {"n10", "n7"}, {"n11", "n12"}});
  actorDialogList dialogs;
  ScriptList scripts;
  engine::LogCapture capture;
  Import(xml, dialogs, scripts, ScriptDialogFile::DialogPlayerWife, "Dialog_Player_Wife.graphml");

  // Four title nodes with one repeat leave three scripts. Node n7 has the step type DialogTitle
  // but starts no script; it stays a step inside "First".
  ASSERT_EQ(scripts.size(), 3u) << "a second title of the same text makes no script";
  const Script* forked = FindScript(scripts, "Forked");
  ASSERT_TRUE(forked);
  EXPECT_EQ(forked->parentDialogFile, ScriptDialogFile::DialogPlayerWife);
  // The walk keeps n2 and ends there because n2 has two children. Text lines are numbered from 01
  // within their script, so "Hello." gets Forked_ID_01 and "Again." Forked_ID_02. Priority 2 on n2
  // gives Stressed; n1 sets no priority and gives None.
  EXPECT_EQ(Summaries(*forked),
            (Names{"ScriptTitle text=Forked seconds=0.5",
                   "TextLine actor=1 text=Hello. line=Hello./Script/None/1/Scripts/Forked_ID_01",
                   "TextLine actor=2 text=Again. line=Again./Script/Stressed/2/Scripts/Forked_ID_02"}))
      << "the children of the fork are in no script, and the duplicate's chain changed nothing";
  EXPECT_EQ(Summaries(*FindScript(scripts, "First")),
            (Names{"ScriptTitle text=First", "EndOfDialog", "DialogTitle text=Shared title line=Shared title/None/None/0",
                   "RemoveCurrentDialog"}));
  // The chain n9, n10 would go on to n7, but "First" already owns n7. It ends at n10, and n8
  // behind the shared node is not reached either.
  EXPECT_EQ(Summaries(*FindScript(scripts, "Second")), (Names{"ScriptTitle text=Second", "DialogNeverAvailable"}))
      << "the shared step went to the first title in file order";
  // The report starts with the file name handed to Import, and the node number is the id without
  // its letter: n11 becomes node 11.
  EXPECT_NE(LogText().find("Dialog_Player_Wife.graphml: node 11 (\"Forked\"): a script of this title already exists"),
            std::string::npos)
      << LogText();
  // A title is noted here even if its script is refused, so "Forked" stands twice in this list and
  // once among the scripts.
  EXPECT_EQ(importer_->duplicateScriptTitleNames, (Names{"Forked", "First", "Second", "Forked"}));
}

// One node (or a few) after a title; what the script holds and what is reported.
struct StepCase {
  // Becomes the last part of the gtest name, so it must be unique in the table and made of letters
  // and digits.
  std::string name;
  // The test links these nodes one after the other, starting from the title n0. A case writes no
  // edges for them and must not use the id n0 again.
  std::vector<TestNode> chain;
  std::vector<std::string> steps;  // after the title step
  std::string error;               // a text of the log; empty: nothing logged
  // Nodes beside the chain, such as the titles a knowledge test branches to. They get no links by
  // themselves, so the edges below have to name them. Both default to empty, and most cases end at
  // the error text.
  std::vector<TestNode> others = {};
  std::vector<TestEdge> edges = {};
};

// WithParamInterface adds GetParam to the fixture that the TEST_F tests use without parameters.
// TestWithParam would bring in ::testing::Test a second time.
class StepTable : public DialogueImport, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTable, MakesTheStepOfItsType) {
  // The name hooks are set before the import runs and fix what it can resolve. DoorOpenIn is
  // animation 12 and other names are unknown, so "NoSuchAnim" leads to a step without an anim
  // part.
  DialogStepNames::playerActionAnimFromName = [](std::string_view name) -> std::optional<PlayerActionAnims> {
    if (name == "DoorOpenIn") return static_cast<PlayerActionAnims>(12);
    return std::nullopt;
  };
  // The optional keeps two answers apart: "None" is a known name whose value is ObjectID::None,
  // while a name such as "Spoon" gives nullopt, and the import then reports that it names no
  // object.
  DialogStepNames::objectIdFromName = [](std::string_view name) -> std::optional<ObjectID> {
    if (name == "Keys") return static_cast<ObjectID>(170);
    if (name == "None") return ObjectID::None;
    return std::nullopt;
  };

  const StepCase& c = GetParam();
  std::vector<TestNode> nodes = {Title("n0", "Main")};
  std::vector<TestEdge> edges;
  std::string previous = "n0";
  // For a chain of n1 and n2 this adds the edges n0 to n1 and n1 to n2, so the import reaches the
  // nodes in the order of the table.
  for (const TestNode& node : c.chain) {
    nodes.push_back(node);
    edges.push_back({previous, node.id});
    previous = node.id;
  }
  // The extra nodes go behind the chain, so BranchA and BranchB stand later in the file than the
  // node that leads to them.
  nodes.insert(nodes.end(), c.others.begin(), c.others.end());
  edges.insert(edges.end(), c.edges.begin(), c.edges.end());
  actorDialogList dialogs;
  ScriptList scripts;
  engine::LogCapture capture;
  Import(MakeGraph(nodes, edges), dialogs, scripts);

  const Script* main = FindScript(scripts, "Main");
  ASSERT_TRUE(main);
  std::vector<std::string> made = Summaries(*main);
  // The title step is the same in these cases, so the tables leave it out. If the import refuses
  // the one step of a case, nothing remains and the expected list is {}.
  made.erase(made.begin());
  EXPECT_EQ(made, c.steps);
  // Without an expected error the whole log must be empty, so an unforeseen message fails the case
  // too. With one, it is enough that the log contains the text.
  if (c.error.empty())
    EXPECT_EQ(LogText(), "");
  else
    EXPECT_NE(LogText().find(c.error), std::string::npos) << LogText();
}

TEST_F(DialogueImport, SoundNamesAreLookedUpInTheSoundTables) {
  const std::vector<TestNode> nodes = {Title("n0", "Main"),
                                       Step("n1", "PlayAudio", "whatever", {{"selectedActor", "Wife"}}),
                                       Step("n2", "PlayAudio", "GunFire", {{"selectedActor", "Cop"}}),
                                       Step("n3", "PlayAudio", "DoorKnock", {{"selectedActor", "Phone"}})};
  actorDialogList dialogs;
  ScriptList scripts;
  engine::LogCapture capture;
  Import(MakeGraph(nodes, {{"n0", "n1"}, {"n1", "n2"}, {"n2", "n3"}}), dialogs, scripts);
  // The whole list is compared, so number and order of the messages count. The one-shot lookup
  // reports "whatever" once. "DoorKnock" gives three entries, two from the track lookup and one
  // from the refused step, because a phone sound must be a track. "GunFire" is a known one-shot
  // and gives none.
  EXPECT_EQ(capture.Errors(),
            (Names{"PlaySfx(whatever) Clip name does NOT exist in the OneShotEvent Enum list! ERROR:",
                   "PlaySfx(DoorKnock) Clip name does NOT exist in the TrackID Enum list! ERROR: no member named "
                   "DoorKnock",
                   "PlaySfx(DoorKnock) Clip name does NOT exist in the TrackID Enum list! ERROR:",
                   "BuildScriptStep() ERROR: Dialog_Player.graphml: node 3 (\"DoorKnock\"): PlayAudio of the phone: "
                   "\"DoorKnock\" names no phone sound track; the step is not built"}));
  const Script* main = FindScript(scripts, "Main");
  ASSERT_TRUE(main);
  // The title line is taken from the result itself, so this comparison tests just the two sound
  // steps behind it.
  EXPECT_EQ(Summaries(*main), (Names{Summaries(*main).front(), "PlayAudio actor=2 audio=whatever",
                                     "PlayAudio actor=3 audio=GunFire"}))
      << "an unknown one-shot is kept, a phone sound that is no track is not";
}

// The ids start at n20 to stay clear of the chain ids. Being titles, these nodes start scripts of
// their own, and a knowledge test refers to them by script name.
const TestNode kBranchA = Title("n20", "BranchA");
const TestNode kBranchB = Title("n21", "BranchB");
const TestNode kBranchC = Title("n22", "BranchC");

// A refused step does not end the chain: Wait "soon" is reported and the EndOfDialog after it is
// still made. In labels, &#10; is a line break, so "DoorOpenIn&#10;Keys" is an animation and its
// object; with &#13; in front, the second line is read as "" and the step is refused. A knowledge
// test with two branches gives two steps, last edge first: false to BranchB, then true to BranchA.
// With three branches it gives none.
INSTANTIATE_TEST_SUITE_P(
    DialogueImport, StepTable,
    ::testing::Values(
        StepCase{"TextsTakeTheirIndexAndActor",
                 {Step("n1", "TextLineEmotion", "Oh.", {{"selectedActor", "Cop"}, {"priority", "3"}})},
                 {"TextLineEmotion actor=3 text=Oh. line=Oh./Script/Angry/3/Scripts/Main_ID_01"},
                 ""},
        StepCase{"NamedStepsKeepTheirText",
                 {Step("n1", "GoToDialog", "other"), Step("n2", "UpdateCurrentDialogScript", "group"),
                  Step("n3", "ExecuteScript", "S"), Step("n4", "DialogExitScript", "X"),
                  Step("n5", "PlayerAction", "Act")},
                 {"GoToDialog text=other", "UpdateCurrentDialogScript text=group", "ExecuteScript text=S",
                  "DialogExitScript text=X", "PlayerAction text=Act"},
                 ""},
        StepCase{"ActorSteps",
                 {Step("n1", "ActorStory", "Sleep", {{"selectedActor", "Wife"}}),
                  Step("n2", "ActorKnowledgeChange", "Knows", {{"selectedActor", "Player"}}),
                  Step("n3", "ActorKnowledgeChangeImmediately", "Now", {{"selectedActor", "Cop"}})},
                 {"ActorStory actor=2 text=Sleep", "ActorKnowledgeChange actor=1 text=Knows",
                  "ActorKnowledgeChangeImmediately actor=3 text=Now"},
                 ""},
        StepCase{"NodesWithoutAStepAreWalkedPast",
                 {Step("n1", "ScriptEnd", "end"), Step("n2", "None", "none"), Step("n3", "DoesNotGreyOut", "grey"),
                  Step("n4", "EndOfDialog", "end")},
                 {"EndOfDialog"},
                 ""},
        StepCase{"PhoneSoundIsATrackInAnyCase",
                 {Step("n1", "PlayAudio", "phoneRingtone", {{"selectedActor", "Phone"}})},
                 {"PlayAudio actor=5 audio=phoneRingtone"},
                 ""},
        StepCase{"PhoneSoundThatIsNoTrack",
                 {Step("n1", "PlayAudioOverlap", "DoorKnock", {{"selectedActor", "Phone"}}),
                  Step("n2", "EndOfDialog", "end")},
                 {"EndOfDialog"},
                 "Dialog_Player.graphml: node 1 (\"DoorKnock\"): PlayAudioOverlap of the phone: \"DoorKnock\" names no "
                 "phone sound track; the step is not built"},
        StepCase{"OtherSoundsAreOneShotsInAnyCase",
                 {Step("n1", "PlayAudio", "gunFire", {{"selectedActor", "Wife"}}),
                  Step("n2", "PlayAudioOverlap", "GunReload", {{"selectedActor", "Player"}})},
                 {"PlayAudio actor=2 audio=gunFire", "PlayAudioOverlap actor=1 audio=GunReload"},
                 ""},
        StepCase{"AnimationWithItsObject",
                 {Step("n1", "PlayAnimOwner", "DoorOpenIn&#10;Keys")},
                 {"PlayAnimOwner anim=12 object=170"},
                 ""},
        StepCase{"AnimationAlone",
                 {Step("n1", "PlayAnimJoiner", "DoorOpenIn"), Step("n2", "PlayAnimJoiner", "NoSuchAnim")},
                 {"PlayAnimJoiner anim=12", "PlayAnimJoiner"},
                 ""},
        StepCase{"AnimationWithCarriageReturnAndLineFeed",
                 {Step("n1", "PlayAnimOwner", "DoorOpenIn&#13;&#10;Keys")},
                 {},
                 "node 1 (\"DoorOpenIn\r\nKeys\"): PlayAnimOwner has a second line \"\" that names no object"},
        StepCase{"AnimationWithAnUnknownObject",
                 {Step("n1", "PlayAnimOwner", "DoorOpenIn&#10;Spoon")},
                 {},
                 "PlayAnimOwner has a second line \"Spoon\" that names no object"},
        StepCase{"ResumeStoredTaskOfAnotherActor",
                 {Step("n1", "ResumeStoredTask", "ResumeStoredTask", {{"selectedActor", "Wife"}})},
                 {"ResumeStoredTask actor=2"},
                 ""},
        StepCase{"ResumeStoredTaskOfThePlayer",
                 {Step("n1", "ResumeStoredTask", "ResumeStoredTask", {{"selectedActor", "Player"}})},
                 {},
                 "node 1 (\"ResumeStoredTask\"): ResumeStoredTask is for another actor than the player"},
        StepCase{"ResumeStoredTaskWithAnotherLabel",
                 {Step("n1", "ResumeStoredTask", "Resume", {{"selectedActor", "Wife"}})},
                 {},
                 "ResumeStoredTask must be labelled \"ResumeStoredTask\""},
        StepCase{"WaitSeconds", {Step("n1", "Wait", "1.5")}, {"Wait seconds=1.5"}, ""},
        StepCase{"WaitWithoutANumber",
                 {Step("n1", "Wait", "soon"), Step("n2", "EndOfDialog", "end")},
                 {"EndOfDialog"},
                 "node 1 (\"soon\"): Wait needs a number of seconds as its label"},
        StepCase{"KnowledgeTestInReverseFileOrder",
                 {Step("n1", "ExecuteScriptActorKnowledge", "KnowsTruth", {{"selectedActor", "Wife"}})},
                 {"ExecuteScriptActorKnowledge actor=2 text=KnowsTruth runs=BranchB",
                  "ExecuteScriptActorKnowledge actor=2 text=KnowsTruth result=true runs=BranchA"},
                 "",
                 {kBranchA, kBranchB},
                 {{"n1", "n20", std::string("true")}, {"n1", "n21", std::string("false")}}},
        StepCase{"KnowledgeTestWithThreeBranches",
                 {Step("n1", "ExecuteScriptActorKnowledge", "KnowsTruth", {{"selectedActor", "Wife"}})},
                 {},
                 "node 1 (\"KnowsTruth\"): ExecuteScriptActorKnowledge needs exactly two branch edges to script "
                 "titles, not 3",
                 {kBranchA, kBranchB, kBranchC},
                 {{"n1", "n20", std::string("true")},
                  {"n1", "n21", std::string("false")},
                  {"n1", "n22", std::string("true")}}}),
    [](const ::testing::TestParamInfo<StepCase>& param) { return param.param.name; });

// BuildScriptStep is called directly with a hand-made holder, because the edges it removes from
// the holder cannot be seen in the finished scripts.
TEST_F(DialogueImport, AKnowledgeTestConsumesItsBranchEdges) {
  GraphImporter::MasterGraphNodeDataHolder holder;
  holder.fileName = "Test.graphml";
  graphNodeData test;
  test.id = 1;
  test.nodeText = "Fact";
  test.stepType = StepType::ExecuteScriptActorKnowledge;
  // Three edges leave node 1, one more than a knowledge test accepts, so the step is refused while
  // its edges are still taken out.
  for (int target : {20, 21, 22}) {
    graphEdgeData edge;
    edge.source = 1;
    edge.target = target;
    edge.childType = NodeType::ExecuteScriptActorKnowledge;
    holder.executeScriptActorKnowledgeEdges.push_back(edge);
  }
  // This edge shares target 20 with one of the three but comes from node 2. That it survives shows
  // that edges are chosen by their source.
  graphEdgeData other;
  other.source = 2;
  other.target = 20;
  holder.executeScriptActorKnowledgeEdges.push_back(other);
  auto steps = std::make_shared<ScriptStepList>();
  engine::LogCapture capture;
  GraphImporter::BuildScriptStep(steps, test, holder);
  EXPECT_TRUE(steps->empty());
  ASSERT_EQ(holder.executeScriptActorKnowledgeEdges.size(), 1u) << "the three edges are gone all the same";
  EXPECT_EQ(holder.executeScriptActorKnowledgeEdges[0].source, 2);
}

TEST_F(DialogueImport, FileKindsSuffixesAndStepNames) {
  EXPECT_EQ(GraphImporter::DefineCurrentParentFile("Dialog_Cop.graphml"), ScriptDialogFile::DialogCop);
  EXPECT_EQ(GraphImporter::DefineCurrentParentFile("Dialog_Wife_Sequences.graphml"),
            ScriptDialogFile::DialogWifeSequences);
  EXPECT_EQ(GraphImporter::DefineCurrentParentFile("Dialog_PhoneCalls.graphml"), ScriptDialogFile::DialogPhoneCalls);
  {
    // The capture lives in its own block, so the exact comparison sees just the message of this
    // one call. The lower-case name fails because file names are matched with their case.
    engine::LogCapture capture;
    EXPECT_EQ(GraphImporter::DefineCurrentParentFile("dialog_cop.graphml"), ScriptDialogFile::None);
    EXPECT_EQ(capture.Errors(), Names{"ERROR: DefineCurrentParentFile for dialog_cop.graphml does NOT exist!"});
  }
  // Keeps the list of dialogue files and the mapping to file kinds in step: a file name added to
  // the list without a kind fails here.
  for (const std::string& file : ToolsImporter::GenerateDialogFileNameList())
    EXPECT_NE(GraphImporter::DefineCurrentParentFile(file), ScriptDialogFile::None) << file;

  {
    engine::LogCapture capture;
    // "NONE" is accepted without a message, so the single error expected below belongs to
    // "Thunder".
    ToolsAudio::GetOneShotEventFromString("NONE");
    ToolsAudio::GetOneShotEventFromString("Thunder");
    EXPECT_EQ(capture.Errors(), Names{"PlaySfx(Thunder) Clip name does NOT exist in the OneShotEvent Enum list! ERROR:"});
  }

  // Animations by their exact member names.
  EXPECT_EQ(static_cast<int>(GraphImporter::GetPlayerActionAnimFromString("TalkTo_Standing")), 4000);
  // Unlike sound names, which match in any case, an animation name must match exactly. A name that
  // is not found gives 0, and so does the text of a valid number.
  EXPECT_EQ(static_cast<int>(GraphImporter::GetPlayerActionAnimFromString("talkto_standing")), 0);
  EXPECT_EQ(static_cast<int>(GraphImporter::GetPlayerActionAnimFromString("4000")), 0);

  // The suffix goes in front of the last dot of the file name. A dot in a directory does not
  // count, so "a.b/c" has no extension and the suffix goes to the end.
  EXPECT_EQ(GraphImporter::AddSuffix("a/b.graphml", "_x"), "a/b_x.graphml");
  EXPECT_EQ(GraphImporter::AddSuffix("a.b/c", "_x"), "a.b/c_x");
  EXPECT_EQ(GraphImporter::AddSuffix("name.tar.graphml", "_x"), "name.tar_x.graphml");
}

}  // namespace
