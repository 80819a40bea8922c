#pragma once
// Every font asset of the game by name, and the text renderer's global fallback
// list. The list is one shared object: code that holds a reference to it and
// removes a font changes it for every label.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FontAsset.h"

namespace engine::FontLibrary {

// Reads every "*.font.json" file of the folder ({"name", "file", "italicFile",
// "coverage": [[first, last], ...]}) and "FallbackFonts.json" ({"fallbackFontAssets":
// [names]}). Bad files are logged and skipped. Returns the number of fonts read.
int LoadFolder(const std::filesystem::path& folder);

// Registers a font (replacing one of the same name) and returns the stored asset.
FontAsset* Add(FontAsset font);
FontAsset* Find(std::string_view name);
const std::vector<std::unique_ptr<FontAsset>>& All();

std::vector<FontAsset*>& fallbackFontAssets();

// The font to draw c with: the font itself when it has it, else the first
// fallback that has it, else the font itself.
const FontAsset* FontFor(const FontAsset* font, char32_t c);

// Drops every font, the fallback list and the open font files.
void Clear();

}  // namespace engine::FontLibrary
