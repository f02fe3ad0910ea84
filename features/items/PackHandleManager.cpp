/*
 * Carries out what the player does with bag items: using, selling, equipping, and being offered
 * things worth using or wearing. Clicks and tip buttons pass through local checks here before
 * PackMsgHandler sends a request, and the answers come back to OnItemUse and OnItemSell. Offers
 * wait in needUseQueue_, filled through ShowMiniUseItemPanel and drained by NeedUseItem. Item data
 * comes from PackDataManager, whose shared result list is overwritten by its next list query,
 * hence the copies. Position, ShowPlace and sellList_ connect a click with the tips and the sale
 * that follow it.
 */
#include "features/items/PackHandleManager.h"

#include <algorithm>
#include <charconv>

#include "config/ConfCommonTips.h"
#include "config/ConfEquip.h"
#include "config/ConfItemBase.h"
#include "config/ConfItemDigit.h"
#include "config/PBAutoFightSetting.h"
#include "config/XmlSheetConfigManager.h"
#include "core/services/Sound.h"
#include "features/activities/ActivityManager.h"
#include "features/equip/EquipPromoteController.h"
#include "features/fashion/FashionManager.h"
#include "features/shop/ShopDataManager.h"
#include "features/tasks/OpenFunctionManager.h"
#include "features/tasks/TaskInfo.h"
#include "features/tasks/TaskManager.h"
#include "features/chat/NewChatManager.h"
#include "features/equip/EntityEquipManager.h"
#include "features/equip/FurnaceMgr.h"
#include "features/items/ConfItemGroupEx.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackMsgHandler.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "protocol/messages/item.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/DialogBoxManager.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PropertyManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
// Bag texts of static-text group 2, by their key names.
constexpr int BagTextGroup = 2;
constexpr const char* SellResultKey = "ePackStaticKey_SellResult";
constexpr const char* SellConfirmKey = "ePackStaticKey_SellConfirm";
constexpr const char* FightAbilityKey = "ePackStaticKey_FightAbility";
constexpr std::string_view ValuePlaceholder = "{value}";

void ShowCode(int code) { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, runtime::BoxArray()); }

// Null while the current pack type has no pack, as after PackDataManager::Clear, so each caller
// tests it.
PackBase* CurrentPack() {
    PackDataManager* bag = Singleton<PackDataManager>::GetInstance();
    return bag->GetCurPack();
}

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
// Keeps a position from being listed twice, which for sellList_ would count its price twice in
// GetSellCount.
void AddOnce(std::vector<std::int32_t>& list, std::int32_t value) {
    if (!Contains(list, value)) list.push_back(value);
}
void Remove(std::vector<std::int32_t>& list, std::int32_t value) { std::erase(list, value); }

// Replaces every placeholder: "{value} of {value}" with 12 becomes "12 of 12". The search goes on
// behind the inserted number, so the new text is not scanned again.
std::string ReplaceValue(std::string text, std::int64_t value) {
    const std::string number = std::to_string(value);
    for (std::size_t at = text.find(ValuePlaceholder); at != std::string::npos;
         at = text.find(ValuePlaceholder, at + number.size()))
        text.replace(at, ValuePlaceholder.size(), number);
    return text;
}
}  // namespace

// The event delegates and the sell handler hold this object, so it has to outlive their use. The
// handler lets the tips start a sale through SellFromTips.
void PackHandleManager::OnInit() {
    sellList_.clear();
    newList_.clear();
    needUseQueue_.clear();
    ClientEventManager* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    events->RegisterEvent(TaskUseItemEvent, ZT_DELEGATE(this, &PackHandleManager::OnTriggerTaskUseItemArea));
    events->RegisterEvent(LevelUpEvent, ZT_DELEGATE(this, &PackHandleManager::OnCheckBetterEquip));
    Singleton<ItemTipsManager>::GetInstance()->sellHandler = [this] { SellFromTips(); };
}

void PackHandleManager::Clear() {
    sellList_.clear();
    newList_.clear();
}

// Position and ShowPlace are stored first, because GetShowEquipMessageData and SellFromTips work
// from them and not from arguments. After that the click clears the new marks and then either
// toggles a sale mark, refreshes the panel or opens the equipment tips.
void PackHandleManager::ClickPackageItem(std::int32_t position) {
    PackBase* pack = CurrentPack();
    if (!pack) return;
    Position = position;
    ShowPlace = 1;
    Singleton<PackDataManager>::GetInstance()->RemoveNewItemList(position);
    const PackItemPtr item = pack->GetPackItemByPosition(position);
    const int index = pack->GetItemIndexByPackItem(item.get());
    if (!item || index == -1) return;
    // An index beyond the pack's item count gets a panel refresh and no further action.
    if (index >= pack->GetPackItemsCount()) {
        PackMsgHandler::FreshPackagePanel(true, false);
        return;
    }
    DelNewList(item->get_Position());
    // In sell mode a click never opens tips. The first click on a saleable item marks it for sale,
    // and a second click takes the mark away.
    if (SellMode) {
        if (!item->CouldSell())
            ShowCode(CodeNotSaleable);
        else if (SellListContainsPosition(position))
            DelSellList(position);
        else
            AddSellList(position);
        PackMsgHandler::FreshPackagePanel(true, false);
        return;
    }
    if (item->FamilyType() != pb::ITEM_FAMILY_EQUIPMENT) {
        PackMsgHandler::FreshPackagePanel(true, true);
        return;
    }
    PackItemPtr compare;
    PackItemPtr shown = GetShowEquipMessageData(compare);
    Singleton<ItemTipsManager>::GetInstance()->ShowEquipMessagePanel(true, shown, compare, true, false, false, false,
                                                                     false);
    PackMsgHandler::FreshPackagePanel(true, false);
}

