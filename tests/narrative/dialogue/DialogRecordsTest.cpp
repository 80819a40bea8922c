// The dialogue records: language slots and their fallbacks, joining texts,
// deep clones and the translation shape check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/ArabicText.h"
#include "engine/text/ThaiGlyphAdjuster.h"
#include "core/save/GamePrefs.h"
#include "narrative/DialogLine.h"
#include "narrative/Script.h"
#include "narrative/actorDialog.h"

namespace {

// Spelled as UTF-8 bytes, three per character, so the value does not depend on the encoding the
// compiler assumes for the source. The text has to be one that the Thai adjuster changes, or raw
// and adjusted results could not be told apart.
const std::string kThai = "\xE0\xB8\x9B\xE0\xB9\x88\xE0\xB8\xB2";         // "ป่า": a tall consonant under a tone mark
// The space after \x85 also ends the escape: a hex escape takes every hex digit that follows, so
// "\x85123" would be read as one oversized escape. The digits are there because the shaping
// options below also convert digits.
const std::string kArabic = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 123";  // "سلام 123"
// U+200B in UTF-8: an invisible character at which a line may be broken.
const std::string kZeroWidthSpace = "\xE2\x80\x8B";

// Expected Thai texts come from the adjuster itself, so these tests check when DialogLine applies
// it, not which glyphs it produces.
std::string ThaiAdjusted(const std::string& s) { return engine::ThaiGlyphAdjuster::Adjust(std::string_view(s)); }
// These options have to match the ones DialogLine shapes with, since results are compared byte for
// byte. A change to either side alone breaks the Arabic tests.
std::string ArabicShaped(const std::string& s) {
  engine::ArabicShapeOptions options;
  options.showTashkeel = false;
  options.useArabicIndicDigits = true;
  return engine::ArabicText::Fix(s, options);
}

// Every slot holds the language's own member name, so a wrong slot shows.
DialogLine LineWithEverySlotNamed() {
  DialogLine line;
  // Relies on the language values running from 0 to kAvailableLanguageCount - 1 without gaps.
  for (int i = 0; i < kAvailableLanguageCount; ++i) {
    const auto language = static_cast<AvailableLanguages>(i);
    // TextSlot returns a writable reference to the language's own member, so this fills the line
    // without naming the members.
    line.TextSlot(language) = std::string(AvailableLanguagesName(language));
  }
  return line;
}

// Traditional Chinese reads zn_CN and Simplified reads zn_TW. The texts name the member, not the
// language, so uncrossing the mapping, or renaming the members without it, fails here.
TEST(DialogLineLanguage, EachLanguageReadsItsOwnSlotAndChineseSlotsAreCrossed) {
  DialogLine line;
  line.en_US = "en";
  line.zn_CN = "slot zn_CN";
  line.zn_TW = "slot zn_TW";
  line.sv_SE = "sv";
  line.ja = "ja";
  EXPECT_EQ(line.GetActiveLanguageLine(AvailableLanguages::Chinese_Traditional, false), "slot zn_CN");
  EXPECT_EQ(line.GetActiveLanguageLine(AvailableLanguages::Chinese_Simplified, false), "slot zn_TW");
  EXPECT_EQ(line.GetActiveLanguageLine(AvailableLanguages::Swedish, false), "sv");
  EXPECT_EQ(line.GetActiveLanguageLine(AvailableLanguages::Japanese, false), "ja");
  // Out of the table: English.
  EXPECT_EQ(line.GetActiveLanguageLine(static_cast<AvailableLanguages>(18), false), "en");
  // Values below the table take the same English fallback as values above it, so a bad cast still
  // yields text.
  EXPECT_EQ(line.GetActiveLanguageLine(static_cast<AvailableLanguages>(-1), false), "en");

  // Thai and Arabic pass their adjusters, so leave them out of the slot sweep.
  const DialogLine named = LineWithEverySlotNamed();
  // Writing through TextSlot and reading through GetActiveLanguageLine must agree on the member
  // for every language swept here, the crossed Chinese pair included.
  for (int i = 0; i < kAvailableLanguageCount; ++i) {
    const auto language = static_cast<AvailableLanguages>(i);
    // Only Thai is skipped. Arabic stays in the sweep because its slot comes back unshaped when
    // the flag is false.
    if (language == AvailableLanguages::Thai) continue;
    EXPECT_EQ(named.GetActiveLanguageLine(language, false), AvailableLanguagesName(language)) << i;
  }
}

// The fallback text counts as English, so neither the Thai adjuster nor Arabic shaping touches it.
// The bar replacement is different: it follows the requested language, even when the text returned
// is English.
TEST(DialogLineLanguage, EmptySlotFallsBackToEnglishWithoutTheLanguageAdjusters) {
  // Guards the test itself: if the adjuster left this text alone, the comparisons below would pass
  // whether or not it ran.
  ASSERT_NE(ThaiAdjusted(kThai), kThai);
  DialogLine line;
  line.en_US = kThai + "|a";  // English text that the Thai adjuster would change
  for (bool fixArabic : {false, true}) {
    EXPECT_EQ(line.GetActiveLanguageLine(AvailableLanguages::Thai, fixArabic), line.en_US);
    // Thai was asked for, so the bar in the English text becomes a zero-width space, while the
    // Thai characters before it stay unadjusted.
    EXPECT_EQ(line.GetPreferredLanguageLine(AvailableLanguages::Thai, fixArabic),
              kThai + kZeroWidthSpace + "a");
  }
  // Once the Thai slot holds text it wins over en_US, and only then does the adjuster run.
  line.th = kThai;
  EXPECT_EQ(line.GetActiveLanguageLine(AvailableLanguages::Thai, false), ThaiAdjusted(kThai));
}

// Shaping needs both Arabic text from the ar slot and the flag. With false the stored bytes come
// back as they are, and GetPreferredLanguageLine passes the flag on.
TEST(DialogLineLanguage, ArabicIsShapedOnlyWhenAsked) {
  ASSERT_NE(ArabicShaped(kArabic), kArabic);
  DialogLine line;
  line.en_US = "en";
  line.ar = kArabic;
  EXPECT_EQ(line.GetActiveLanguageLine(AvailableLanguages::Arabic, false), kArabic);
  EXPECT_EQ(line.GetActiveLanguageLine(AvailableLanguages::Arabic, true), ArabicShaped(kArabic));
  EXPECT_EQ(line.GetPreferredLanguageLine(AvailableLanguages::Arabic, true), ArabicShaped(kArabic));
  // The Arabic rule is the Arabic slot's: other languages are never shaped.
  line.fr_FR = kArabic;
  // The same Arabic letters stored in the French slot come back untouched although the flag is
  // true, so the choice rests on the language and not on the characters found.
  EXPECT_EQ(line.GetActiveLanguageLine(AvailableLanguages::French, true), kArabic);
}

// Each bar is replaced on its own: for Japanese "a|b||c" becomes a, one space, b, two spaces, c,
// so a double bar is not merged. GetActiveLanguageLine keeps the bars for each language in the
// table.
TEST(DialogLineLanguage, BarBecomesZeroWidthSpaceOnlyThroughPreferencesForAsianLanguages) {
  struct Case {
    AvailableLanguages language;
    bool asian;
  };
  const std::vector<Case> cases = {
      {AvailableLanguages::Japanese, true},           {AvailableLanguages::Korean, true},
      {AvailableLanguages::Chinese_Traditional, true}, {AvailableLanguages::Chinese_Simplified, true},
      {AvailableLanguages::English, false},          {AvailableLanguages::Russian, false},
      {AvailableLanguages::Arabic, false},           {AvailableLanguages::Turkish, false},
  };
  for (const Case& c : cases) {
    DialogLine line;
    line.en_US = "a|b||c";
    // Empty own slot: English fallback; then an own text.
    const std::string wrapped = c.asian ? "a" + kZeroWidthSpace + "b" + kZeroWidthSpace + kZeroWidthSpace + "c"
                                        : "a|b||c";
    EXPECT_EQ(line.GetPreferredLanguageLine(c.language, false), wrapped) << static_cast<int>(c.language);
    EXPECT_EQ(line.GetActiveLanguageLine(c.language, false), "a|b||c") << static_cast<int>(c.language);
    // English reads en_US itself, so it has no empty-slot case to set apart from an own text.
    if (c.language != AvailableLanguages::English) {
      line.TextSlot(c.language) = "x|y";
      EXPECT_EQ(line.GetPreferredLanguageLine(c.language, false),
                c.asian ? "x" + kZeroWidthSpace + "y" : "x|y");
      EXPECT_EQ(line.GetActiveLanguageLine(c.language, false), "x|y");
    }
  }
  // Thai: the adjuster runs first, then the replacement.
  DialogLine thai;
  // Adjustable Thai stands on both sides of the bar, so the test fails if only the first part is
  // adjusted or if the bar is left in place.
  thai.th = kThai + "|" + kThai;
  EXPECT_EQ(thai.GetPreferredLanguageLine(AvailableLanguages::Thai, false),
            ThaiAdjusted(kThai) + kZeroWidthSpace + ThaiAdjusted(kThai));
}

// Manager::currentGamePrefs is global state shared by the whole test program, so this test sets it
// explicitly at each stage instead of relying on what an earlier test left.
TEST(DialogLineLanguage, PreferencesPickTheLanguage) {
  DialogLine line = LineWithEverySlotNamed();
  // Without preferences the line must still resolve, and it resolves to English.
  Manager::currentGamePrefs.reset();
  EXPECT_EQ(line.GetActiveLanguageLineFromGamePrefs(false), "English");

  Manager::currentGamePrefs = std::make_shared<GamePrefs>();
  Manager::currentGamePrefs->selectedLanguage = AvailableLanguages::Chinese_Simplified;
  // The slots hold language names, so the crossed Chinese mapping does not show here; only the
  // choice of language is under test.
  EXPECT_EQ(line.GetActiveLanguageLineFromGamePrefs(false), "Chinese_Simplified");
  // Japanese selected, Japanese text empty: English, wrapped the Asian way.
  Manager::currentGamePrefs->selectedLanguage = AvailableLanguages::Japanese;
  DialogLine english;
  english.en_US = "Open|the door";
  // The preferences path goes through the bar replacement, while the direct call below, for the
  // same language and line, leaves the bar in.
  EXPECT_EQ(english.GetActiveLanguageLineFromGamePrefs(false), "Open" + kZeroWidthSpace + "the door");
  EXPECT_EQ(english.GetActiveLanguageLine(AvailableLanguages::Japanese, false), "Open|the door");
  // Clears the global so that later tests do not inherit Japanese. The checks above are EXPECTs,
  // which continue after a failure, so this line is still reached.
  Manager::currentGamePrefs.reset();
}

// A closing ".", "?" or "!" moves from the current text to the end of the joined one: "Stop!" plus
// "Now" gives "Stop Now!". A comma stays where it is. An empty current text adds no space, but "?"
// alone does: removing the mark leaves nothing, yet the result is " x?".
TEST(DialogLineText, AppendTextLineJoinsAsOneSentence) {
  struct Case {
    const char* current;
    const char* added;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"Where are you going?", "Tell me", "Where are you going Tell me?"},
      {"I see.", "Fine", "I see Fine."},
      {"Stop!", "Now", "Stop Now!"},
      {"Hello", "there", "Hello there"},
      {"", "only", "only"},
      {"?", "x", " x?"},
      {"Wait,", "no", "Wait, no"},
  };
  for (const Case& c : cases) EXPECT_EQ(DialogLine::AppendTextLine(c.current, c.added), c.expected) << c.current;
}

