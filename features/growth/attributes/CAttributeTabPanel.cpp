/*
 * Shows the local user's name, power, health, experience, portrait and attribute grids on one tab.
 * OnStart finds the widgets, builds the grids and subscribes to power changes; OnShow refreshes
 * the header values, and OnDestroy undoes the grids and the subscription. User and configuration
 * are fetched anew at each use and may be null, as may the widgets, so the refresh methods check
 * for them and leave out what is absent.
 */
#include "features/growth/attributes/CAttributeTabPanel.h"

#include "config/ConfItemDigit.h"
#include "config/XmlConfigManager.h"
#include "features/growth/attributes/CAttributeGridList.h"
#include "features/items/PackHandleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISlider.h"
#include "protocol/enums/entity.pb.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

// No fields are registered, since the widgets are found by child path in OnStart.
ZT_SCRIPT(CAttributeTabPanel, UIPanelBase) {}


const ConfPackPropAttributes* CAttributeTabPanel::GetConfPackPropAttributes() {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfPackPropAttributes>(ConfigName,
                                                                                          "CAttributeTabPanel");
}

CAttributeGridList* CAttributeTabPanel::gridList() const { return gridList_.get(); }

UserEntity* CAttributeTabPanel::User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }

void CAttributeTabPanel::OnStart() {
    engine::GameObject* root = gameObject();
    roleName_ = ObjectCommon::GetChildUILabel(root, RoleNamePath);
    power_ = ObjectCommon::GetChildUILabel(root, PowerPath);
    gridList_ = ObjectCommon::GetChildComponent<CAttributeGridList>(root, GridsPath);
    // Needs gridList_ from the line above. The grids must exist before the flush that follows,
    // which only writes into cells already made.
    InitGridList();
    FlushGridList();
    InitHpAndExp();
    InitHeadtexture();
    // Without a user at this point nothing is subscribed, and the flag remembers that for
    // OnDestroy.
    if (UserEntity* user = User()) {
        user->get_Attributes()->add_OnPowerChangeEvent(ZT_DELEGATE(this, &CAttributeTabPanel::OnPowerChanged));
        powerSubscribed_ = true;
    }
}

// Refreshes the bars, name and power only; the attribute grids are refreshed through
// FlushAttributeTabPanel.
void CAttributeTabPanel::OnShow() {
    FlushHpAndExp();
    OnFlushRoleName();
    OnPowerChange();
}

void CAttributeTabPanel::OnDestroy() {
    // Clears the grids while the panel's tree still stands, because the cells need their ancestors
    // to hand the borrowed tip back.
    if (gridList_) gridList_->Clear();
    // The flag keeps a handler from being removed that was never added, as when the user appeared
    // only after OnStart. The delegate is built from the same object and method as in OnStart, so
    // that it names the same handler.
    if (UserEntity* user = User(); user && powerSubscribed_)
        user->get_Attributes()->remove_OnPowerChangeEvent(ZT_DELEGATE(this, &CAttributeTabPanel::OnPowerChanged));
    powerSubscribed_ = false;
    UIPanelBase::OnDestroy();
}

void CAttributeTabPanel::InitAttributeTabPanel() {
    InitGridList();
    FlushGridList();
}

// Rewrites name, power and grid texts without rebuilding any cell. The health and experience bars
// are not touched here but in OnShow.
void CAttributeTabPanel::FlushAttributeTabPanel() {
    if (!gameObject()) return;
    OnFlushRoleName();
    OnPowerChange();
    FlushGridList();
}

// With the list, the configuration or the user absent no grid is built, and a later flush then
// finds nothing to fill.
void CAttributeTabPanel::InitGridList() {
    const ConfPackPropAttributes* configuration = GetConfPackPropAttributes();
    UserEntity* user = User();
    if (gridList_ && configuration && user) gridList_->Init(configuration, user);
}

void CAttributeTabPanel::FlushGridList() {
    const ConfPackPropAttributes* configuration = GetConfPackPropAttributes();
    UserEntity* user = User();
    if (gridList_ && configuration && user) gridList_->Flush(configuration, user);
}

void CAttributeTabPanel::OnFlushRoleName() {
    if (UserEntity* user = User(); user && roleName_) roleName_->set_text(user->entityName);
}

// Takes the finished text from PackHandleManager and needs no user of its own, so it serves the
// show and flush paths alike.
void CAttributeTabPanel::OnPowerChange() {
    if (power_) power_->set_text(PackHandleManager::GetEntityFightAbilityStr());
}

void CAttributeTabPanel::InitHpAndExp() {
    engine::GameObject* root = gameObject();
    hpSlider_ = ObjectCommon::GetChildUISlider(root, HpSliderPath);
    hpText_ = ObjectCommon::GetChildUILabel(root, HpTextPath);
    expSlider_ = ObjectCommon::GetChildUISlider(root, ExpSliderPath);
    expText_ = ObjectCommon::GetChildUILabel(root, ExpTextPath);
}

// Without a user the bars and texts keep what they last showed.
void CAttributeTabPanel::FlushHpAndExp() {
    UserEntity* user = User();
    if (!user) return;
    AttributeAbility* attributes = user->get_Attributes();
    if (hpSlider_) hpSlider_->set_value(attributes->get_hpPercent());
    if (hpText_) hpText_->set_text(runtime::Format(TwoValueFormat, attributes->get_currentHp(), attributes->get_maxHp()));
    const std::int64_t maxExp = attributes->get_maxExp();
    // An empty experience bar rather than 0/0 before the level's maximum is known.
    if (expSlider_)
        expSlider_->set_value(maxExp == 0 ? 0.0f
                                          : static_cast<float>(static_cast<double>(attributes->get_currentExp()) /
                                                               static_cast<double>(maxExp)));
    if (expText_) expText_->set_text(runtime::Format(TwoValueFormat, attributes->get_currentExp(), maxExp));
}

// Finds the user's portrait by occupation. The configuration names occupations by their protobuf
// enum names, so the number is turned into its name and compared as text; the first match wins and
// no match gives an empty string.
std::string CAttributeTabPanel::GetOccIcon() const {
    const UserEntity* user = User();
    const ConfPackPropAttributes* configuration = GetConfPackPropAttributes();
    if (!user || !configuration || !configuration->player_occ()) return {};
    const int occupation = user->get_Occupation();
    // The name of a number outside the enum is an empty string, which could match an entry with an
    // empty type, so such numbers stop here.
    if (!pb::PBOccupationType_IsValid(occupation)) return {};
    const std::string& name = pb::PBOccupationType_Name(static_cast<pb::PBOccupationType>(occupation));
    for (const ConfPlayerOccInfo& info : configuration->player_occ()->occ_part())
        if (info.occ_type() == name) return info.value();
    return {};
}

void CAttributeTabPanel::InitHeadtexture() {
    portrait_ = ObjectCommon::GetChildComponent<UITextureController>(gameObject(), PortraitPath);
    const std::string icon = GetOccIcon();
    // With no icon found, the portrait keeps the texture it already has.
    if (portrait_ && !icon.empty()) portrait_->SetTextureRes(PortraitOwnerKey, icon);
}

}  // namespace zt