// ShowPlace 0 shows the worn piece of EquipType; other values show the bag item at Position. Only
// ShowPlace 1 also fills compare, with the piece worn in the same slot, and it stays null for
// items that have no slot.
PackItemPtr PackHandleManager::GetShowEquipMessageData(PackItemPtr& compare) const {
    compare.reset();
    PackBase* pack = CurrentPack();
    if (!pack) return nullptr;
    EntityEquipManager* equip = Singleton<EntityEquipManager>::GetInstance();
    PackItemPtr worn = equip->GetEquipItem(EquipType);
    PackItemPtr result = ShowPlace != 0 ? pack->GetPackItemByPosition(Position) : worn;
    if (result && ShowPlace == 1 && result->ConfEquipType() != PackItem::NoEquipSlot)
        compare = equip->GetEquipItem(result->ConfEquipType());
    return result;
}

// Returns true when the use was handled, either locally by OnUseFuncItem or by a sent request. A
// true result does not mean that the server accepted it; that arrives in OnItemUse.
bool PackHandleManager::UseItemByPosition(const PackItemPtr& item, std::int32_t count) {
    if (!item) return false;
    if (item->IsCD()) {
        ShowCode(CodeInCooldown);
        return false;
    }
    // The count has to come from this one stack, unlike in UseItem, which adds up all stacks of
    // the template.
    if (item->ItemNum() < count) return false;
    if (OnUseFuncItem(item)) return true;
    // The cooldown starts before the request goes out, so a second quick click is stopped by the
    // IsCD test above instead of sending another request.
    item->SetCD();
    PackMsgHandler::ItemUseRequest(item->get_Position(), count, item->get_PackType());
    return true;
}

// Takes a template instead of a position and accepts a count spread over several stacks: with
// stacks of 3 and 4, a count of 5 passes and 8 fails. Only the first stack is tested for cooldown.
bool PackHandleManager::UseItem(std::int32_t templateId, std::int32_t count, bool startCooldown) {
    // Copied: the shared result list is overwritten by the next bag query.
    const PackItemList items = Singleton<PackDataManager>::GetInstance()->GetItemsByTplId(templateId);
    if (items.empty() || !items.front()) return false;
    const PackItemPtr& first = items.front();
    if (first->IsCD()) {
        ShowCode(CodeInCooldown);
        return false;
    }
    std::int64_t total = 0;
    for (const PackItemPtr& item : items) total += item->ItemNum();
    if (total < count) return false;
    if (OnUseFuncItem(first)) return true;
    // When the caller does not start the cooldown here, SetItemStartCD does so once the server has
    // confirmed the use.
    if (startCooldown) first->SetCD();
    // One request for the whole count, naming the first stack: the server
    // takes the rest from the other stacks itself.
    PackMsgHandler::ItemUseRequest(first->get_Position(), count, first->get_PackType());
    return true;
}

// Items of LoudspeakerType are not used up by a request from here. They close the bag and open the
// chat with its trumpet input, and true tells the caller to send nothing.
bool PackHandleManager::OnUseFuncItem(const PackItemPtr& item) {
    if (!item || item->ChildType() != LoudspeakerType) return false;
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PackagePanelName, false);
    NewChatManager* chat = Singleton<NewChatManager>::GetInstance();
    chat->OpenChatPanel(1);
    chat->OnClickTrumpetBtn();
    return true;
}