// SetParentScript carries over the script's title and dialogue file. SetObjectListLineValues
// builds the voice key from the object name, "Bowl" giving "ObjectList/Bowl", puts the description
// in en_US and makes the player the speaker.
TEST(DialogLineText, ParentScriptAndObjectListValues) {
  Script script;
  script.scriptTitle = "observeKeys";
  script.parentDialogFile = ScriptDialogFile::DialogPlayer;
  DialogLine line;
  line.SetParentScript(script);
  EXPECT_EQ(line.parentScriptTitle, "observeKeys");
  EXPECT_EQ(line.parentDialogFile, ScriptDialogFile::DialogPlayer);

  DialogLine objectLine;
  objectLine.SetObjectListLineValues("Bowl", "A bowl.");
  EXPECT_EQ(objectLine.lineType, DialogLineType::ObjectList);
  EXPECT_EQ(objectLine.audioKeyName, "ObjectList/Bowl");
  EXPECT_EQ(objectLine.parentActor, Manager::Actors::Player);
  EXPECT_EQ(objectLine.en_US, "A bowl.");
}

// The source gets a non-default value in each field checked, so a field that was not copied shows
// up as a default in the copy.
TEST(DialogClones, LineCopiesTextsAndVoiceButNotTypeOrAudioState) {
  DialogLine source = LineWithEverySlotNamed();
  source.parentScriptTitle = "s";
  source.parentDialogFile = ScriptDialogFile::DialogWife;
  source.lineType = DialogLineType::Script;
  source.dialogAudioState = FileAudioState::Recorded;
  source.audioKeyName = "Scripts/s_ID_01";
  source.parentActor = Manager::Actors::Wife;
  source.actorTalkState = TalkState::Angry;
  // The target is newly built, so None afterwards shows that type and audio state were not carried
  // over. It does not show whether Clone would clear them on a line already in use.
  DialogLine copy;
  copy.Clone(source);
  EXPECT_EQ(copy.lineType, DialogLineType::None);
  EXPECT_EQ(copy.dialogAudioState, FileAudioState::None);
  EXPECT_EQ(copy.parentScriptTitle, "s");
  EXPECT_EQ(copy.parentDialogFile, ScriptDialogFile::DialogWife);
  EXPECT_EQ(copy.audioKeyName, "Scripts/s_ID_01");
  EXPECT_EQ(copy.parentActor, Manager::Actors::Wife);
  EXPECT_EQ(copy.actorTalkState, TalkState::Angry);
  for (int i = 0; i < kAvailableLanguageCount; ++i) {
    const auto language = static_cast<AvailableLanguages>(i);
    EXPECT_EQ(copy.TextSlot(language), source.TextSlot(language)) << i;
  }
}

