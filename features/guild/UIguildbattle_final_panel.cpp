#include "features/guild/UIguildbattle_final_panel.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/ConfigTextFormat.h"
#include "features/activities/ActivityManager.h"
#include "features/guild/GuildBattleManager.h"
#include "features/guild/GuildBattleWidgets.h"
#include "features/guild/GuildController.h"
#include "features/guild/UIguildbattle_main_panel.h"
#include "features/items/UIItemNormalScr.h"
#include "features/social/UIHeadIcon.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/UIListView.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UIguildbattle_final_panel, UIPanelBase) {}
ZT_SCRIPT(UIguildbattle_data_panel, UIPanelBase) {}
ZT_SCRIPT(UIGuildBattleRoleItem, UIListItem) {}

using namespace guildbattle;

namespace {

GuildBattleManager* Battles() { return SingleBase<GuildBattleManager>::GetInstance(); }
ZtUIManager* UI() { return SingleBase<ZtUIManager>::GetInstance(); }

}  // namespace

void ShowGuildBattleFighters(UIListView* list) {
    if (!list) return;
    list->Clear();
    const auto* roles = Battles()->GetGuildBattleRoleData();
    if (!roles) return;
    const auto owner = Battles()->battleData;
    for (const pb::PBGuildBattleRoleData& role : *roles)
        list->AddDataItem<UIGuildBattleRoleItem>(
            runtime::Box(std::shared_ptr<const pb::PBGuildBattleRoleData>(owner, &role)));
}

// --- the final panel ----------------------------------------------------------------------------

void UIguildbattle_final_panel::OnStart() {
    engine::GameObject* root = gameObject();
    OnClick(root, LeavePath, [this] { OnLeaveBtnClick(); });
    leaveLabel = ObjectCommon::GetChildUILabel(root, LeaveLabelPath);
    blueName = ObjectCommon::GetChildUILabel(root, BlueNamePath);
    blueScore = ObjectCommon::GetChildUILabel(root, BlueScorePath);
    redName = ObjectCommon::GetChildUILabel(root, RedNamePath);
    redScore = ObjectCommon::GetChildUILabel(root, RedScorePath);
    resultSprite = ObjectCommon::GetChildComponent<UISprite>(root, ResultPath);
    roleList = ObjectCommon::GetChildUIListView(root, ListPath);
    slots.clear();
    for (int i = 1; i <= 4; ++i)
        slots.emplace_back(ObjectCommon::GetChildComponent<UIItemNormalScr>(root, runtime::Format(SlotFormat, i)));
}

void UIguildbattle_final_panel::OnRegisterEvent() {
    RegisterEvent(2, EventSceneLoaded, ZT_DELEGATE(this, &UIguildbattle_final_panel::OnLoadSceneEnd));
    // The login level's load raises no scene event: the countdown would leave
    // a dungeon of the next session.
    RegisterEvent(2, EntityManager::EventAllRemoved, ZT_DELEGATE(this, &UIguildbattle_final_panel::OnAllEntityRemoved));
}

void UIguildbattle_final_panel::OnShow() {
    ShowFinalInfo();
    // Ticks at 0 to 14 s; the end takes the place of the first firing after
    // the duration, the one at 15 s, so the player leaves at fifteen seconds.
    vp_Timer::In(0.0f, vp_Timer::TickCallback(ZT_DELEGATE(this, &UIguildbattle_final_panel::OnLeaveTick)), 1.0f,
                 LeaveSeconds - 0.5f, vp_Timer::Callback(ZT_DELEGATE(this, &UIguildbattle_final_panel::OnLeaveDungeon)),
                 &leaveTimer);
}

// However the panel closes, its countdown ends with it.
void UIguildbattle_final_panel::OnClose() { leaveTimer.Cancel(); }

void UIguildbattle_final_panel::ShowFinalInfo() {
    ShowFinalResult();
    ShowScore();
    ShowRoleData();
    ShowFinalAward();
}

void UIguildbattle_final_panel::ShowFinalResult() {
    const std::int32_t result = Battles()->battleResult();
    if (UISprite* sprite = resultSprite.get()) sprite->set_spriteName(result >= 0 && result <= 2 ? ResultSprites[result] : "");
}

void UIguildbattle_final_panel::ShowScore() {
    const std::int32_t result = Battles()->battleResult();
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    const bool mineRed = Battles()->IsRedCamp(user ? user->get_GuildID() : 0);
    engine::Color mine = engine::Color::white(), other = engine::Color::white();
    if (result == 1) {
        mine = Winner;
        other = engine::Color::red();
    } else if (result == 2) {
        mine = engine::Color::red();
        other = Winner;
    }
    Singleton<ActivityManager>::GetInstance()->PlayResultAudio(result);
    const engine::Color& blue = mineRed ? other : mine;
    const engine::Color& red = mineRed ? mine : other;
    SetText(blueName, Battles()->blueCampName(), blue);
    SetText(blueScore, std::to_string(Battles()->blueScoreTotal()), blue);
    SetText(redName, Battles()->redCampName(), red);
    SetText(redScore, std::to_string(Battles()->redScoreTotal()), red);
}