// Turns the type text of a tip button into an action. The chain tests whole names first, then the
// shop marker as a part of the text, and last treats an unknown type as a panel whose function is
// named by param2. A new type therefore needs its branch before that fallback.
void PackHandleManager::ShortCutUse(const PackItemPtr& item, const ConfButtonDetail* detail, std::int32_t templateId,
                                    std::int32_t packType, std::int32_t position, bool fromQuickUse) {
    if (fromQuickUse) {
        const ConfItemBase* conf = item ? item->GetConfItemData() : nullptr;
        // In quick use, an item without the shortcut flag is used at once, one unit, and the
        // button detail is ignored. A flagged item goes on to the action of its button.
        if (!conf || !conf->item_basiscs() || !conf->item_basiscs()->shortcut_flag()) {
            UseItemByPosition(item, 1);
            return;
        }
    }
    if (!detail) return;
    const std::string& type = detail->type();
    ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    if (type == ButtonType::CommonUse) {
        CommonUse(templateId);
    } else if (type == ButtonType::Sell) {
        CommonSell();
    } else if (type == ButtonType::Gem) {
        GemUse(templateId);
    } else if (type == ButtonType::Box) {
        BoxUse(packType, position);
    } else if (type == ButtonType::TreasureMap) {
        CangbaotuUse(packType, position);
    } else if (type == ButtonType::WarBook) {
        UseWarbook(*detail);
    } else if (type == ButtonType::Colouring) {
        Singleton<FashionManager>::GetInstance()->SelectRadnomTab();
        ui->ShowPanel(FashionColourPanelName, true);
    } else if (type == ButtonType::Fashion) {
        Singleton<FashionManager>::GetInstance()->ShowFashionPanel(FashionTipsTab);
    } else if (type == ButtonType::Task) {
        TaskUse(packType, position);
    } else if (type == ButtonType::FunctionPanel) {
        std::int32_t function = 0;
        // A function name that is not known ends the call before a panel opens.
        if (!FunctionBtnTypeFromName(detail->param2(), function)) return;
        runtime::BoxArray args;
        args.emplace_back(function);
        // This branch adds the template shown in the tips as a second panel argument; the fallback
        // branch through ShowPanel passes the function alone.
        args.emplace_back(Singleton<ItemTipsManager>::GetInstance()->TplId);
        ui->ShowPanel(detail->param1(), true, "", args);
    } else if (type.find(ButtonType::ShopMarker) != std::string::npos) {
        // The type only has to contain the marker. Which shop opens is decided by param1 in
        // ShopUse.
        ShopUse(*detail);
    } else if (type != ButtonType::Advance) {
        std::int32_t function = 0;
        if (FunctionBtnTypeFromName(detail->param2(), function)) ShowPanel(*detail, function);
    } else {
        SingleBase<EquipPromoteController>::GetInstance()->OpenAdvancePanel();
    }
}

namespace {
// An item the common and box uses may act on: held, configured, with a
// function part.
bool Usable(const PackItemPtr& item) {
    const ConfItemBase* conf = item ? item->GetConfItemData() : nullptr;
    return conf && item->ItemNum() > 0 && conf->item_function();
}
}  // namespace

// Acts on the first stack of the template. An item with a using time is queued for the quick use
// panel instead of being used at once; one without it is used immediately, one unit.
void PackHandleManager::CommonUse(std::int32_t templateId) {
    const PackItemList& items = Singleton<PackDataManager>::GetInstance()->GetItemsByTplId(templateId);
    // Held by value: the shared result list is overwritten by the next bag query.
    const PackItemPtr item = items.empty() ? nullptr : items.front();
    if (!Usable(item)) return;
    if (item->GetConfItemData()->item_function()->using_time() > 0)
        ShowMiniUseItemPanel(item, false);
    else
        UseItemByPosition(item, 1);
}

void PackHandleManager::CommonSell() { Singleton<ItemTipsManager>::GetInstance()->SellItem(); }

void PackHandleManager::GemUse(std::int32_t templateId) {
    const auto* gem = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemGem>(templateId, true);
    if (!gem) return;
    // A row without its gem part opens the panel with gem type 0.
    SingleBase<EquipPromoteController>::GetInstance()->OpenGemPanel(gem->item_gem() ? gem->item_gem()->gem_type() : 0);
}

// A box that needs nothing else is used directly. If its configuration lists items to consume, the
// shortcut shop opens for the box's template and no use request is sent from here.
void PackHandleManager::BoxUse(std::int32_t packType, std::int32_t position) {
    const PackItemPtr item = Singleton<PackDataManager>::GetInstance()->GetPackItem(packType, position);
    if (!Usable(item)) return;
    if (item->GetConfItemData()->item_function()->use_consume().empty()) {
        UseItemByPosition(item, 1);
        return;
    }
    runtime::BoxArray args;
    args.emplace_back(item->TplID());
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(ShortcutShopPanelName, true, "", args);
}

void PackHandleManager::CangbaotuUse(std::int32_t packType, std::int32_t position) {
    Singleton<ActivityManager>::GetInstance()->UseCangbaotu(
        Singleton<PackDataManager>::GetInstance()->GetPackItem(packType, position), true);
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PackagePanelName, false);
}

// The whole of param1 has to be a number: "12" opens function 12, while "12a", " 12" and an empty
// text do nothing.
void PackHandleManager::UseWarbook(const ConfButtonDetail& detail) {
    std::int32_t function = 0;
    const std::string& text = detail.param1();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), function);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return;
    OpenFunctionManager::GetInstance()->OpenFunctionById(function);
}

// The item's function part names the task. The bag closes only when that task was found and
// started, so a click without a matching task leaves the panel open.
void PackHandleManager::TaskUse(std::int32_t packType, std::int32_t position) {
    const PackItemPtr item = Singleton<PackDataManager>::GetInstance()->GetPackItem(packType, position);
    const ConfItemBase* conf = item ? item->GetConfItemData() : nullptr;
    if (!conf || !conf->item_function()) return;
    const TaskInfoPtr task = Singleton<TaskManager>::GetInstance()->GetTaskById(conf->item_function()->task_id());
    if (!task) return;
    task->ExecuteTask(false);
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PackagePanelName, false);
}