// Builds a script with one step per given type. The title step carries the script's title as its
// text, the others a fixed "text", and each line is marked Script so that a clone which drops the
// type can be recognised.
Script MakeScript(const std::string& title, const std::vector<StepType>& types) {
  // The constructor gets no list, yet steps are pushed onto scriptStepsList below, so it has to
  // supply one of its own.
  Script script(title, nullptr);
  for (StepType type : types) {
    auto step = std::make_shared<ScriptStep>();
    step->stepType = type;
    step->textLine = type == StepType::ScriptTitle ? title : "text";
    // Written without creating a line first: a new ScriptStep must already own its dialogLine.
    step->dialogLine->lineType = DialogLineType::Script;
    step->dialogLine->audioKeyName = "Scripts/" + title;
    step->dialogLine->en_US = "line";
    script.scriptStepsList->push_back(step);
  }
  return script;
}

// A deep clone needs three levels of new objects: the step list, each step in it and each step's
// line. Sharing at any one of them would let changes made during play reach the source.
TEST(DialogClones, ScriptCloneIsDeepAndDropsLineTypesOfItsSteps) {
  Script source = MakeScript("s", {StepType::ScriptTitle, StepType::TextLine, StepType::Wait});
  source.scriptPosition = 2;
  source.isUsed = true;
  source.scriptAudioState = FileAudioState::NotRecorded;
  source.parentDialogFile = ScriptDialogFile::DialogCop;
  Script copy;
  copy.Clone(source);
  ASSERT_EQ(copy.scriptStepsList->size(), 3u);
  // Compares the pointers, not the contents: two handles to one list would pass the size check
  // above.
  EXPECT_NE(copy.scriptStepsList, source.scriptStepsList);
  EXPECT_EQ(copy.scriptPosition, 2);
  EXPECT_TRUE(copy.isUsed);
  EXPECT_EQ(copy.scriptAudioState, FileAudioState::NotRecorded);
  EXPECT_EQ(copy.parentDialogFile, ScriptDialogFile::DialogCop);
  const auto& copiedStep = (*copy.scriptStepsList)[1];
  const auto& sourceStep = (*source.scriptStepsList)[1];
  EXPECT_NE(copiedStep, sourceStep);
  EXPECT_NE(copiedStep->dialogLine, sourceStep->dialogLine);
  EXPECT_EQ(copiedStep->dialogLine->audioKeyName, "Scripts/s");
  EXPECT_EQ(copiedStep->dialogLine->lineType, DialogLineType::None);

  // Play changes the clone only.
  copiedStep->textLine = "changed";
  copiedStep->dialogLine->en_US = "changed";
  copy.scriptStepsList->push_back(std::make_shared<ScriptStep>());
  copy.isUsed = false;
  EXPECT_EQ(sourceStep->textLine, "text");
  EXPECT_EQ(sourceStep->dialogLine->en_US, "line");
  EXPECT_EQ(source.scriptStepsList->size(), 3u);
  EXPECT_TRUE(source.isUsed);
}

