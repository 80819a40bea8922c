#pragma once
// Explicit gamepad navigation over lists of controls.
#include <vector>

namespace engine::ui {
class Selectable;
}

namespace Kestrune::UIHelpers {

// Links the usable controls of the list to their neighbours in list order,
// the last back to the first; unusable ones get explicit navigation and no links.
void CreateExplicitLinearNavigation(const std::vector<engine::ui::Selectable*>& controls, bool horizontal);

// Rows of rowItemCount: up and down by a row without wrapping, left and right
// through the whole list as one wrapping line.
void CreateExplicitGridNavigation(const std::vector<engine::ui::Selectable*>& controls, int rowItemCount);

}  // namespace Kestrune::UIHelpers
