#pragma once
// Registers every game component type with the engine's registry, so that
// scene and template files can create them. Call once before loading content.
void RegisterGameComponents();
// This folder's own components (the hub and the components on its object).
void RegisterCoreComponents();