// The source is left on its knowledge group, yet the clone starts on its own default group.
// Copying the active pointer as it stands would tie the clone to an object of the source.
TEST(DialogClones, DialogStartsOnACopyOfItsDefaultGroup) {
  actorDialog source;
  source.dialogName = "d";
  source.isTopic = true;
  source.interruptedTotal = 2;
  source.neverAvailable = true;
  source.availableKnowledgeList = {"k1"};
  source.unavailableKnowledgeList = {"k2"};
  source.childrenDialogNames = {"c"};
  source.defaultScriptGroup = std::make_shared<ScriptGroup>();
  source.defaultScriptGroup->scriptGroupName = "default";
  source.defaultScriptGroup->scriptNamesList = {"a", "b"};
  source.defaultScriptGroup->total = 3;
  auto knowledgeGroup = std::make_shared<ScriptGroup>();
  knowledgeGroup->scriptGroupName = "knows";
  knowledgeGroup->parentKnowledge = "fact";
  knowledgeGroup->priority = 4;
  knowledgeGroup->total = 1;
  source.actorKnowledgeScriptGroups = {knowledgeGroup};
  source.activeScriptGroup = knowledgeGroup;  // switched to a knowledge group

  actorDialog copy;
  copy.Clone(source);
  ASSERT_TRUE(copy.activeScriptGroup);
  // Active and default must be one object, not two equal copies, so that a total changed through
  // the active group is also seen in the default one.
  EXPECT_EQ(copy.activeScriptGroup, copy.defaultScriptGroup);
  EXPECT_NE(copy.defaultScriptGroup, source.defaultScriptGroup);
  EXPECT_EQ(copy.activeScriptGroup->scriptGroupName, "default");
  EXPECT_EQ(copy.activeScriptGroup->total, 3);
  ASSERT_EQ(copy.actorKnowledgeScriptGroups.size(), 1u);
  EXPECT_NE(copy.actorKnowledgeScriptGroups[0], knowledgeGroup);
  EXPECT_EQ(copy.actorKnowledgeScriptGroups[0]->parentKnowledge, "fact");
  EXPECT_EQ(copy.actorKnowledgeScriptGroups[0]->priority, 4);
  EXPECT_EQ(copy.actorKnowledgeScriptGroups[0]->total, 1);
  EXPECT_TRUE(copy.isTopic);
  EXPECT_EQ(copy.interruptedTotal, 2);
  EXPECT_TRUE(copy.neverAvailable);

  // Changes counters and name lists through the copy, then checks the source's old values: the
  // default total goes to 9 in the copy and must still be 3 in the source.
  copy.activeScriptGroup->total = 9;
  copy.activeScriptGroup->scriptNamesList.push_back("c");
  copy.actorKnowledgeScriptGroups[0]->total = 7;
  copy.childrenDialogNames.push_back("x");
  EXPECT_EQ(source.defaultScriptGroup->total, 3);
  EXPECT_EQ(source.defaultScriptGroup->scriptNamesList.size(), 2u);
  EXPECT_EQ(knowledgeGroup->total, 1);
  EXPECT_EQ(source.childrenDialogNames.size(), 1u);
}

