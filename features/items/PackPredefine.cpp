#include "features/items/PackPredefine.h"

#include <charconv>

#include "config/ConfItemDigit.h"
#include "config/XmlConfigManager.h"

namespace zt {

std::string PackPredefine::GetClassNameByType(std::int32_t classType, std::string& background, bool alternative) {
    background.clear();
    const ConfItemClass* table =
        XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfItemClass>(ItemClassName, "PackPredefine");
    if (!table || classType < 0 || static_cast<std::size_t>(classType) >= table->item_class_infos().size()) return {};
    const ConfItemClassInfo& info = table->item_class_infos()[static_cast<std::size_t>(classType)];
    background = alternative ? info.icon_bg1() : info.icon_bg();
    return alternative ? info.icon_frame1() : info.icon_frame();
}

std::string PackPredefine::GetClassColorCode(std::int32_t itemClass) {
    const ConfItemClass* table =
        XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfItemClass>(ItemClassName, "PackPredefine");
    if (!table || itemClass < 0 || static_cast<std::size_t>(itemClass) >= table->item_class_infos().size()) return {};
    const std::string& code = table->item_class_infos()[static_cast<std::size_t>(itemClass)].color_code();
    return code.empty() ? std::string() : "[" + code + "]";
}

engine::Color PackPredefine::ParseColorByColorHex(std::string_view code) {
    if (!code.empty() && code.front() == '[') code.remove_prefix(1);
    if (!code.empty() && code.back() == ']') code.remove_suffix(1);
    if (!code.empty() && code.front() == '#') code.remove_prefix(1);
    const engine::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    if (code.size() != 6 && code.size() != 8) return white;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value, 16);
    if (error != std::errc() || end != code.data() + code.size()) return white;
    if (code.size() == 6) value = (value << 8) | 0xFFu;
    auto channel = [&](int shift) { return static_cast<float>((value >> shift) & 0xFFu) / 255.0f; };
    return engine::Color(channel(24), channel(16), channel(8), channel(0));
}

}  // namespace zt
