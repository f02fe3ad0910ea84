/*
 * Draws two ranking screens of the camp battle: a live one, and a final one with outcome, scores
 * and awards. Their buttons ask CampBattleMgr for the guild or the role list, and the panels
 * redraw when its event comes back. FillList only sets the number of rows; each row then fetches
 * its own record by index, from the live or the result data depending on its class, and
 * CampBattleRankRow draws it. The manager must therefore hold the chosen type and its records
 * before it raises the event.
 */
#include "features/pvp/UICampBattleRankPanel.h"

#include <functional>

#include "features/activities/ActivityManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pvp/CampBattleMgr.h"
#include "features/pvp/CampBattleWidgets.h"
#include "features/pvp/CampMgr.h"
#include "features/social/UIHeadIcon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

using namespace campbattle;

ZT_SCRIPT(UICampBattleRankPanel, UIPanelBase) {}
ZT_SCRIPT(UICampBattleFinalPanel, UIPanelBase) {}
ZT_SCRIPT(CBRankItem, UIListItem) {}
ZT_SCRIPT(CBResultRankItem, UIListItem) {}

namespace {

CampBattleMgr* Battle() { return Singleton<CampBattleMgr>::GetInstance(); }
// Can be null; the rows check it before comparing ids.
const UserEntity* User() { return Singleton<EntityManager>::GetInstance()->get_userEntity(); }

// Type 0 is the guild list and any other value the role list, the same split as in ShowsRoles.
// Title and rows would disagree if only one of them changed.
std::string ListTitle(std::int32_t type) {
    return StaticStringMgr::GetInstance()->GetStaticString(
        0, type != 0 ? UICampBattleRankPanel::RoleTitleKey : UICampBattleRankPanel::GuildTitleKey);
}

// Rows in place are bound again when the count stays, so switching lists of
// the same length does not rebuild them.
template <class T>
void FillList(const engine::Ref<UIListView>& view, const engine::Ref<engine::GameObject>& emptyNode, int count) {
    UIListView* list = view.get();
    if (!list) return;
    SetActive(emptyNode, count == 0);
    // Comparing the count alone is enough, because a row isn't tied to a kind of record:
    // OnInitItem decides anew between guild and role on every binding.
    if (count == list->totalCount) {
        list->ChangeAllItem();
        return;
    }
    // The old rows have to go first, or the new ones would be added after them.
    list->Clear();
    list->AddItem<T>(count, false);
}

}  // namespace

// --- rows ---------------------------------------------------------------------------------------

void CampBattleRankRow::Awake() {
    engine::GameObject* root = gameObject();
    rankLabel = ObjectCommon::GetChildUILabel(root, RankLabelPath);
    rankSprite = ObjectCommon::GetChildComponent<UISprite>(root, RankSpritePath);
    killLabel = ObjectCommon::GetChildUILabel(root, KillLabelPath);
    assistLabel = ObjectCommon::GetChildUILabel(root, AssistLabelPath);
    carrierLabel = ObjectCommon::GetChildUILabel(root, CarrierLabelPath);
    buildingLabel = ObjectCommon::GetChildUILabel(root, BuildingLabelPath);
    zhanziLabel = ObjectCommon::GetChildUILabel(root, ZhanziLabelPath);
    headIcon = ObjectCommon::AddChildComponent<UIHeadIcon>(root, HeadIconPath);
    guildIconNode = ObjectCommon::GetChildComponent<UISprite>(root, GuildIconPath);
    campIcon = ObjectCommon::GetChildComponent<UISprite>(root, CampIconPath);
    nameLabel = ObjectCommon::GetChildUILabel(root, NameLabelPath);
    blueBg = ObjectCommon::GetChild(root, BlueBgPath);
    otherBg = ObjectCommon::GetChild(root, OtherBgPath);
    // The Init methods can return without drawing, and a fresh row then shows blanks instead of
    // the layout's own texts.
    for (const auto* label : {&rankLabel, &killLabel, &assistLabel, &carrierLabel, &buildingLabel, &zhanziLabel, &nameLabel})
        SetText(*label, "");
    SetActive(blueBg, false);
    SetActive(otherBg, false);
}