// Compares param1 with the name of each shop type from Market_Recommend to NPC_Normal, both
// included, and opens the first match. A name outside that range opens nothing.
void PackHandleManager::ShopUse(const ConfButtonDetail& detail) {
    // The charge shop is no shop of goods: it is never opened from here.
    for (std::int32_t type = static_cast<std::int32_t>(EConfShopType::Market_Recommend);
         type <= static_cast<std::int32_t>(EConfShopType::NPC_Normal); ++type) {
        if (EConfShopTypeName(type) != detail.param1()) continue;
        Singleton<ShopDataManager>::GetInstance()->OpenShopByConfShopType(type, 0, 0, ItemTipsPanelName);
        return;
    }
}

void PackHandleManager::ShowPanel(const ConfButtonDetail& detail, std::int32_t functionType) {
    runtime::BoxArray args;
    args.emplace_back(functionType);
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(detail.param1(), true, "", args);
}

// Without a player or properties the text is returned with its placeholder still in it.
std::string PackHandleManager::GetEntityFightAbilityStr() {
    std::string text = Singleton<StaticStringMgr>::GetInstance()->GetStaticString(BagTextGroup, FightAbilityKey);
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    const PropertyManager* properties = user ? user->get_Attributes()->get_PropertyMgr() : nullptr;
    return properties ? ReplaceValue(std::move(text), properties->get_currentPower()) : text;
}


// If a return code handler is set, its answer alone decides whether the use counts as successful.
// Without one, only code 0 does. The cooldown and sound follow in SetItemStartCD.
void PackHandleManager::OnItemUse(const pb::PBMsgS2CItemUseRespone& answer) {
    if (const HandleReturnCodeDelegate& handler = NetManager::returnCodeHandler) {
        if (!handler(answer.ret_code(), runtime::BoxArray())) return;
    } else if (answer.ret_code() != 0) {
        return;
    }
    SetItemStartCD(answer.pack_type(), answer.pack_pos());
}

// Looks the item up again by pack and position, as the answer carries no item. If the position is
// empty by then, for instance because the last unit was used up, the call only logs a warning.
void PackHandleManager::SetItemStartCD(std::int32_t packType, std::int32_t position) {
    const PackItemPtr item = Singleton<PackDataManager>::GetInstance()->GetPackItem(packType, position);
    if (!item) {
        engine::Debug::LogWarning("PackHandleManager: use answer for pack " + std::to_string(packType) +
                                  " position " + std::to_string(position) + " that holds no item");
        return;
    }
    item->SetCD();
    if (const ConfItemBase* conf = item->GetConfItemData(); conf && conf->item_function())
        services::Sound().playSound(conf->item_function()->use_success_audio());
}

// Reads the mask from its right end, with occupation 0 as the last character. For "0110",
// occupation 1 gives index 4 - 1 - 1 = 2, a '1', so it fits; occupation 0 gives index 3, a '0', so
// it does not. Occupation 4 gives -1 and returns no answer, which callers must tell apart from
// false.
std::optional<bool> PackHandleManager::FitsOccupation(const std::string& mask, std::int32_t occupation) {
    const std::int64_t index = static_cast<std::int64_t>(mask.size()) - 1 - occupation;
    if (index < 0 || index >= static_cast<std::int64_t>(mask.size())) return std::nullopt;
    return mask[static_cast<std::size_t>(index)] == '1';
}

// Checks occupation before level, so a player who fails both sees only the occupation message. A
// mask with no entry for the occupation ends the call without a message.
void PackHandleManager::EquipItem(const PackItemPtr& item) {
    if (!item || !item->GetConfItemData() || !item->GetConfItemData()->item_basiscs()) return;
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return;
    const ConfItemBaseBasics* basics = item->GetConfItemData()->item_basiscs();
    const std::optional<bool> fits = FitsOccupation(basics->occupations(), user->get_Occupation());
    if (!fits) return;
    if (!*fits) {
        ShowCode(CodeOccupation);
        return;
    }
    if (user->get_Level() < basics->use_min_level()) {
        ShowCode(CodeLevel);
        return;
    }
    // Sends the position alone; nothing in the pack or on the player changes here.
    PackMsgHandler::ItemEquipUpRequest(item->get_Position());
}

void PackHandleManager::AddSellList(std::int32_t position) { AddOnce(sellList_, position); }
void PackHandleManager::DelSellList(std::int32_t position) { Remove(sellList_, position); }
bool PackHandleManager::SellListContainsPosition(std::int32_t position) const { return Contains(sellList_, position); }

// Returns the total price of the marked items, not how many there are. Positions that are empty by
// now add nothing.
std::int32_t PackHandleManager::GetSellCount() const {
    const PackBase* pack = CurrentPack();
    if (!pack) return 0;
    // Price times count overflows 32 bits for large stacks of dear items.
    std::int64_t sum = 0;
    // A price of 3,000,000 for 1,000 units is 3,000,000,000, above the 32-bit limit, and is
    // returned as 2,147,483,647.
    for (std::int32_t position : sellList_)
        if (const PackItemPtr item = pack->GetPackItemByPosition(position))
            sum += static_cast<std::int64_t>(item->SellPrice()) * item->ItemNum();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Sells at once only if every marked item still present is bound and none is purple, orange or
// red. A single exception brings up one question for the whole list.
void PackHandleManager::SellItem() {
    const PackBase* pack = CurrentPack();
    if (!pack) return;
    bool ask = false;
    for (std::int32_t position : sellList_) {
        const PackItemPtr item = pack->GetPackItemByPosition(position);
        if (!item) continue;
        const std::int32_t quality = item->ItemClass();
        if (!item->Bind() || quality == pb::ITEM_COLOR_PURPLE || quality == pb::ITEM_COLOR_ORANGE ||
            quality == pb::ITEM_COLOR_RED)
            ask = true;
    }
    if (!ask) {
        Sell();
        return;
    }
    // The dialog answers later, and the marks stay in sellList_ until then: OnSubmitFunc sells
    // whatever the list holds at that moment, and OnCancelFunc drops it. The cancel handler comes
    // before the confirm handler in the arguments.
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        0, Singleton<StaticStringMgr>::GetInstance()->GetStaticString(BagTextGroup, SellConfirmKey), "",
        DialogBoxManager::ParamDelegate([this](const runtime::Box&) { OnCancelFunc(); }),
        DialogBoxManager::ParamDelegate([this](const runtime::Box&) { OnSubmitFunc(); }));
}

