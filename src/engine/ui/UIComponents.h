#pragma once
// Registers the interface components by name, with their authored fields, so
// scene and template files can carry them ({ "type": "Button", "fields": {...} }).
// Call once at start-up, before loading scenes.
namespace engine::ui {

void RegisterComponents();

}  // namespace engine::ui
