// The line tables: the CSV reader's fields and grid, the single lines and the
// combination table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "content_import/CSVImporter.h"
#include "content_import/CSVReader.h"
#include "content_import/ToolsImporter.h"
#include "engine/core/Log.h"
#include "engine/data/Files.h"

namespace {

namespace fs = std::filesystem;
using Fields = std::vector<std::string>;

// The name becomes the suffix of the generated test name, so it must be unique and made of
// letters, digits or underscores.
struct LineCase {
  const char* name;
  std::string line;
  Fields fields;
};

class CsvFields : public ::testing::TestWithParam<LineCase> {};

TEST_P(CsvFields, SplitAsTheExportWritesThem) {
  EXPECT_EQ(CSVReader::SplitCsvLine(GetParam().line), GetParam().fields);
}

// A comma ends a field, and what follows the last comma counts only if it is not empty: "a,b,"
// gives two fields and ",a,,b" gives four. In a quoted field the outer quotes go and each doubled
// quote becomes one, so three quotes on either side of word leave one on either side. Malformed
// quoting still yields fields instead of an error.
INSTANTIATE_TEST_SUITE_P(
    CsvReader, CsvFields,
    ::testing::Values(
        LineCase{"QuotedCommasAndDoubledQuotes", R"(a,"b,c","""word""",,d)", {"a", "b,c", "\"word\"", "", "d"}},
        LineCase{"TrailingCommaAddsNoField", "a,b,", {"a", "b"}},
        LineCase{"OneCommaIsOneEmptyField", ",", {""}},
        LineCase{"LeadingAndDoubleCommas", ",a,,b", {"", "a", "", "b"}},
        LineCase{"EmptyLineHasNoField", "", {}},
        LineCase{"TwoQuotesAreAnUnquotedQuote", R"(x,"",y)", {"x", "\"", "y"}},
        LineCase{"QuotesInsideAnUnquotedField", R"(say "hi",b)", {"say \"hi\"", "b"}},
        LineCase{"AnUnclosedQuoteReadsToTheComma", R"("open,b)", {"\"open", "b"}},
        LineCase{"TextAfterAClosingQuoteStartsAField", R"("ab"cd,e)", {"ab", "cd", "e"}},
        LineCase{"ALastDoubledQuoteMayClose", R"("a"")", {"a", "\""}},
        LineCase{"SpacesAreKept", " a , b ", {" a ", " b "}}),
    [](const ::testing::TestParamInfo<LineCase>& param) { return std::string(param.param.name); });

// One wide line among many short ones once asked for width x lines cells (a
// 20 KB table could exhaust memory): only the fields are kept.
TEST(CsvReader, AWideLineAmongManyKeepsOnlyTheFields) {
  // The first line has 4000 commas and a final x, which makes 4001 fields. With the 4000 short
  // lines that is 4001 lines, and the grid reports one more of each, hence 4002 by 4002.
  std::string text(4000, ',');
  text += "x";
  for (int i = 0; i < 4000; ++i) text += "\ny";
  const CsvGrid grid = CSVReader::SplitCsvText(text);
  EXPECT_EQ(grid.columns(), 4002u);
  EXPECT_EQ(grid.lines(), 4002u);
  EXPECT_EQ(grid.At(4000, 0), "x");
  EXPECT_EQ(grid.At(0, 4000), "y");
  EXPECT_EQ(grid.At(1, 4000), std::nullopt);
  // Counts the stored cells: 4001 in the first row and one in each of the 4000 others. A full
  // rectangle would hold about 16 million.
  std::size_t kept = 0;
  for (const auto& row : grid.rows) kept += row.size();
  EXPECT_EQ(kept, 4001u + 4000u);
}

TEST(CsvReader, TheGridHasOneMoreColumnAndLineAndEmptyCellsAreNothing) {
  // CR LF, LF and CR all end a line; the final break adds none.
  const CsvGrid grid = CSVReader::SplitCsvText("a,b,c\r\n\nd\re,f\n");
  // The text has four lines: three fields, an empty line, "d", and "e,f". The widest has 3 fields,
  // so there are 4 columns, and 4 lines make 5.
  ASSERT_EQ(grid.columns(), 4u);
  ASSERT_EQ(grid.lines(), 5u);
  EXPECT_EQ(grid.At(2, 0), "c");
  EXPECT_EQ(grid.At(0, 1), std::nullopt) << "the empty line leaves its whole grid line empty";
  EXPECT_EQ(grid.At(0, 2), "d");
  EXPECT_EQ(grid.At(1, 2), std::nullopt);
  EXPECT_EQ(grid.At(1, 3), "f");
  // The additional column and line, and positions far outside the grid, read as nothing, so a
  // caller can step past the end without a bounds check.
  EXPECT_EQ(grid.At(3, 0), std::nullopt);
  EXPECT_EQ(grid.At(0, 4), std::nullopt);
  EXPECT_EQ(grid.At(9, 9), std::nullopt);
}

// A missing cell and an empty one both become an empty string. A backslash followed by n turns
// into a line break wherever it stands, even inside a path: "C:\names" is split after the colon.
// Other backslashes stay, including one at the very end.
TEST(CsvImporter, AssignStringAndCleanup) {
  EXPECT_EQ(CSVImporter::AssignStringAndCleanup(std::nullopt), "");
  EXPECT_EQ(CSVImporter::AssignStringAndCleanup(std::string()), "");
  EXPECT_EQ(CSVImporter::AssignStringAndCleanup(std::string(R"(one\ntwo\n)")), "one\ntwo\n");
  EXPECT_EQ(CSVImporter::AssignStringAndCleanup(std::string(R"(C:\names\x\)")), "C:\names\\x\\");
}

// A table file of its own per test.
class CsvTables : public ::testing::Test {
 protected:
  // The process id in the folder name keeps test processes that run at the same time from
  // overwriting each other's table.
  void SetUp() override {
    folder_ = fs::path(::testing::TempDir()) / ("csv_tables_" + std::to_string(getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // foundErrors is static and outlives the fixture, so a test that sets it would otherwise pass
    // it on to the next one.
    ToolsImporter::foundErrors = false;
    fs::remove_all(folder_);
  }
  // Each call replaces the same table.csv, so a path returned earlier then leads to the new text.
  // The function returns a value, so the check has to be an EXPECT; an ASSERT would not compile
  // here.
  fs::path Write(const std::string& text) {
    const fs::path file = folder_ / "table.csv";
    EXPECT_TRUE(engine::Files::WriteAtomic(file, text));
    return file;
  }
  fs::path folder_;
};

// The header and 18 language columns.
const std::string kHeader =
    "TextLineID,Actor,AudioState,en_US,fr_FR,it_IT,de_DE,es_ES,es_MX,ru,pl,pt_PT,pt_BR,ja,ko,zn_CN,zn_TW,tr,ar,th,"
    "sv_SE\r\n";

// Sink comes before Menu_Continue in the table but after it in the result, because the lines are
// sorted. Language cells are taken by position, from en_US in column 3 to sv_SE in column 20.
TEST_F(CsvTables, SingleLinesBecomeSortedLinesInEveryLanguage) {
  // A byte-order mark, a note line, a blank line and a number in column 0 are no records.
  const fs::path table = Write(
      "\xEF\xBB\xBF" + kHeader + "Notes: keep ids in order\r\n\r\n7,,NotRecorded,numbers are no ids\r\n" +
      "Sink,Player,Recorded,The sink.\\nStill dripping.,L'évier.,,,,,,,,,,,繁體,简体,,,,Diskbänken.\r\n" +
      "Menu_Continue,,NotRecorded,\"Continue, then\"\r\n");
  DialogLineList lines;
  // An entry put in beforehand shows whether the import replaces the list or appends to it;
  // appending would give three.
  lines.push_back(std::make_shared<DialogLine>());
  ASSERT_TRUE(CSVImporter::ImportSingleLinesFromCSV(lines, table));
  ASSERT_EQ(lines.size(), 2u) << "the list is replaced";
  EXPECT_EQ(lines[0]->audioKeyName, "ActorSingleLines/Menu_Continue");
  // An empty actor cell is valid and means None. An empty recording state is not, as the next test
  // shows.
  EXPECT_EQ(lines[0]->parentActor, Manager::Actors::None);
  EXPECT_EQ(lines[0]->dialogAudioState, FileAudioState::NotRecorded);
  EXPECT_EQ(lines[0]->en_US, "Continue, then");
  // The Menu_Continue line ends after column 3, so its later languages lie beyond the row.
  EXPECT_EQ(lines[0]->sv_SE, "") << "a missing cell is an empty text";
  const DialogLine& sink = *lines[1];
  EXPECT_EQ(sink.lineType, DialogLineType::SingleLine);
  EXPECT_EQ(sink.parentScriptTitle, "Sink");
  EXPECT_EQ(sink.audioKeyName, "ActorSingleLines/Sink");
  EXPECT_EQ(sink.parentActor, Manager::Actors::Player);
  EXPECT_EQ(sink.dialogAudioState, FileAudioState::Recorded);
  // The table holds a backslash and an n here, which the import turns into a real line break.
  EXPECT_EQ(sink.en_US, "The sink.\nStill dripping.");
  EXPECT_EQ(sink.fr_FR, "L'évier.");
  EXPECT_EQ(sink.zn_CN, "繁體") << "column 15";
  EXPECT_EQ(sink.zn_TW, "简体") << "column 16";
  EXPECT_EQ(sink.sv_SE, "Diskbänken.");
}

TEST_F(CsvTables, ABadActorOrRecordingStateEndsTheBuild) {
  // The line is appended to the header; the report is a fragment that must occur in a logged
  // error.
  struct Case {
    std::string line;
    std::string report;
  };
  // One bad line is enough to fail the import: in the second case the Sink line is valid and
  // Counter still makes the call return false.
  const std::vector<Case> cases = {
      {"Sink,Neighbour,Recorded,x\r\n", "ImportSingleLinesFromCSV(Sink in "},
      {"Sink,Player,Recorded,x\r\nCounter,Player,Lost,x\r\n", "the recording state \"Lost\""},
      {"Sink,Player,,x\r\n", "the recording state \"\""},
  };
  for (const Case& k : cases) {
    // A new capture for each case, so an error logged by an earlier case cannot satisfy this one.
    engine::LogCapture capture;
    DialogLineList lines;
    EXPECT_FALSE(CSVImporter::ImportSingleLinesFromCSV(lines, Write(kHeader + k.line))) << k.line;
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, k.report)) << k.line;
    EXPECT_TRUE(ToolsImporter::foundErrors) << "reported through the import error log";
    // Cleared by hand, or the next case would pass its check on the flag left over from this one.
    ToolsImporter::foundErrors = false;
  }
  engine::LogCapture capture;
  DialogLineList lines;
  // The folder exists but no file of this name was written, so this covers a failed read and not a
  // bad cell.
  EXPECT_FALSE(CSVImporter::ImportSingleLinesFromCSV(lines, folder_ / "missing.csv"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "missing.csv) ERROR: the table could not be read"));
}

// Held objects in columns from 3, targets in lines from 2.
const std::string kCombinations =
    ",,,Knife,Mug,Keys\r\n"
    ",,,,Full,\r\n"
    "Targets,Door,,ThatWontWork,-a random line,*UseKeysOnDoor\r\n"
    ",Sink,,\"I'd rather not, it's clean.\",,ThatMakesNoSense\r\n"
    ",Drawer,Locked,WhyWouldIDoThat,NotDoingThat,*UnlockDrawer\r\n";

// Each held object gets one entry, with one line per target. A target's name is in column 1 and
// its state in column 2; the "Targets" label in column 0 leaves no trace in the result.
TEST_F(CsvTables, CombinationsMapEveryCellByItsKind) {
  ObjectIDCombinationsList combinations(1);
  ASSERT_TRUE(CSVImporter::ImportCombineDataFromCSV(combinations, Write(kCombinations)));
  ASSERT_EQ(combinations.size(), 3u) << "one per held object, in column order";
  EXPECT_EQ(combinations[0].selectedObject, ObjectID(10));
  EXPECT_EQ(combinations[0].objectName, "Knife");
  EXPECT_EQ(combinations[0].objectState, ObjectStates::None) << "an empty state line is any state";
  EXPECT_EQ(combinations[1].objectName, "Mug");
  EXPECT_EQ(combinations[1].objectState, ObjectStates::Full);
  EXPECT_EQ(combinations[2].selectedObject, ObjectID(70));

  struct Expected {
    std::size_t column, line;
    const char* target;
    ObjectStates targetState;
    CombinationType type;
    const char* text;
  };
  // The cell's text decides the kind. A leading "-" gives Random and a leading "*" gives Action,
  // both with the mark kept. A reaction's name gives Reaction and is wrapped, so ThatWontWork
  // becomes Reaction_ThatWontWorkSet. Other text is a plain Line, and an empty cell gives None
  // with an empty text.
  const std::vector<Expected> cells = {
      {0, 0, "Door", ObjectStates::None, CombinationType::Reaction, "Reaction_ThatWontWorkSet"},
      {1, 0, "Door", ObjectStates::None, CombinationType::Random, "-a random line"},
      {2, 0, "Door", ObjectStates::None, CombinationType::Action, "*UseKeysOnDoor"},
      {0, 1, "Sink", ObjectStates::None, CombinationType::Line, "I'd rather not, it's clean."},
      {1, 1, "Sink", ObjectStates::None, CombinationType::None, ""},
      {2, 1, "Sink", ObjectStates::None, CombinationType::Reaction, "Reaction_ThatMakesNoSenseSet"},
      {0, 2, "Drawer", ObjectStates::Locked, CombinationType::Reaction, "Reaction_WhyWouldIDoThatSet"},
      {1, 2, "Drawer", ObjectStates::Locked, CombinationType::Reaction, "Reaction_NotDoingThatSet"},
  };
  for (const Expected& e : cells) {
    SCOPED_TRACE(std::to_string(e.column) + "/" + std::to_string(e.line));
    // Stops the test before the index below could run past the end of a list that is too short.
    ASSERT_EQ(combinations[e.column].combinationLines.size(), 3u) << "every target gives a line, empty cells too";
    const ObjectIDLine& line = combinations[e.column].combinationLines[e.line];
    EXPECT_EQ(line.objectName, e.target);
    EXPECT_EQ(line.objectState, e.targetState);
    EXPECT_EQ(line.combinationType, e.type);
    ASSERT_TRUE(line.selectedLine);
    EXPECT_EQ(line.selectedLine->lineType, DialogLineType::PickUpCombination);
    EXPECT_EQ(line.selectedLine->en_US, e.text);
  }
  EXPECT_EQ(combinations[0].combinationLines[2].selectedObject, ObjectID(250));
}

// Three mistakes in one table: an unknown state for the held object, an unknown target, and an
// unknown state for a known target. Each is logged as an error, yet the call returns true and all
// three target lines are there.
TEST_F(CsvTables, BadCombinationStatesAndTargetsAreLoggedAndTheImportGoesOn) {
  engine::LogCapture capture;
  ObjectIDCombinationsList combinations;
  ASSERT_TRUE(CSVImporter::ImportCombineDataFromCSV(
      combinations, Write(",,,Knife\r\n,,,Sharp\r\n,Door,,ThatWontWork\r\n,Ghost,,boo\r\n,Sink,Wet,hm\r\n")));
  ASSERT_EQ(combinations.size(), 1u);
  // A state that cannot be read falls back to None, the same value that an empty state cell gives.
  EXPECT_EQ(combinations[0].objectState, ObjectStates::None);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "ImportCombineDataFromCSV() Invalid State: Sharp - "));
  ASSERT_EQ(combinations[0].combinationLines.size(), 3u);
  const ObjectIDLine& ghost = combinations[0].combinationLines[1];
  // An unknown target leaves both the id and the name unset, while Sink below keeps its name and
  // loses just its state.
  EXPECT_EQ(ghost.selectedObject, ObjectID::None);
  EXPECT_EQ(ghost.objectName, "");
  EXPECT_EQ(ghost.selectedLine->en_US, "boo") << "the line is still made";
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "ImportCombineDataFromCSV(Ghost in "));
  const ObjectIDLine& sink = combinations[0].combinationLines[2];
  EXPECT_EQ(sink.objectName, "Sink");
  EXPECT_EQ(sink.objectState, ObjectStates::None);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "ImportCombineDataFromCSV(Sink in "));
  // The flag separates the two kinds of error: these are logged without setting it, whereas a bad
  // held object sets it and makes the import return false.
  EXPECT_FALSE(ToolsImporter::foundErrors) << "these do not end the build";
}

TEST_F(CsvTables, ABadHeldObjectEndsTheBuildAndAnEmptyTableGivesNothing) {
  {
    engine::LogCapture capture;
    ObjectIDCombinationsList combinations;
    // Knife is valid, but Sword alone makes the whole import fail.
    EXPECT_FALSE(CSVImporter::ImportCombineDataFromCSV(combinations, Write(",,,Knife,Sword\r\n,,,,\r\n,Door,,a,b\r\n")));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "the held object \"Sword\" is no object"));
    EXPECT_TRUE(ToolsImporter::foundErrors);
    ToolsImporter::foundErrors = false;
  }
  {
    // A target line longer than the header leaves a column without a held object.
    engine::LogCapture capture;
    ObjectIDCombinationsList combinations;
    // The header ends at column 3, while the target line has five fields and reaches column 4.
    // That column holds "b" with no held object above it, so the error names an empty object.
    EXPECT_FALSE(CSVImporter::ImportCombineDataFromCSV(combinations, Write(",,,Knife\r\n,,,\r\n,Door,,a,b\r\n")));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "column 4: the held object \"\""));
    ToolsImporter::foundErrors = false;
  }
  // An empty table is a success, and it still clears the two entries that were in the list before.
  ObjectIDCombinationsList combinations(2);
  EXPECT_TRUE(CSVImporter::ImportCombineDataFromCSV(combinations, Write("")));
  EXPECT_TRUE(combinations.empty());
}

}  // namespace