void CampBattleRankRow::OnDestroy() {
    rankLabel = killLabel = assistLabel = carrierLabel = buildingLabel = zhanziLabel = nameLabel = nullptr;
    rankSprite = guildIconNode = campIcon = nullptr;
    headIcon = nullptr;
    blueBg = otherBg = nullptr;
}

// The same row may show a guild now and a role at the next binding. Both branches therefore set
// the guild icon, the head and the backgrounds, so that nothing of the other kind stays visible.
void CampBattleRankRow::OnInitItem() {
    if (ShowsRoles()) {
        InitRoleInfo();
    } else {
        InitGuildInfo();
    }
}

// A template because the guild and the role record are unrelated types that share these getters.
// The colour comes from an item class, which sets the user's own row apart from the others.
template <class Row>
void CampBattleRankRow::ShowNumbers(const Row& row, bool own) {
    const std::int32_t itemClass = own ? OwnClass : OtherClass;
    const auto coloured = [itemClass](std::int32_t value) {
        return PackPredefine::GetStringWithColor(itemClass, std::to_string(value));
    };
    SetText(killLabel, coloured(row.kill()));
    SetText(assistLabel, coloured(row.assist()));
    SetText(carrierLabel, coloured(row.destroy_carrier_count()));
    SetText(buildingLabel, coloured(row.destroy_building_count()));
    SetText(zhanziLabel, coloured(row.zhanzi()));
}

void CampBattleRankRow::InitGuildInfo() {
    const pb::PBJudianGuildData* row = GuildRow();
    const UserEntity* user = User();
    // With no record at this index, or no user, the row is left as it was.
    if (!row || !user) return;
    const int guild = user->get_GuildID();
    // The check for 0 keeps a user whose guild ID is 0 from matching a record whose guild_id is 0
    // as well.
    const bool own = guild != 0 && row->guild_id() == guild;
    ShowNumbers(*row, own);
    SetText(nameLabel, PackPredefine::GetStringWithColor(own ? OwnClass : OtherClass, row->guild_name()));
    SetShown(guildIconNode, true);
    if (UISprite* icon = campIcon.get()) icon->set_spriteName(CampMgr::GetCampHeadIconByID(row->guild_camp()));
    SetShown(headIcon, false);
    SetSortIcon(row->rank(), own);
    IsShowBlueBg(row->guild_camp() == 1);
}

void CampBattleRankRow::InitRoleInfo() {
    const pb::PBJudianRoleData* row = RoleRow();
    const UserEntity* user = User();
    // Id, name, camp and head all come from the player data, so a record without it can't be
    // drawn.
    if (!row || !user || !row->has_player_data()) return;
    const pb::PBPlayerMainData& player = row->player_data();
    const bool own = player.role_id() == user->get_role_id();
    ShowNumbers(*row, own);
    SetText(nameLabel, PackPredefine::GetStringWithColor(own ? OwnClass : OtherClass, player.name()));
    if (UIHeadIcon* head = headIcon.get()) {
        // Guild rows hide the head, so it has to be switched on again for a role.
        head->gameObject()->SetActive(true);
        head->SetHeadIcon(player);
    }
    SetShown(guildIconNode, false);
    SetSortIcon(row->rank(), own);
    IsShowBlueBg(player.camp_id() == 1);
}

// Ranks 1 to 3 show a medal, the others a number. Rank 2 puts 2 into MedalFormat and shows the
// sprite of that name; rank 12 shows "12" on the label. Rank 0 counts as a number too.
void CampBattleRankRow::SetSortIcon(std::int32_t rank, bool own) {
    const bool top = rank >= 1 && rank <= 3;
    const std::string text = top ? runtime::Format(MedalFormat, rank) : std::to_string(rank);
    if (UILabel* label = rankLabel.get()) {
        label->gameObject()->SetActive(!top);
        // The text is also set on the widget that is hidden, which does no harm: the visibility is
        // set on every call.
        label->set_text(PackPredefine::GetStringWithColor(own ? OwnClass : OtherClass, text));
    }
    if (UISprite* medal = rankSprite.get()) {
        medal->gameObject()->SetActive(top);
        medal->set_spriteName(text);
    }
}

void CampBattleRankRow::IsShowBlueBg(bool isCampOne) {
    // Exactly one background is on after this call. Every camp but 1 gets the other one.
    SetActive(blueBg, isCampOne);
    SetActive(otherBg, !isCampOne);
}

