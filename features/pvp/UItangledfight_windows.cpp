/*
 * Draws the score table and the outcome of a fight in two windows, both fed from the data that
 * TangledFightManager holds. OnStart looks up the child widgets and hooks the buttons, and OnShow
 * later fills those widgets from the manager. ShowTangledFightRows boxes one record per row; the
 * list item unpacks it in OnInitItem and paints it in SetBattleRoleInfo. Leaving clears the
 * manager's data, so anything that needs the records must read them before that.
 */
#include "features/pvp/UItangledfight_windows.h"

#include <string>

#include "core/ClientEventManager.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pvp/TangledFightManager.h"
#include "features/pvp/UItangledfight_main_panel.h"
#include "features/social/UIHeadIcon.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/UIListView.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

ZT_SCRIPT(UItangledfight_data_panel, UIPanelBase) {}
ZT_SCRIPT(UItangledfight_final_panel, UIPanelBase) {}
ZT_SCRIPT(UITangledFightRoleItem, UIListItem) {}

namespace {

TangledFightManager* Melee() { return Singleton<TangledFightManager>::GetInstance(); }
ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }

// Slot names count from 1 while the vector counts from 0: "Award/Slot{0}" gives Award/Slot1 at
// index 0 and Award/Slot4 at index 3.
std::vector<engine::Ref<UIItemNormalScr>> FindSlots(engine::GameObject* root, const char* format) {
    std::vector<engine::Ref<UIItemNormalScr>> slots;
    for (int i = 1; i <= 4; ++i) slots.emplace_back(ObjectCommon::GetChildComponent<UIItemNormalScr>(root, runtime::Format(format, i)));
    return slots;
}

// Needs both a final result and a props list in it; otherwise the slots are not touched.
void ShowResultAwards(const std::vector<engine::Ref<UIItemNormalScr>>& slots) {
    const auto& result = Melee()->finalData;
    if (result && result->has_props_list()) ShowTangledFightAwards(slots, TangledFightPropsToAwards(result->props_list()));
}

// Shared by the leave buttons of both windows, which differ just in the panel they hide. The
// manager's data is dropped before the request goes out.
void LeaveBattle(const char* panel) {
    UI()->ShowPanel(panel, false);
    Melee()->ClearData();
    EntityMsgHandler::SendLevelDungeonRequest();
}

void Paint(const engine::Ref<UILabel>& label, const std::string& text, const engine::Color& color) {
    if (UILabel* shown = label.get()) {
        shown->set_text(text);
        shown->set_color(color);
    }
}

}  // namespace

void ShowTangledFightRows(UIListView* list) {
    if (!list) return;
    // The list is rebuilt on every showing; without this the rows of the previous showing would
    // stay above the new ones.
    list->Clear();
    for (const pb::PBMsgDaluandouRoleData& record : Melee()->fightDataList)
        list->AddDataItem<UITangledFightRoleItem>(runtime::Box(record));
}

// --- the score table and result screen ---------------------------------------------------------

void UItangledfight_data_panel::OnStart() {
    engine::GameObject* root = gameObject();
    roleList = ObjectCommon::GetChildUIListView(root, ListPath);
    resultGroup = ObjectCommon::GetChild(root, ResultPath);
    awardSlots = FindSlots(root, AwardPathFormat);
    // The handlers hold a bare `this`, so the panel must live as long as its buttons can be
    // clicked.
    OnTangledFightClick(ObjectCommon::GetChild(root, ExitPath), [this] { OnExitBtnClick(); });
    OnTangledFightClick(ObjectCommon::GetChild(root, LeavePath), [this] { OnLeaveBtnClick(); });
}

void UItangledfight_data_panel::OnRegisterEvent() {
    RegisterEvent(2, ZtSceneManager::EventSceneChangeStart, ZT_DELEGATE(this, &UItangledfight_data_panel::OnSceneChangeStart));
}

void UItangledfight_data_panel::OnShow() {
    ShowTangledFightRows(roleList.get());
    const bool final = Melee()->showFinal;
    // The award slots lie below this group in the hierarchy, so hiding it hides them too, and they
    // need filling in result mode only.
    if (engine::GameObject* group = resultGroup.get()) group->SetActive(final);
    if (final) ShowResultAwards(awardSlots);
}

void UItangledfight_data_panel::OnExitBtnClick() {
    // OnShow leaves the exit button as it is in result mode, so this test is what keeps the result
    // open. Outside that mode the panel is just hidden and the manager keeps its data for the next
    // opening.
    if (Melee()->showFinal) return;
    UI()->ShowPanel(TangledFightManager::DataPanelName, false);
}

void UItangledfight_data_panel::OnLeaveBtnClick() { LeaveBattle(TangledFightManager::DataPanelName); }

