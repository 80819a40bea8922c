#include "ui/UIHelpers.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Selectable.h"

namespace UIHelpers {

void CreateExplicitLinearNavigation(const std::vector<engine::ui::Selectable*>& controls, bool horizontal) {
  std::vector<engine::ui::Selectable*> kept;
  for (engine::ui::Selectable* control : controls) {
    if (!control) continue;
    control->navigation.mode = engine::ui::Navigation::Mode::Explicit;
    control->navigation.selectOnUp = nullptr;
    control->navigation.selectOnDown = nullptr;
    control->navigation.selectOnLeft = nullptr;
    control->navigation.selectOnRight = nullptr;
    if (control->gameObject().activeInHierarchy() && control->isActiveAndEnabled() && control->IsInteractable())
      kept.push_back(control);
  }
  const std::size_t n = kept.size();
  for (std::size_t i = 0; i < n; ++i) {
    engine::ui::Selectable* previous = kept[(i + n - 1) % n];
    engine::ui::Selectable* next = kept[(i + 1) % n];
    if (horizontal) {
      kept[i]->navigation.selectOnLeft = previous;
      kept[i]->navigation.selectOnRight = next;
    } else {
      kept[i]->navigation.selectOnUp = previous;
      kept[i]->navigation.selectOnDown = next;
    }
  }
}

}  // namespace UIHelpers
