/*
 * Offers queued items for quick use, one at a time, as a card or as a timed progress bar.
 * SetMiniUseItemPanel is the hub: it asks PackHandleManager for an item, and using, closing or
 * finishing leads back to it until there is none, when it pushes the close event. A use time above
 * 0 starts a progress that Update drives and OnProgressEnd finishes; otherwise UseItem runs at
 * once. These methods call one another directly, so the shared state has to be settled before each
 * such call.
 */
#include "features/items/CMiniUseItempanel.h"

#include "config/ConfCommonTips.h"
#include "config/ConfEquip.h"
#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "features/equip/EntityEquipManager.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/states/BaseStateCommand.h"

namespace zt {

ZT_SCRIPT(CMiniUseItempanel, UIPanelBase) {}

namespace {
PackHandleManager* Handle() { return Singleton<PackHandleManager>::GetInstance(); }

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}
}  // namespace

void CMiniUseItempanel::OnStart() {
    engine::GameObject* go = gameObject();
    itemCard = ObjectCommon::GetChild(go, "Card");
    slot = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "Card/Slot");
    nameLabel = ObjectCommon::GetChildUILabel(go, "Card/Name");
    useButton = ObjectCommon::GetChild(go, "Card/Button");
    buttonLabel = ObjectCommon::GetChildUILabel(go, "Card/Button/Label");
    progressView = ObjectCommon::GetChild(go, "Progress");
    progressFill = ObjectCommon::GetChildUISprite(go, "Progress/Fill");
    if (useButton)
        ZtUIEventListener::Get(useButton.get())->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { ClickUseItemBtn(); });
}

void CMiniUseItempanel::OnRegisterEvent() {
    RegisterEvent(1, 25, EventDelegate(this, &CMiniUseItempanel::StateChangeEvent));
}

void CMiniUseItempanel::CloseItemPanel() {
    // Only announces the wish to close through an event; nothing is hidden here.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(QuickUseEvent, true, 0.0f, false);
}

void CMiniUseItempanel::SetMiniUseItemPanel() {
    // Replaces the current item, so anything still needed from the old one has to be read before
    // this method is called.
    curItem_ = Handle()->NeedUseItem();
    if (!curItem_) {
        CloseItemPanel();
        return;
    }
    const bool card = Handle()->ShowMiniItemPanel();
    SetShown(itemCard, card);
    SetShown(progressView, !card);
    const ConfItemBase* conf = curItem_->GetConfItemData();
    // An item without function data gets a use time of 0, which means it is used with no progress
    // bar.
    useTime_ = conf && conf->item_function() ? conf->item_function()->using_time() : 0.0f;
    const bool equipment = conf && conf->item_basiscs() && conf->item_basiscs()->family() == 1;
    if (buttonLabel)
        buttonLabel->set_text(
            Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, equipment ? WearCaptionKey : UseCaptionKey));
    // An item that is not offered as a card starts without a click. If its use time is 0, the call
    // goes through UseItem straight back into this method for the next item.
    if (!card) {
        OnStartProgressUp();
        return;
    }
    if (slot) {
        PackItemHelpFunction::FreshUIPackNormalItem(slot.get(), curItem_, -1, false);
        // Both ids are the template id, which is what OnItemClickHandler looks up.
        slot->SetID(curItem_->TplID(), curItem_->TplID());
        slot->SetScrButtonCallBack([this](std::int32_t tpl) { OnItemClickHandler(tpl); });
    }
    if (nameLabel) {
        std::string name;
        if (conf && conf->item_client())
            name = PackPredefine::GetClassColorCode(conf->item_basiscs() ? conf->item_basiscs()->item_class() : 0) +
                   conf->item_client()->ui_name();
        nameLabel->set_text(name);
    }
}

