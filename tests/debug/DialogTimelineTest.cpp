// The debug event timeline: a bounded record of texts and spoken lines that
// keeps the page at its newest entry while asked to, and composes a line's
// text only when it is shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "debug/GUI_Debug.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "narrative/DialogLine.h"
#include "narrative/DialogTypes.h"

namespace {

// Feeds the timeline of a GUI_Debug on a bare hub object, without a world. The tests follow an
// entry from being added, through the size limit and the scroll position, to the text composed
// from its line.
class DialogTimeline : public ::testing::Test {
 protected:
  // Must stay declared before debug: members are initialised in declaration order, and the object
  // is created while the runtime already exists.
  engine::Runtime runtime;
  GUI_Debug* debug = engine::GameObject::Create("Hub")->AddComponent<GUI_Debug>();

  // File, title and German text are fixed, so expected strings differ only by key and English
  // text.
  static std::shared_ptr<DialogLine> Line(const std::string& key, const std::string& english) {
    auto line = std::make_shared<DialogLine>();
    line->parentDialogFile = ScriptDialogFile::DialogWife;
    line->parentScriptTitle = "startDialogWife";
    line->audioKeyName = key;
    line->en_US = english;
    line->de_DE = "Hallo.";
    return line;
  }
};

// Entries 0 to 200 fill the list exactly. The next one pushes out "0" and leaves "1" in front,
// with the size still 201; spoken lines and plain texts share this one limit.
TEST_F(DialogTimeline, TheNewestEntriesStayAndTheOldestGoPast201) {
  for (int i = 0; i < 201; ++i) debug->AddStringToDialogTimeline(std::to_string(i), LogLineType::Detail);
  ASSERT_EQ(debug->dialogTimelineList.size(), 201u);
  EXPECT_EQ(debug->dialogTimelineList.front().displayString, "0");

  auto line = Line("Scripts/startDialogWife_ID_01", "Hello.");
  debug->AddDialogLineToDialogTimeline(line);
  ASSERT_EQ(debug->dialogTimelineList.size(), 201u);
  EXPECT_EQ(debug->dialogTimelineList.front().displayString, "1");
  const GUI_Debug::DialogTimelineDisplay& newest = debug->dialogTimelineList.back();
  EXPECT_EQ(newest.lineType, LogLineType::Dialog);
  // A spoken line stores no text of its own, only the shared record that its text is later
  // composed from.
  EXPECT_EQ(newest.displayString, "");
  EXPECT_EQ(newest.displayLine, line) << "the shared record, not a copy";

  debug->AddStringToDialogTimeline("ERROR: x", LogLineType::Manager);
  EXPECT_EQ(debug->dialogTimelineList.size(), 201u);
  EXPECT_EQ(debug->dialogTimelineList.back().displayString, "ERROR: x");
  EXPECT_EQ(debug->dialogTimelineList.back().lineType, LogLineType::Manager);
  EXPECT_EQ(debug->dialogTimelineList.back().displayLine, nullptr);
}

// Adding an entry is what moves the page: y jumps to 9999 with snapping on and keeps its value
// with it off. Both ways of adding must behave alike, and x is never touched.
TEST_F(DialogTimeline, SnappingSendsThePageToTheBottomAndOffLeavesTheUsersPlace) {
  for (bool snap : {true, false}) {
    SCOPED_TRACE(snap);
    debug->dialogTimelineSnapToBottom = snap;
    debug->dialogTimelineScrollPosition = engine::Vector2(3.0f, 120.0f);
    debug->AddStringToDialogTimeline("Displaying Replies for DialogWife [startDialogWife]", LogLineType::Detail);
    EXPECT_EQ(debug->dialogTimelineScrollPosition.y, snap ? 9999.0f : 120.0f);
    // Moved away again, or the second check would pass on the value left by the first.
    debug->dialogTimelineScrollPosition.y = 50.0f;
    debug->AddDialogLineToDialogTimeline(Line("Scripts/startDialogWife_ID_01", "Hello."));
    EXPECT_EQ(debug->dialogTimelineScrollPosition.y, snap ? 9999.0f : 50.0f);
    EXPECT_EQ(debug->dialogTimelineScrollPosition.x, 3.0f);
  }
}

// With the ID shown, the first eight characters of the key are cut, the length of "Scripts/",
// whatever they are. So "ActorSingleLines/Sink" becomes "gleLines/Sink" and "Scripts/" becomes
// empty, while the seven characters of "Short_1" and the empty key stay whole. Without the ID the
// script title stands in the brackets.
TEST_F(DialogTimeline, ALineShowsItsFileAndTitleOrItsKeyWithoutTheScriptFolder) {
  const struct {
    const char* key;
    bool showID;
    const char* shown;
  } cases[] = {
      {"Scripts/startDialogWife_ID_01", false, "DialogWife [startDialogWife] Hello."},
      {"Scripts/startDialogWife_ID_01", true, "DialogWife [startDialogWife_ID_01] Hello."},
      {"ActorSingleLines/Sink", true, "DialogWife [gleLines/Sink] Hello."},
      {"Scripts/", true, "DialogWife [] Hello."},
      {"Short_1", true, "DialogWife [Short_1] Hello."},
      {"", true, "DialogWife [] Hello."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.showID ? " with the ID" : ""));
    debug->dialogTimelineShowID = c.showID;
    EXPECT_EQ(debug->ConvertDialogLineToString(*Line(c.key, "Hello.")), c.shown);
  }
}

TEST_F(DialogTimeline, ALineEntryIsComposedWhenShownSoTogglesAndEditsReachOldEntries) {
  auto line = Line("Scripts/startDialogWife_ID_01", "Hello.");
  debug->AddDialogLineToDialogTimeline(line);
  // The reference stays valid because nothing is added to the list after this point.
  const GUI_Debug::DialogTimelineDisplay& entry = debug->dialogTimelineList.back();
  EXPECT_EQ(debug->ConvertDialogLineToString(*entry.displayLine), "DialogWife [startDialogWife] Hello.");
  debug->dialogTimelineShowID = true;
  EXPECT_EQ(debug->ConvertDialogLineToString(*entry.displayLine), "DialogWife [startDialogWife_ID_01] Hello.");
  // Edits the record the entry shares, so the new text must appear without adding the line again.
  line->en_US = "Hello again.";
  EXPECT_EQ(debug->ConvertDialogLineToString(*entry.displayLine), "DialogWife [startDialogWife_ID_01] Hello again.");
}

TEST_F(DialogTimeline, TheDebugSetUpResetsTheTwoTogglesAndKeepsEntriesAndScroll) {
  debug->AddStringToDialogTimeline("END of Dialog.", LogLineType::Detail);
  // Both toggles are set against their defaults, so the checks below need a real reset.
  debug->dialogTimelineSnapToBottom = false;
  debug->dialogTimelineShowID = true;
  debug->dialogTimelineScrollPosition = engine::Vector2(0.0f, 42.0f);
  debug->InitializeGUIDebug();
  EXPECT_TRUE(debug->dialogTimelineSnapToBottom);
  EXPECT_FALSE(debug->dialogTimelineShowID);
  // Snapping is on again by now, yet the page stays at 42, because the set-up adds no entry and so
  // does not move it.
  EXPECT_EQ(debug->dialogTimelineScrollPosition.y, 42.0f);
  ASSERT_EQ(debug->dialogTimelineList.size(), 1u);
  EXPECT_EQ(debug->dialogTimelineList.front().displayString, "END of Dialog.");
}

}  // namespace
