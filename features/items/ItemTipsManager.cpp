/*
 * Opens the panels that present an item and runs the configured ways of obtaining one. The show
 * calls write the manager's state first and ask ZtUIManager to open a panel by name last, so
 * whatever the panel reads on opening is already in place. Obtain paths come from the drop-out
 * configuration loaded in OnInit: a lookup by item or by requirement yields a list of entries, and
 * Execute hands one entry to the jump, talk, attack or event step. The event step also sends
 * TplId, so it depends on the last full tips request that had a sheet row.
 */
#include "features/items/ItemTipsManager.h"

#include <charconv>
#include <limits>

#include "config/ConfCommonTips.h"
#include "config/ConfItemBase.h"
#include "config/ConfJianHunConfig.h"
#include "config/ConfOpenFunctionConfig.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/UIItemNormalScr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "protocol/records/item.pb.h"
#include "ui/manager/ZtUIManager.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

namespace {
ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }

// Callers take null as a template that cannot be shown: they open no panel for it, or leave it out
// of the text.
const ConfItemBase* Row(std::int32_t tplId) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(tplId, true);
}

// A decimal int32, whole text; zero for anything else, as the paths count a
// text that is no number.
std::int32_t Int(const std::string& text) {
    // A failed parse leaves the initial 0, and the end check turns a partial match such as "12x"
    // into 0 too. Callers cannot tell a written "0" from bad text.
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Empty parts are kept, so later parts do not shift: "a::b" gives "a", "" and "b". An empty text
// gives one empty part, so the result has at least one element.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// Null while there is no user entity, which callers must test. The pointer owns nothing, so use it
// at once and do not store it.
AIController* PlayerAI() {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    return user ? user->get_AIController().get() : nullptr;
}
}  // namespace

// Configuration is loaded only while its pointer is null, so a repeated call keeps what is loaded
// and retries what failed. The equipment pair is dropped on every call.
void ItemTipsManager::OnInit() {
    PackItems = {};
    // The handler is static and shared by all slots, and one that is already installed stays. The
    // lambda holds a plain pointer to this manager, which must therefore outlive it.
    if (!UIItemNormalScr::showTipsHandler)
        UIItemNormalScr::showTipsHandler = [this](std::int32_t tplId, UIItemNormalScr* slot, bool full) {
            OnShowSmallTipsPanel(tplId, slot, full);
        };
    if (!CommonTipsConf)
        CommonTipsConf = XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfCommonTips>(CommonTipsName, "ItemTipsManager");
    if (!ComomDropOutConf)
        ComomDropOutConf =
            XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfComomDropOutTips>(DropOutTipsName, "ItemTipsManager");
}

void ItemTipsManager::ShowItemTipsPanel(std::int32_t tplId, bool needFuncBtn, bool showDropPanel, bool showBind,
                                        bool bind) {
    requests_.push_back({tplId, needFuncBtn, showDropPanel, showBind, bind});
    // Leaving before the fields are written keeps the previous item's data whole for a panel that
    // may still be open.
    if (!Row(tplId)) return;
    TplId = tplId;
    NeedFuncBtn = needFuncBtn;
    ShowDropPanel = showDropPanel;
    ShowBind = showBind;
    Bind = bind;
    UI()->ShowPanel(ItemTipsPanelName, true);
}

// Built from the requests, so it includes templates that opened nothing and keeps repeats:
// requests for 7, 9 and 7 give 7, 9, 7.
std::vector<int> ItemTipsManager::shownItems() const {
    std::vector<int> ids;
    for (const TipsRequest& r : requests_) ids.push_back(r.itemId);
    return ids;
}

// Finds the row for the key, then joins its button types with the button details. The outer loop
// runs over the row's types, so the row decides the order, and a type without a detail adds
// nothing. Several details of one type are all added, in the order of the detail list.
const std::vector<const ConfButtonDetail*>* ItemTipsManager::GetButtonList(const std::string& key) {
    if (!CommonTipsConf || !CommonTipsConf->button_detail_list() || !CommonTipsConf->button_list()) return nullptr;
    const ConfButtonInfoList* row = nullptr;
    for (const ConfButtonInfoList& info : CommonTipsConf->button_list()->button_info_list())
        if (info.key() == key) {
            row = &info;
            break;
        }
    if (!row) return nullptr;
    // The returned pointer refers to this one member list, so the next successful call replaces
    // its contents. A call that fails earlier leaves it as it was.
    buttons_.clear();
    const auto& details = CommonTipsConf->button_detail_list()->button_detail();
    for (const ConfButtonType& type : row->button_type())
        for (const ConfButtonDetail& detail : details)
            if (detail.type() == type.value()) buttons_.push_back(&detail);
    return &buttons_;
}