// The request reads sellList_ through a pointer, so the list may be cleared only after the call.
// Selling also ends sell mode.
void PackHandleManager::Sell() {
    PackMsgHandler::ItemSellRequest(&sellList_, Singleton<PackDataManager>::GetInstance()->get_CurPackType());
    SellMode = false;
    sellList_.clear();
}

// Uses the Position stored by the last bag click. Other items already marked are sold along with
// it, because SellItem works on the whole list.
void PackHandleManager::SellFromTips() {
    AddSellList(Position);
    SellItem();
}

// Runs after the player confirms. The tips are closed since they may show an item that has just
// been sold, and the panel is redrawn without marks.
void PackHandleManager::OnSubmitFunc() {
    Sell();
    Singleton<ItemTipsManager>::GetInstance()->ShowEquipMessagePanel(false, nullptr, nullptr, false, false, false,
                                                                     false, false);
    sellList_.clear();
    PackMsgHandler::FreshPackagePanel(true, false);
}

// Drops all marks but leaves SellMode as it was, so the player can choose again.
void PackHandleManager::OnCancelFunc() { sellList_.clear(); }

// Shows the price named by the server, not the sum from GetSellCount. A code other than 0 leaves
// the marks alone and shows nothing.
void PackHandleManager::OnItemSell(const pb::PBMsgS2CItemSellResonse& answer) {
    if (answer.ret_code() != 0) return;
    const std::string text = Singleton<StaticStringMgr>::GetInstance()->GetStaticString(BagTextGroup, SellResultKey);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(TipEvent, true, 0.0f,
                                                                      ReplaceValue(text, answer.price()));
    sellList_.clear();
}

void PackHandleManager::AddNewList(std::int32_t position) { AddOnce(newList_, position); }
void PackHandleManager::DelNewList(std::int32_t position) { Remove(newList_, position); }
bool PackHandleManager::NewListContainsPosition(std::int32_t position) const { return Contains(newList_, position); }

// Expects the pack in its state before the update, because a gain is seen by comparing the
// incoming count with the held one: 5 becoming 8 marks the position, 8 becoming 5 does not. A
// delete removes the mark.
void PackHandleManager::AddNewItemList(const pb::PBItemUpdate& entry) {
    if (!entry.has_grid()) return;
    const std::int32_t position = entry.grid().pos();
    // A new item is marked without looking at the pack, where it has not been placed yet.
    if (entry.notify_type() == pb::E_PACK_ADD && entry.isnew()) {
        AddNewList(position);
        return;
    }
    const PackBase* pack = CurrentPack();
    const PackItemPtr item = pack ? pack->GetPackItemByPosition(position) : nullptr;
    if (!item) return;
    if (entry.notify_type() == pb::E_PACK_UPDATE && entry.grid().props().item_base().item_num() > item->ItemNum())
        AddNewList(position);
    else if (entry.notify_type() == pb::E_PACK_DELETE)
        DelNewList(position);
}

// Queues an offer and announces it with an event; the panel then fetches items through
// NeedUseItem. An item is refused if its template is already waiting, if none is held, or if its
// position is the one on offer now.
void PackHandleManager::ShowMiniUseItemPanel(const PackItemPtr& item, bool card) {
    if (!item) return;
    const std::int32_t tpl = item->TplID();
    // One entry per template is enough: two stacks of the same potion lead to one offer.
    for (const PackItemPtr& queued : needUseQueue_)
        if (queued->TplID() == tpl) return;
    if (Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(tpl) <= 0) return;
    if (item->get_Position() == curNeedUsePos_) return;
    needUseQueue_.push_back(item);
    // The flag is shared by the whole queue, so the latest offer accepted decides it.
    showMiniItemPanel_ = card;
    ZtUIManager* ui = SingleBase<ZtUIManager>::GetInstance();
    if (ui->IsPanelShown(DigTreasurePanelName)) ui->ShowPanel(DigTreasurePanelName, false);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(QuickUseEvent, true, 0.0f, true);
}

