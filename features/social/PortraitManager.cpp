#include "features/social/PortraitManager.h"

#include "config/XmlConfigManager.h"
#include "platform/engine/StaticState.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"

namespace zt {

void PortraitManager::OnInit() {
    config_ = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfPortrait>(ConfigName, "PortraitManager");
}

std::map<const UIRenderTextureAtlasIcon*, PortraitManager::HeadDraw>& PortraitManager::drawnHeads() {
    static std::map<const UIRenderTextureAtlasIcon*, HeadDraw> drawn;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { drawn.clear(); });
        return true;
    }();
    (void)hooked;
    return drawn;
}

void PortraitManager::SetIcon(UIRenderTextureAtlasIcon* icon, int faceId, const std::string& id, bool grey) {
    if (!icon || (faceId == 0 && id.empty())) return;
    drawnHeads()[icon] = HeadDraw{faceId, id, grey};
    icon->SetIcon(std::to_string(faceId));
    icon->SetGray(grey);
}

}  // namespace zt
