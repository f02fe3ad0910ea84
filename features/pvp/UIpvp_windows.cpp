/*
 * Shows the scores of a battlefield fight, once as a plain table and once on the final panel
 * together with result and awards. Both windows fill their lists through ShowBattleRoleRows, which
 * hands each record from BattlefiledManager to a row. The row then asks the manager for the
 * fighter's camp and main data, since the record is looked up by role id. The final panel's leave
 * button closes the window and requests leaving the dungeon.
 */
#include "features/pvp/UIpvp_windows.h"

#include <string>

#include "core/ColorUtils.h"
#include "features/activities/ActivityManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pvp/BattlefiledManager.h"
#include "features/social/UIHeadIcon.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UISpriteMirror.h"
#include "ui/widgets/WidgetOps.h"
#include "world/entities/EntityMsgHandler.h"

namespace zt {

ZT_SCRIPT(UIBattleRoleItem, UIListItem) {}
ZT_SCRIPT(UIpvpdata_panel, UIPanelBase) {}
ZT_SCRIPT(UIpvpfinal_panel, UIPanelBase) {}

namespace {

using widgets::OnClick;
using widgets::SetActive;
using widgets::SetText;

BattlefiledManager* Field() { return Singleton<BattlefiledManager>::GetInstance(); }
ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }

}  // namespace

// Clears the list before fetching the records, so missing data gives an empty table. Rows follow
// the order of the manager's records, and that order also decides the places shown, as nothing is
// sorted here.
void ShowBattleRoleRows(UIListView* list) {
    if (!list) return;
    list->Clear();
    const std::vector<pb::PBBattleFiledRoleData>* records = Field()->get_roleBattleData();
    if (!records) return;
    for (const pb::PBBattleFiledRoleData& record : *records) list->AddDataItem<UIBattleRoleItem>(runtime::Box(record));
}

// --- a score row --------------------------------------------------------------------------------

void UIBattleRoleItem::Awake() {
    // Both tints are parsed once per row here, so that refilling a row only has to choose between
    // them.
    redColor = ColorUtils::ParseColor(RedTint);
    blueColor = ColorUtils::ParseColor(BlueTint);
    engine::GameObject* root = gameObject();
    campBg = ObjectCommon::GetChildComponent<UISpriteMirror>(root, CampBgPath);
    tint = ObjectCommon::GetChildComponent<UISpriteMirror>(root, TintPath);
    rankIcon = ObjectCommon::GetChildComponent<UISprite>(root, RankIconPath);
    myCamp = ObjectCommon::GetChild(root, MyCampPath);
    head = ObjectCommon::GetChildComponent<UIHeadIcon>(root, HeadPath);
    rankLabel = ObjectCommon::GetChildUILabel(root, RankLabelPath);
    campNameLabel = ObjectCommon::GetChildUILabel(root, CampNamePath);
    killLabel = ObjectCommon::GetChildUILabel(root, KillPath);
    multiKillLabel = ObjectCommon::GetChildUILabel(root, MultiKillPath);
    healLabel = ObjectCommon::GetChildUILabel(root, HealPath);
    scoreLabel = ObjectCommon::GetChildUILabel(root, ScorePath);
}

// The type asked for must be the one ShowBattleRoleRows boxes; otherwise there is no record to
// show.
void UIBattleRoleItem::OnInitItem() { SetBattleRoleInfo(get_data().Get<pb::PBBattleFiledRoleData>()); }