// Hands out the next waiting item and remembers its position, so that ShowMiniUseItemPanel does
// not queue it again meanwhile. Items whose template ran out while they waited are dropped on the
// way.
PackItemPtr PackHandleManager::NeedUseItem() {
    PackDataManager* bag = Singleton<PackDataManager>::GetInstance();
    while (!needUseQueue_.empty()) {
        PackItemPtr item = std::move(needUseQueue_.front());
        needUseQueue_.pop_front();
        curNeedUsePos_ = item->get_Position();
        if (bag->GetItemsCountByTplId(item->TplID()) > 0) return item;
    }
    // With nothing left, -1 releases the last position, which may then be offered again.
    curNeedUsePos_ = -1;
    return nullptr;
}

// Only bound items with the shortcut flag qualify; an item without server data does not.
bool PackHandleManager::IsShortCutItem(const PackItemPtr& item) {
    if (!item || !item->get_PBItem() || !item->Bind()) return false;
    const ConfItemBase* conf = item->GetConfItemData();
    return conf && conf->item_basiscs() && conf->item_basiscs()->shortcut_flag();
}

// Looks in the main bag only and empties the caller's list at the end, so no position is offered
// twice from it. The list may be the bag's own shortCutPosList, so nothing called inside the loop
// may add to or remove from it.
void PackHandleManager::CheckShortCutItem(std::vector<std::int32_t>* positions) {
    if (!positions) return;
    PackDataManager* bag = Singleton<PackDataManager>::GetInstance();
    for (std::int32_t position : *positions) {
        PackItemPtr item = bag->GetPackItem(pb::E_PACK_MAIN, position);
        if (IsShortCutItem(item)) ShowMiniUseItemPanel(item, true);
    }
    positions->clear();
}

// The event's first parameter is the template to use. If none is held, the player gets a message
// that names it; otherwise the first stack is offered.
void PackHandleManager::OnTriggerTaskUseItemArea(const ClientEvent& event) {
    const std::int32_t templateId = event.GetParameter<std::int32_t>(0);
    PackDataManager* bag = Singleton<PackDataManager>::GetInstance();
    if (bag->GetItemsCountByTplId(templateId) <= 0) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(CodeNotHeld, templateId);
        return;
    }
    const PackItemList& items = bag->GetItemsByTplId(templateId);
    // Taken at once: the next bag query overwrites the shared list.
    if (!items.empty()) ShowMiniUseItemPanel(items.front(), true);
}

namespace {
// Null for items that are not equipment rows or have no slot data, which lets callers skip them
// with one test.
const ConfEquip* EquipRow(const PackItemPtr& item) {
    const auto* equip = item ? item->GetConfItemData<ConfEquip>() : nullptr;
    return equip && equip->equip_basics() ? equip : nullptr;
}
std::int32_t PlayerLevel(const UserEntity& user) { return user.get_Attributes()->get_level(); }
}  // namespace

// Decides whether candidate can be worn by the player and beats compare. Without a usable compare
// it is measured against the best piece found so far for its slot, which makes
// ChecksPackBetterEquip's loop a running maximum. Having no rival at all is a win.
bool PackHandleManager::CheckNeedShowMiniUseItemPanel(const PackItemPtr& candidate, PackItemPtr compare) const {
    const ConfEquip* equip = EquipRow(candidate);
    if (!equip || !equip->item_basiscs()) return false;
    const std::uint8_t slot = static_cast<std::uint8_t>(equip->equip_basics()->equipment_slot());
    if (!compare || !compare->get_PBItem())
        for (const auto& [key, best] : betterEquipDict_)
            if (key == slot) compare = best;
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return false;
    // A missing mask entry counts as unfit, the same as a '0'.
    const std::optional<bool> fits = FitsOccupation(equip->item_basiscs()->occupations(), user->get_Occupation());
    if (!fits || !*fits) return false;
    if (PlayerLevel(*user) < equip->item_basiscs()->use_min_level()) return false;
    if (!compare) return true;
    // Power decides first, then level, then class, and each step is reached only on a tie. At 500
    // against 500 power, level 40 beats level 30. A full tie returns false, so the piece found
    // first stays. A power or level of 0, or class ITEM_COLOR_COUNT, counts as unknown and makes
    // no offer.
    const std::int32_t mine = candidate->get_CombatPower(), theirs = compare->get_CombatPower();
    if (mine == 0 || theirs == 0) return false;
    if (theirs != mine) return theirs < mine;
    if (candidate->Lv() == 0 || compare->Lv() == 0) return false;
    if (compare->Lv() != candidate->Lv()) return compare->Lv() < candidate->Lv();
    if (candidate->ItemClass() == pb::ITEM_COLOR_COUNT || compare->ItemClass() == pb::ITEM_COLOR_COUNT) return false;
    return compare->ItemClass() < candidate->ItemClass();
}

