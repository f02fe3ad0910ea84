#pragma once

#include "platform/engine/Object.h"
#include "ui/widgets/EnhanceItem.h"
#include "ui/widgets/EnhancelScrollView.h"

namespace zt {

class UIItemNormalScr;
class UITextureController;

// One lucky sign's card in the lucky page's carousel: the sign's texts and
// picture, and on the player's own sign the lucky award or its taken mark.
class UIConstellationCardItem : public EnhanceItem {
public:
    static constexpr const char* TexturePath = "Texture";
    static constexpr const char* OwnPath = "Own";
    static constexpr const char* AwardPath = "Own/Award";
    static constexpr const char* TakenPath = "Own/Taken";
    static constexpr const char* TextureFolder = "Constellation";

    void Awake() override;
    void OnInitItem(const runtime::Box& data) override;
    void OnClickAwardBtn();

private:
    engine::Ref<UIItemNormalScr> slot_;
    engine::Ref<UITextureController> texture_;
    engine::Ref<engine::GameObject> own_;
    engine::Ref<engine::GameObject> award_;
    engine::Ref<engine::GameObject> taken_;
};

}  // namespace zt
