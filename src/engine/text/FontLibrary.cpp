/*
 * Keeps the registered fonts and the fallback list in one shared state, filled from JSON files or
 * through Add. LoadFolder registers the fonts first and then resolves fallback names with Find, so
 * the list can name fonts from the same folder. FontFor later walks that list in order for
 * characters the requested font lacks. The list holds plain pointers into the owned fonts, so both
 * are cleared together.
 */
#include "engine/text/FontLibrary.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/text/FontFiles.h"

namespace engine::FontLibrary {
namespace {

struct State {
    // Held by pointer so that an asset's address stays the same when the vector grows.
    std::vector<std::unique_ptr<FontAsset>> fonts;
    std::vector<FontAsset*> fallbacks;
};

State& TheState() {
    static State state;
    return state;
}

// "0600-06FF" or "0041": hexadecimal code points, inclusive.
bool ParseRange(const std::string& text, std::pair<char32_t, char32_t>& out) {
    // "0600-06FF" gives 0x600 to 0x6FF, and "0041" gives the single character 0x41. Text that does
    // not start with a hexadecimal number, or a missing end as in "0600-", makes stoul throw,
    // which returns false with out untouched.
    try {
        const size_t dash = text.find('-');
        const auto first = static_cast<char32_t>(std::stoul(text.substr(0, dash), nullptr, 16));
        const auto last =
            dash == std::string::npos ? first : static_cast<char32_t>(std::stoul(text.substr(dash + 1), nullptr, 16));
        if (last < first) return false;
        out = {first, last};
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool ReadJson(const std::filesystem::path& path, nlohmann::json& out) {
    std::ifstream in(path);
    if (!in) {
        Debug::LogError("FontLibrary.LoadFolder(" + path.string() + ") ERROR: cannot read the file");
        return false;
    }
    // The false argument turns parse errors into a discarded value instead of an exception.
    // Callers use value(), which throws on anything but an object, hence the second half of the
    // check below.
    out = nlohmann::json::parse(in, nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        Debug::LogError("FontLibrary.LoadFolder(" + path.string() + ") ERROR: not a JSON object");
        return false;
    }
    return true;
}

bool ReadFont(const std::filesystem::path& path) {
    nlohmann::json j;
    if (!ReadJson(path, j)) return false;
    const std::string name = j.value("name", std::string());
    const std::string file = j.value("file", std::string());
    if (name.empty() || file.empty()) {
        Debug::LogError("FontLibrary.LoadFolder(" + path.string() + ") ERROR: a font needs a \"name\" and a \"file\"");
        return false;
    }
    std::vector<std::pair<char32_t, char32_t>> coverage;
    if (auto it = j.find("coverage"); it != j.end() && it->is_array()) {
        for (const auto& r : *it) {
            std::pair<char32_t, char32_t> range;
            // An entry has to be a string range; a bad one is logged and left out while the font
            // itself still loads.
            if (r.is_string() && ParseRange(r.get<std::string>(), range)) {
                coverage.push_back(range);
            } else {
                Debug::LogError("FontLibrary.LoadFolder(" + path.string() + ") ERROR: bad coverage range " + r.dump());
            }
        }
    }
    Add(FontAsset(name, file, j.value("italicFile", std::string()), std::move(coverage)));
    return true;
}

}  // namespace

int LoadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        Debug::LogError("FontLibrary.LoadFolder(" + folder.string() + ") ERROR: no such folder");
        return 0;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string fname = entry.path().filename().string();
        // The suffix is 10 characters long, so a file named just ".font.json" is passed over.
        if (fname.size() > 10 && fname.ends_with(".font.json")) files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting makes the outcome repeatable when two files use the
    // same font name: the later path replaces the earlier one, and both are counted.
    std::sort(files.begin(), files.end());
    int count = 0;
    for (const auto& f : files) count += ReadFont(f) ? 1 : 0;

    const auto listPath = folder / "FallbackFonts.json";
    if (std::filesystem::exists(listPath, ec)) {
        nlohmann::json j;
        if (ReadJson(listPath, j)) {
            for (const auto& n : j.value("fallbackFontAssets", nlohmann::json::array())) {
                FontAsset* font = n.is_string() ? Find(n.get<std::string>()) : nullptr;
                if (font) {
                    // Appends in file order, which is the order of preference in FontFor. Entries
                    // already in the list stay, so a second load adds to them.
                    fallbackFontAssets().push_back(font);
                } else {
                    Debug::LogError("FontLibrary.LoadFolder(" + listPath.string() + ") ERROR: unknown fallback font " +
                                    n.dump());
                }
            }
        }
    }
    return count;
}

// A font with a known name is overwritten in place, so pointers already handed out, including
// those in the fallback list, stay valid and see the new data.
FontAsset* Add(FontAsset font) {
    State& s = TheState();
    for (auto& existing : s.fonts) {
        if (existing->name() == font.name()) {
            *existing = std::move(font);
            return existing.get();
        }
    }
    s.fonts.push_back(std::make_unique<FontAsset>(std::move(font)));
    return s.fonts.back().get();
}

FontAsset* Find(std::string_view name) {
    for (auto& f : TheState().fonts) {
        if (f->name() == name) return f.get();
    }
    return nullptr;
}

const std::vector<std::unique_ptr<FontAsset>>& All() { return TheState().fonts; }

std::vector<FontAsset*>& fallbackFontAssets() { return TheState().fallbacks; }

// Null entries are skipped because callers can edit the list. The result is null only when font is
// null and no fallback has the character.
const FontAsset* FontFor(const FontAsset* font, char32_t c) {
    if (font && font->HasCharacter(c)) return font;
    for (const FontAsset* f : TheState().fallbacks) {
        if (f && f != font && f->HasCharacter(c)) return f;
    }
    return font;
}

// Pointers obtained from Add, Find or FontFor are dangling after this call.
void Clear() {
    TheState().fallbacks.clear();
    TheState().fonts.clear();
    FontFiles::CloseAll();
}

}  // namespace engine::FontLibrary
