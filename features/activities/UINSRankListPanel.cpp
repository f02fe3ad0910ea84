/*
 * Shows the ranking of the selected rank kind with its award ranges, and keeps asking the server
 * for fresh data while it is open. NewServerMgr holds the shared state: the panel takes captions,
 * own rank and row counts from it, and each list row uses its index to fetch its own entry there.
 * Update sends the timed requests, and RankDataEvent leads back to OnRefreshUI, which binds or
 * rebuilds both lists. Widgets that are not found stay null, and the drawing code checks for that.
 */
#include "features/activities/UINSRankListPanel.h"

#include "config/ConfNewServer.h"
#include "core/TimeManager.h"
#include "features/activities/NewServerMgr.h"
#include "features/activities/NewServerMsgHandler.h"
#include "features/fashion/TitleManager.h"
#include "features/fashion/UITitleItem.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/social/CommonInteractManager.h"
#include "features/social/UIHeadIcon.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/runtime/StringFormat.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "protocol/messages/newserver_rank.pb.h"
#include "richtext/exui/ExUIRichLabel.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

ZT_SCRIPT(UINSRankListPanel, UIPanelBase) {}
ZT_SCRIPT(NSRankItem, UIListItem) {}
ZT_SCRIPT(NSRewardItem, UIListItem) {}

namespace {
NewServerMgr* Manager() { return Singleton<NewServerMgr>::GetInstance(); }
std::string Text(const char* key) {
    return StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::Activity, key);
}
// Blanks the label as it is found, so no text from the layout shows before data arrives. Returns
// null for a missing label, which SetText accepts.
UILabel* EmptyLabel(engine::GameObject* root, std::string_view path) {
    UILabel* label = ObjectCommon::GetChildComponent<UILabel>(root, path);
    if (label) label->set_text("");
    return label;
}
void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}
// Switches the widget's whole game object, so its children appear and vanish with it.
void SetShown(engine::Component* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}
// Same count: the visible rows are bound again (the scroll position stays);
// otherwise the list starts over with `count` rows.
template <class Row>
void Rebuild(UIListView* list, int count) {
    // The list must not be null; OnRefreshUI checks both lists before calling. If 50 rows are
    // shown and 50 arrive, they are bound again in place, while 49 would start the list over.
    if (list->totalCount == count) {
        list->ChangeAllItem();
        return;
    }
    list->Clear();
    list->AddItem<Row>(count, false);
}
}  // namespace

// --- rank row --------------------------------------------------------------------------------

void NSRankItem::Awake() {
    engine::GameObject* root = gameObject();
    rankText = ObjectCommon::GetChildComponent<ExUIRichLabel>(root, "Rank");
    if (rankText) rankText->set_text("");
    rankSprite = ObjectCommon::GetChildComponent<UISprite>(root, "RankSprite");
    nameLabel = EmptyLabel(root, "Name");
    valueLabel = EmptyLabel(root, "Value");
    headIcon = ObjectCommon::GetChildComponent<UIHeadIcon>(root, "Head");
    guildMark = ObjectCommon::GetChildComponent<UISprite>(root, "GuildMark");
}

// The row does not own these child widgets, so the pointers are dropped and nothing is deleted.
void NSRankItem::OnDestroy() {
    rankText = nullptr;
    rankSprite = nullptr;
    nameLabel = valueLabel = nullptr;
    headIcon = nullptr;
    guildMark = nullptr;
}

// The rank kind is read from the manager at each binding and not stored in the row, so one row
// object can show a role now and a guild later. Both Init methods therefore set the guild mark
// themselves.
void NSRankItem::OnInitItem() {
    NewServerMgr* manager = Manager();
    if (manager->curRankType() == NewServerMgr::GuildRankType)
        InitGuildInfo(manager->GetGuildRankInfoByIndex(index));
    else
        InitRoleInfo(manager->GetRoleRankInfoByIndex(index));
}

