#pragma once
// Registers the narrative engine's components by name for scene files.
void RegisterNarrativeComponents();
