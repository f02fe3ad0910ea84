#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/engine/Component.h"
#include "platform/engine/TextAsset.h"

namespace zt {

// Keys of the system-language table, by their member names.
enum class SystemLangType : int {
    LoadingData = 13,
};
// The member's name; the number's decimal text for a value without a member.
std::string SystemLangTypeName(SystemLangType type);

// The system-language texts: a small table read from a JSON text packed with
// the application, there before the configuration is read (loading screen,
// update and upgrade dialogs). The component sits on an object of the first
// scene; while it lives, every request is answered from its table.
class SystemLangMrg : public engine::MonoBehaviour {
public:
    static constexpr const char* ObjectName = "SystemLang";
    static constexpr const char* ResourceFile = "SystemLang.json";

    // The text resource; assigned before Awake.
    std::shared_ptr<engine::TextAsset> langText;

    void Awake() override;
    void OnDestroy() override;
    void InitSystemLang();

    // The live table's text for the key, or the key when there is no live instance.
    static std::string GetSystemLang(std::string_view key);
    static std::string GetSystemLang(SystemLangType type);
    static std::string GetSystemLang(int type) { return GetSystemLang(static_cast<SystemLangType>(type)); }
    // The table's text, or the key when the table has none.
    std::string GetValue(std::string_view key) const;

    static SystemLangMrg* instance() { return instance_; }
    static void ResetInstance() { instance_ = nullptr; }

private:
    std::unordered_map<std::string, std::string> table_;
    static SystemLangMrg* instance_;
};

}  // namespace zt
