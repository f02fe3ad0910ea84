#include "features/social/PortraitManager.h"

#include "config/XmlConfigManager.h"

namespace zt {

void PortraitManager::OnInit() {
    config_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfPortrait>(ConfigName, "PortraitManager");
}

}  // namespace zt
