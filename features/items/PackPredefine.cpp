#include "features/items/PackPredefine.h"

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

}  // namespace zt
