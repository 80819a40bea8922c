#pragma once
// The boot's components (loaders, the level marker, the input manager) for scene and template files.
void RegisterBootComponents();