// A null entry leaves the row unchanged. The guild mark is hidden here because an earlier binding
// may have shown it.
void NSRankItem::InitRoleInfo(const pb::PBRankRole* row) {
    if (!row) return;
    SetShown(guildMark, false);
    SetSortIcon(row->rank());
    if (!row->has_role_data()) return;
    // Keeps a copy of the message, so a later tap on the head icon does not depend on the
    // manager's list still holding this entry.
    player = row->role_data();
    SetText(nameLabel, row->role_data().name());
    if (headIcon) {
        headIcon->gameObject()->SetActive(true);
        headIcon->SetHeadIcon(row->role_data());
        // Attached once, although the row is bound many times. The handler reads `player` when
        // tapped and so opens whoever the row shows then.
        if (!headIcon->onClick) headIcon->onClick = [this](std::int32_t) { OnHeadIconClick(); };
    }
    SetText(valueLabel, std::to_string(row->rank_value()));
}

void NSRankItem::InitGuildInfo(const pb::PBRankGuild* row) {
    if (!row) return;
    SetShown(guildMark, true);
    SetShown(headIcon, false);
    SetSortIcon(row->rank());
    // For a guild, `player` is its chairman. Without one it is reset, so the player of an earlier
    // binding does not linger.
    if (row->has_guild_data() && row->guild_data().has_chairman())
        player = row->guild_data().chairman();
    else
        player.reset();
    if (!row->has_guild_data()) return;
    SetText(nameLabel, row->guild_data().guild_name());
    SetText(valueLabel, std::to_string(row->rank_value()));
}

// Ranks 1 to 3 get a sprite, any other value gets a number: rank 2 shows sprite "rank_2" and hides
// the text, rank 4 hides the sprite and shows "4". Both widgets are switched on every call, since
// the row may have shown the other form before.
void NSRankItem::SetSortIcon(std::int32_t rank) {
    const bool top = rank >= 1 && rank <= 3;
    if (rankSprite) {
        rankSprite->gameObject()->SetActive(top);
        if (top) rankSprite->set_spriteName(runtime::Format(RankSpriteFormat, rank));
    }
    if (rankText) {
        rankText->gameObject()->SetActive(!top);
        if (!top) rankText->set_text(std::to_string(rank));
    }
}

void NSRankItem::OnHeadIconClick() {
    if (player) Singleton<CommonInteractManager>::GetInstance()->ShowPanel(*player, InteractSource);
}

// --- award row -------------------------------------------------------------------------------

void NSRewardItem::Awake() {
    engine::GameObject* root = gameObject();
    // Collected once; OnInitItem puts item i of an award into slot i, so the order found here is
    // the order of display.
    for (UIItemNormalScr* slot : root->GetComponentsInChildren<UIItemNormalScr>(true))
        if (slot) slots.push_back(slot);
    // Looked up among the parents, not the children: it is the table this row is laid out in.
    table = root->GetComponentInParent<UITable>();
    title = ObjectCommon::GetChildComponent<UITitleItem>(root, "Title");
    rangeLabel = EmptyLabel(root, "Range");
}

void NSRewardItem::OnDestroy() {
    slots.clear();
    table = nullptr;
    title = nullptr;
    rangeLabel = nullptr;
}

void NSRewardItem::OnInitItem() {
    const pb::PBRankAwardList* award = Manager()->GetNewServerAwardByIndex(index);
    if (!award || slots.empty() || !award->has_props_list()) return;
    const auto& items = award->props_list().props_list();
    // Walks the slots, not the items, so that leftover slots get hidden. With 4 slots and 2 items,
    // slots 0 and 1 are filled and 2 and 3 are switched off. Items beyond the last slot are not
    // drawn.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        UIItemNormalScr* slot = slots[i];
        if (!slot) continue;
        if (i < static_cast<std::size_t>(items.size())) {
            slot->gameObject()->SetActive(true);
            PackItemHelpFunction::FreshUIPackNormalItem(slot, items[static_cast<int>(i)].tpl_id(),
                                                        items[static_cast<int>(i)].item_num());
        } else {
            slot->gameObject()->SetActive(false);
        }
    }
    if (title) {
        // A title_id of 0 means the award has no title, so the widget is hidden and no title is
        // looked up.
        title->gameObject()->SetActive(award->title_id() != 0);
        if (award->title_id() != 0) title->Flush(Singleton<TitleManager>::GetInstance()->GetFstTitleInfoById(award->title_id()));
    }
    // Slots and title may just have been switched on or off, so the surrounding table is told to
    // lay itself out again.
    if (table) table->repositionNow = true;
    SetRankLab(award->min_rank(), award->max_rank());
}