// Clears up like LeaveBattle but sends no request, because the scene is already changing.
void UItangledfight_data_panel::OnSceneChangeStart(const ClientEvent&) {
    UI()->ShowPanel(TangledFightManager::DataPanelName, false);
    Melee()->ClearData();
}

// --- the final panel ---------------------------------------------------------------------------

void UItangledfight_final_panel::OnStart() {
    engine::GameObject* root = gameObject();
    rankLabel = ObjectCommon::GetChildUILabel(root, RankPath);
    roleList = ObjectCommon::GetChildUIListView(root, ListPath);
    awardSlots = FindSlots(root, AwardPathFormat);
    OnTangledFightClick(ObjectCommon::GetChild(root, LeavePath), [this] { OnLeaveBtnClick(); });
    OnTangledFightClick(ObjectCommon::GetChild(root, WaitPath), [this] { OnWaitBtnClick(); });
}

void UItangledfight_final_panel::OnShow() {
    // The rank and the awards depend on the final result, while the rows below come from the fight
    // records and are shown without it too.
    if (const auto& result = Melee()->finalData) {
        if (UILabel* label = rankLabel.get())
            label->set_text(runtime::Format(
                StaticStringMgr::GetInstance()->GetStaticString(TangledFightManager::TextGroup, RankKey), result->rank()));
        ShowResultAwards(awardSlots);
    }
    ShowTangledFightRows(roleList.get());
}

void UItangledfight_final_panel::OnLeaveBtnClick() { LeaveBattle(TangledFightManager::FinalPanelName); }

// Unlike leaving, waiting keeps the manager's data and sends no leave request; other code learns
// of the choice through the event.
void UItangledfight_final_panel::OnWaitBtnClick() {
    UI()->ShowPanel(TangledFightManager::FinalPanelName, false);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(TangledFightManager::WaitEvent, true, 0.0f);
}

// --- a score row -------------------------------------------------------------------------------

void UITangledFightRoleItem::Awake() {
    engine::GameObject* root = gameObject();
    teamIcon = ObjectCommon::GetChildUISprite(root, TeamIconPath);
    teamLabel = ObjectCommon::GetChildUILabel(root, TeamLabelPath);
    headIcon = ObjectCommon::GetChildComponent<UIHeadIcon>(root, HeadPath);
    personRankLabel = ObjectCommon::GetChildUILabel(root, PersonRankPath);
    killLabel = ObjectCommon::GetChildUILabel(root, KillPath);
    harmLabel = ObjectCommon::GetChildUILabel(root, HarmPath);
    resourceLabel = ObjectCommon::GetChildUILabel(root, ResourcePath);
}

// The position in the list goes along with the record, because IsTeamFirstOne needs it to decide
// whether this row carries the team's mark.
void UITangledFightRoleItem::OnInitItem() {
    SetBattleRoleInfo(get_data().Get<pb::PBMsgDaluandouRoleData>(), index);
}

void UITangledFightRoleItem::SetBattleRoleInfo(const pb::PBMsgDaluandouRoleData* record, int position) {
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // Without a record or a local user the row keeps its present look, since the own row could not
    // be told from the others.
    if (!record || !user) return;
    const engine::Color color =
        record->role_id() == user->get_role_id() ? engine::Color(0.0f, 1.0f, 0.0f, 1.0f) : engine::Color::white();
    // Icon and number exclude each other. The first row of a team ranked 2 shows the sprite
    // icon_team_rank_2, that of a team ranked 5 shows the text "5", and further rows of either
    // team show neither. Both widgets are switched on or off on each fill, so a refilled row keeps
    // no mark from its former record.
    const bool first = Melee()->IsTeamFirstOne(*record, position);
    const std::int32_t teamRank = record->team_rank();
    if (UISprite* icon = teamIcon.get()) {
        icon->gameObject()->SetActive(first && teamRank <= IconRanks);
        if (first && teamRank <= IconRanks) icon->set_spriteName(runtime::Format(RankIconFormat, teamRank));
    }
    if (UILabel* label = teamLabel.get()) {
        label->gameObject()->SetActive(first && teamRank > IconRanks);
        if (first && teamRank > IconRanks) Paint(teamLabel, std::to_string(teamRank), color);
    }
    if (UIHeadIcon* head = headIcon.get()) {
        // Player data may be missing for a role; the head picture is then left alone, but the
        // colour is still applied.
        if (const pb::PBPlayerMainData* player = Melee()->GetPlayerMainData(record->role_id())) head->SetHeadIcon(*player);
        head->SetStyle(color);
    }
    Paint(killLabel, std::to_string(record->kill()), color);
    Paint(harmLabel, std::to_string(record->harm()), color);
    Paint(resourceLabel, std::to_string(record->res_count()), color);
    // Set directly instead of through Paint, so the person rank keeps its own colour even in the
    // own row.
    if (UILabel* label = personRankLabel.get()) label->set_text(std::to_string(record->person_rank()));
}

}  // namespace zt
