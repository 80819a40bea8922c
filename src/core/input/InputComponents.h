#pragma once
// Registers the input manager with the engine's component registry.
void RegisterInputComponents();
