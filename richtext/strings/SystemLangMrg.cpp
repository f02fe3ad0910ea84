/*
 * Answers look-ups of texts needed before the configuration is read, from a table parsed out of a
 * JSON resource. Awake publishes the component for the static look-ups and then fills its table;
 * OnDestroy withdraws it. A look-up without an instance or an entry gives back the key itself.
 */
#include "richtext/strings/SystemLangMrg.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/StaticState.h"

namespace zt {

SystemLangMrg* SystemLangMrg::instance_ = nullptr;

namespace {
const bool resetHookRegistered = [] {
    engine::StaticState::AddResetHook([] { SystemLangMrg::ResetInstance(); });
    return true;
}();
}  // namespace

std::string SystemLangTypeName(SystemLangType type) {
    switch (type) {
        case SystemLangType::LoadingData: return "LoadingData";
    }
    return std::to_string(static_cast<int>(type));
}

void SystemLangMrg::Awake() {
    instance_ = this;
    InitSystemLang();
}

void SystemLangMrg::OnDestroy() {
    // A component destroyed after another one woke must not withdraw that newer instance, hence
    // the comparison.
    if (instance_ == this) instance_ = nullptr;
}

void SystemLangMrg::InitSystemLang() {
    if (!langText) return;
    try {
        const nlohmann::json document = nlohmann::json::parse(langText->text());
        if (!document.is_object()) throw std::runtime_error("the system-language text is not one JSON object");
        // Filled aside and moved in whole: a value that is not a string makes get throw, and
        // table_ then still holds its former entries instead of half of the new ones.
        std::unordered_map<std::string, std::string> read;
        for (const auto& [key, value] : document.items()) read[key] = value.get<std::string>();
        table_ = std::move(read);
    } catch (const std::exception& e) {
        // The table keeps what it had: look-ups answer with their keys.
        engine::Debug::LogWarning(std::string("SystemLangMrg: ") + e.what());
    }
}

std::string SystemLangMrg::GetSystemLang(std::string_view key) {
    return instance_ ? instance_->GetValue(key) : std::string(key);
}

std::string SystemLangMrg::GetSystemLang(SystemLangType type) { return GetSystemLang(SystemLangTypeName(type)); }

std::string SystemLangMrg::GetValue(std::string_view key) const {
    const auto found = table_.find(std::string(key));
    return found == table_.end() ? std::string(key) : found->second;
}

}  // namespace zt