// Without a handler the click does nothing; calling an empty std::function would throw.
void ItemTipsManager::SellItem() {
    if (sellHandler) sellHandler();
}

void ItemTipsManager::GetRGB(float& r, float& g, float& b, std::int32_t quality) {
    static constexpr float Table[6][3] = {{223, 229, 239}, {92, 246, 84}, {90, 172, 255},
                                          {203, 122, 244}, {255, 163, 43}, {255, 53, 53}};
    // Guards the table index. Quality 2 gives 90, 172, 255, while -1 or 6 leaves the caller's
    // values, so callers should set a default first.
    if (quality < 0 || quality > 5) return;
    r = Table[quality][0];
    g = Table[quality][1];
    b = Table[quality][2];
}

// The full tips need no slot, so that branch comes before the null test. The bubble takes its
// position and size from the slot at this moment and does not follow it later.
void ItemTipsManager::OnShowSmallTipsPanel(std::int32_t tplId, UIItemNormalScr* slot, bool openFullTips) {
    if (openFullTips) {
        ShowItemTipsPanel(tplId, false, true, false, false);
        return;
    }
    if (!slot || !Row(tplId)) return;
    SmallTipsClickTplId = tplId;
    SmallTipsClickPosition = slot->transform()->position();
    slot->GetWidthAndHeight(Width, Height);
    smallTipsShown = true;
    UI()->ShowPanel(SmallTipsPanelName, true);
}

// Takes the size from the caller and writes neither position nor offsets, which keep their stored
// values.
void ItemTipsManager::OnShowSmallTipsPanel(std::int32_t tplId, bool openFullTips, float width, float height) {
    if (openFullTips) {
        ShowItemTipsPanel(tplId, false, true, false, false);
        return;
    }
    if (!Row(tplId)) return;
    SmallTipsClickTplId = tplId;
    Width = width;
    Height = height;
    smallTipsShown = true;
    UI()->ShowPanel(SmallTipsPanelName, true);
}

void ItemTipsManager::OnShowSmallTipsPanel(std::int32_t tplId, bool openFullTips, const engine::Vector3& position,
                                           float width, float height, float offsetX, float offsetY) {
    if (openFullTips) {
        ShowItemTipsPanel(tplId, false, true, false, false);
        return;
    }
    if (!Row(tplId)) return;
    SmallTipsClickTplId = tplId;
    SmallTipsClickPosition = position;
    Width = width;
    Height = height;
    OffsetX = offsetX;
    OffsetY = offsetY;
    smallTipsShown = true;
    UI()->ShowPanel(SmallTipsPanelName, true);
}

void ItemTipsManager::OnHideSmallTipsPanel(engine::GameObject* clicked) {
    if (!UI()->IsPanelVisible(SmallTipsPanelName)) return;
    // A click on a tagged object, such as one inside the bubble, must not close it. A null object
    // counts as a click elsewhere and does close it.
    if (clicked && clicked->tag().find(TipsTag) != std::string::npos) return;
    smallTipsShown = false;
    UI()->ShowPanel(SmallTipsPanelName, false);
}

// Clears the flag even when the panel is already hidden, unlike the click version, which returns
// early and leaves the flag alone.
void ItemTipsManager::OnHideSmallTipsPanel() {
    if (UI()->IsPanelVisible(SmallTipsPanelName)) UI()->ShowPanel(SmallTipsPanelName, false);
    smallTipsShown = false;
}

// Shares ownership of the contents, so they stay alive for boxtips after the caller lets go of
// them.
void ItemTipsManager::ShowBoxTipsPanel(std::shared_ptr<const pb::PBPropsList> contents, const engine::Vector3& position) {
    boxContents_ = std::move(contents);
    boxPosition = position;
    boxTipsShown = true;
    UI()->ShowPanel(BoxTipsPanelName, true);
}

// Which object was clicked does not matter here: any click closes the bubble. The contents are
// kept until the next show call replaces them.
void ItemTipsManager::OnHideBoxTipsPanel(engine::GameObject*) {
    if (!boxTipsShown) return;
    boxTipsShown = false;
    UI()->ShowPanel(BoxTipsPanelName, false);
}

