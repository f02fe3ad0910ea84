/*
 * Drives a button that offers one item to the player's pet. Initialization comes first, since it
 * finds the widgets and wires the click; SetItem then stores the template id that both the count
 * text and the click read. A click checks pet and stock locally, then sends one of two requests
 * depending on the list panel's shared useFlag, or shows a message when the pet's energy is full.
 */
#include "features/items/UseItemBtnTemplate.h"

#include "config/ConfItemBase.h"
#include "config/ConfPetCommon.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ConfigTextFormat.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/items/UIUseItemListPanel.h"
#include "features/pets/PetMsgHandler.h"
#include "features/pets/UserPetMgr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UseItemBtnTemplate, engine::MonoBehaviour) {}

void UseItemBtnTemplate::Initialization() {
    engine::GameObject* go = gameObject();
    slot = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, "Slot");
    nameLabel = ObjectCommon::GetChildUILabel(go, "Name");
    desLabel = ObjectCommon::GetChildUILabel(go, "Des");
    ZtUIEventListener::Get(go)->onClick =
        ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnItemBtnClick(); });
}

void UseItemBtnTemplate::SetItem(std::int32_t templateId) {
    tplId = templateId;
    if (slot) PackItemHelpFunction::FreshUIPackNormalItem(slot.get(), templateId, 0, 0, false, false, false);
    const auto* conf = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(templateId, true);
    if (conf && conf->item_client()) {
        if (nameLabel) nameLabel->set_text(conf->item_client()->ui_name());
        if (desLabel) desLabel->set_text(conf->item_client()->description());
    }
    // Comes after the slot redraw above, because the count text is written into that same slot.
    RefreshItemCount();
}

void UseItemBtnTemplate::RefreshItemCount() {
    if (!slot) return;
    const std::int32_t held = Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(tplId);
    const std::string format = Singleton<StaticStringMgr>::GetInstance()->GetStaticString(
        0, PackItemHelpFunction::OwnedNeededFormatKey);
    // Held and needed fill the format in that order: 3 held with the default useCount passes 3 and
    // 1. The text turns red at 0 held.
    slot->SetTextWithColor(CountMember, true, FormatConfigText(format, held, useCount),
                           held < 1 ? engine::Color::red() : engine::Color::white());
}

void UseItemBtnTemplate::OnItemBtnClick() {
    UserPetMgr* pets = Singleton<UserPetMgr>::GetInstance();
    Pet* pet = pets->get_userPet();
    if (!pet) return;
    // Checked ahead of both requests, so a click without enough stock sends nothing.
    if (!ItemUtils::IsConsumeEnough(tplId, useCount, true, true)) return;
    if (UIUseItemListPanel::useFlag == UIUseItemListPanel::EUseFlag::Exp) {
        // The experience request names a stack by its bag position, not by template, so the first
        // stack found is the one used.
        const PackItemList& items = Singleton<PackDataManager>::GetInstance()->GetPackItemsByTplId(1, tplId);
        if (items.empty() || !items.front()) return;
        PetMsgHandler::SendPetEatExpRequest(pet->get_entityId(), items.front()->get_Position());
        return;
    }
    const ConfPetCommon* common = pets->get_petCommonConfig();
    const std::int32_t limit = common ? common->max_energy() : DefaultMaxEnergy;
    // Strictly below the limit: with a limit of 100, a pet at 99 is fed and one at 100 gets the
    // message instead.
    if (pet->get_curEnergy() < limit)
        PetMsgHandler::SendFeedRequest(pet->get_entityId(), tplId);
    else
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(PetEnergyFullCode, runtime::BoxArray{});
}

}  // namespace zt