// Works in two passes: the first keeps the best wearable piece per slot in betterEquipDict_, the
// second offers those that beat what is worn. With 300, 450 and 400 power for one slot, 450
// remains; it is offered over a worn 420 but not over a worn 500.
void PackHandleManager::ChecksPackBetterEquip(bool onlyNew) {
    PackDataManager* bag = Singleton<PackDataManager>::GetInstance();
    // Copied: offering a piece queries the bag again.
    const PackItemList items = bag->GetItemsByFamily(pb::ITEM_FAMILY_EQUIPMENT);
    const std::vector<std::int32_t>& fresh = bag->newEquipPosList();
    for (const PackItemPtr& item : items) {
        if (!CheckNeedShowMiniUseItemPanel(item, nullptr)) continue;
        const ConfEquip* equip = EquipRow(item);
        if (!equip) continue;
        // With onlyNew, pieces not noted as fresh are left out before they can enter the
        // dictionary.
        if (onlyNew && !Contains(fresh, item->get_Position())) continue;
        const std::uint8_t slot = static_cast<std::uint8_t>(equip->equip_basics()->equipment_slot());
        auto it = std::find_if(betterEquipDict_.begin(), betterEquipDict_.end(),
                               [slot](const auto& entry) { return entry.first == slot; });
        // The check above has already compared this piece with the stored one, so replacing it
        // here always keeps the better of the two.
        if (it != betterEquipDict_.end())
            it->second = item;
        else
            betterEquipDict_.emplace_back(slot, item);
    }
    EntityEquipManager* worn = Singleton<EntityEquipManager>::GetInstance();
    // Walked over a copy: offering a piece may reach back into the check.
    const auto found = std::move(betterEquipDict_);
    // A moved-from container has no guaranteed content, so it is emptied explicitly. The next
    // check has to start without old candidates, or they would be taken for rivals.
    betterEquipDict_.clear();
    for (const auto& [slot, entry] : found) {
        const PackItemPtr current = worn->GetEquipItem(slot);
        // An empty slot accepts the candidate straight away, since the first pass has already
        // tested occupation and level. Otherwise the same comparison runs against the worn piece.
        if (current && current->get_PBItem() && !CheckNeedShowMiniUseItemPanel(entry, current)) continue;
        engine::Debug::Log("PackHandleManager: offers " + entry->ItemName() + " at " +
                           std::to_string(entry->get_Position()) + " for slot " + std::to_string(slot) + ", power " +
                           std::to_string(entry->get_CombatPower()) +
                           (current && current->get_PBItem() ? " over " + std::to_string(current->get_CombatPower())
                                                             : std::string(" in an empty slot")));
        ShowMiniUseItemPanel(entry, true);
    }
    // The fresh positions have been dealt with; keeping them would make the next onlyNew check
    // offer the same pieces again.
    bag->newEquipPosList().clear();
}

// Runs a full check, because a higher level can make pieces wearable that have been in the bag for
// some time.
void PackHandleManager::OnCheckBetterEquip(const ClientEvent&) { ChecksPackBetterEquip(false); }

// False means just one thing: the worn piece already is the recommended one, so the caller may try
// a higher quality. True ends the search, and needObtain then says whether the recommended piece
// is missing from the packs. With no worn item or no recommendation it stays false.
bool PackHandleManager::RecommendSuitEquip(std::int32_t slot, std::int32_t minQuality, std::int32_t level,
                                           const PackItemPtr& worn, bool& needObtain) {
    needObtain = false;
    const ConfItemBase* piece = ConfItemGroupEx::GetSuitRecommendEquip(slot, level, minQuality);
    if (!worn || !piece) return true;
    if (worn->TplID() == piece->id()) return false;
    needObtain = Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(piece->id()) <= 0;
    return true;
}

// Returns whether the player should be pointed to a suit piece to obtain, and sets the quality and
// level to look it up with. Both outputs are meant for the same GetSuitRecommendEquip call that
// AddSuitRecommend makes next. Without a player they are left untouched.
bool PackHandleManager::CheckIsRecommendEquip(std::int32_t slot, std::int32_t& minQuality, std::int32_t& level) {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return false;
    level = PlayerLevel(*user);
    EntityEquipManager* equips = Singleton<EntityEquipManager>::GetInstance();
    if (equips->IsEquip(slot)) {
        const PackItemPtr worn = equips->GetEquipItem(slot);
        bool needObtain = false;
        if (worn->ItemClass() <= pb::ITEM_COLOR_PURPLE) {
            // Climbs one quality at a time. If the worn piece is the recommended purple one,
            // orange is tried; if it is the recommended orange one, the search goes on to red
            // below. A worn piece above purple starts at red.
            for (std::int32_t quality : {pb::ITEM_COLOR_PURPLE, pb::ITEM_COLOR_ORANGE}) {
                minQuality = quality;
                if (RecommendSuitEquip(slot, quality, level, worn, needObtain)) return needObtain;
            }
        }
        minQuality = pb::ITEM_COLOR_RED;
        RecommendSuitEquip(slot, minQuality, level, worn, needObtain);
        return needObtain;
    }
    // For an empty slot the purple piece is suggested, and only when no pack holds anything for
    // that slot.
    minQuality = pb::ITEM_COLOR_PURPLE;
    return Singleton<PackDataManager>::GetInstance()->GetPackEquipsByEquipType(slot).empty();
}

void PackHandleManager::AddSuitRecommend(std::int32_t slot) {
    std::int32_t minQuality = 0, level = 0;
    if (!CheckIsRecommendEquip(slot, minQuality, level)) return;
    const ConfItemBase* row = ConfItemGroupEx::GetSuitRecommendEquip(slot, level, minQuality);
    // The cast of a null row is null as well, so this one test covers both a missing
    // recommendation and a row that is not equipment.
    if (!dynamic_cast<const ConfEquip*>(row)) return;
    activeDataList.push_back(GetRecommendEquipData());
    activeDataList.back()->SetData(row, static_cast<std::int32_t>(ERecommendEquipType::ERecommendEquipType_Obtain),
                                   row->id(), false, true, 0);
}

