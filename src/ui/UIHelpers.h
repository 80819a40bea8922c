#pragma once
// Navigation helpers for lists of controls.
#include <vector>

namespace engine::ui {
class Selectable;
}

namespace UIHelpers {

// Links the usable controls of the list to their neighbours in list order,
// the last back to the first; unusable ones get explicit navigation and no links.
void CreateExplicitLinearNavigation(const std::vector<engine::ui::Selectable*>& controls, bool horizontal);

}  // namespace UIHelpers
