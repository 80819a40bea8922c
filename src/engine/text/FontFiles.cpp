/*
 * Opens fonts on demand and keeps both successes and failures in one cache until CloseAll or
 * program exit. Callers borrow the returned pointers and must not close them.
 */
#include "engine/text/FontFiles.h"

#include <SDL_ttf.h>

#include <map>
#include <set>
#include <tuple>

#include "engine/core/Log.h"

namespace engine::FontFiles {
namespace {

struct Cache {
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts;
    // Keyed by path alone, so one failure blocks that file at every size and style until Close
    // clears the set.
    std::set<std::string> failed;
    ~Cache() { Close(); }
    void Close() {
        for (auto& [key, font] : fonts) TTF_CloseFont(font);
        fonts.clear();
        failed.clear();
    }
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

TTF_Font* Open(const std::string& path, int pointSize, bool syntheticItalic) {
    Cache& cache = TheCache();
    // The style belongs in the key because it is set on the font object itself; sharing one object
    // would slant upright text too.
    const auto key = std::make_tuple(path, pointSize, syntheticItalic);
    if (auto it = cache.fonts.find(key); it != cache.fonts.end()) return it->second;
    if (cache.failed.count(path)) return nullptr;
    // SDL_ttf is started by the first font that needs it.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Debug::LogError(std::string("FontFiles.Open(") + path + ") ERROR: TTF_Init failed: " + TTF_GetError());
        cache.failed.insert(path);
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pointSize);
    if (!font) {
        Debug::LogError(std::string("FontFiles.Open(") + path + ") ERROR: cannot open font file: " + TTF_GetError());
        cache.failed.insert(path);
        return nullptr;
    }
    if (syntheticItalic) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    cache.fonts.emplace(key, font);
    return font;
}

void CloseAll() { TheCache().Close(); }

}  // namespace engine::FontFiles