void CMiniUseItempanel::ClickUseItemBtn() {
    const ConfItemBase* conf = curItem_ ? curItem_->GetConfItemData() : nullptr;
    if (!conf) {
        CloseItemPanel();
        return;
    }
    if (!conf->item_function() || useTime_ <= 0.0f)
        UseItem();
    else
        OnStartProgressUp();
}

void CMiniUseItempanel::UseItem() {
    // A local copy keeps this item alive and unchanged even if a call below replaces curItem_.
    const PackItemPtr item = curItem_;
    const ConfItemBase* conf = item ? item->GetConfItemData() : nullptr;
    if (conf && conf->item_basiscs()) {
        if (conf->item_basiscs()->family() == 1) {
            Handle()->EquipItem(item);
        } else {
            const std::vector<const ConfButtonDetail*>* buttons =
                Singleton<ItemTipsManager>::GetInstance()->GetButtonList(
                    conf->item_client() ? conf->item_client()->tips_button() : std::string());
            // The first button of the item's tips list stands for its use. If there is none, or it
            // is a sell button, nothing is used or sold and the panel just moves on.
            if (buttons && !buttons->empty() && buttons->front() &&
                buttons->front()->type() != PackHandleManager::ButtonType::Sell)
                Handle()->ShortCutUse(item, buttons->front(), item->TplID(), item->get_PackType(), item->get_Position(),
                                      true);
        }
    }
    SetMiniUseItemPanel();
}

void CMiniUseItempanel::AskState(int state) {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (BaseStateCommand* command = user ? user->get_StatesCommand() : nullptr) command->SetState(state, true, 4, false, 0);
}

void CMiniUseItempanel::OnStartProgressUp() {
    if (progressFill) progressFill->set_fillAmount(0.0f);
    AskState(ItemUseState);
    // Also protects the division in Update: a progress starts only with a positive use time, so
    // endTime_ lies after startTime_.
    if (useTime_ <= 0.0f) {
        UseItem();
        return;
    }
    progressing_ = true;
    startTime_ = engine::Time::time();
    endTime_ = startTime_ + useTime_;
    SetShown(progressView, true);
    SetShown(itemCard, false);
}

void CMiniUseItempanel::Update() {
    if (!progressing_) return;
    const float now = engine::Time::time();
    // With a start at 10 and a use time of 2, the fill is 0.5 at time 11, and the progress ends on
    // the first frame at or past 12.
    if (progressFill) progressFill->set_fillAmount((now - startTime_) / (endTime_ - startTime_));
    if (now >= endTime_) OnProgressEnd(true);
}

void CMiniUseItempanel::OnProgressEnd(bool use) {
    if (!progressing_) return;
    // Cleared, with the state freed and the bar hidden, before the next step: UseItem and
    // SetMiniUseItemPanel may start the next item's progress at once, and doing this afterwards
    // would cancel it.
    progressing_ = false;
    AskState(FreeState);
    SetShown(progressView, false);
    if (use)
        UseItem();
    else
        SetMiniUseItemPanel();
}

void CMiniUseItempanel::OnItemClickHandler(std::int32_t templateId) {
    ItemTipsManager* tips = Singleton<ItemTipsManager>::GetInstance();
    // Here a ConfEquip row, not the item's family, decides that the template is equipment.
    if (const auto* equip = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfEquip>(templateId, true)) {
        if (!equip->equip_basics()) return;
        Handle()->ShowPlace = 1;
        // The worn item of the same equipment slot, handed over for comparison with the offered
        // one.
        const PackItemPtr compare =
            Singleton<EntityEquipManager>::GetInstance()->GetEquipItem(equip->equip_basics()->equipment_slot());
        if (curItem_ && curItem_->get_PBItem())
            tips->ShowEquipMessagePanel(true, curItem_, compare, false, false, false, true, false);
        return;
    }
    // Other items get the small bubble, placed by the clicked slot.
    tips->OnShowSmallTipsPanel(templateId, slot.get(), false);
}

}  // namespace zt