// Fills the row from the record and from the fighter's main data. If the record or the fighter is
// missing, it returns before touching any widget.
void UIBattleRoleItem::SetBattleRoleInfo(const pb::PBBattleFiledRoleData* record) {
    if (!record) return;
    int camp = 0;
    const pb::PBPlayerMainData* fighter = nullptr;
    // Sets camp and fighter through its arguments. A true result has to mean that fighter is set,
    // because the head icon dereferences it further down.
    if (!Field()->GetPlayerMainData(record->role_id(), camp, fighter)) return;
    const bool red = camp == BattlefiledManager::RedCamp;
    // Marks rows of the player's own camp, whichever colour that is.
    SetActive(myCamp.get(), camp == Field()->get_myCamp());
    if (UISpriteMirror* bg = campBg.get()) bg->set_spriteName(red ? RedBgSprite : BlueBgSprite);
    if (UISpriteMirror* shown = tint.get()) shown->set_color(red ? redColor : blueColor);
    SetText(campNameLabel, red ? BattlefiledManager::redCampName() : BattlefiledManager::blueCampName());
    // The list index starts at 0, so the first row is place 1. Places up to IconRanks show a
    // sprite and later ones a number; both widgets are switched each time, so a refilled row never
    // shows the two together.
    const int place = index + 1;
    if (UISprite* icon = rankIcon.get()) {
        icon->gameObject()->SetActive(place <= IconRanks);
        if (place <= IconRanks) icon->set_spriteName(runtime::Format(RankIconFormat, place));
    }
    if (UILabel* label = rankLabel.get()) {
        label->gameObject()->SetActive(place > IconRanks);
        if (place > IconRanks) label->set_text(std::to_string(place));
    }
    if (UIHeadIcon* shown = head.get()) shown->SetHeadIcon(*fighter);
    SetText(killLabel, std::to_string(record->kill()));
    SetText(multiKillLabel, std::to_string(record->max_mutli_kill()));
    SetText(healLabel, std::to_string(record->heal()));
    SetText(scoreLabel, std::to_string(record->score()));
}

// --- the score table ----------------------------------------------------------------------------

void UIpvpdata_panel::OnStart() {
    OnClick(gameObject(), ExitPath, this, &UIpvpdata_panel::OnExitBtnClick);
    list = ObjectCommon::GetChildUIListView(gameObject(), ListPath);
}

void UIpvpdata_panel::OnShow() { ShowBattleRoleRows(list.get()); }

void UIpvpdata_panel::OnExitBtnClick() { UI()->ShowPanel(BattlefiledManager::DataPanelName, false); }

// --- the final panel ----------------------------------------------------------------------------

void UIpvpfinal_panel::OnStart() {
    engine::GameObject* root = gameObject();
    OnClick(root, LeavePath, this, &UIpvpfinal_panel::OnLeaveBtnClick);
    resultSprite = ObjectCommon::GetChildComponent<UISprite>(root, ResultPath);
    list = ObjectCommon::GetChildUIListView(root, ListPath);
    // Keeps a repeated start from appending the slots twice. Paths count from 1 while the vector
    // counts from 0.
    awardSlots.clear();
    for (int i = 1; i <= Slots; ++i)
        awardSlots.emplace_back(ObjectCommon::GetChildComponent<UIItemNormalScr>(root, runtime::Format(SlotPathFormat, i)));
}

// Reads result, scores and awards from the manager at the moment of the call, so these must have
// been stored there before. Each call also plays the result audio.
void UIpvpfinal_panel::ShowFinalInfo() {
    const int result = Field()->get_battleResult();
    // Any value other than win or lose shows the draw sprite.
    if (UISprite* sprite = resultSprite.get())
        sprite->set_spriteName(result == BattlefiledManager::ResultWin    ? WinSprite
                               : result == BattlefiledManager::ResultLose ? LoseSprite
                                                                          : DrawSprite);
    Singleton<ActivityManager>::GetInstance()->PlayResultAudio(result);
    ShowBattleRoleRows(list.get());
    const std::vector<pb::PBPropsInfo> awards = Field()->get_finalAward();
    // Hides the slots that have no award: with one award, only the first slot stays visible.
    // Awards beyond the number of slots are left out.
    for (std::size_t i = 0; i < awardSlots.size(); ++i) {
        UIItemNormalScr* slot = awardSlots[i].get();
        if (!slot) continue;
        slot->gameObject()->SetActive(i < awards.size());
        if (i < awards.size())
            PackItemHelpFunction::FreshUIPackNormalItem(slot, awards[i].tpl_id(), awards[i].item_num(), awards[i].tpl_id());
    }
}

// Closes the window before asking to leave, without waiting for an answer.
void UIpvpfinal_panel::OnLeaveBtnClick() {
    UI()->ShowPanel(BattlefiledManager::FinalPanelName, false);
    EntityMsgHandler::SendLevelDungeonRequest();
}

}  // namespace zt