// Stores the bag position as the target, which OnEquipRecommendBtnClick later sends in the equip
// request. The item must not be null.
void PackHandleManager::AddBagRecommend(const PackItemPtr& item) {
    activeDataList.push_back(GetRecommendEquipData());
    activeDataList.back()->SetData(item->GetConfItemData(),
                                   static_cast<std::int32_t>(ERecommendEquipType::ERecommendEquipType_Bag),
                                   item->get_Position(), item->Bind(), false, item->get_CombatPower());
}

// Takes a used record from the pool before making a new one. A reused record may still carry its
// former values, so SetData has to follow, as it does at each call here.
std::unique_ptr<RecommendEquipData> PackHandleManager::GetRecommendEquipData() {
    if (dataPool.empty()) return std::make_unique<RecommendEquipData>();
    std::unique_ptr<RecommendEquipData> record = std::move(dataPool.front());
    dataPool.pop_front();
    return record;
}

// Moving the records leaves null pointers behind, which the clear then removes. Pointers to
// records from an earlier list now refer to pooled records that will be filled again.
void PackHandleManager::ClearActiveDataList() {
    for (std::unique_ptr<RecommendEquipData>& record : activeDataList) dataPool.push_back(std::move(record));
    activeDataList.clear();
}

// Rebuilds activeDataList and returns its address, never null, so the result is valid until the
// next call recycles the records. With a worn piece the list holds that piece, a suit piece worth
// obtaining, and stronger bag pieces. For an empty slot it holds the wearable bag pieces.
const PackHandleManager::RecommendEquipList* PackHandleManager::GetRecommendDataList(std::int32_t slot) {
    ClearActiveDataList();
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user) return &activeDataList;
    const std::int32_t level = PlayerLevel(*user);
    EntityEquipManager* equips = Singleton<EntityEquipManager>::GetInstance();
    PackDataManager* bag = Singleton<PackDataManager>::GetInstance();
    if (equips->IsEquip(slot)) {
        const PackItemPtr worn = equips->GetEquipItem(slot);
        AddSuitRecommend(worn->get_EquipType());
        activeDataList.push_back(GetRecommendEquipData());
        activeDataList.back()->SetData(
            worn->GetConfItemData(), static_cast<std::int32_t>(ERecommendEquipType::ERecommendEquipType_Worn),
            worn->get_EquipType(), worn->Bind(), false, worn->get_CombatPower());
        // Copied: the suit check above and the counts below query the bag again.
        const PackItemList pieces = bag->GetPackEquipsByEquipType(slot);
        for (const PackItemPtr& item : pieces) {
            // A bag piece must suit the occupation, have more power than the worn one and not
            // exceed the player's level. Equal power is left out, as it would be no gain.
            if (!FurnaceMgr::EquipOccupationMatchPlayer(item) || worn->get_CombatPower() >= item->get_CombatPower() ||
                level < item->Lv())
                continue;
            AddBagRecommend(item);
        }
    } else {
        const PackItemList pieces = bag->GetPackEquipsByEquipType(slot);
        for (const PackItemPtr& item : pieces) {
            if (!FurnaceMgr::EquipOccupationMatchPlayer(item) || level < item->Lv()) continue;
            AddBagRecommend(item);
        }
        // For an empty slot, a piece to obtain is suggested only if the bag offered nothing.
        if (activeDataList.empty()) AddSuitRecommend(slot);
    }
    // The stable sort keeps entries with the same type and power in the order they were added, so
    // the list does not jump between refreshes.
    std::stable_sort(activeDataList.begin(), activeDataList.end(),
                     [](const std::unique_ptr<RecommendEquipData>& a, const std::unique_ptr<RecommendEquipData>& b) {
                         return SortRecommendEquipList(*a, *b) < 0;
                     });
    return &activeDataList;
}

// Lower type values come first, and within a type the higher power: 500 goes before 300. A
// negative result puts a in front.
int PackHandleManager::SortRecommendEquipList(const RecommendEquipData& a, const RecommendEquipData& b) {
    if (a.type != b.type) return a.type < b.type ? -1 : 1;
    if (a.power != b.power) return a.power > b.power ? -1 : 1;
    return 0;
}

// The meaning of target depends on the type, matching what was stored with SetData: the template
// id for a piece to obtain, the equipment slot for a worn one, and the bag position for one in the
// bag. Change both sides together.
void PackHandleManager::OnEquipRecommendBtnClick(std::int32_t type, std::int32_t target) {
    switch (static_cast<ERecommendEquipType>(type)) {
        case ERecommendEquipType::ERecommendEquipType_Obtain:
            MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(ObtainPathsEvent, true, 0.0f, target);
            break;
        case ERecommendEquipType::ERecommendEquipType_Worn:
            PackMsgHandler::ItemEquipDownRequest(target);
            break;
        case ERecommendEquipType::ERecommendEquipType_Bag:
            PackMsgHandler::ItemEquipUpRequest(target);
            break;
    }
}

}  // namespace zt