// The type is read from the manager at each call and not stored in the row, which lets existing
// rows follow a switch of lists.
bool CBRankItem::ShowsRoles() const { return Battle()->rankType != 0; }
const pb::PBJudianGuildData* CBRankItem::GuildRow() const { return Battle()->GetGuildData(index); }
const pb::PBJudianRoleData* CBRankItem::RoleRow() const { return Battle()->GetRoleData(index); }

// Reads the result's own type and records, so choosing a list on the final panel doesn't disturb
// the live one.
bool CBResultRankItem::ShowsRoles() const { return Battle()->resultRankType != 0; }
const pb::PBJudianGuildData* CBResultRankItem::GuildRow() const { return Battle()->GetResultGuildData(index); }
const pb::PBJudianRoleData* CBResultRankItem::RoleRow() const { return Battle()->GetResultRoleData(index); }

// --- the live rank panel ------------------------------------------------------------------------

void UICampBattleRankPanel::OnStart() {
    engine::GameObject* root = gameObject();
    titleLabel = ObjectCommon::GetChildUILabel(root, TitleLabelPath);
    SetText(titleLabel, "");
    rankList = ObjectCommon::GetChildUIListView(root, RankListPath);
    OnClick(root, GuildBtnPath, [this] { OnGuildBtnClick(); });
    OnClick(root, RoleBtnPath, [this] { OnRoleBtnClick(); });
    OnClick(root, ExitBtnPath, [this] { OnExitBtnClick(); });
    emptyNode = ObjectCommon::GetChild(root, EmptyNodePath);
    // Hidden until FillList knows that the list is really empty.
    SetActive(emptyNode, false);
    xianzongmenLabel = ObjectCommon::GetChildUILabel(root, XianzongmenLabelPath);
    xueyuedaoLabel = ObjectCommon::GetChildUILabel(root, XueyuedaoLabelPath);
}

void UICampBattleRankPanel::OnRegisterEvent() {
    // The live panel draws only from here; neither opening it nor its buttons call FreshUI
    // directly.
    RegisterEvent(2, CampBattleMgr::EventRankData, EventDelegate([this](const ClientEvent&) { FreshUI(); }));
}

// Drawn when the answer arrives.
void UICampBattleRankPanel::OnShow() { Battle()->OnSelectRankType(0); }

void UICampBattleRankPanel::OnRemove() {
    titleLabel = xianzongmenLabel = xueyuedaoLabel = nullptr;
    rankList = nullptr;
    emptyNode = nullptr;
}

void UICampBattleRankPanel::FreshUI() {
    SetText(xianzongmenLabel, std::to_string(Battle()->xianzongmenZhanzi));
    SetText(xueyuedaoLabel, std::to_string(Battle()->xueyuedaoZhanzi));
    SetText(titleLabel, ListTitle(Battle()->rankType));
    // Rows and title both go by rankType, so they switch together.
    FillList<CBRankItem>(rankList, emptyNode, Battle()->GetRankCount());
}

// 0 asks for guilds and 1 for roles. The old list stays on screen until the rank data event
// arrives.
void UICampBattleRankPanel::OnGuildBtnClick() { Battle()->OnSelectRankType(0); }
void UICampBattleRankPanel::OnRoleBtnClick() { Battle()->OnSelectRankType(1); }

void UICampBattleRankPanel::OnExitBtnClick() {
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(CampBattleMgr::RankPanelName, false);
}

// --- the final panel ----------------------------------------------------------------------------

