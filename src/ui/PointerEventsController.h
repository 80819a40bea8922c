#pragma once
// On each interface canvas whose presence under the pointer matters to play:
// publishes which one is under the pointer in the inventory's shared values.
#include <cstdint>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
class Canvas;
}
class Manager;

class PointerEventsController : public engine::Component, public engine::ui::EventHandler {
 public:
  enum class CanvasType { None = 0, Phone = 1, Inventory = 2, Debug = 3, SkipDialog = 4, Dialogues = 5 };
  enum class CanvasTypeDetail { None = 0, InventoryPlayer = 1, InventoryNPC = 2 };

  engine::Ref<engine::ui::Canvas> currentCanvas;
  // ---- authored
  CanvasType thisCanvasType = CanvasType::None;
  CanvasTypeDetail thisCanvasTypeDetail = CanvasTypeDetail::None;
  // ---- run time
  bool pointerExitIgnoreTouchRelease = false;
  std::int64_t pointerExitFrame = -2;
  engine::Ref<Manager> manager;

  void Awake() override;
  void OnPointerEnter(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;

 private:
  bool CanvasDisabled() const;
};