// Writes one line per entry, such as "Ore x3", each ending in a line break. Entries whose template
// has no row or no client part are skipped.
std::string ItemTipsManager::boxtips() const {
    boxText_.str(std::string());
    if (!boxContents_) return {};
    for (const pb::PBPropsInfo& props : boxContents_->props_list()) {
        const ConfItemBase* row = Row(props.tpl_id());
        if (!row || !row->item_client()) continue;
        boxText_ << row->item_client()->ui_name() << " x" << props.item_num() << '\n';
    }
    return boxText_.str();
}

void ItemTipsManager::ShowEquipMessagePanel(bool show, PackItemPtr item, PackItemPtr compareItem, bool showFuncBtn,
                                            bool stampPanelBtn, bool showAllProperty, bool checkSelfEquip,
                                            bool panelFlag) {
    if (!show) {
        // Hiding keeps PackItems, so equipMessage still returns the last pair, with show set to
        // false.
        equipMessageShown_ = false;
        if (UI()->IsPanelVisible(EquipMessagePanelName)) UI()->ShowPanel(EquipMessagePanelName, false);
        return;
    }
    if (!item) return;
    // Both slots are replaced together, so a null compare item also clears the one left from an
    // earlier message.
    PackItems = {std::move(item), std::move(compareItem)};
    ShowFuncBtn = showFuncBtn;
    StampPanelBtn = stampPanelBtn;
    isShowAllProperty = showAllProperty;
    isCheckSelfEquip = checkSelfEquip;
    equipMessageShown_ = true;
    // The panel flag is not stored; the panel gets it only as an opening argument.
    UI()->ShowPanel(EquipMessagePanelName, true, {}, {runtime::Box(panelFlag)});
}

void ItemTipsManager::ShowRecommendEquipPanel(std::int32_t equipType) {
    const auto* list = Singleton<PackHandleManager>::GetInstance()->GetRecommendDataList(equipType);
    // A missing list and an empty one are treated alike: the player gets a message, and EquipType
    // keeps its old value.
    if (!list || list->empty()) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(CodeNothingToRecommend, runtime::BoxArray());
        return;
    }
    EquipType = equipType;
    UI()->ShowPanel(RecommendEquipPanelName, true);
}

const ConfDropOutTips* ItemTipsManager::GetDropOutTips(std::int32_t itemId) const {
    if (!ComomDropOutConf || !ComomDropOutConf->comomdropouttipslist()) return nullptr;
    const ConfDropOutTips* found = nullptr;
    // There is no early exit, so when an item id occurs twice the last row wins.
    for (const ConfDropOutTips& row : ComomDropOutConf->comomdropouttipslist()->dropouttips())
        if (row.itemid() == itemId) found = &row;
    return found;
}

const std::vector<ConfDropOutTipsDetail>* ItemTipsManager::GetDropOutList(std::int32_t itemId) const {
    const ConfDropOutTips* row = GetDropOutTips(itemId);
    return row ? &row->dropouttipsdetail() : nullptr;
}

// Here the first accepted row wins, so the order of rows in the configuration matters. An empty
// filter gives null, as calling it would throw.
const std::vector<ConfDropOutTipsDetail>* ItemTipsManager::GetDropOutList(const HandleTipPathFilter& filter) const {
    if (!filter || !ComomDropOutConf || !ComomDropOutConf->comomdropouttipslist()) return nullptr;
    for (const ConfItemPathTips& row : ComomDropOutConf->comomdropouttipslist()->itempathtips())
        if (filter(row)) return &row.dropouttipsdetail();
    return nullptr;
}

// Method 1 looks the item up by id. Method 2 matches rows by item type, and any other method
// matches by equipment type.
const std::vector<ConfDropOutTipsDetail>* ItemTipsManager::GetItemTipPaths(const ConfCommitItem* requirement) const {
    if (!requirement) return nullptr;
    if (requirement->method() == 1) return GetDropOutList(requirement->item_id());
    const bool byItemType = requirement->method() == 2;
    return GetDropOutList([&](const ConfItemPathTips& row) {
        const bool kind = byItemType ? row.item_type() == requirement->item_type()
                                     : row.equip_type() == requirement->equip_type();
        // The row's level range must lie inside the required one. For a requirement of 10 to 40, a
        // row of 20 to 30 matches, but a row of 5 to 30 does not.
        return row.item_class() == requirement->item_class() && kind && row.min_lv() >= requirement->min_lv() &&
               row.max_lv() <= requirement->max_lv();
    });
}