void UICampBattleFinalPanel::OnStart() {
    engine::GameObject* root = gameObject();
    OnClick(root, LeaveBtnPath, [this] { OnLeaveDungeon(); });
    OnClick(root, GuildBtnPath, [this] { OnGuildBtnClick(); });
    OnClick(root, RoleBtnPath, [this] { OnRoleBtnClick(); });
    xianzongmenLabel = ObjectCommon::AddChildComponent<UILabel>(root, XianzongmenLabelPath);
    xueyuedaoLabel = ObjectCommon::AddChildComponent<UILabel>(root, XueyuedaoLabelPath);
    titleLabel = ObjectCommon::GetChildUILabel(root, TitleLabelPath);
    SetText(titleLabel, "");
    winNode = ObjectCommon::GetChild(root, WinNodePath);
    loseNode = ObjectCommon::GetChild(root, LoseNodePath);
    SetActive(winNode, false);
    SetActive(loseNode, false);
    rankList = ObjectCommon::GetChildUIListView(root, RankListPath);
    // The slots' names count from 1 and the array from 0, so n = 1 fills awardSlots[0].
    for (int n = 1; n <= AwardSlots; ++n)
        awardSlots[n - 1] = ObjectCommon::AddChildComponent<UIItemNormalScr>(root, runtime::Format(AwardSlotFormat, n));
    emptyNode = ObjectCommon::GetChild(root, EmptyNodePath);
    SetActive(emptyNode, false);
}

void UICampBattleFinalPanel::OnRegisterEvent() {
    // Redraws the list alone, since outcome, scores and awards don't depend on the chosen type.
    RegisterEvent(2, CampBattleMgr::EventResultRankType, EventDelegate([this](const ClientEvent&) { ShowRankData(); }));
}

// Draws at once from what the manager already holds, unlike the live panel, which asks for its
// data first. The result should be stored before this panel is shown.
void UICampBattleFinalPanel::OnShow() { ShowFinalInfo(); }

void UICampBattleFinalPanel::OnRemove() {
    xianzongmenLabel = xueyuedaoLabel = titleLabel = nullptr;
    winNode = loseNode = emptyNode = nullptr;
    rankList = nullptr;
    for (auto& slot : awardSlots) slot = nullptr;
}

void UICampBattleFinalPanel::ShowFinalInfo() {
    ShowFinalResult();
    ShowScore();
    ShowRankData();
    ShowFinalAward();
}

void UICampBattleFinalPanel::ShowFinalResult() {
    // Any result other than Win shows the lose node.
    const bool won = Battle()->mBattleResult() == ECommonResult::Win;
    SetActive(winNode, won);
    SetActive(loseNode, !won);
}

void UICampBattleFinalPanel::ShowScore() {
    // Played before the result is checked, so it is heard even when there are no scores to show.
    // Switching lists goes through ShowRankData and doesn't repeat it.
    Singleton<ActivityManager>::GetInstance()->PlayResultAudio(static_cast<int>(Battle()->mBattleResult()));
    const auto& result = Battle()->resultNotify;
    // Without a result message the score labels keep their present text.
    if (!result) return;
    SetText(xianzongmenLabel, std::to_string(result->zhanzi_xianzongmen()));
    SetText(xueyuedaoLabel, std::to_string(result->zhanzi_xueyuedao()));
}

void UICampBattleFinalPanel::ShowRankData() {
    SetText(titleLabel, ListTitle(Battle()->resultRankType));
    FillList<CBResultRankItem>(rankList, emptyNode, Battle()->GetResultRankCount());
}

void UICampBattleFinalPanel::ShowFinalAward() {
    const auto& result = Battle()->resultNotify;
    // Null when there is no result or it carries no props; the loop then hides all the slots.
    const pb::PBPropsList* awards = result && result->has_props_list() ? &result->props_list() : nullptr;
    for (int i = 0; i < AwardSlots; ++i) {
        UIItemNormalScr* slot = awardSlots[i].get();
        if (!slot) continue;
        // With two awards, slots 0 and 1 are filled and the rest hidden. Awards beyond AwardSlots
        // aren't shown.
        const bool shown = awards && i < awards->props_list_size();
        slot->gameObject()->SetActive(shown);
        if (!shown) continue;
        const pb::PBPropsInfo& award = awards->props_list(i);
        PackItemHelpFunction::FreshUIPackNormalItem(slot, award.tpl_id(), award.item_num());
    }
}

// Only passes the choice on; the list is redrawn by ShowRankData when the manager raises
// EventResultRankType.
void UICampBattleFinalPanel::OnGuildBtnClick() { Battle()->OnResultSelectRankType(0); }
void UICampBattleFinalPanel::OnRoleBtnClick() { Battle()->OnResultSelectRankType(1); }

void UICampBattleFinalPanel::OnLeaveDungeon() {
    // Only closes: the player leaves the stronghold by other means.
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(CampBattleMgr::FinalPanelName, false);
}

}  // namespace zt
