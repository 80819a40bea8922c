/*
 * Checks how a dropdown list follows the selected entry in gamepad UI mode: the scroller moves the
 * list a fixed step per frame until the entry is inside the view, then puts the cursor on it once.
 * The fixture builds the view, its content and twenty entries but leaves the scroller off. Each
 * test calls Show after arranging the list, because the scroller looks up its scroll view and
 * content as soon as it is added. The tests then select an entry through the event system and
 * compare the content's local y before and after running frames.
 */
#include <vector>

#include "UiFixture.h"
#include "core/Manager.h"
#include "core/input/Input_Manager.h"
#include "engine/core/Log.h"
#include "engine/objects/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/DropdownAutoScroller.h"

namespace {

// A dropdown list: a 200-high view, its top at y 500, over twenty 50-high entries.
class DropdownScrollerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeHub();
    input->gamePadMode = Input_Manager::GamePadMode::UI;

    view = Box("Template", root, 100, 300, 300, 200);
    view->pivot = {0, 1};
    // With the pivot on the top edge, y 500 and a height of 200 make the view span 300 to 500.
    view->SetAnchoredPosition({100, 500});
    scroll = view->gameObject().AddComponent<engine::ui::ScrollRect>();
    content = engine::ui::CreateElement("Content", view);
    content->anchorMin = content->anchorMax = {0, 1};
    content->pivot = {0, 1};
    content->sizeDelta = {300, 1000};
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    for (int i = 0; i < 20; ++i) {
      engine::ui::RectTransform* entry = engine::ui::CreateElement("Item " + std::to_string(i), content);
      entry->anchorMin = entry->anchorMax = {0, 1};
      entry->pivot = {0, 0.5f};
      entry->sizeDelta = {300, 50};
      // The pivot is at half height, so this y is the entry's centre: -25 for entry 0, -475 for
      // entry 9.
      entry->SetAnchoredPosition({0, -25.0f - 50.0f * static_cast<float>(i)});
      entries.push_back(entry->gameObject().AddComponent<engine::ui::Button>());
    }
  }
  Kestrune::DropdownAutoScroller* Show() {
    return content->gameObject().AddComponent<Kestrune::DropdownAutoScroller>();
  }
  float ContentY() const { return content->transform().localPosition().y; }

  engine::ui::RectTransform* view = nullptr;
  engine::ui::RectTransform* content = nullptr;
  engine::ui::ScrollRect* scroll = nullptr;
  std::vector<engine::ui::Button*> entries;
};

TEST_F(DropdownScrollerTest, AnEntryBelowTheViewScrollsInHalfAnEntryPerFrameThenTakesTheCursorOnce) {
  Kestrune::DropdownAutoScroller* scroller = Show();
  EXPECT_EQ(scroller->scrollRect.get(), scroll);
  EXPECT_EQ(scroller->contentPanel.get(), content);
  events->SetSelectedGameObject(&entries[9]->gameObject());
  input->cursorPosition = {0, 0, 0};
  const float start = ContentY();
  int frames = 0;
  // The limit of 40 frames ends the loop if the cursor is never placed, so a failure shows in the
  // checks below instead of hanging.
  while (!scroller->hasPositionedCursor && frames < 40) {
    runtime->RunFrame();
    ++frames;
    // While the list is still moving the cursor must stay where it was put.
    if (!scroller->hasPositionedCursor) {
      EXPECT_EQ(input->cursorPosition, engine::Vector3(0, 0, 0));
    }
  }
  // Entry 9's centre is 475 below the top; it is inside once 175 or less.
  EXPECT_FLOAT_EQ(ContentY() - start, 300.0f);
  // 475 - 175 = 300 to travel at 25 a frame takes 12 frames; the 13th finds the entry inside and
  // places the cursor.
  EXPECT_EQ(frames, 13);
  EXPECT_EQ(content->transform().localPosition().z, 0.0f);
  const engine::Vector3 placed = input->cursorPosition;
  EXPECT_NE(placed, engine::Vector3(0, 0, 0));

  // Once per showing: moving the cursor away is left alone.
  input->cursorPosition = {1, 1, 0};
  runtime->RunFrames(3);
  EXPECT_EQ(input->cursorPosition, engine::Vector3(1, 1, 0));
  // Hiding and showing the list counts as a new showing, so the cursor may be placed again.
  scroller->gameObject().SetActive(false);
  scroller->gameObject().SetActive(true);
  EXPECT_FALSE(scroller->hasPositionedCursor);
}

TEST_F(DropdownScrollerTest, AnEntryAboveTheViewScrollsDown) {
  content->SetAnchoredPosition({0, 400});
  Show();
  events->SetSelectedGameObject(&entries[2]->gameObject());
  const float start = ContentY();
  runtime->RunFrame();
  // Entry 2's centre is 125 below the content's top, which sits 400 above the view's top, so the
  // entry is 275 too high. One frame brings the content down by half an entry.
  EXPECT_FLOAT_EQ(ContentY() - start, -25.0f);
}

TEST_F(DropdownScrollerTest, OutsideGamepadModesOrForAnotherSelectionNothingMoves) {
  input->gamePadMode = Input_Manager::GamePadMode::None;
  Kestrune::DropdownAutoScroller* scroller = Show();
  // Entry 1's centre is 75 below the top, already inside the view, so only the gamepad mode keeps
  // the cursor from being placed.
  events->SetSelectedGameObject(&entries[1]->gameObject());
  runtime->RunFrames(3);
  EXPECT_FALSE(scroller->hasPositionedCursor);
  const float start = ContentY();
  engine::ui::Button* outside = NewButton("Elsewhere");
  events->SetSelectedGameObject(&outside->gameObject());
  runtime->RunFrames(3);
  EXPECT_EQ(ContentY(), start);
}

TEST_F(DropdownScrollerTest, WithoutAScrollViewItTurnsItselfOff) {
  engine::ui::RectTransform* loose = engine::ui::CreateElement("Loose", root);
  loose->gameObject().AddComponent<Kestrune::DropdownAutoScroller>();
  // No frame has run, so the scroller switches its object off while it is being added.
  EXPECT_FALSE(loose->gameObject().activeSelf());
  // Here a scroll view is present but has no content, which is treated the same way.
  scroll->content = nullptr;
  Show();
  EXPECT_FALSE(content->gameObject().activeSelf());
}

}  // namespace
