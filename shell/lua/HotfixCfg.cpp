/*
 * Builds the type lists for Lua binding in two ways. Two lists are fixed names, made once and
 * returned by reference; the other two are filtered from the script registry at each call, so they
 * reflect what is registered by then. Both filtered lists go through GameTypes, which drops
 * classes of non-game origin before it asks the filter.
 */
#include "shell/lua/HotfixCfg.h"

#include <functional>
#include <typeindex>

#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "net/NetManager.h"
#include "shell/lua/HotBase.h"
#include "ui/framework/UIConfigManager.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {

using Filter = std::function<bool(const engine::ScriptType&)>;

// Cuts at the last "::", so "zt::testing::LuaTestPanelA" gives "zt::testing" and a name without
// "::" gives an empty string.
std::string NamespaceOf(const std::string& fullName) {
    const size_t last = fullName.rfind("::");
    return last == std::string::npos ? std::string() : fullName.substr(0, last);
}

std::vector<const engine::ScriptType*> GameTypes(const Filter& filter) {
    std::vector<const engine::ScriptType*> found;
    for (const auto* type : engine::ScriptRegistry::AllTypes())
        if (type->origin == engine::ScriptOrigin::Game && filter(*type)) found.push_back(type);
    return found;
}

// Made once, on first use, and kept.
const Filter& PropertyFilter() {
    static const Filter filter = [](const engine::ScriptType& type) {
        // The type pointer is tested first because an entry may lack one. The comparison is exact,
        // so nested namespaces such as "zt::testing" do not count as "zt".
        return type.type && NamespaceOf(type.type->FullName()) == HotfixCfg::PatchedNamespace;
    };
    return filter;
}

const Filter& BaseFilter() {
    static const Filter filter = [](const engine::ScriptType& type) {
        // Compares the recorded direct base only. A class derived from a UIPanelBase subclass is
        // therefore left out.
        return type.baseIndex == std::type_index(typeid(HotBase)) ||
               type.baseIndex == std::type_index(typeid(UIPanelBase));
    };
    return filter;
}

}  // namespace

const std::vector<std::string>& HotfixCfg::by_field() {
    static const std::vector<std::string> types{engine::FullTypeName<engine::GameObject>(),
                                                engine::FullTypeName<ZtUIManager>(),
                                                engine::FullTypeName<NetManager>(),
                                                engine::FullTypeName<XmlConfigManager>()};
    return types;
}

const std::vector<std::string>& HotfixCfg::Call_By_Name() {
    static const std::vector<std::string> types{engine::FullTypeName<UIConfigManager>(),
                                                engine::FullTypeName<ZtUIManager>(),
                                                engine::FullTypeName<XmlConfigManager>(),
                                                engine::FullTypeName<XmlSheetConfigManager>()};
    return types;
}

std::vector<const engine::ScriptType*> HotfixCfg::by_property() { return GameTypes(PropertyFilter()); }

std::vector<const engine::ScriptType*> HotfixCfg::by_Base() { return GameTypes(BaseFilter()); }

}  // namespace zt
