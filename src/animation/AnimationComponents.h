#pragma once
// Registers this folder's components for scene and template files.
void RegisterAnimationComponents();