// A group made from a single script takes the script's title both as its own name and as its only
// entry, with a total of 0 and no knowledge condition.
TEST(DialogClones, OneScriptGroup) {
  Script script = MakeScript("only", {StepType::ScriptTitle});
  ScriptGroup group(script);
  EXPECT_EQ(group.scriptGroupName, "only");
  EXPECT_EQ(group.scriptNamesList, std::vector<std::string>{"only"});
  EXPECT_EQ(group.total, 0);
  EXPECT_TRUE(group.parentKnowledge.empty());
}

// IsEqual is called on the translated script with the master as argument. It compares the number
// of steps before their types and logs one entry at most for each case here.
TEST(ScriptShapeCheck, ReportsTheFirstDifference) {
  const Script master = MakeScript("m", {StepType::ScriptTitle, StepType::TextLine, StepType::Wait,
                                         StepType::TextLine});
  Script masterWithFile = master;
  // Set on the master alone, so the DialogWife expected in the log entry can only have come from
  // there.
  masterWithFile.parentDialogFile = ScriptDialogFile::DialogWife;

  struct Case {
    std::vector<StepType> translated;
    bool equal;
    LanguageErrorType type;
    std::string message;
  };
  // "(4/2)" is the master's count followed by the translation's. In the last case the scripts
  // differ at positions 2 and 3, counted from 0, but only position 2 is reported.
  const std::vector<Case> cases = {
      {{StepType::ScriptTitle, StepType::TextLine, StepType::Wait, StepType::TextLine}, true, {}, ""},
      {{StepType::ScriptTitle, StepType::TextLine}, false, LanguageErrorType::ScriptCount, "m: (4/2)"},
      {{StepType::ScriptTitle, StepType::TextLine, StepType::TextLine, StepType::Wait},
       false,
       LanguageErrorType::ScriptSteps,
       "m: StepID: 2 MASTER: Wait, LOC: TextLine"},
  };
  for (const Case& c : cases) {
    const Script translated = MakeScript("m", c.translated);
    // A fresh log for each case, so the size check counts this comparison alone.
    std::vector<LanguageErrorLog> log;
    EXPECT_EQ(translated.IsEqual(masterWithFile, AvailableLanguages::German, log), c.equal);
    if (c.equal) {
      EXPECT_TRUE(log.empty());
      continue;
    }
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].errorType, c.type);
    EXPECT_EQ(log[0].errorMessage, c.message);
    EXPECT_EQ(log[0].selectedLanguage, AvailableLanguages::German);
    EXPECT_EQ(log[0].parentDialogFile, ScriptDialogFile::DialogWife);
  }
  std::vector<LanguageErrorLog> log;
  // Two default-built scripts compare as equal and log nothing, so empty scripts need no special
  // handling by the caller.
  EXPECT_TRUE(Script().IsEqual(Script(), AvailableLanguages::French, log));
  EXPECT_TRUE(log.empty());
}

