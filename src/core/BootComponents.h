#pragma once
// The boot's components (the loaders and the level marker) for scene and template files.
void RegisterBootComponents();