void UIguildbattle_final_panel::ShowRoleData() { ShowGuildBattleFighters(roleList.get()); }

void UIguildbattle_final_panel::ShowFinalAward() {
    const auto* awards = Battles()->GetGuildBattleFinalAward();
    if (!awards) {
        for (const auto& slot : slots)
            if (slot) slot->gameObject()->SetActive(false);
        return;
    }
    ShowGuildBattleSlots(slots, awards);
}

void UIguildbattle_final_panel::OnLeaveTick(float elapsed) {
    if (UILabel* label = leaveLabel.get())
        label->set_text(FormatConfigText(StaticStringMgr::GetInstance()->GetStaticString(LeaveTextType, LeaveKey),
                                         static_cast<int>(std::lround(LeaveSeconds - elapsed))));
}

void UIguildbattle_final_panel::OnLeaveBtnClick() {
    leaveTimer.Cancel();
    OnLeaveDungeon();
}

void UIguildbattle_final_panel::OnLeaveDungeon() {
    UI()->ShowPanel(GuildBattleManager::FinalPanelName, false);
    EntityMsgHandler::SendLevelDungeonRequest();
}

void UIguildbattle_final_panel::OnLoadSceneEnd(const ClientEvent&) {
    leaveTimer.Cancel();
    UI()->ShowPanel(GuildBattleManager::FinalPanelName, false);
}

void UIguildbattle_final_panel::OnAllEntityRemoved(const ClientEvent& event) { OnLoadSceneEnd(event); }

// --- the data panel -----------------------------------------------------------------------------

void UIguildbattle_data_panel::OnStart() {
    roleList = ObjectCommon::GetChildUIListView(gameObject(), ListPath);
    OnClick(gameObject(), ExitPath, [] { UI()->ShowPanel(GuildBattleManager::DataPanelName, false); });
}

void UIguildbattle_data_panel::OnShow() { ShowGuildBattleFighters(roleList.get()); }

// --- a fighter ----------------------------------------------------------------------------------

void UIGuildBattleRoleItem::Awake() {
    engine::GameObject* root = gameObject();
    head = ObjectCommon::GetChildComponent<UIHeadIcon>(root, HeadPath);
    guild = ObjectCommon::GetChildUILabel(root, GuildPath);
    mine = ObjectCommon::GetChild(root, MinePath);
    background = ObjectCommon::GetChildComponent<UISprite>(root, BackgroundPath);
    tint = ObjectCommon::GetChildComponent<UISprite>(root, TintPath);
    medal = ObjectCommon::GetChildComponent<UISprite>(root, MedalPath);
    rank = ObjectCommon::GetChildUILabel(root, RankPath);
    kill = ObjectCommon::GetChildUILabel(root, KillPath);
    occupy = ObjectCommon::GetChildUILabel(root, OccupyPath);
    heal = ObjectCommon::GetChildUILabel(root, HealPath);
    score = ObjectCommon::GetChildUILabel(root, ScorePath);
}

void UIGuildBattleRoleItem::OnInitItem() {
    const auto* entry = get_data().Get<std::shared_ptr<const pb::PBGuildBattleRoleData>>();
    if (!entry || !*entry) return;
    const pb::PBGuildBattleRoleData& role = **entry;
    const int position = index + 1;
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    const engine::Color text = user && role.role_id() == user->get_role_id() ? engine::Color::green() : engine::Color::white();
    const bool red = Battles()->IsRedCamp(role.guild_id());
    if (const pb::PBPlayerMainData* fighter = Battles()->GetPlayerMainData(role.role_id())) {
        if (UIHeadIcon* icon = head.get()) {
            icon->SetHeadIcon(*fighter);
            icon->SetStyle(text);
        }
        SetText(guild, fighter->guild_name(), text);
    }
    if (engine::GameObject* mark = mine.get())
        mark->SetActive(Singleton<GuildController>::GetInstance()->IsMyGuild(role.guild_id()));
    if (UISprite* sprite = background.get()) sprite->set_spriteName(red ? RedBackground : BlueBackground);
    if (UISprite* sprite = tint.get()) sprite->set_color(red ? RedCamp : BlueCamp);
    if (UISprite* sprite = medal.get()) {
        sprite->gameObject()->SetActive(position <= 3);
        sprite->set_spriteName(runtime::Format(MedalFormat, position));
    }
    if (UILabel* label = rank.get()) label->gameObject()->SetActive(position >= 4);
    SetText(rank, std::to_string(position), text);
    SetText(kill, std::to_string(role.total_kill()), text);
    SetText(occupy, std::to_string(role.occupy_times()), text);
    SetText(heal, std::to_string(role.heal()), text);
    SetText(score, runtime::Format("{0}", role.score()), text);
}

}  // namespace zt
