/*
 * Checks the explicit navigation links that UIHelpers writes into a set of controls, either as one
 * line or as a grid. Each test builds a list of buttons, makes some unusable where needed, calls
 * the helper and compares the four neighbours of a control by their index in that list. Controls
 * that do not take part must have their links cleared and must not appear as anyone's neighbour.
 */
#include <vector>

#include "UiFixture.h"
#include "ui/UIHelpers.h"

namespace {

using engine::ui::Selectable;

class NavigationTest : public UiTest {
 protected:
  std::vector<Selectable*> Controls(int count) {
    std::vector<Selectable*> controls;
    for (int i = 0; i < count; ++i) controls.push_back(NewButton("Control" + std::to_string(i)));
    return controls;
  }
  // Index of the neighbour in the list, -1 for none.
  static int At(const std::vector<Selectable*>& list, const engine::Ref<Selectable>& neighbour) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (neighbour.get() == list[i]) return static_cast<int>(i);
    // Reached for an empty link and also for a neighbour outside the list.
    return -1;
  }
  struct Links {
    int up, down, left, right;
  };
  static void ExpectLinks(const std::vector<Selectable*>& list, std::size_t i, Links want) {
    const engine::ui::Navigation& nav = list[i]->navigation;
    EXPECT_EQ(nav.mode, engine::ui::Navigation::Mode::Explicit) << i;
    EXPECT_EQ(At(list, nav.selectOnUp), want.up) << "up of " << i;
    EXPECT_EQ(At(list, nav.selectOnDown), want.down) << "down of " << i;
    EXPECT_EQ(At(list, nav.selectOnLeft), want.left) << "left of " << i;
    EXPECT_EQ(At(list, nav.selectOnRight), want.right) << "right of " << i;
  }
};

TEST_F(NavigationTest, AVerticalLineWrapsAndLeavesTheSidesEmpty) {
  const auto list = Controls(3);
  Kestrune::UIHelpers::CreateExplicitLinearNavigation(list, false);
  ExpectLinks(list, 0, {2, 1, -1, -1});
  ExpectLinks(list, 1, {0, 2, -1, -1});
  ExpectLinks(list, 2, {1, 0, -1, -1});

  // The same list is linked again the other way, so the up and down links of the first call have
  // to be cleared as well.
  Kestrune::UIHelpers::CreateExplicitLinearNavigation(list, true);
  ExpectLinks(list, 0, {-1, -1, 2, 1});
  ExpectLinks(list, 2, {-1, -1, 1, 0});
}

TEST_F(NavigationTest, UnusableControlsAreClearedAndSkipped) {
  // Three ways to make control 1 unusable, each on a new set of controls: inactive object, not
  // interactable, component disabled.
  for (int skipped = 0; skipped < 3; ++skipped) {
    auto list = Controls(4);
    if (skipped == 0) list[1]->gameObject().SetActive(false);
    if (skipped == 1) list[1]->SetInteractable(false);
    if (skipped == 2) list[1]->SetEnabled(false);
    // Links left over from before are cleared too.
    list[1]->navigation.selectOnUp = list[3];
    Kestrune::UIHelpers::CreateExplicitLinearNavigation(list, false);
    SCOPED_TRACE(skipped);
    ExpectLinks(list, 1, {-1, -1, -1, -1});
    // With 1 left out the line is 0, 2, 3, so 0 goes down to 2 and wraps up to 3.
    ExpectLinks(list, 0, {3, 2, -1, -1});
    ExpectLinks(list, 2, {0, 3, -1, -1});
  }
}

TEST_F(NavigationTest, OneUsableControlIsItsOwnNeighbourAndNoneLeavesEveryoneStuck) {
  auto list = Controls(2);
  list[1]->SetInteractable(false);
  Kestrune::UIHelpers::CreateExplicitLinearNavigation(list, true);
  // Wrapping in a line of one leads back to the same control in both directions.
  ExpectLinks(list, 0, {-1, -1, 0, 0});
  list[0]->SetInteractable(false);
  Kestrune::UIHelpers::CreateExplicitLinearNavigation(list, true);
  ExpectLinks(list, 0, {-1, -1, -1, -1});
  // An empty list has nothing to check; the call only has to return.
  Kestrune::UIHelpers::CreateExplicitLinearNavigation({}, true);
}

TEST_F(NavigationTest, AGridOfSevenInRowsOfThree) {
  const auto list = Controls(7);
  // The rows are 0 1 2, 3 4 5 and 6. Up and down move by three and stop at the edges: 5 would go
  // down to 8, which does not exist. Left and right step through the whole list across row ends
  // and wrap, so 3 goes left to 2, and 6 goes right to 0.
  Kestrune::UIHelpers::CreateExplicitGridNavigation(list, 3);
  ExpectLinks(list, 5, {2, -1, 4, 6});
  ExpectLinks(list, 6, {3, -1, 5, 0});
  ExpectLinks(list, 0, {-1, 3, 6, 1});
  ExpectLinks(list, 3, {0, 6, 2, 4});
}

TEST_F(NavigationTest, TheGridIgnoresTheActiveFlagButNotInteractableOrEnabled) {
  auto list = Controls(4);
  // Unlike the line, the grid keeps a control whose object is inactive, so 0 still gets links and
  // is linked to.
  list[0]->gameObject().SetActive(false);
  list[1]->SetInteractable(false);
  list[2]->SetEnabled(false);
  Kestrune::UIHelpers::CreateExplicitGridNavigation(list, 1);
  // Taking part: 0 and 3, in that order.
  ExpectLinks(list, 0, {-1, 3, 3, 3});
  // In rows of one, 0 and 3 sit one above the other. Up and down do not wrap, but left and right
  // do, so both lead to the other control.
  ExpectLinks(list, 3, {0, -1, 0, 0});
  ExpectLinks(list, 1, {-1, -1, -1, -1});
  ExpectLinks(list, 2, {-1, -1, -1, -1});
}

}  // namespace
