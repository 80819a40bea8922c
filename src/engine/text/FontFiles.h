#pragma once
// Open font files shared by every asset, keyed by path, point size and style.
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine::FontFiles {

// Null (logged once per path) when the file cannot be opened.
TTF_Font* Open(const std::string& path, int pointSize, bool syntheticItalic);
void CloseAll();

}  // namespace engine::FontFiles
