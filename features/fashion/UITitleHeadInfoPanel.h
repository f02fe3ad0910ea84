#pragma once

#include <string>

#include "platform/engine/UIComponents.h"
#include "world/hud/UIRoamHeadInfoBase.h"

namespace zt {

// The title element of an entity's roaming head-up display: shown while the
// entity carries a title (its title id or node id above 0), with the
// title's text and backdrop set in the engine's own interface kit.
class UITitleHeadInfoPanel : public UIRoamHeadInfoBase {
public:
    void Init(int entityId) override;
    void RefreshTitle();
    void SetTitleText(const std::string& text);
    void SetTitleBackGround(const std::string& sprite);

    engine::Ref<engine::UI::Text> mTextTitleName;
    engine::Ref<engine::UI::Image> mImageTitleBackGround;
};

}  // namespace zt
