#pragma once
// Registers this folder's components for scene and template files, and the
// animator state behaviours its controllers name.
void RegisterAnimationComponents();
