/*
 * Finds true-type fonts by name through one static cache, loads them from the resources on a miss,
 * and empties the cache when static state is reset.
 */
#include "ui/widgets/ExUIFont.h"

#include "platform/engine/Resources.h"
#include "platform/engine/StaticState.h"

namespace zt {

std::unordered_map<std::string, engine::FontPtr>& ExUIFont::LoadedFonts() {
    static std::unordered_map<std::string, engine::FontPtr> fonts;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { fonts.clear(); });
        return true;
    }();
    (void)hooked;
    return fonts;
}

engine::FontPtr ExUIFont::TrueColorFont() const {
    if (trueTypeFontName.empty()) return nullptr;
    auto& fonts = LoadedFonts();
    // A cached font whose handle has lost its object counts as a miss; the reload replaces the
    // entry.
    if (auto it = fonts.find(trueTypeFontName); it != fonts.end() && it->second && it->second->handle()->object)
        return it->second;
    engine::FontPtr loaded = engine::Resources::Load<engine::Font>(TrueTypeFolder + trueTypeFontName);
    if (!loaded) return nullptr;
    fonts[trueTypeFontName] = loaded;
    return loaded;
}

}  // namespace zt
