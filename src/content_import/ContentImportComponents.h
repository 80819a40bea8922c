#pragma once
// Registers the content build's components for scene and template files.
void RegisterContentImportComponents();