void ItemTipsManager::Execute(const ConfDropOutTipsDetail* entry) {
    if (!entry) return;
    std::int32_t type = 0;
    // Types are configured by name; an unknown name is logged and nothing runs, so the switch sees
    // converted values only.
    if (!DropOutTipsTypeFromName(entry->type(), type)) {
        engine::Debug::LogError("ItemTipsManager: obtain path type \"" + entry->type() + "\" is not known");
        return;
    }
    switch (static_cast<DropOutTipsType>(type)) {
        case DropOutTipsType::JumpUI: JumpUI(*entry); break;
        case DropOutTipsType::DoTalk: DoTalk(*entry); break;
        case DropOutTipsType::DoAttack: DoAttack(*entry); break;
        case DropOutTipsType::SendEvent: SendEvent(*entry); break;
    }
}

// Opens the panel named in param1. With a function name in param2 the arguments are the function
// and param3; without one, param3 is the first and only argument.
void ItemTipsManager::JumpUI(const ConfDropOutTipsDetail& entry) {
    runtime::BoxArray args;
    std::int32_t function = static_cast<std::int32_t>(FunctionBtnType::None);
    if (!entry.param2().empty() && !FunctionBtnTypeFromName(entry.param2(), function)) {
        engine::Debug::LogError("ItemTipsManager: \"" + entry.param2() + "\" names no function of a panel");
        // An unknown name still opens the panel. Setting None again drops whatever the failed
        // lookup may have written.
        function = static_cast<std::int32_t>(FunctionBtnType::None);
    }
    if (function != static_cast<std::int32_t>(FunctionBtnType::None)) args.emplace_back(function);
    args.emplace_back(entry.param3());
    UI()->ShowPanel(entry.param1(), true, {}, args);
}

void ItemTipsManager::DoTalk(const ConfDropOutTipsDetail& entry) {
    const std::int32_t mapId = Int(entry.param1()), npcId = Int(entry.param2());
    // Bad or empty text reads as 0, so this also stops entries whose ids are not numbers.
    if (mapId == 0 || npcId == 0) return;
    if (AIController* ai = PlayerAI()) ai->DoTalk(mapId, npcId);
}

void ItemTipsManager::DoAttack(const ConfDropOutTipsDetail& entry) {
    if (AIController* ai = PlayerAI()) ai->DoAutoAttack(Int(entry.param1()), Int(entry.param2()));
    // Runs even when there is no player AI, so the windows give way to the HUD in either case.
    UI()->BackToHud();
}

void ItemTipsManager::SendEvent(const ConfDropOutTipsDetail& entry) {
    // The id comes from configuration: only a whole positive decimal number
    // that some handler listens for is raised.
    std::int32_t eventId = 0;
    const std::string& text = entry.param1();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), eventId);
    // The end check rejects trailing characters such as "12a", and a number too large for int32
    // fails through the error code.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || eventId <= 0) {
        engine::Debug::LogError("ItemTipsManager: obtain path event \"" + text + "\" is no event id");
        return;
    }
    ClientEventManager* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    if (events->ListenerCount(eventId) == 0) {
        engine::Debug::LogError("ItemTipsManager: nothing listens for the obtain path event " + std::to_string(eventId));
        return;
    }
    // TplId is read when the event is raised. An empty param3 arrives as a vector holding one
    // empty string.
    events->PushEvent(eventId, true, 0.0f, entry.param2(), TplId, Split(entry.param3(), ':'));
}

// Loads on first use instead of in OnInit. A failed load leaves the pointer null, so the next call
// tries again.
const ConfPropShowData* ItemTipsManager::propShowData() {
    if (!propShowData_)
        propShowData_ =
            XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfPropShowData>(PropShowDataName, "ItemTipsManager");
    return propShowData_;
}

float ItemTipsManager::GetPropShowTime() {
    const ConfPropShowData* data = propShowData();
    return data ? data->show_time() : DefaultPropShowTime;
}

const ConfPropShowInfo* ItemTipsManager::GetPropShowInfo(std::int32_t id) {
    const ConfPropShowData* data = propShowData();
    if (!data) return nullptr;
    for (const ConfPropShowInfo& info : data->prop_list())
        if (info.id() == id) return &info;
    return nullptr;
}

}  // namespace zt
