/*
 * Fills one row of the guild altar from a slot's configuration and sends the learn request for
 * that slot. Initialization finds the child widgets and hooks the learn button, so it has to run
 * before Init, which writes through those references. Init stores the configuration pointer
 * without owning it; the icon set-up and later clicks read the same pointer, so it must stay valid
 * while the row is in use.
 */
#include "features/growth/attributes/PropertyItem.h"

#include <string>

#include "config/ConfGuildActivity.h"
#include "features/guild/GuildController.h"
#include "features/items/ConsumeManager.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/PackPredefine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/widgets/UITextureController.h"

namespace zt {

ZT_SCRIPT(PropertyItem, engine::MonoBehaviour) {}

namespace {
void Show(engine::Component* widget, bool active) {
    if (widget) widget->gameObject()->SetActive(active);
}
}  // namespace

void PropertyItem::Initialization() {
    engine::GameObject* root = gameObject();
    name_ = ObjectCommon::GetChildUILabel(root, NamePath);
    level_ = ObjectCommon::GetChildUILabel(root, LevelPath);
    value_ = ObjectCommon::GetChildUILabel(root, ValuePath);
    nextValue_ = ObjectCommon::GetChildUILabel(root, NextValuePath);
    cap_ = ObjectCommon::GetChildUILabel(root, CapPath);
    lastLevel_ = ObjectCommon::GetChildUISprite(root, LastLevelPath);
    learn_ = ObjectCommon::GetChildUIButton(root, LearnPath);
    // Assigning the handler instead of appending it keeps one request per click if Initialization
    // runs again.
    if (learn_)
        ZtUIEventListener::Get(learn_->gameObject())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { ClickLearn(); });
    cost_ = ObjectCommon::GetChildUILabel(root, CostPath);
}

// A null detail also clears slotDetail, so a click then sends nothing, while the texts stay as
// they were.
void PropertyItem::Init(const ConfJiJianTaiSlotDetail* detail) {
    slotDetail = detail;
    if (!detail) return;
    if (name_) name_->set_text(PackPredefine::GetEquipPropStrByType(detail->property_type()));
    InitHeadtexture();
    auto* guild = Singleton<GuildController>::GetInstance();
    const int altarLevel = guild->GetBuildingLv(AltarBuilding);
    const int cap = guild->GetCurJJTMaxPlayerLvCanReach(altarLevel);
    // Name and icon are already set here; a missing widget or a cap of 0 leaves the rest
    // untouched.
    if (!level_ || !value_ || !nextValue_ || !cap_ || !lastLevel_ || !learn_ || cap == 0) return;
    level_->set_text(runtime::Format(LevelFormat, detail->level(), cap));
    value_->set_text(std::to_string(detail->property_value()));
    // Shown only when both match: altar level 3 with a needed level of 3, and slot level 30 with a
    // cap of 30.
    Show(cap_.get(), altarLevel == detail->need_jjt_level() && cap == detail->level());
    // No consume entry marks the last level: there is nothing left to learn.
    if (detail->consume().empty()) {
        Show(lastLevel_.get(), true);
        Show(learn_.get(), false);
        Show(nextValue_.get(), false);
        Show(cap_.get(), false);
    } else {
        const ConfJiJianTaiSlotDetail* next = guild->GetConfJiJianTaiSlotDetail(detail->id(), detail->level() + 1);
        if (!next) return;
        nextValue_->set_text(std::to_string(next->property_value()));
    }
    if (!cost_) return;
    const auto costs = ConsumeManager::GetConsumeInfoList(detail->consume());
    // The single cost label can show one cost, so none or several leave it unchanged.
    if (!costs || costs->size() != 1) return;
    const int count = costs->front().count;
    cost_->set_text(std::to_string(count));
    // Having exactly the cost is enough: for 100, a contribution of 100 stays white and 99 turns
    // red.
    const bool short_ = Singleton<CurrencyDataMgr>::GetInstance()->GuildPersonalContribution() < count;
    cost_->set_color(short_ ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1));
}

void PropertyItem::InitHeadtexture() {
    auto* icon = ObjectCommon::GetChildComponent<UITextureController>(gameObject(), IconPath);
    if (icon && slotDetail) icon->SetTextureRes(IconOwnerKey, slotDetail->icon());
}

void PropertyItem::ClickLearn() {
    if (slotDetail) Singleton<GuildController>::GetInstance()->SendJJTLearnRequest(slotDetail->id());
}

}  // namespace zt
