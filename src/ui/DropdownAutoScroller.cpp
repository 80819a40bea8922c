/*
 * Each frame compares the selected entry's position with the edges of the scroll view and shifts
 * the content panel while the entry sticks out; once no shift is needed, it places the cursor.
 * OnEnable looks up the panel and the hub that Update relies on, and clears the flag that limits
 * the cursor to one placement per enabling.
 */
#include "ui/DropdownAutoScroller.h"

#include "animation/Timeline_Manager.h"
#include "core/Manager.h"
#include "core/Utilities.h"
#include "core/input/Input_Manager.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Kestrune {

void DropdownAutoScroller::OnEnable() {
  scrollRect = GetComponentInParent<engine::ui::ScrollRect>();
  if (scrollRect && scrollRect->content) {
    contentPanel = scrollRect->content.get();
    manager = Manager::FindHub();
  } else {
    gameObject().SetActive(false);
  }
  hasPositionedCursor = false;
}

void DropdownAutoScroller::Update() {
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  if (!selected || !contentPanel || !scrollRect) return;
  engine::Transform* parent = selected->transform().parent();
  if (!parent || parent != &contentPanel->transform()) return;
  auto* entry = selected->GetComponent<engine::ui::RectTransform>();
  auto* view = scrollRect->GetComponent<engine::ui::RectTransform>();
  if (!entry || !view) return;

  const float y = scrollRect->transform().InverseTransformPoint(selected->transform().position()).y;
  const float h = entry->rect().height * 0.5f;
  const float H = view->rect().height;
  const engine::Vector3 at = contentPanel->transform().localPosition();
  // With an entry 20 high and a view 100 high, h is 10 and the entry counts as shown from y -90 to
  // -10. At -5 the content moves down 10, at -95 up 10.
  if (y > -h) {
    contentPanel->transform().SetLocalPosition({at.x, at.y - h, 0.0f});
  } else if (y < h - H) {
    contentPanel->transform().SetLocalPosition({at.x, at.y + h, 0.0f});
  } else if (!hasPositionedCursor && manager && manager->inputManager) {
    Input_Manager& input = *manager->inputManager;
    // Returning here leaves the flag clear, so the cursor is still placed if the mode changes
    // later.
    if (input.gamePadMode != Input_Manager::GamePadMode::Pointer && input.gamePadMode != Input_Manager::GamePadMode::UI)
      return;
    const engine::Camera* camera = manager->timelineManager ? manager->timelineManager->mainMenuCam.get() : nullptr;
    input.SetCursorPosition(Utilities::GetRectTransformCenterScreenPoint(entry, camera));
    hasPositionedCursor = true;
  }
}

}  // namespace Kestrune