// A range of one rank shows the bare number: 1 to 1 gives "1". A range such as 4 to 10 goes
// through the configured text with both bounds.
void NSRewardItem::SetRankLab(std::int32_t minRank, std::int32_t maxRank) {
    if (!rangeLabel) return;
    if (minRank == maxRank)
        rangeLabel->set_text(std::to_string(minRank));
    else
        rangeLabel->set_text(runtime::Format(Text(RangeKey), minRank, maxRank));
}

// --- panel -----------------------------------------------------------------------------------

void UINSRankListPanel::Initialization() {
    engine::GameObject* root = gameObject();
    topTip = EmptyLabel(root, "TopTip");
    rankList = ObjectCommon::GetChildComponent<UIListView>(root, "RankList");
    myRankCaption = EmptyLabel(root, "MyRankCaption");
    myRank = EmptyLabel(root, "MyRank");
    myValueCaption = EmptyLabel(root, "MyValueCaption");
    myValue = EmptyLabel(root, "MyValue");
    awardList = ObjectCommon::GetChildComponent<UIListView>(root, "AwardList");
    table = ObjectCommon::GetChildComponent<UITable>(root, "Table");
    endTime = EmptyLabel(root, "EndTime");
}

// Nothing is deleted here. A refresh that still came in afterwards would pass the null checks in
// SetText and stop at the missing lists.
void UINSRankListPanel::OnRemove() {
    topTip = myRankCaption = myRank = myValueCaption = myValue = endTime = nullptr;
    rankList = awardList = nullptr;
    table = nullptr;
}

void UINSRankListPanel::OnRegisterEvent() {
    RegisterEvent(2, NewServerMgr::RankDataEvent, ZT_DELEGATE(this, &UINSRankListPanel::OnRefreshUI));
}

void UINSRankListPanel::Update() {
    // Counted before the config check, so time that passes without a config still adds to the
    // wait.
    refreshTimer += engine::Time::deltaTime();
    const ConfNewServerRank* config = Manager()->get_confNewServerRank();
    if (!config) return;
    float period = static_cast<float>(config->update_time());
    // An update_time of 0 is raised to 1 second. The flag limits the warning to one per panel
    // object, as this code runs every frame.
    if (period < MinUpdateSeconds) {
        if (!flooredLogged_) {
            engine::Debug::LogWarning("UINSRankListPanel: update_time " + std::to_string(config->update_time()) +
                                      " is below 1 s; the rank list refreshes every second");
            flooredLogged_ = true;
        }
        period = MinUpdateSeconds;
    }
    // Starts again from zero and does not carry the overshoot over: with a period of 30, a frame
    // that lands on 30.02 sends one request and the next wait is a full 30 again. The rank kind is
    // read at sending time, so a switch made in between is followed.
    if (refreshTimer > period) {
        refreshTimer = 0.0f;
        NewServerMsgHandler::SendGetNewServerRequest(Manager()->curRankType());
    }
}

// Runs on opening and on each RankDataEvent; the event's content is not used. The captions come
// from config and appear at once, while everything below them waits until the manager has the rank
// info.
void UINSRankListPanel::OnRefreshUI(const ClientEvent&) {
    NewServerMgr* manager = Manager();
    const ConfNewServerDetailItem* item = manager->GetChildItemConf();
    if (!item) return;
    SetText(topTip, item->top_tip());
    SetText(myRankCaption, item->my_rank());
    SetText(myValueCaption, item->my_value());
    const pb::PBMsgNewServerRankInfo* info = manager->GetCurInRankList();
    if (!info) return;
    const std::int32_t rank = manager->GetMyRank();
    // A rank of 0 or less stands for not being ranked and shows a text instead of a number. The
    // value beside it is shown either way.
    SetText(myRank, rank > 0 ? std::to_string(rank) : Text(NotRankedKey));
    SetText(myValue, std::to_string(manager->GetMyRankValue()));
    SetText(endTime, runtime::Format(Text(EndTimeKey), TimeManager::GetTimeFormate(info->end_time())));
    if (!rankList || !awardList) return;
    Rebuild<NSRankItem>(rankList, manager->GetCurRankListCount());
    const auto* awards = manager->GetCurRankAwardList();
    // Without awards for this kind the list is emptied, so the ranges of the kind shown before do
    // not remain.
    if (!awards) {
        awardList->Clear();
        return;
    }
    Rebuild<NSRewardItem>(awardList, awards->size());
}

}  // namespace zt
