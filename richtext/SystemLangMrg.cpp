/*
 * Keeps system texts by number in one process-wide map, created on first use; an unknown number
 * reads as an empty text.
 */
#include "richtext/SystemLangMrg.h"

#include "platform/engine/StaticState.h"

namespace zt {

std::map<int, std::string>& SystemLangMrg::Texts() {
    static std::map<int, std::string> texts = [] {
        // A reset puts the built-in entry back and drops whatever SetSystemLang has stored.
        engine::StaticState::AddResetHook([] { SystemLangMrg::Texts() = {{13, "Loading game data..."}}; });
        return std::map<int, std::string>{{13, "Loading game data..."}};
    }();
    return texts;
}

std::string SystemLangMrg::GetSystemLang(int id) {
    auto& texts = Texts();
    auto it = texts.find(id);
    return it == texts.end() ? std::string() : it->second;
}

void SystemLangMrg::SetSystemLang(int id, std::string text) { Texts()[id] = std::move(text); }

}  // namespace zt
