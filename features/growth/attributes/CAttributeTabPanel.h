#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class CAttributeGridList;
class ConfPackPropAttributes;
class UILabel;
class UISlider;
class UITextureController;
class UserEntity;

// The bag window's attribute page: role name, fighting power, HP and
// experience bars, the occupation portrait and the configured attribute
// grids of the player's own entity.
// Child paths: "RoleName", "Power" (labels), "Grids" (CAttributeGridList),
// "Hp/Slider", "Hp/Text", "Exp/Slider", "Exp/Text", "Portrait" (UITexture
// with its controller).
class CAttributeTabPanel : public UIPanelBase {
public:
    // The one configuration entity every attribute view reads.
    static constexpr const char* ConfigName = "ConfPackPropAttributes";
    static constexpr const char* RoleNamePath = "RoleName";
    static constexpr const char* PowerPath = "Power";
    static constexpr const char* GridsPath = "Grids";
    static constexpr const char* HpSliderPath = "Hp/Slider";
    static constexpr const char* HpTextPath = "Hp/Text";
    static constexpr const char* ExpSliderPath = "Exp/Slider";
    static constexpr const char* ExpTextPath = "Exp/Text";
    static constexpr const char* PortraitPath = "Portrait";
    static constexpr const char* PortraitOwnerKey = "CAttributeTabPanel";
    // Current and maximum of the HP and experience texts.
    static constexpr const char* TwoValueFormat = "{0}/{1}";

    // Null when the entity is missing or does not read.
    static const ConfPackPropAttributes* GetConfPackPropAttributes();

    void OnStart() override;
    void OnShow() override;
    void OnDestroy() override;

    void InitAttributeTabPanel();
    // The bag window's refresh while this page is active.
    void FlushAttributeTabPanel();
    void OnClosePanel() {}
    void InitGridList();
    void FlushGridList();
    void OnFlushRoleName();
    void OnPowerChange();
    void InitHpAndExp();
    void FlushHpAndExp();
    std::string GetOccIcon() const;
    void InitHeadtexture();

    CAttributeGridList* gridList() const;

private:
    void OnPowerChanged(int) { OnPowerChange(); }
    static UserEntity* User();

    engine::Ref<UILabel> roleName_, power_, hpText_, expText_;
    engine::Ref<UISlider> hpSlider_, expSlider_;
    engine::Ref<CAttributeGridList> gridList_;
    engine::Ref<UITextureController> portrait_;
    bool powerSubscribed_ = false;
};

}  // namespace zt
