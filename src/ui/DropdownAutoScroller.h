#pragma once
// On an open dropdown list: scrolls the selected entry into the view half an
// entry per frame, then puts the gamepad cursor on it once per showing.
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui
class Manager;

namespace Kestrune {

class DropdownAutoScroller : public engine::Component {
 public:
  engine::Ref<Manager> manager;
  engine::Ref<engine::ui::RectTransform> contentPanel;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  bool hasPositionedCursor = false;

  void OnEnable() override;
  void Update() override;
};

}  // namespace Kestrune