// Names match the enum members letter for letter and lookup is case-sensitive: "gotodialog" gives
// an empty result. The raw values 12 and 13 pin the order of the two Chinese abbreviations, so
// swapping those members fails here.
TEST(DialogNames, MembersAndParsing) {
  EXPECT_EQ(StepTypeName(StepType::ExecuteScriptActorKnowledge), "ExecuteScriptActorKnowledge");
  EXPECT_EQ(StepTypeName(StepType::DoesNotGreyOut), "DoesNotGreyOut");
  EXPECT_EQ(StepTypeFromName("GoToDialog"), StepType::GoToDialog);
  EXPECT_FALSE(StepTypeFromName("gotodialog"));
  EXPECT_EQ(ScriptDialogFileFromName("DialogWifeSequences"), ScriptDialogFile::DialogWifeSequences);
  EXPECT_EQ(AvailableLanguagesAbbreviationName(static_cast<AvailableLanguagesAbbreviation>(12)), "zn_TW");
  EXPECT_EQ(AvailableLanguagesAbbreviationName(static_cast<AvailableLanguagesAbbreviation>(13)), "zn_CN");
  EXPECT_EQ(AvailableLanguagesAbbreviationFromName("sv_SE"), AvailableLanguagesAbbreviation::sv_SE);
}

}  // namespace
